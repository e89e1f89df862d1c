// The logic side of a battle scene object the logic moves (a role's view, a
// projectile): owns the object's logic transform, made when the object wakes
// and kept for the object's whole life, so a pooled view taken out again keeps
// it. Added to the object by the role view code or the scene data; read by the
// role, the projectiles, the HUD and the board cells.
#pragma once
#include <memory>

#include "battle/role/LogicTransformLerp.h"
#include "engine/scene/Component.h"

namespace quillfen {

class LogicGameObject : public engine::Component {
public:
    static constexpr std::string_view ClassName = "LogicGameObject";
    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;
    // A copy makes its own transform when it wakes.
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<LogicGameObject>(); }

    // The logic transform (made at wake; never replaced).
    LogicTransformLerp& transform() { return *logicTransform_; }
    // The same, shared, for the role view and the projectiles that keep it weakly.
    const std::shared_ptr<LogicTransformLerp>& sharedTransform() const { return logicTransform_; }
    // The scene object that carries this component: its node is also its engine transform,
    // where the logic transform writes the drawn pose.
    engine::Node& transformSrc() const { return GetNode(); }
    engine::Node& gameObjectSrc() const { return GetNode(); }
    void SetActive(bool active) { GetNode().SetActive(active); }

private:
    std::shared_ptr<LogicTransformLerp> logicTransform_;
};

}  // namespace quillfen
