// RoleEventKeys: the event-centre keys that roles dispatch (the entity event
// codes are in core/EventIds.h). Listeners (the HUD, the damage statistics, the
// battle UI event system) use the same constants.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "battle/role/HudItemKind.h"
#include "core/EventCenter.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class LogicTransformLerp;
class RoleEntity;

// What a HUD item shows: a pop-up's text, or the role a life bar follows.
using HudPayload = std::variant<std::string, std::shared_ptr<RoleEntity>>;

struct RoleEventKeys {
    // A HUD item over a role: its kind, the role's logic transform, and the pop-up's text or
    // the role a life bar follows.
    static constexpr EventKey<HudItemKind, LogicTransformLerp*, HudPayload> HudPopup{"5f76975c7d81cf840a4ac61984d14024"};
    // Damage dealt: [std::shared_ptr<RoleEntity> attacker, float amount].
    static constexpr EventKey<std::shared_ptr<RoleEntity>, float> DamageDealt{"57dc1b9cdf1ca88b9dba1bddd121cfb8"};
    // A role card put on the bench: [engine::NodeHandle card, engine::Vector3 position, bool isUiPosition].
    static constexpr EventKey<engine::NodeHandle, engine::Vector3, bool> CardPlaced{"d4bb4024dc41d41d7f0e65f3a3d7bb9a"};
};

}  // namespace quillfen
