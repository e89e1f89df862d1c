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
#include <string_view>

#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"
#include "engine/math/Vector.h"

namespace quillfen {

class FateCfg;

class BattleUiEventSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "BattleUiEventSystem";
    // Dispatched by a tap on a fate entry or a shop offer's fate icon:
    // [SkillCfg* or FateCfg* (const or not), engine::Vector3 world position, optionally bool flag].
    static constexpr EventKey<const FateCfg*, engine::Vector3> SkillTipRequested{"3484371ef6403afdd4b40dd564fe454e"};

    void Init() override;
    void Destroy() override;

    // [0] the role (std::shared_ptr<RoleEntity>), handed to the panel as it came.
    void OnShowRoleDetail(const EventArgs& args);
    void OnFightCountdown(const EventArgs& args);
    void OnRoundSetup(const EventArgs& args);
    // The flag is true when the event has fewer than three arguments; a first
    // argument that is neither a skill nor a fate row shows nothing.
    void OnShowSkillTip(const EventArgs& args);
    // [0] the card (engine::NodeHandle), [1] engine::Vector3, [2] bool: an effect-layer position.
    void OnPositionRoleCard(const EventArgs& args);
    // [0] the card (engine::NodeHandle), [1] GridCell*, [2] CardFlightDone.
    void OnMoveRoleCardToGrid(const EventArgs& args);
};

}  // namespace quillfen
