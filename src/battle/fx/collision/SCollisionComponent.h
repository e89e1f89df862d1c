// The collision description in a view's scene data (the role base view, the
// straight projectile views): which fixed-point shape the logic should use for
// the object and how large. It holds no shape; CreateShape builds a new one
// each time, owned by the caller (the role for its body, the launcher's
// projectile for its sweep) and switched off until the caller switches it on.
#pragma once

#include <memory>
#include <string_view>

#include "battle/fx/collision/VCollisionShape.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {
class PrefabProperties;
}

namespace quillfen {

class SCollisionComponent : public engine::Component {
public:
    static constexpr std::string_view ClassName = "SCollisionComponent";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;

    // A new shape from the fields, or null for None and any value that is no shape kind.
    std::shared_ptr<VCollisionShape> CreateShape() const;

    // Reads "shapeType" (int), "Pos", "Size" and "Size2" (arrays of three integers).
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    ShapeKind shapeType = ShapeKind::Sphere;
    // Offset in the owner's frame (x right, y up, z forward), 1000 per world unit.
    VInt3 Pos = VInt3::zero;
    // Box: full edges; sphere: x is the radius; sector: radius, height, degrees.
    VInt3 Size = VInt3(500, 500, 500);
    // Sector: x is the turn in degrees.
    VInt3 Size2 = VInt3::zero;
};

}  // namespace quillfen
