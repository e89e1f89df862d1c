/*
 * Shows one fate as a labelled toggle; a clone gets its own references through Clone and OnCloned
 * and must then be given its fate by Setup.
 */
#include "ui/roles/RoleDeckFateItem.h"

#include "config/FateCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Image.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void RoleDeckFateItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("nameTxt", nameTxt);
    r.Bind("toggle", toggle);
}

// The fate is not carried over, so a copy has none until its own Setup.
std::shared_ptr<engine::Component> RoleDeckFateItem::Clone() const {
    auto copy = std::make_shared<RoleDeckFateItem>();
    copy->nameTxt = nameTxt;
    copy->toggle = toggle;
    return copy;
}

void RoleDeckFateItem::OnCloned(const engine::CloneMap& map) {
    nameTxt = views::Remap(nameTxt, map);
    toggle = views::Remap(toggle, map);
}

void RoleDeckFateItem::Setup(const FateCfg& fate) {
    // Only the address is kept: the config row must outlive this item.
    fateCfg_ = &fate;
    if (engine::Text* t = nameTxt.Get()) t->SetText(Localization::GetText(fate.name));
    if (engine::Toggle* t = toggle.Get()) {
        t->GetNode().SetName(fate.id);
        // The on look is the toggle's child "Checkmark".
        if (engine::Node* mark = t->GetNode().FindChild("Checkmark"))
            t->SetGraphic(mark->GetComponent<engine::Image>());
    }
}

}  // namespace quillfen
