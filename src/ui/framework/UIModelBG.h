// UIModelBG: the backdrop ("Prefab/UI/UIModelBG") the UI manager puts behind
// every modal screen, as the screen's first child. It darkens in over its
// first frames; a click on it closes its screen when it was bound to close on
// click. Owned by the screen's node; the manager binds it with InitBG.
#pragma once

#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen {

class UIBase;

class UIModelBG : public engine::Component, public engine::PrefabBindable, public engine::IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "UIModelBG";
    static constexpr float kShownAlpha = 0.5f;
    static constexpr float kFadeSeconds = 0.4f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Start() override;
    // The pointer's click on the backdrop: OnClick.
    void OnPointerClick(engine::PointerEventData& data) override;
    // A click on the backdrop: closes its screen when bound to close on click and the screen is still there.
    void OnClick();

    // Binds the backdrop to its screen and stretches it over its parent.
    void InitBG(UIBase* owner, bool closeOnClick);

    engine::ComponentRef<engine::Image> image;

private:
    engine::ComponentRef<UIBase> owner_;
    bool closeOnClick_ = false;
};

}  // namespace quillfen
