/*
 * Fills a message box, sizes it to its text and turns button presses into callbacks. A set-up
 * writes the texts, which also refits the frame, then stores the callbacks and shows or hides the
 * cancel button. A press on OK or cancel goes through Answer, where the stored callback decides
 * whether the dialog closes; the close button skips both callbacks. The template's references have
 * to be bound before OnOpen and the set-ups, since a null control is silently passed over.
 */
#include "ui/framework/CommonDialogUI.h"

#include <algorithm>
#include <utility>

#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIManager.h"

namespace quillfen {
namespace {

// Kept free above and below a grown dialog, in the screen's units.
constexpr float kWindowMargin = 30.0f;

}  // namespace

// The set-up is moved into the closure because it may run long after this call has returned, so
// whatever it captures has to stay valid until then.
void CommonDialogUI::ShowInTurn(Setup setup) {
    UIManager::Current().OpenInTurn(ClassName, [setup = std::move(setup)](UIBase& screen) {
        if (auto* dialog = dynamic_cast<CommonDialogUI*>(&screen)) setup(*dialog);
    });
}

void CommonDialogUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("titleTxt", titleTxt);
    r.Bind("contentTxt", contentTxt);
    r.Bind("contentView", contentView);
    r.Bind("okBtnTxt", okBtnTxt);
    r.Bind("cancelBtnTxt", cancelBtnTxt);
    // "onBtn" is the OK button: OnOpen joins it to OnClickOk.
    r.Bind("onBtn", onBtn);
    r.Bind("cancelBtn", cancelBtn);
    r.Bind("closeBtn", closeBtn);
}

void CommonDialogUI::OnOpen() {
    // Once per instance: a second open of the shown dialog does not come here.
    buttons_.Click(closeBtn.Get(), [this] { OnClickClose(); });
    buttons_.Click(onBtn.Get(), [this] { OnClickOk(); });
    buttons_.Click(cancelBtn.Get(), [this] { OnClickCancel(); });
    if (engine::RectTransform* view = contentView.Get()) {
        engine::Node& node = view->GetNode();
        // A scroll view the template already carries is left with its own settings; one is added
        // only where there is none.
        if (!node.GetComponent<engine::ScrollRect>()) {
            auto* scroll = node.AddComponent<engine::ScrollRect>();
            scroll->SetHorizontal(false);
            scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
            scroll->SetViewport(view);
            if (engine::Text* text = contentTxt.Get()) scroll->SetContent(engine::RectTransform::Of(&text->GetNode()));
        }
    }
}

// Example: a frame of 400 with a view of 200 and a message needing 350 grows by 150 to 550. On a
// screen 1080 high the frame stops at 1020, so a message needing 1000 gets a view of 820 and
// scrolls the other 180.
void CommonDialogUI::FitContent() {
    engine::Text* text = contentTxt.Get();
    engine::RectTransform* view = contentView.Get();
    engine::RectTransform* textRect = text ? engine::RectTransform::Of(&text->GetNode()) : nullptr;
    engine::RectTransform* frame = view ? engine::RectTransform::Of(view->GetNode().Parent()) : nullptr;
    if (!textRect || !frame) return;
    // Negative means not yet measured. Each later fit starts from this first height, so a short
    // message after a long one brings the frame back down.
    if (baseFrameHeight_ < 0.0f) baseFrameHeight_ = frame->SizeDelta().y;
    // The message's height at the view's width; the view keeps the frame's margins as the frame grows.
    frame->SetSizeDelta({frame->SizeDelta().x, baseFrameHeight_});
    // Read only after the frame is back at its base height; the view of a grown frame would make
    // the growth come out too small.
    const float baseView = view->Height();
    const float needed = text->PreferredHeight();
    // Without a parent rectangle to measure, the room is the base height and the frame does not
    // grow.
    float room = baseFrameHeight_;
    if (const engine::Node* parent = frame->GetNode().Parent()) {
        if (const engine::RectTransform* screen = engine::RectTransform::Of(parent)) room = screen->Height() - 2.0f * kWindowMargin;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. On a screen 300 high the room is 240, and a base of 400 stays 400.
    const float grown = std::clamp(baseFrameHeight_ + (needed - baseView), baseFrameHeight_, std::max(room, baseFrameHeight_));
    frame->SetSizeDelta({frame->SizeDelta().x, grown});
    // Measured again, because the view has changed along with the frame.
    const float viewHeight = view->Height();
    textRect->SetSizeDelta({textRect->SizeDelta().x, std::max(viewHeight, needed)});
    textRect->SetAnchoredPosition({textRect->AnchoredPosition().x, 0.0f});  // from its first line
}

void CommonDialogUI::ShowTexts(std::string_view title, std::string_view content,
                               const std::optional<std::string>& okText) {
    if (engine::Text* t = titleTxt.Get()) t->SetText(std::string(title));
    if (engine::Text* t = contentTxt.Get()) t->SetText(std::string(content));
    // Only an absent label takes the localized text; an empty string given as okText is shown as
    // an empty label.
    if (engine::Text* t = okBtnTxt.Get()) t->SetText(okText ? *okText : Localization::GetText("UI_Confirm"));
    // Comes after the message is set, since the fit measures the text now in the control.
    FitContent();
}

void CommonDialogUI::Setup1ButtonDialog(std::string_view title, std::string_view content,
                                        std::optional<std::string> okText, ButtonCallback onOk) {
    ShowTexts(title, content, okText);
    okBtnCallback = std::move(onOk);
    if (engine::Button* b = cancelBtn.Get()) b->GetNode().SetActive(false);
}

void CommonDialogUI::Setup1ButtonDialog(std::string_view title, std::string_view content, ButtonCallback onOk) {
    Setup1ButtonDialog(title, content, std::nullopt, std::move(onOk));
}

void CommonDialogUI::Setup2ButtonDialog(std::string_view title, std::string_view content,
                                        std::optional<std::string> okText, std::optional<std::string> cancelText,
                                        ButtonCallback onOk, ButtonCallback onCancel) {
    ShowTexts(title, content, okText);
    if (engine::Text* t = cancelBtnTxt.Get()) t->SetText(cancelText ? *cancelText : Localization::GetText("UI_Cancel"));
    okBtnCallback = std::move(onOk);
    cancelBtnCallback = std::move(onCancel);
    // Needed because a one-button set-up may have hidden the button on this same dialog.
    if (engine::Button* b = cancelBtn.Get()) b->GetNode().SetActive(true);
}

void CommonDialogUI::Setup2ButtonDialog(std::string_view title, std::string_view content, ButtonCallback onOk,
                                        ButtonCallback onCancel) {
    Setup2ButtonDialog(title, content, std::nullopt, std::nullopt, std::move(onOk), std::move(onCancel));
}

// The callback runs before Close. One that sets the dialog up for a further question must
// therefore return false, or the new question is closed at once.
void CommonDialogUI::Answer(const ButtonCallback& callback) {
    // A copy: the callback may set the dialog up anew and replace itself.
    const ButtonCallback run = callback;
    if (!run || run()) Close();
}

void CommonDialogUI::OnClickOk() {
    Answer(okBtnCallback);
}

void CommonDialogUI::OnClickCancel() {
    Answer(cancelBtnCallback);
}

void CommonDialogUI::OnClickClose() {
    // Copied first, so nothing after Close reads a member of the dialog.
    const auto after = closeBtnCallback;
    Close();
    if (after) after();
}

}  // namespace quillfen
