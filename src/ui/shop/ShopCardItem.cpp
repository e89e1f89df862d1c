/*
 * Fills a role card from config and routes its taps. Setup looks up the row, paints icon and frame
 * from it and rebinds the buttons. The handlers read onClickAction and roleCfg_ only when a tap
 * arrives, so the owner may set the action before or after Setup.
 */
#include "ui/shop/ShopCardItem.h"

#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/shop/CloneRefs.h"
#include "ui/widgets/LongTouchButton.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

void ShopCardItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("itemBtn", itemBtn);
    r.Bind("frameImg", frameImg);
    r.Bind("iconImg", iconImg);
    r.Bind("infoBtn", infoBtn);
}

// Only the template references are copied. The copy starts without action, group or role row, so
// its owner sets onClickAction on each copy.
std::shared_ptr<engine::Component> ShopCardItem::Clone() const {
    auto copy = std::make_shared<ShopCardItem>();
    copy->itemBtn = itemBtn;
    copy->frameImg = frameImg;
    copy->iconImg = iconImg;
    copy->infoBtn = infoBtn;
    return copy;
}

void ShopCardItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(itemBtn, map);
    engine::FollowClone(frameImg, map);
    engine::FollowClone(iconImg, map);
    engine::FollowClone(infoBtn, map);
}

void ShopCardItem::Setup(int index, const std::string& roleId) {
    roleCfg_ = ConfigTables::Get<RoleCfg>(roleId + "_1");
    if (!roleCfg_) engine::Log::Error("ui", "No base role row for the card " + roleId);
    if (engine::Image* icon = iconImg.Get()) {
        const AtlasSprite* sprite = roleCfg_ ? AtlasCache::GetSprite(roleCfg_->icon) : nullptr;
        // A blank sprite replaces the old icon when the row or its sprite is missing, so a reused
        // card never shows the previous role.
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    if (engine::Image* frame = frameImg.Get()) UiFormat::SetCardFrame(roleCfg_ ? roleCfg_->cost : 0, *frame);
    // Setup may run again on the same card; without the clear, handlers would pile up and one tap
    // would act several times.
    buttons_.Clear();
    buttons_.Click(itemBtn.Get(), [this] { OnItemClicked(); });
    buttons_.On(infoBtn.Get(), &LongTouchButton::OnLongTouch, [this] { OnInfoLongPressed(); });
    // The info badge is a button too: a tap on it opens the role as a held press does. The badge takes the
    // press, so without it a tap there reached neither the badge nor the card face.
    if (LongTouchButton* info = infoBtn.Get()) {
        buttons_.Click(info->GetNode().GetComponent<engine::Button>(), [this] { OnInfoLongPressed(); });
    }
    index_ = index;
}

void ShopCardItem::OnItemClicked() {
    if (onClickAction) onClickAction(*this);
}

void ShopCardItem::OnInfoLongPressed() {
    if (!roleCfg_) return;
    if (RoleGrowthUI* screen = UIManager::Open<RoleGrowthUI>()) screen->Setup(*roleCfg_);
}

}  // namespace quillfen
