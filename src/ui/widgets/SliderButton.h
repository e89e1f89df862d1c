// SliderButton: an on/off slide switch. A click slides the handle to the other
// marker over 0.1 s and fades the off-state image in or out; the state flips
// and onValueChanged runs when the slide completes. Setting IsOn from code
// places the switch at once and reports nothing. The settings and debug
// screens use it. The click comes from the Button on the same node.
//
// Template references: "handler", "closeImg" (images), "leftPos", "rightPos" (nodes).
#pragma once

#include <functional>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class SliderButton : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "SliderButton";
    static constexpr float kSlideSeconds = 0.1f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;

    bool IsOn() const { return on_; }
    void SetIsOn(bool on);
    void OnClickButton();

    engine::ComponentRef<engine::Image> handler;
    engine::ComponentRef<engine::Image> closeImg;
    engine::NodeHandle leftPos;
    engine::NodeHandle rightPos;
    std::function<void(bool)> onValueChanged;

private:
    ButtonBindings buttons_;
    void OnMoveFinished();
    void FadeCloseImage(float alpha, bool hideAfter);

    bool on_ = false;
};

}  // namespace quillfen
