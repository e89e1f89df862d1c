// A button: a click on it (press and release on it) raises onClick while it
// is interactable. Screens bind their handlers to OnClick().
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace quillfen::engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    std::string_view TypeName() const override { return "Button"; }
    // Listeners are not copied: they belong to whoever set them up.
    std::shared_ptr<Component> Clone() const override;

    UiEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> onClick_;
};

}  // namespace quillfen::engine
