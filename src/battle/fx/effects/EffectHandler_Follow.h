// The kind of effect handler that sticks to a moving point: on each logic
// step it moves its object to the followed node plus a fixed world offset, and
// marks itself removed once that node is gone. Buffs attach their lasting
// effect through it; model animation events hang effects on marked nodes.
#pragma once

#include <memory>
#include <string_view>

#include "battle/fx/effects/EffectHandler.h"
#include "engine/math/Vector.h"

namespace quillfen {

class EffectHandler_Follow : public EffectHandler {
public:
    static constexpr std::string_view ClassName = "EffectHandler_Follow";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;

    // Follows Node; the life does not end a following effect.
    void OnUpdate(float seconds) override;
    void SetNode(engine::Node* node) override;

    // Reads "Life" (seconds) and "Padding" ([x, y, z]).
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    engine::Vector3 Padding{};
    // Not owned; kept across uses of the pooled object until set again.
    engine::NodeHandle Node;
};

}  // namespace quillfen
