#include "ui/battle/BattleScreenJoins.h"

#include <any>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/MissingHook.h"
#include "run/modes/ModeServices.h"
#include "run/uievents/BattleScreens.h"
#include "ui/battle/BattleEffectUI.h"
#include "ui/battle/BattleResultUI.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/FightStartUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/RoundResultUI.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void BattleScreenJoins::OpenScreen(std::string_view screenName) {
    UIManager::Current().Open(screenName);
}

void BattleScreenJoins::CloseScreen(std::string_view screenName) {
    UIManager::Current().Close(screenName);
}

void BattleScreenJoins::ShowTip(std::string_view text) {
    UIManager::ShowTip(text);
}

void BattleScreenJoins::Install() {
    ModeServices::Handlers services = ModeServices::Get();
    services.showRoundResult = [](bool win) { RoundResultUI::Show(win); };
    services.showFightRewards = [](const std::vector<BattleItemEntry>& items) { FightRewardsUI::Show(items); };
    services.showExploreMap = [] { ExploreMapUI::ShowOpenMap(); };
    services.hideExploreMap = [] { ExploreMapUI::HideOpenMap(); };
    services.showBattleResult = [](bool win) {
        if (BattleResultUI* result = UIManager::Open<BattleResultUI>()) result->Setup(win);
    };
    ModeServices::SetHandlers(std::move(services));
    // Every handler at once: setting them replaces the whole set.
    BattleScreens::Handlers screens = BattleScreens::GetHandlers();
    screens.fightStart = [](bool newRound) { FightStartUI::Show(newRound); };
    screens.roleDetail = [](const std::any& target) { RoleDetailUI::Show(target); };
    screens.positionRoleCard = &BattleEffectUI::PositionCard;
    screens.moveRoleCardToGrid = &BattleEffectUI::MoveCard;
    BattleScreens::SetHandlers(std::move(screens));
}

void BattleScreenJoins::Remove() {
    ModeServices::Handlers services = ModeServices::Get();
    services.showRoundResult = {};
    services.showFightRewards = {};
    services.showExploreMap = {};
    services.hideExploreMap = {};
    services.showBattleResult = {};
    ModeServices::SetHandlers(std::move(services));
    BattleScreens::Handlers screens = BattleScreens::GetHandlers();
    screens.fightStart = {};
    screens.roleDetail = {};
    screens.positionRoleCard = {};
    screens.moveRoleCardToGrid = {};
    BattleScreens::SetHandlers(std::move(screens));
}

}  // namespace quillfen
