// Arrow: the single drag arrow of a scene, reached through Instance (the one
// that woke last). Hidden until a drag starts, then placed at the drag's
// origin, stretched to the pointer and turned toward it; hidden and reset
// when the drag ends. Its image points along local +y with its pivot at its
// bottom edge. ImageBg drives it.
#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {

class Arrow : public engine::Component {
public:
    static constexpr std::string_view ClassName = "Arrow";

    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;
    void OnDestroy() override;

    // The arrow that woke last, or null (also once it is destroyed).
    static Arrow* Instance();

    // Shows the arrow at the world position.
    void StartDrag(engine::Vector3 worldPosition);
    // Stretches the arrow to the length and turns it to the angle (degrees, counter-clockwise from +x).
    void OnDraging(float length, float angle);
    // Hides the arrow, its height 0 and its rotation none.
    void EndDrag();

private:
    engine::ComponentRef<engine::RectTransform> rect_;
    engine::Vector3 angles_{};
};

}  // namespace quillfen
