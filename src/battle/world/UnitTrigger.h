// A trigger volume that hands every collider entering it to a callback
// (empty unless code sets it). RoleTrigger and SkillTrigger are its two kinds.
// Whoever sees a collider enter calls OnTriggerEnter; no game path makes a
// trigger volume today.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/Delegate.h"
#include "engine/scene/Component.h"

namespace quillfen {

enum class UnitTriggerKind : std::int32_t { role = 0, skill = 1 };

class UnitTrigger : public engine::Component {
public:
    UnitTriggerKind TriggerType = UnitTriggerKind::role;
    // Gets the entering collider.
    Delegate<void(engine::Component&)> delMessage;

    std::string_view TypeName() const override { return "UnitTrigger"; }
    void OnTriggerEnter(engine::Component& collider) {
        if (delMessage) delMessage(collider);
    }
};

}  // namespace quillfen
