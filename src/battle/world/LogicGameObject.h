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
    std::string_view TypeName() const override { return "LogicGameObject"; }
    void Awake() override;

    // The logic transform (made at wake; never replaced).
    LogicTransformLerp& transform() { return *logicTransform_; }
    // The scene object that carries this component and its engine transform.
    engine::Node& transformSrc() const { return GetNode(); }
    engine::Node& gameObjectSrc() const { return GetNode(); }
    void SetActive(bool active) { GetNode().SetActive(active); }

private:
    std::unique_ptr<LogicTransformLerp> logicTransform_;
};

}  // namespace quillfen
