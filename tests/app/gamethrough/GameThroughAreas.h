// The screens each game-through test opens from where the game opens them, by area, and the screens no
// headless game can reach, each with the reason. The coverage test holds their union against the registry.
#pragma once

#include <string>
#include <vector>

namespace quillfen::test {

// From a run's shop and HUD (BattleScreensThroughTheGameTest).
inline const std::vector<std::string> kBattleDetailScreens = {
    "RoleDetailUI",
    "CommonTipDescUI",
    "SkillDetailUI",
    "EquipmentChoseUI",
};

// From a run's HUD equipment button (BattleScreensThroughTheGameTest).
inline const std::vector<std::string> kEquipmentScreens = {
    "EquipmentBagUI",
    "EquipRoleUI",
    "EquipmentTipUI",
    "EquipmentDetailUI",
};

// From the start screen and its currency bar, the guide offered to a new player and the lobby play of the
// playthroughs (LobbyScreensThroughTheGameTest).
inline const std::vector<std::string> kLobbyScreens = {
    "StartUI",           "CommonDialogUI", "GameGuideUI", "TalentMainUI",    "TalentUpgradeUI", "HomeShopUI",
    "HomeShopConfirmUI", "CardUnpackUI",   "SettingUI",   "CloudSaveUI",     "WaittingUI",      "RoleDeckUI",
    "RoleGrowthUI",      "RoleUpgradeUI",  "ContactUsUI", "ChapterSelectUI",
};
// A second deck bought on the units screen and picked for a run (LobbyScreensThroughTheGameTest).
inline const std::vector<std::string> kDeckScreens = {"ResourceDialogUI", "DeckSelectUI", "LoadUI"};
// A role first kept from a card pack (LobbyScreensThroughTheGameTest).
inline const std::vector<std::string> kNewRoleScreens = {"GetNewRoleUI"};

// From a run started from the lobby: its HUD and shop, its fights' screens, the map and its nodes, the run's
// result (RunScreensThroughTheGameTest, the scripted playthrough).
inline const std::vector<std::string> kRunScreens = {
    "LoadUI",        "PlayerStatusUI",  "ShopUI",          "BattleInfoUI",      "BattleEffectUI",
    "KeepGridsUI",   "PlayerFateUI",    "EnemyFateUI",     "DamageStatisticUI", "FightStartUI",
    "RoundResultUI", "FightRewardsUI",  "ExploreMapUI",    "DialogUI",          "DialogResultUI",
    "TraderUI",      "ExploreResultUI", "EndlessResultUI", "NewerRewardUI",     "EquipmentBagUI",
    "EquipRoleUI",   "SettingUI",
};

// A debug build's developer panels: the HUD's debug button and the start screen's player button, held.
#if QUILLFEN_DEBUG_TOOLS
inline const std::vector<std::string> kDebugBattleScreens = {"BattleDebugUI"};
inline const std::vector<std::string> kDebugLobbyScreens = {"DebugUI"};
#else
inline const std::vector<std::string> kDebugBattleScreens = {};
inline const std::vector<std::string> kDebugLobbyScreens = {};
#endif

// The registered screens that no game opens in play, each with the reason.
struct UnreachableScreen {
    std::string name;
    std::string reason;
};
inline const std::vector<UnreachableScreen> kUnreachableScreens = {
    {"BattleResultUI",
     "only the battle mode's base run end opens it: the Explore and Endless modes end a lost or won run on "
     "their own result screens (Endless settles a passed record wave as a round), and the developer's "
     "simulator plays its fights without ending its run"},
};

}  // namespace quillfen::test
