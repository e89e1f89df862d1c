/*
 * Carries a label's table key and text reference from a template to its copies, then writes the
 * looked-up text when the node starts.
 */
#include "ui/widgets/UITextBinder.h"

#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

void UITextBinder::BindReferences(engine::PrefabReferences& r) {
    if (r.Has("text")) r.Bind("text", text);
}

std::shared_ptr<engine::Component> UITextBinder::Clone() const {
    auto copy = std::make_shared<UITextBinder>();
    copy->text = text;
    copy->textID = textID;
    return copy;
}

void UITextBinder::OnCloned(const engine::CloneMap& map) {
    // A text inside the copied part follows the copy; one outside it stays.
    if (engine::Text* t = text.Get()) {
        // The map leads from original nodes to their copies; without this swap the copy would
        // write into the original's label.
        if (auto it = map.find(t->NodePtr()); it != map.end()) text = it->second->GetComponent<engine::Text>();
    }
}

void UITextBinder::Start() {
    if (!text) text = GetNode().GetComponent<engine::Text>();
    if (engine::Text* t = text.Get()) t->SetText(Localization::GetMultilineText(textID));
}

}  // namespace quillfen
