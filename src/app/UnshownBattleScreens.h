// Battle screens that show nothing, for a battle nobody watches on purpose
// (the headless fight stage, the balance run's scripted player): every
// request of the battle's, the run's and the explore's ports is taken and
// shown to nobody. A user overrides the calls it must answer or report, and
// hands it to the battle root with GiveScreenPorts. Never the default of a
// battle root: a root given no screens reports each request as a missing join.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/world/IBattleScreens.h"
#include "explore/IExploreScreens.h"
#include "run/IRunScreens.h"

namespace quillfen {

class UnshownBattleScreens : public IBattleScreens, public IRunScreens, public IExploreScreens {
public:
    void OpenBattleLayers() override {}
    void OpenBattleHud() override {}
    void CloseBattleScreens() override {}
    void OpenShop() override {}
    void CloseShop() override {}
    void CloseRoleDetail() override {}
    void CloseRoundScreens() override {}
    void ShowTip(std::string_view) override {}
    void ShowRoleDetail(const std::shared_ptr<RoleEntity>&) override {}
    void ShowFightStart(bool) override {}
    void ShowSkillTip(const SkillCfg&, engine::Vector3, bool) override {}
    void ShowFateTip(const FateCfg&, engine::Vector3, bool) override {}
    engine::NodeHandle CreateRoleCard(RoleEntity&, engine::Vector3) override { return {}; }
    void PositionRoleCard(engine::NodeHandle, engine::Vector3, bool) override {}
    void MoveRoleCardToGrid(engine::NodeHandle, GridCell*, CardFlightDone) override {}
    void ShowMerged(RoleEntity&) override {}
    void ShowNewerRewards(const std::vector<const NewerRewardCfg*>&) override {}
    void ShowRoundResult(bool) override {}
    void ShowFightRewards(const std::vector<BattleItemEntry>&) override {}
    void ShowBattleResult(bool) override {}
    void ShowEndlessResult(const EndlessData*) override {}
    void OpenExploreMap() override {}
    void ShowExploreMap() override {}
    void HideExploreMap() override {}
    void ShowExploreResult(bool) override {}
    void CloseExploreScreens() override {}
    void ShowDialog(const DialogInfoCfg&, const std::vector<std::string>&) override {}
    void ShowDialogResult(const DialogInfoCfg*, const DialogResultInfo*) override {}
    void ShowTrader(const TraderInfoCfg&, const std::vector<std::string>&, float) override {}
};

}  // namespace quillfen
