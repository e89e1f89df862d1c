/*
 * Builds a working lobby around a temporary save folder and keeps a text log of what the lobby
 * asks of its surroundings. Both constructors end in Build, which registers the systems, then the
 * progression services and analytics, opens the lobby and, if asked, initialises it. Screen
 * requests go through one Services object, which either passes them to the screens a test handed
 * in or writes them to the log. The remaining methods are shortcuts into the registered systems
 * and the player's profile.
 */
#include "support/ScopedLobby.h"

#include "core/SystemDestroyBroadcast.h"
#include "core/SystemInitBroadcast.h"
#include "meta/player/CardPackRecord.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"
#include "meta/save/SaveFileManager.h"
#include "support/AssetTestFolder.h"

namespace quillfen::test {

ScopedLobby::ScopedLobby(MemoryTextSource& tables, bool init)
    : folder_(std::make_unique<AssetTestFolder>()),
      saves_(std::make_unique<SaveFileManager>(SaveFileCodec("01234567890123456789012345678901"))) {
    const std::pair<const char*, const char*> defaults[] = {
        {"ChapterInfoCfg", "Chapter_1|0|1|||||"},
        {"PlayerExpCfg", "1|100\n2|300\n3|600\n4|1000\n5|1500"},
        {"RoleLevelCfg", "1|2|10\n2|4|20\n3|8|40"},
        {"RoleUpgradeCfg", "Knight|1|1|3||1"},
        {"TalentCfg", "T_Unused|n|d|x|1|5|1|1|BattlePropertyTalent|1||0|i"},
        {"CardPackCfg", "CardPack_Middle|Knight|3|1"},
    };
    // try_emplace leaves a table the test has already set untouched, so a test's own
    // "Config/TalentCfg" wins over the row above. This has to come before Build, which may
    // initialise the systems straight away.
    for (const auto& [table, text] : defaults) tables.texts.try_emplace(std::string("Config/") + table, text);
    Build(init);
}

ScopedLobby::ScopedLobby()
    : folder_(std::make_unique<AssetTestFolder>()),
      saves_(std::make_unique<SaveFileManager>(SaveFileCodec("01234567890123456789012345678901"))) {
    Build(true);
}

void ScopedLobby::Build(bool init) {
    saves_->Init(folder_->Path("data"), "device");
    lobby_.RegisterLobbySystems(saves_.get());
    services_ = std::make_shared<Services>(*this);
    container.Register<ProgressionServices>(services_);
    analytics_->journal = [this](const std::string& line) {
        // Only these two events reach the log, matched at the start of the line with their
        // trailing space: "UpgradeRole Knight_2" becomes "upgrade Knight_2". Other lines are
        // passed over here.
        for (const auto& [event, entry] : {std::pair<std::string, std::string>{"UpgradeRole ", "upgrade "},
                                           std::pair<std::string, std::string>{"HomeShopBuy ", "buy "}}) {
            if (line.rfind(event, 0) == 0) log.push_back(entry + line.substr(event.size()));
        }
    };
    container.Register<IAnalytics>(analytics_);
    lobby_.Open();
    if (init) Init();
}

void ScopedLobby::Init() {
    SystemInitBroadcast::InitAll(container);
}

ScopedLobby::~ScopedLobby() {
    // The systems are destroyed while the lobby is still open. The save manager and its folder are
    // members, so they outlive this body.
    SystemDestroyBroadcast::DestroyAll(container);
    lobby_.Close();
}

void ScopedLobby::UseScreens(std::shared_ptr<ProgressionServices> screens) {
    // Only the delegate changes; the Services object registered in the container stays the same,
    // so this works at any time after construction.
    services_->screens = std::move(screens);
}

bool ScopedLobby::Services::IsNewRoleScreenOpen() const {
    // Without screens the answer is the test's own flag, which ShowNewRole does not set when it
    // logs a request.
    return screens ? screens->IsNewRoleScreenOpen() : lobby.newRoleScreenOpen;
}
void ScopedLobby::Services::ShowNewRole(const std::string& roleKey) {
    if (screens) {
        screens->ShowNewRole(roleKey);
        return;
    }
    lobby.log.push_back("new role " + roleKey);
}
void ScopedLobby::Services::ShowUnpack(const CardPackRecord& pack) {
    if (screens) {
        screens->ShowUnpack(pack);
        return;
    }
    lobby.log.push_back("unpack " + pack.cardPackID);
}
void ScopedLobby::Services::ShowTip(const std::string& text) {
    lobby.log.push_back("tip " + text);
}

PlayerDataSystem& ScopedLobby::Data() {
    return *container.Get<PlayerDataSystem>();
}
PlayerCurrencySystem& ScopedLobby::Currency() {
    return *container.Get<PlayerCurrencySystem>();
}
RoleCollectionSystem& ScopedLobby::Roles() {
    return *container.Get<RoleCollectionSystem>();
}
HomeShopSystem& ScopedLobby::Shop() {
    return *container.Get<HomeShopSystem>();
}
CardPackSystem& ScopedLobby::Packs() {
    return *container.Get<CardPackSystem>();
}
TalentSystem& ScopedLobby::Talents() {
    return *container.Get<TalentSystem>();
}
DeckSystem& ScopedLobby::Decks() {
    return *container.Get<DeckSystem>();
}

void ScopedLobby::SetRoleLevel(const std::string& roleKey, int level) {
    // Adding zero cards comes first for the sake of the record, since at() throws when the key is
    // missing.
    Data().AddRoleCards(roleKey, 0);
    Data().GetRoleLevels().at(roleKey)->level = level;
}

}  // namespace quillfen::test

namespace quillfen::test {

int ScopedLobby::Gems() {
    return Data().GetProfile().gem;
}
int ScopedLobby::Exp() {
    return Data().GetProfile().exp;
}

int ScopedLobby::RoleCards(const std::string& roleKey) {
    const auto record = Roles().GetRecord(roleKey);
    // A role without a record and one with no cards both give 0.
    return record ? record->count : 0;
}

void ScopedLobby::SetChapterStates(const std::vector<int>& states) {
    auto& stored = Data().GetProfile().chapterStates;
    if (!stored) stored.emplace();
    // The list grows but never shrinks: {2} over {1, 1, 0} gives {2, 1, 0}.
    if (stored->size() < states.size()) stored->resize(states.size(), 0);
    for (std::size_t i = 0; i < states.size(); ++i) (*stored)[i] = states[i];
}

}  // namespace quillfen::test
