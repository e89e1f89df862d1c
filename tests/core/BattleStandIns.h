// Small stand-ins for the battle classes that the core only declares (the
// battle world and its port, the logic transform and the three collision shapes), so the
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

// The port an entity reaches its world through: here only the dispatcher.
class IBattleWorld {
public:
    virtual ~IBattleWorld() = default;
    virtual MessageDispatcher& GetDispatcher() = 0;
};

// The battle world: an entity registry that is itself a system with a dispatcher.
class BattleWorld : public EntityManager, public GameSystem, public IBattleWorld {
public:
    static constexpr std::string_view ClassName = "BattleWorld";
    MessageDispatcher& GetDispatcher() override { return dispatcher_; }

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

// Each shape records which kind-specific test ran on it, as "<self>-<other>"
// ("<self>-<other> outline" for the outline tests).
class StandInShape : public VCollisionShape {
public:
    using VCollisionShape::Intersects;
    using VCollisionShape::IntersectsOutline;
    bool Intersects(VCollisionBox& /*other*/) override { return Record("box"); }
    bool Intersects(VCollisionSphere& /*other*/) override { return Record("sphere"); }
    bool Intersects(VCollisionCylinderSector& /*other*/) override { return Record("sector"); }
    bool IntersectsOutline(VCollisionBox& /*other*/) override { return Record("box outline"); }
    bool IntersectsOutline(VCollisionSphere& /*other*/) override { return Record("sphere outline"); }
    bool IntersectsOutline(VCollisionCylinderSector& /*other*/) override { return Record("sector outline"); }
    std::int32_t AvgCollisionRadius() override { return 0; }
    void UpdateTransform(VInt3 p, VInt3 f) override {
        position = p;
        facing = f;
        dirty = false;
    }
    void UpdateTransform(VInt3 p, VInt3 f, std::int32_t /*extra*/) override { UpdateTransform(p, f); }
    void GetBounds2D(VInt2& /*min*/, VInt2& /*size*/) override {}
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
