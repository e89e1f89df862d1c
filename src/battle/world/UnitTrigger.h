// A trigger volume that hands every collider entering it to a callback
// (empty unless code sets it). RoleTrigger and SkillTrigger are its two kinds.
// The physics side calls OnTriggerEnter.
#pragma once
#include <cstdint>

#include "core/EventCenter.h"
#include "engine/scene/Component.h"

namespace quillfen {

enum class UnitTriggerKind : std::int32_t { role = 0, skill = 1 };

class UnitTrigger : public engine::Component {
public:
    UnitTriggerKind TriggerType = UnitTriggerKind::role;
    EventCallback delMessage;

    std::string_view TypeName() const override { return "UnitTrigger"; }
    // The entering collider, as the one argument.
    void OnTriggerEnter(engine::Component& collider) {
        if (delMessage) delMessage(EventArgs{&collider});
    }
};

}  // namespace quillfen
