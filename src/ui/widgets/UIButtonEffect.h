// UIButtonEffect: sits beside a button; while the button is pressed its target
// shrinks to 0.9, and on release it grows back to 1, both over 0.1 s. Any
// other tween on the target is stopped first. A button that is not
// interactable does not shrink, but a release still restores the scale.
//
// Template references: "Target" (optional; the effect's own node otherwise).
#pragma once

#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen {

class UIButtonEffect : public engine::Component,
                       public engine::PrefabBindable,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    static constexpr std::string_view ClassName = "UIButtonEffect";
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kSeconds = 0.1f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    engine::NodeHandle Target;

private:
    void ScaleTo(float scale);

    engine::ComponentRef<engine::Button> button_;
};

}  // namespace quillfen
