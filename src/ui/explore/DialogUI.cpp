/*
 * Presents a dialog's options as buttons and passes the pressed one on to the dialog system. Setup
 * clones the option template once per id and binds the id to the button; a press turns that id
 * back into a position in the system's current list. Two events steer the rest: DialogChosen hides
 * the frame while the screen stays open, and DialogFinished closes it.
 */
#include "ui/explore/DialogUI.h"

#include <algorithm>

#include "assets/AudioManager.h"
#include "config/DialogInfoCfg.h"
#include "config/DialogResultCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Button.h"
#include "explore/ExploreEventKeys.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "ui/explore/DialogTexts.h"
#include "ui/explore/ExploreDialogScreens.h"

namespace quillfen {

void DialogUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("titleTxt", titleTxt);
    r.Bind("desTxt", desTxt);
    r.Bind("choiceItemTmpl", choiceItemTmpl);
    r.Bind("choiceContent", choiceContent);
}

void DialogUI::OnOpen() {
    listeners_.Add(ExploreEventKeys::DialogChosen, this, &DialogUI::OnResultShown);
    listeners_.Add(ExploreEventKeys::DialogFinished, this, &DialogUI::OnDialogFinished);
    AudioManager::Instance().PlaySound(OpenSound);
}

void DialogUI::RemoveListeners() {
    listeners_.Clear();
}

void DialogUI::OnClose() {
    RemoveListeners();
    AudioManager::Instance().PlaySoundWithCooldown(CloseSound, CloseSoundCooldown);
}

void DialogUI::OnDestroy() {
    // Removes the listeners directly and does not go through OnClose, so a teardown plays no close
    // sound.
    RemoveListeners();
    UIBase::OnDestroy();
}

void DialogUI::Setup(const DialogInfoCfg& dialog, const std::vector<std::string>& options) {
    // OnResultShown switches the frame off, so it is switched on here before the new dialog is
    // shown.
    if (engine::Node* frame = Frame()) frame->SetActive(true);
    if (engine::Text* t = titleTxt.Get()) t->SetText(Localization::GetText(dialog.name));
    if (engine::Text* t = desTxt.Get()) t->SetText(Localization::GetText(dialog.content));
    engine::Node* source = choiceItemTmpl.Get();
    engine::Node* content = choiceContent.Get();
    if (!source || !content) return;
    for (const std::string& id : options) {
        engine::Node* copy = content->AddChild(dialogscreens::CloneTemplate(*source), true);
        copy->SetAsLastSibling();
        copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
        copy->SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->SetActive(true);
        // The id is captured by value because the press comes long after this loop, when the
        // caller's list may be gone.
        buttons_.Click(copy->GetComponent<engine::Button>(), [id] { OnClickOption(id); });
        // An option without a row keeps its button with an empty label.
        const DialogResultCfg* row = ConfigTables::Get<DialogResultCfg>(id);
        engine::Node* label = copy->FindChild("Text");
        if (engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr) {
            text->SetText(row ? Localization::GetText(row->optionText) : std::string());
        }
    }
}

void DialogUI::OnClickOption(const std::string& optionId) {
    ExploreDialogSystem* system = ExploreDialogScreens::DialogSystem();
    if (!system) return;
    const std::vector<std::string>& options = system->GetOptions();
    const auto found = std::find(options.begin(), options.end(), optionId);
    if (found == options.end()) return;
    // Choose takes a position, not an id: with options a, b, c, a press on b sends 1. An id no
    // longer in the list was dropped above, so the position is within the list.
    system->Choose(static_cast<int>(found - options.begin()));
}

void DialogUI::OnResultShown() {
    if (engine::Node* frame = Frame()) frame->SetActive(false);
}

void DialogUI::OnDialogFinished() {
    Close();
}

}  // namespace quillfen
