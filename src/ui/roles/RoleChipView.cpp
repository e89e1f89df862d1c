/*
 * Turns a role's base id and a card count into an icon and a label. Clone copies the widget
 * references unchanged, and OnCloned must follow to point them at the copy's own widgets; until
 * then Setup on a copy would write to the template's.
 */
#include "ui/roles/RoleChipView.h"

#include <string>

#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void RoleChipView::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frameImg", frameImg);
    r.Bind("iconImg", iconImg);
    r.Bind("countTxt", countTxt);
}

std::shared_ptr<engine::Component> RoleChipView::Clone() const {
    auto copy = std::make_shared<RoleChipView>();
    copy->frameImg = frameImg;
    copy->iconImg = iconImg;
    copy->countTxt = countTxt;
    return copy;
}

void RoleChipView::OnCloned(const engine::CloneMap& map) {
    frameImg = views::Remap(frameImg, map);
    iconImg = views::Remap(iconImg, map);
    countTxt = views::Remap(countTxt, map);
}

void RoleChipView::Setup(std::string_view roleBaseId, std::int32_t count) {
    // Base id "knight" looks up "knight_1".
    const std::string firstForm = std::string(roleBaseId) + "_1";
    const RoleCfg* cfg = ConfigTables::Get<RoleCfg>(firstForm);
    if (!cfg) engine::Log::Error("ui", "RoleChipView: no role row " + firstForm);
    if (engine::Image* icon = iconImg.Get()) {
        const AtlasSprite* sprite = cfg ? AtlasCache::GetSprite(cfg->icon) : nullptr;
        // Setting the empty sprite clears whatever icon the template or an earlier Setup left.
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    if (engine::Text* text = countTxt.Get()) text->SetText("x" + std::to_string(count));
}

}  // namespace quillfen
