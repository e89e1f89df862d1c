// What the run's systems ask of the battle's screens, so that a run plays with
// no screen code: the round's screens (the role detail, the round banners, the
// skill and fate tip, the bench's card flights, the new-player rewards, the
// round's close), the run modes' results and rewards, and the explore map the
// explore mode shows and hides. Each request is one typed call that opens its
// screen and sets it up, or opens or closes a named group of screens; no
// screen name crosses it. The shop is opened through the battle's own port
// (IBattleScreens::OpenShop).
// The screens' side implements it beside the battle's port and the battle
// scene hands it to the battle root, which registers it in the battle
// container before any system starts; tests register a recording one. A
// caller finds it through the container it lives in; with none registered the
// call is reported as a missing join, by name.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BoardEventIds.h"
#include "core/GameSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class EndlessData;
class FateCfg;
class GridCell;
class NewerRewardCfg;
class RoleEntity;
class SkillCfg;
struct BattleItemEntry;

class IRunScreens : public virtual GameSystem {
public:
    static constexpr std::string_view ClassName = "IRunScreens";

    // The screens of a round's shop phase (the role panel, the bag and its item's detail, the shop, the skill
    // tip), closed when the round settles.
    virtual void CloseRoundScreens() = 0;
    // The role detail panel shows a role (opened with nothing in it for none).
    virtual void ShowRoleDetail(const std::shared_ptr<RoleEntity>& target) = 0;
    // The round banner: the new round's, or the fight's countdown.
    virtual void ShowFightStart(bool newRound) = 0;
    // The skill or fate tip at a world position (placed on its next update when `fit`).
    virtual void ShowSkillTip(const SkillCfg& row, engine::Vector3 position, bool fit) = 0;
    virtual void ShowFateTip(const FateCfg& row, engine::Vector3 position, bool fit) = 0;
    // The card effect layer: a role card put at a position, or sent flying to a cell.
    virtual void PositionRoleCard(engine::NodeHandle card, engine::Vector3 position, bool uiPosition) = 0;
    virtual void MoveRoleCardToGrid(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone) = 0;
    // The new-player reward screen with its rows.
    virtual void ShowNewerRewards(const std::vector<const NewerRewardCfg*>& rows) = 0;

    // The run modes' screens, each opened and set up (the endless result set up when there is a run's data).
    virtual void ShowRoundResult(bool win) = 0;
    virtual void ShowFightRewards(const std::vector<BattleItemEntry>& items) = 0;
    virtual void ShowBattleResult(bool win) = 0;
    virtual void ShowEndlessResult(const EndlessData* data) = 0;
    // The explore map opened (the open one stays) and shown above the fight's screens.
    virtual void OpenExploreMap() = 0;
    // The open explore map shown again above the fight's screens, or hidden (nothing when it is not open).
    virtual void ShowExploreMap() = 0;
    virtual void HideExploreMap() = 0;
    virtual void ShowExploreResult(bool win) = 0;
    // The explore run's screens (the map, the dialog, the trader), closed when its mode ends.
    virtual void CloseExploreScreens() = 0;

    // The screens registered in the container; null (reported as "IRunScreens.<call>") without any.
    static IRunScreens* Find(const ISystemContainer* container, std::string_view call) {
        IRunScreens* screens = container ? container->Get<IRunScreens>() : nullptr;
        if (!screens) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(call));
        return screens;
    }
};

}  // namespace quillfen
