// CommonDialogUI: the game's shared message box: title, message, OK, an
// optional cancel and a close button. Callers open it through the UI manager
// and run one of the set-ups on it; a button's callback that returns false
// keeps the dialog open (the callback has shown why), a missing callback or
// true closes it. Owned by its node; the UI manager creates and closes it. A
// request that comes unasked (not from a button the player pressed) goes
// through ShowInTurn and waits while another dialog is open.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class CommonDialogUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "CommonDialogUI";
    using ButtonCallback = std::function<bool()>;

    using Setup = std::function<void(CommonDialogUI&)>;

    // The dialog for a request that must not write over one already shown (a notice, a first-start
    // question): opened and set up now when no dialog is open, else once the open one (and every request
    // made before) has been answered.
    static void ShowInTurn(Setup setup);

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    // One button: OK (labelled okText, or the text of "UI_Confirm" when none); cancel hidden.
    void Setup1ButtonDialog(std::string_view title, std::string_view content, std::optional<std::string> okText,
                            ButtonCallback onOk);
    void Setup1ButtonDialog(std::string_view title, std::string_view content, ButtonCallback onOk);
    // Two buttons; a label left out takes "UI_Confirm" / "UI_Cancel".
    void Setup2ButtonDialog(std::string_view title, std::string_view content, std::optional<std::string> okText,
                            std::optional<std::string> cancelText, ButtonCallback onOk, ButtonCallback onCancel);
    void Setup2ButtonDialog(std::string_view title, std::string_view content, ButtonCallback onOk,
                            ButtonCallback onCancel);

    engine::ComponentRef<engine::Text> titleTxt;
    engine::ComponentRef<engine::Text> contentTxt;
    // The view the message scrolls in when even the grown dialog cannot show it whole.
    engine::ComponentRef<engine::RectTransform> contentView;
    engine::ComponentRef<engine::Text> okBtnTxt;
    engine::ComponentRef<engine::Text> cancelBtnTxt;
    engine::ComponentRef<engine::Button> onBtn;
    engine::ComponentRef<engine::Button> cancelBtn;
    engine::ComponentRef<engine::Button> closeBtn;
    ButtonCallback okBtnCallback;
    ButtonCallback cancelBtnCallback;
    // Run after the close button has closed the dialog; no caller sets it.
    std::function<void()> closeBtnCallback;

private:
    ButtonBindings buttons_;
    void OnClickOk();
    void OnClickCancel();
    void OnClickClose();
    void ShowTexts(std::string_view title, std::string_view content, const std::optional<std::string>& okText);
    // Grows the dialog to its message, up to the window's height; what is more scrolls.
    void FitContent();

    float baseFrameHeight_ = -1.0f;  // the template's, taken at the first fit
    void Answer(const ButtonCallback& callback);
};

}  // namespace quillfen
