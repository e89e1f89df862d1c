#include "ui/widgets/UITextBinder.h"

#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

void UITextBinder::BindReferences(engine::PrefabReferences& r) {
    if (r.Has("text")) r.Bind("text", text);
}

void UITextBinder::Start() {
    if (!text) text = GetNode().GetComponent<engine::Text>();
    if (engine::Text* t = text.Get()) t->SetText(Localization::GetMultilineText(textID));
}

}  // namespace quillfen
