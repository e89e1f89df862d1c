// A whole lobby for tests, built as the app's hub builds it: the lobby's own
// systems (the player data system, its record built from the test's tables
// and saved in a folder of its own, chapter progress, currency, role
// collection, home shop, card packs, talents and decks) registered in the
// lobby container's order, the container opened as the lobby that the battle,
// the shop, the run modes and the screens reach, then initialised. The progression services (last in
// the container, as in the hub) record the screens, tips and analytics asked
// for; a test of the screens hands in the screens' own services, which then
// open the new-role and card-unpack screens (tips and analytics stay recorded). Tables the test did not set get
// a small default. Everything is put back when the object goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SystemContainer.h"
#include "meta/progression/LobbyContainer.h"
#include "meta/progression/ProgressionServices.h"
#include "support/RecordingAnalytics.h"
#include "support/ConfigFixture.h"

// The systems' headers stay out of this one: the run's save records declare
// names the player record's headers declare too.
namespace quillfen {
class CardPackSystem;
class DeckSystem;
class HomeShopSystem;
class PlayerCurrencySystem;
class PlayerDataSystem;
class RoleCollectionSystem;
class SaveFileManager;
class TalentSystem;
}  // namespace quillfen

namespace quillfen::test {

class AssetTestFolder;

class ScopedLobby {
    // First: the public container below names its systems.
    LobbyContainer lobby_;

public:
    // Fills the tables the lobby reads that `tables` lacks; with `init` false
    // the systems are registered but not initialised (the test adds rows first).
    explicit ScopedLobby(MemoryTextSource& tables, bool init = true);
    // Over the tables the store has already (the shipped ones).
    ScopedLobby();
    ~ScopedLobby();
    ScopedLobby(const ScopedLobby&) = delete;
    ScopedLobby& operator=(const ScopedLobby&) = delete;

    void Init();

    PlayerDataSystem& Data();
    PlayerCurrencySystem& Currency();
    RoleCollectionSystem& Roles();
    HomeShopSystem& Shop();
    CardPackSystem& Packs();
    TalentSystem& Talents();
    DeckSystem& Decks();
    // Gives the role key a record at the level (cards unchanged).
    void SetRoleLevel(const std::string& roleKey, int level);
    // Plain values of the profile, for tests that cannot include its headers.
    int Gems();
    int Exp();
    int RoleCards(const std::string& roleKey);
    // The chapter states, in chapter order (missing ones stay).
    void SetChapterStates(const std::vector<int>& states);

    // The new-role and card-unpack screens from now on (null: recorded again).
    void UseScreens(std::shared_ptr<ProgressionServices> screens);

    // "tip <text>", "new role <key>", "unpack <pack id>", "upgrade <key>_<level>", "buy <item>".
    std::vector<std::string> log;
    // Whether the recorded new-role screen counts as open.
    bool newRoleScreenOpen = false;
    SystemContainer& container = lobby_.Systems();

private:
    class Services : public ProgressionServices {
    public:
        explicit Services(ScopedLobby& owner) : lobby(owner) {}
        bool IsNewRoleScreenOpen() const override;
        void ShowNewRole(const std::string& roleKey) override;
        void ShowUnpack(const CardPackRecord& pack) override;
        void ShowTip(const std::string& text) override;

        ScopedLobby& lobby;
        std::shared_ptr<ProgressionServices> screens;
    };

    void Build(bool init);

    std::shared_ptr<Services> services_;
    // The lobby's analytics events, also recorded in the log ("upgrade ...", "buy ...").
    std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();

    std::unique_ptr<AssetTestFolder> folder_;
    std::unique_ptr<SaveFileManager> saves_;
};

}  // namespace quillfen::test
