// DebugUI: the developer panel of the lobby, in debug builds only (a long press
// on the home screen's player button opens it). Each click of its buttons adds
// 100 account experience or 1000 gems to the profile through the lobby's
// currency system, which saves the profile on its next frame. A close button
// of the template closes it.
//
// Template references: "addExpBtn", "addGemBtn", "closeBtn" (buttons).
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class PlayerCurrencySystem;

class DebugUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "DebugUI";
    static constexpr int kAddExp = 100;
    static constexpr int kAddGems = 1000;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    engine::ComponentRef<engine::Button> addExpBtn;
    engine::ComponentRef<engine::Button> addGemBtn;
    engine::ComponentRef<engine::Button> closeBtn;

private:
    ButtonBindings buttons_;
    // Fetched once when the panel opens; both buttons use it for the panel's life.
    PlayerCurrencySystem* currency_ = nullptr;
};

}  // namespace quillfen
