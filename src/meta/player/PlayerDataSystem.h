// The owner of the player's lasting progress while the app runs: a lobby
// system registered first in the meta container. Init loads the player record
// through the save file manager, repairs it against the tables and builds the
// one PlayerProfile of the app from it. The other lobby systems and a few
// screens change the profile through the operations below, which post the
// profile's events and mark the data dirty; the hub's per-frame call then
// saves once and, with automatic cloud backup on, uploads the same text. A
// record from the cloud can replace the profile, and that can be undone once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DateTime.h"
#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IInitSystem.h"
#include "meta/player/PlayerProfile.h"
#include "meta/save/PlayerData.h"

namespace quillfen {

class ICloudBackup;
class SaveFileManager;

class PlayerDataSystem : public GameSystem, public IInitSystem {
public:
    static constexpr std::string_view ClassName = "PlayerDataSystem";
    static constexpr std::string_view Channel = "PlayerDataSystem";
    static constexpr std::string_view CloudSavedGameName = "player.data";

    static constexpr EventKey<> GemsChangedEvent{"f3a148bceef4bc72e02dbfde2ceccce6"};
    static constexpr EventKey<> ExpChangedEvent{"a72f2f434d3ec0f6960f1045cf4296e1"};
    // After each of the two above: the signed gem change (negative for a spend), and the experience added.
    static constexpr EventKey<std::int32_t> GemsDeltaEvent{"65768e9fcb45243639475b7a2dae99a1"};
    static constexpr EventKey<std::int32_t> ExpAddedEvent{"21d937115d16badbef0ce7be4bba700c"};
    static constexpr EventKey<std::string> RoleCardsChangedEvent{"b88d851954373ac554825ad664f67c06"};
    static constexpr EventKey<std::string> RoleUpgradedEvent{"bc25b7481f74965ee30a9d16ba2bec62"};
    static constexpr EventKey<> CardPackAddedEvent{"ed21d59de76fede73044e68ca397e759"};
    static constexpr EventKey<> CardPackRemovedEvent{"1852ff796e00e5943a702f6c0af36e62"};
    static constexpr EventKey<std::string> ShopPurchaseRecordedEvent{"981050d14bbb92a1b01133a5f3542fe1"};
    static constexpr EventKey<> DataRestoredEvent{"88c9fc814a1abc2a10d0395e8f152774"};

    using RoleIndex = std::unordered_map<std::string, std::shared_ptr<RoleLevelRecord>>;

    // Without a manager the app's SaveFileManager is used.
    explicit PlayerDataSystem(SaveFileManager* saves = nullptr);

    void Init() override;
    // A save that failed is tried again after this long on the engine's real clock (time scale
    // ignored), not every frame: a held save or a full disk does not mend itself within a frame.
    static constexpr double SaveRetrySeconds = 1.0;

    // Saves when something changed since the last call (at most once per frame; after a failed save,
    // at most once every SaveRetrySeconds).
    void FrameUpdate();
    // Test seam: the save tests hand a cloud of their own; the game uploads through CloudSaveService.
    // Where saves are uploaded; without one the app's CloudSaveService.
    void SetCloudBackup(ICloudBackup* cloud) { cloud_ = cloud; }

    // The save text of the current profile; writes no file.
    std::string GetSaveText();
    // Test seam: the save tests check the automatic backup waits.
    // True while the profile is the fresh one made after the player's save was set aside or held: the
    // automatic cloud backup then waits, since the backup may be the only copy of that progress. It goes on
    // once the player backs up by hand (BackedUpByThePlayer) or takes a record from the cloud.
    bool IsAutoBackupWaiting() const { return autoBackupWaits_; }

    // The player asked for this profile to be backed up (the cloud screen's button): their yes.
    void BackedUpByThePlayer() { autoBackupWaits_ = false; }
    bool RestoreFromCloudText(const std::string& saveText);
    bool HasDataBeforeRestore() const { return dataBeforeRestore_.has_value(); }
    void RevertRestore();

    PlayerProfile& GetProfile() { return profile_; }
    const RoleIndex& GetRoleLevels() const { return roleLevels_; }
    std::int32_t LevelForExp(std::int32_t exp) const;
    // Test seam: the save tests check a change waits for its write.
    bool IsDirty() const { return dirty_; }

    void AddGems(std::int32_t amount);
    void SpendGems(std::int32_t amount);
    void AddExp(std::int32_t amount);

    void AddTalentPoints(std::int32_t points);
    void SpendTalentPoints(std::int32_t points);
    void SetTalentPoints(std::int32_t points);
    bool RaiseTalentLevel(const std::string& talentId, std::int32_t levels);
    bool LowerTalentLevel(const std::string& talentId, std::int32_t levels);

    void AddRoleCards(const std::string& roleId, std::int32_t count);
    void RemoveRoleCards(const std::string& roleId, std::int32_t count);
    void RaiseRoleLevel(const std::string& roleId);

    std::shared_ptr<DeckRecord> AddDeck(const std::string& name, std::int32_t deckId, std::vector<std::string> roleIds);
    bool RenameDeck(std::int32_t deckId, const std::string& name);
    bool SaveDeckRoles(const DeckRecord& deck);
    // An index outside the deck list is refused with an error.
    void SetDeckId(std::int32_t deckId, std::int32_t index);
    void SetEndlessLastDeckId(std::int32_t deckId);
    void SetExploreLastDeckId(std::int32_t deckId);

    void AddCardPack(const std::shared_ptr<CardPackRecord>& pack);
    void RemoveCardPack(const CardPackRecord& pack);

    void RecordShopPurchase(const std::string& itemId);
    void RemoveShopPurchase(const std::string& itemId);

    void SetChapterState(const std::string& chapterId, std::int32_t state);
    void SetChapterProgress(std::int32_t progress);

    void SetLastLobbyAdDay(DateTime day);
    void SetLobbyAdWatchCount(std::int32_t count);
    bool IsBugGiftUsed() const { return profile_.isGiftUsedForBug_1_37; }
    void MarkBugGiftUsed();

    // Holds every number of a record just read (from the file or the cloud) to what the game can use,
    // logging each one it changes: gems, experience, talent points, the chapter progress, the ad count,
    // card counts and purchase counts not below 0; the account level 1 to the experience table's top;
    // a chapter state outside the states New; role levels 1 to the top the upgrades reach (one above the
    // last level they are sold from: maxLevel, or the last level row), talent levels 0 to their row's
    // maxLevel; the endless level 0 to the device record's top; times (the lobby ad's day, purchases)
    // inside the calendar. No range is below what play reaches. The damage is clamped, never the record
    // set aside: the rest of the player's progress stays. True when a value changed.
    static bool HoldToRanges(PlayerData& data);

private:
    void ApplyPlayerData(std::optional<PlayerData> data);
    void RebuildRoleIndex();
    SaveFileManager& Saves();

    SaveFileManager* saves_;
    ICloudBackup* cloud_ = nullptr;
    bool dirty_ = false;
    bool restoredFromCloud_ = false;
    bool saveFailing_ = false;
    double saveFailedAt_ = 0.0;  // on the engine's real clock
    bool autoBackupWaits_ = false;
    PlayerData playerData_;
    PlayerProfile profile_;
    RoleIndex roleLevels_;
    std::optional<PlayerData> dataBeforeRestore_;
};

}  // namespace quillfen
