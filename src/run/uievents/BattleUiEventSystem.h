// BattleUiEventSystem: the battle's bridge from game events to screens. Round
// states, cells, roles and small screen parts dispatch an event-centre key;
// this system answers it by handing the event's arguments to the screen that
// shows it (through the battle's screens of its container): the role detail panel, the two banners of
// a fight's start, the skill and fate tip, and the placing and flying of role
// cards on the effect layer.
//
// One per battle scene, registered fourth in the battle container; listens
// from its init hook to its destroy hook. No state, no tick.
#pragma once
#include <memory>
#include <variant>
#include <string_view>

#include "battle/board/BoardEventIds.h"
#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"
#include "engine/math/Vector.h"

namespace quillfen {

class FateCfg;
class RoleEntity;
class SkillCfg;

// The row a tip shows.
using TipRow = std::variant<const SkillCfg*, const FateCfg*>;

class BattleUiEventSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "BattleUiEventSystem";
    // Published by a tap on a fate entry or a shop offer's fate icon: the skill's or the
    // fate's row, the tap's world position, and whether the tip fits itself to the screen.
    static constexpr EventKey<TipRow, engine::Vector3, bool> SkillTipRequested{"3484371ef6403afdd4b40dd564fe454e"};

    void Init() override;
    void Destroy() override;

    // The role is handed to the panel as it came.
    void OnShowRoleDetail(const std::shared_ptr<RoleEntity>& role);
    void OnFightCountdown();
    void OnRoundSetup();
    // The skill's or the fate's tip; a null row shows nothing.
    void OnShowSkillTip(const TipRow& row, engine::Vector3 position, bool fit);
    // The position is an effect-layer one when uiPosition is set.
    void OnPositionRoleCard(engine::NodeHandle card, engine::Vector3 position, bool uiPosition);
    void OnMoveRoleCardToGrid(engine::NodeHandle card, GridCell* cell, const CardFlightDone& onDone);
};

}  // namespace quillfen
