// RoleEventKeys: the event-centre keys that roles dispatch (the entity event
// codes are in core/EventIds.h). Listeners (the HUD, the damage statistics, the
// battle UI event system) use the same constants.
#pragma once

#include <string_view>

namespace quillfen {

struct RoleEventKeys {
    // A pop-up over a role: [HudItemKind, LogicTransformLerp*, std::string text].
    static constexpr std::string_view HudPopup = "5f76975c7d81cf840a4ac61984d14024";
    // Damage dealt: [std::shared_ptr<RoleEntity> attacker, float amount].
    static constexpr std::string_view DamageDealt = "57dc1b9cdf1ca88b9dba1bddd121cfb8";
    // A role card put on the bench: [engine::NodeHandle card, engine::Vector3 position, bool isUiPosition].
    static constexpr std::string_view CardPlaced = "d4bb4024dc41d41d7f0e65f3a3d7bb9a";
};

}  // namespace quillfen
