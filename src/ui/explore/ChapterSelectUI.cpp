#include "ui/explore/ChapterSelectUI.h"

#include "config/ChapterCfg.h"
#include "core/ConfigTables.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/shop/CloneRefs.h"

namespace quillfen {

void ChapterSelectUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("closeBtn", closeBtn);
    r.Bind("grid", grid);
    r.Bind("itemTmpl", itemTmpl);
}

void ChapterSelectUI::OnOpen() {
    // The manager makes the screen (and runs this) once per opening.
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
    ChapterSelectItem* tmpl = itemTmpl.Get();
    if (tmpl) tmpl->GetNode().SetActive(false);
    engine::Node* parent = grid.Get();
    if (!tmpl || !parent) return;
    for (const ChapterCfg* chapter : ConfigTables::GetAll<ChapterCfg>()) {
        // A blank line of the table leaves an empty entry.
        if (!chapter) continue;
        engine::Node* copy = parent->AddChild(CloneRefs::CloneTemplate(tmpl->GetNode()));
        copy->SetActive(true);
        if (auto* card = copy->GetComponent<ChapterSelectItem>()) card->Setup(*chapter);
    }
}

}  // namespace quillfen
