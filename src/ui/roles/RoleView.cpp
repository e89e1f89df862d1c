/*
 * Shows one role row as icon, optional name and stars, and passes presses on to whoever attached a
 * callback. Awake binds the button once, while Setup only changes what is shown and leaves the
 * callback and attached row alone. Copies take the part references in Clone and have them
 * redirected in OnCloned.
 */
#include "ui/roles/RoleView.h"

#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleStars.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void RoleView::BindReferences(engine::PrefabReferences& r) {
    r.Bind("iconImg", iconImg);
    r.Bind("nameTxt", nameTxt);
    r.Bind("starsGroup", starsGroup);
}

void RoleView::Awake() {
    // The handler captures this, so each view has to bind its own button; Clone therefore leaves
    // the bindings out.
    buttons_.Click(GetNode().GetComponent<engine::Button>(), [this] { OnClickItem(); });
}

std::shared_ptr<engine::Component> RoleView::Clone() const {
    auto copy = std::make_shared<RoleView>();
    copy->iconImg = iconImg;
    copy->nameTxt = nameTxt;
    copy->starsGroup = starsGroup;
    return copy;
}

void RoleView::OnCloned(const engine::CloneMap& map) {
    iconImg = views::Remap(iconImg, map);
    nameTxt = views::Remap(nameTxt, map);
    starsGroup = views::Remap(starsGroup, map);
}

void RoleView::Setup(const RoleCfg& cfg, bool showName) {
    if (engine::Image* icon = iconImg.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(cfg.icon);
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    if (engine::Text* name = nameTxt.Get()) {
        name->GetNode().SetActive(showName);
        if (showName) {
            name->SetText(Localization::GetText(cfg.name));
            UIManager::ApplyLanguageFont(name->GetNode());
        }
    }
    RoleStars::Show(starsGroup.Get(), cfg.level);
}

void RoleView::OnClickItem() {
    // A copy: the callback may replace itself.
    const auto callback = onClickEvent;
    // Without a callback a press does nothing. ExtraInfo is read at the press, so a row attached
    // after Setup is the one handed over.
    if (callback) callback(NodePtr(), ExtraInfo);
}

}  // namespace quillfen
