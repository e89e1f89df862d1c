#include "ui/framework/CommonDialogUI.h"

#include <utility>

#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

void CommonDialogUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("titleTxt", titleTxt);
    r.Bind("contentTxt", contentTxt);
    r.Bind("okBtnTxt", okBtnTxt);
    r.Bind("cancelBtnTxt", cancelBtnTxt);
    r.Bind("onBtn", onBtn);
    r.Bind("cancelBtn", cancelBtn);
    r.Bind("closeBtn", closeBtn);
}

void CommonDialogUI::OnOpen() {
    // Once per instance: a second open of the shown dialog does not come here.
    if (engine::Button* b = closeBtn.Get()) b->OnClick().AddListener([this] { OnClickClose(); });
    if (engine::Button* b = onBtn.Get()) b->OnClick().AddListener([this] { OnClickOk(); });
    if (engine::Button* b = cancelBtn.Get()) b->OnClick().AddListener([this] { OnClickCancel(); });
}

void CommonDialogUI::ShowTexts(std::string_view title, std::string_view content,
                               const std::optional<std::string>& okText) {
    if (engine::Text* t = titleTxt.Get()) t->SetText(std::string(title));
    if (engine::Text* t = contentTxt.Get()) t->SetText(std::string(content));
    if (engine::Text* t = okBtnTxt.Get()) t->SetText(okText ? *okText : Localization::GetText("UI_Confirm"));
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
    if (engine::Button* b = cancelBtn.Get()) b->GetNode().SetActive(true);
}

void CommonDialogUI::Setup2ButtonDialog(std::string_view title, std::string_view content, ButtonCallback onOk,
                                        ButtonCallback onCancel) {
    Setup2ButtonDialog(title, content, std::nullopt, std::nullopt, std::move(onOk), std::move(onCancel));
}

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
    const auto after = closeBtnCallback;
    Close();
    if (after) after();
}

}  // namespace quillfen
