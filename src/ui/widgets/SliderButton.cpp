#include "ui/widgets/SliderButton.h"

#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {
namespace {

// Where a marker stands: the markers are laid out by the template like the handle, and one not placed yet
// would still stand in the switch's middle, so the knob would never leave it.
engine::Vector3 MarkerPosition(engine::Node& marker) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(&marker)) rect->Resolve();
    return marker.LocalPosition();
}

// A handle laid out by its template may not have been placed yet: settle it first, so the move is kept.
void MoveHandle(engine::Node& handle, engine::Node& marker) {
    const engine::Vector3 to = MarkerPosition(marker);
    if (engine::RectTransform* rect = engine::RectTransform::Of(&handle)) rect->Resolve();
    handle.SetLocalPosition(to);
}

}  // namespace

void SliderButton::BindReferences(engine::PrefabReferences& r) {
    r.Bind("handler", handler);
    r.Bind("closeImg", closeImg);
    r.Bind("leftPos", leftPos);
    r.Bind("rightPos", rightPos);
}

void SliderButton::Awake() {
    buttons_.Click(GetNode().GetComponent<engine::Button>(), [this] { OnClickButton(); });
}

void SliderButton::SetIsOn(bool on) {
    on_ = on;
    engine::Image* handle = handler.Get();
    engine::Node* marker = (on ? rightPos : leftPos).Get();
    if (handle && marker) MoveHandle(handle->GetNode(), *marker);
    if (engine::Image* image = closeImg.Get()) {
        image->GetNode().SetActive(!on);
        if (!on) image->SetColor(engine::Color::White());
    }
}

void SliderButton::OnClickButton() {
    const bool turningOff = on_;
    engine::Image* handle = handler.Get();
    engine::Node* marker = (turningOff ? leftPos : rightPos).Get();
    if (handle && marker) {
        if (engine::RectTransform* rect = engine::RectTransform::Of(&handle->GetNode())) rect->Resolve();
        engine::ComponentRef<SliderButton> self(this);
        engine::Tweens::LocalMove(handle->GetNode(), MarkerPosition(*marker), kSlideSeconds).OnComplete([self] {
            if (SliderButton* button = self.Get()) button->OnMoveFinished();
        });
    } else {
        // A switch without its handle still switches.
        OnMoveFinished();
    }
    engine::Image* image = closeImg.Get();
    if (!image) return;
    if (turningOff) {
        image->GetNode().SetActive(true);
        image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        FadeCloseImage(1.0f, false);
    } else {
        image->SetColor(engine::Color::White());
        FadeCloseImage(0.0f, true);
    }
}

void SliderButton::FadeCloseImage(float alpha, bool hideAfter) {
    engine::Image* image = closeImg.Get();
    engine::ComponentRef<engine::Image> ref(image);
    engine::Tweens::ColorAlpha([ref] { return ref ? ref->GetColor() : engine::Color::Clear(); },
                               [ref](engine::Color c) {
                                   if (ref) ref->SetColor(c);
                               },
                               alpha, kSlideSeconds)
        .SetTarget(image)
        .SetLink(*image)
        .OnComplete([ref, hideAfter] {
            if (hideAfter && ref) ref->GetNode().SetActive(false);
        });
}

void SliderButton::OnMoveFinished() {
    on_ = !on_;
    if (onValueChanged) onValueChanged(on_);
}

}  // namespace quillfen
