// UIArrow: a UI image stretched and turned between a start and an end point
// (the battle overlay's drag arrow, "Prefab/UI/UIArrow"). Its width becomes
// the distance, it turns to the direction, and its material's "_Length" is
// the distance in units of 200. Its pivot sits at its tail on the left edge.
// Owned by the screen that made it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {

class UIArrow : public engine::Component {
public:
    static constexpr std::string_view ClassName = "UIArrow";
    static constexpr std::string_view kLengthParameter = "_Length";
    static constexpr float kLengthUnit = 200.0f;

    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;

    // Stores the point and moves the arrow's tail there.
    void SetStart(engine::Vector3 point);
    // Stores the point and stretches and turns the arrow from its start to it.
    void SetEnd(engine::Vector3 point);
    // Test seam: the arrow tests read the start point and the material the length goes to.
    engine::Vector3 StartPoint() const { return start_; }
    const std::shared_ptr<engine::Material>& GetMaterial() const { return material_; }

private:
    engine::ComponentRef<engine::RectTransform> rect_;
    std::shared_ptr<engine::Material> material_;
    engine::Vector3 start_{};
    engine::Vector3 end_{};
};

}  // namespace quillfen
