// Small stand-ins for the battle classes that the core only declares (the
// battle world, the logic transform and the three collision shapes), so the
// core's templates can be tested without the battle layer. They do just
// enough to observe what the core asks of them.
#pragma once

#include <string>
#include <vector>

#include "core/EntityManager.h"
#include "core/GameSystem.h"
#include "core/MessageDispatcher.h"
#include "core/VCollisionShape.h"
#include "engine/math/Vector.h"

namespace quillfen {

// The battle world: an entity registry that is itself a system with a dispatcher.
class BattleWorld : public EntityManager, public GameSystem {
public:
    static constexpr std::string_view ClassName = "BattleWorld";
    MessageDispatcher& GetDispatcher() { return dispatcher_; }

private:
    MessageDispatcher dispatcher_{*this};
};

class LogicTransformLerp {
public:
    engine::Vector3 GetPosition() const { return position; }
    engine::Vector3 GetForward() const { return forward; }
    engine::Vector3 position{};
    engine::Vector3 forward{0, 0, 1};
};

// Each shape records which kind-specific test ran on it, as "<self>-<other>".
class StandInShape : public VCollisionShape {
public:
    using VCollisionShape::Intersects;
    bool Intersects(VCollisionBox& /*other*/) override { return Record("box"); }
    bool Intersects(VCollisionSphere& /*other*/) override { return Record("sphere"); }
    bool Intersects(VCollisionCylinderSector& /*other*/) override { return Record("sector"); }
    void UpdateTransform(VInt3 p, VInt3 f) override {
        position = p;
        facing = f;
        dirty = false;
    }
    VInt3 position{};
    VInt3 facing{};
    std::vector<std::string>* log = nullptr;

protected:
    virtual std::string Self() const = 0;

private:
    bool Record(const std::string& other) {
        if (log) log->push_back(Self() + "-" + other);
        return true;
    }
};

}  // namespace quillfen

namespace quillfen {

class VCollisionBox : public StandInShape {
public:
    ShapeKind GetShapeKind() const override { return ShapeKind::Box; }

protected:
    std::string Self() const override { return "box"; }
};

class VCollisionSphere : public StandInShape {
public:
    ShapeKind GetShapeKind() const override { return ShapeKind::Sphere; }

protected:
    std::string Self() const override { return "sphere"; }
};

class VCollisionCylinderSector : public StandInShape {
public:
    ShapeKind GetShapeKind() const override { return ShapeKind::CylinderSector; }

protected:
    std::string Self() const override { return "sector"; }
};

}  // namespace quillfen
