/*
 * Fills an icon and a row of cloned stars from one role row, found by its id. Copying a view takes
 * two steps: Clone carries over the source's references, then OnCloned redirects them through the
 * clone map. Between the two, the copy still points at the source's parts.
 */
#include "ui/roles/RoleStarView.h"

#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void RoleStarView::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frameImg", frameImg);
    r.Bind("iconImg", iconImg);
    r.Bind("startList", startList);
    r.Bind("starTmpl", starTmpl);
}

std::shared_ptr<engine::Component> RoleStarView::Clone() const {
    auto copy = std::make_shared<RoleStarView>();
    copy->frameImg = frameImg;
    copy->iconImg = iconImg;
    copy->startList = startList;
    copy->starTmpl = starTmpl;
    return copy;
}

void RoleStarView::OnCloned(const engine::CloneMap& map) {
    frameImg = views::Remap(frameImg, map);
    iconImg = views::Remap(iconImg, map);
    startList = views::Remap(startList, map);
    starTmpl = views::Remap(starTmpl, map);
}

void RoleStarView::Setup(std::string_view roleId) {
    const RoleCfg* cfg = ConfigTables::Get<RoleCfg>(roleId);
    if (!cfg) {
        engine::Log::Error("ui", "RoleStarView: no role row " + std::string(roleId));
        return;
    }
    if (engine::Image* icon = iconImg.Get()) {
        // An icon name without a sprite empties the image, so the template's own picture does not
        // pass for the role's.
        const AtlasSprite* sprite = AtlasCache::GetSprite(cfg->icon);
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    engine::Node* list = startList.Get();
    engine::Node* star = starTmpl.Get();
    if (!list || !star) return;
    // A row of level 3 adds three stars; level 0 adds none.
    for (int i = 0; i < cfg->level; ++i) {
        engine::Node* made = list->AddChild(star->Clone(), true);
        // Position and scale are set after attaching, so they count relative to the list whatever
        // AddChild made of them.
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale({1, 1, 1});
        made->SetActive(true);
    }
}

}  // namespace quillfen
