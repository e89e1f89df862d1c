/*
 * Carries collision settings from prefab properties to live shapes. FromProperties fills the
 * fields, Clone copies them, and CreateShape passes them to the setters of the class that
 * shapeType selects. Shapes built from one component share no state.
 */
#include "battle/fx/collision/SCollisionComponent.h"

#include <string>

#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/collision/VCollisionCylinderSector.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "engine/prefab/PrefabProperties.h"

namespace quillfen {

namespace {

// All or nothing: the parts are gathered locally, so one bad element gives the whole fallback and
// never a mixture. [500, 1.5, 500] is refused because 1.5 is no integer.
VInt3 ReadInt3(const engine::PrefabProperties& properties, std::string_view key, VInt3 fallback) {
    // A missing key is normal and stays silent; only a malformed value warns.
    if (!properties.Has(key)) return fallback;
    const nlohmann::json& value = properties.Json().at(std::string(key));
    if (!value.is_array() || value.size() != 3) {
        properties.Warn(key, "expected an array of three integers");
        return fallback;
    }
    std::int32_t parts[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        // The type check must come first, since get throws on a non-number. The range is compared
        // in 64 bits before narrowing, so 3000000000 is refused instead of wrapping.
        if (!value[i].is_number_integer() || value[i].get<std::int64_t>() < INT32_MIN ||
            value[i].get<std::int64_t>() > INT32_MAX) {
            properties.Warn(key, "expected an array of three integers");
            return fallback;
        }
        parts[i] = static_cast<std::int32_t>(value[i].get<std::int64_t>());
    }
    return VInt3(parts[0], parts[1], parts[2]);
}

}  // namespace

// A field added to the class must be copied here too, or clones get its default.
std::shared_ptr<engine::Component> SCollisionComponent::Clone() const {
    auto copy = std::make_shared<SCollisionComponent>();
    copy->shapeType = shapeType;
    copy->Pos = Pos;
    copy->Size = Size;
    copy->Size2 = Size2;
    return copy;
}

std::shared_ptr<VCollisionShape> SCollisionComponent::CreateShape() const {
    switch (shapeType) {
        case ShapeKind::Box: {
            auto box = std::make_shared<VCollisionBox>();
            box->SetSize(Size);
            box->SetPos(Pos);
            return box;
        }
        case ShapeKind::Sphere: {
            auto sphere = std::make_shared<VCollisionSphere>();
            sphere->SetPos(Pos);
            sphere->SetRadius(Size.x);
            return sphere;
        }
        // Size (3000, 2000, 90) with Size2.x 45 gives a fan of reach 3000, height 2000 and 90
        // degrees, turned 45 degrees to the right.
        case ShapeKind::CylinderSector: {
            auto sector = std::make_shared<VCollisionCylinderSector>();
            sector->SetPos(Pos);
            sector->SetRadius(Size.x);
            sector->SetHeight(Size.y);
            sector->SetDegree(Size.z);
            sector->SetRotation(Size2.x);
            return sector;
        }
        default:
            return nullptr;
    }
}

std::shared_ptr<engine::Component> SCollisionComponent::FromProperties(const engine::PrefabProperties& properties) {
    auto component = std::make_shared<SCollisionComponent>();
    // The cast checks no range: a value such as 7 is stored as it is and makes CreateShape return
    // null.
    component->shapeType =
        static_cast<ShapeKind>(properties.GetInt("shapeType", static_cast<std::int32_t>(ShapeKind::Sphere)));
    component->Pos = ReadInt3(properties, "Pos", component->Pos);
    component->Size = ReadInt3(properties, "Size", component->Size);
    component->Size2 = ReadInt3(properties, "Size2", component->Size2);
    return component;
}

}  // namespace quillfen
