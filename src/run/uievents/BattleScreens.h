// BattleScreens: how the run's battle systems hand work to the battle screens
// (role detail panel, fight banners, skill and fate tip, the card effect
// layer, the new-player reward screen) without naming a screen class, so the
// battle runs headless. The screen layer installs one handler per screen at
// start-up; each handler opens its screen through the UI manager (taking the
// open one when there is one) and calls the screen's setup with the arguments.
// Without a handler a request does nothing. Main thread only; process-wide.
#pragma once
#include <any>
#include <functional>
#include <vector>

#include "battle/board/BoardEventIds.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class FateCfg;
class GridCell;
class NewerRewardCfg;
class SkillCfg;

class BattleScreens {
public:
    BattleScreens() = delete;

    struct Handlers {
        // RoleDetailUI.Setup(target): the panel shows a role; any other object does nothing.
        std::function<void(const std::any& target)> roleDetail;
        // FightStartUI.Setup(newRound).
        std::function<void(bool newRound)> fightStart;
        // SkillDetailUI.SetupSkill / SetupFate (row, world position, place-on-next-update flag).
        std::function<void(const SkillCfg& row, engine::Vector3 position, bool flag)> skillTip;
        std::function<void(const FateCfg& row, engine::Vector3 position, bool flag)> fateTip;
        // BattleEffectUI.PositonRoleCard and MoveRoleCardToGrid.
        std::function<void(engine::NodeHandle card, engine::Vector3 position, bool uiPosition)> positionRoleCard;
        std::function<void(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone)> moveRoleCardToGrid;
        // NewerRewardUI.Setup(rows).
        std::function<void(const std::vector<const NewerRewardCfg*>& rows)> newerRewards;
    };

    // Replaces every handler (an empty one drops that kind of request).
    static void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    static const Handlers& GetHandlers() { return handlers_; }

private:
    static inline Handlers handlers_;
};

}  // namespace quillfen
