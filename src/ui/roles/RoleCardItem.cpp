/*
 * Builds a battle card from its template and ties it to one role. Create instantiates the
 * template, attaches it to the parent, places it and then calls Setup, which fills the icon, frame
 * and stars and binds the info button. The card holds the role weakly, so it does not keep the
 * role alive, and a tap after the role has gone does nothing.
 */
#include "ui/roles/RoleCardItem.h"

#include "assets/AssetBundleManager.h"
#include "assets/AtlasCache.h"
#include "battle/board/BoardEventIds.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleMono.h"
#include "config/RoleCfg.h"
#include "core/EventCenter.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/TweenManager.h"
#include "ui/roles/RoleStars.h"

namespace quillfen {

void RoleCardItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("iconImg", iconImg);
    r.Bind("frameImg", frameImg);
    r.Bind("infoBtn", infoBtn);
    r.Bind("starGroup", starGroup);
}

RoleCardItem* RoleCardItem::Create(RoleEntity& role, engine::Node& parent, engine::Vector3 worldPosition) {
    engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(TemplatePath);
    RoleCardItem* card = copy ? copy->GetComponent<RoleCardItem>() : nullptr;
    if (!card) {
        engine::Log::Error("ui", "No role card at " + std::string(TemplatePath));
        return nullptr;
    }
    // The parent takes the copy over here, so the node is used through the returned pointer from
    // now on.
    engine::Node* node = parent.AddChild(std::move(copy));
    node->SetPosition(worldPosition);
    card->Setup(role);
    return card;
}

void RoleCardItem::Setup(RoleEntity& role) {
    // The role must already be owned by a shared_ptr for this call.
    role_ = role.shared_from_this();
    const RoleCfg& cfg = role.GetCfg();
    if (engine::Image* icon = iconImg.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(cfg.icon);
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    if (engine::Image* frame = frameImg.Get()) {
        const BattleMono* battle = BattleMono::Instance();
        const auto* colors = battle ? &battle->RareColors() : nullptr;
        // A tier outside the battle's colours keeps the frame's own colour.
        if (colors && cfg.cost >= 1 && static_cast<std::size_t>(cfg.cost) <= colors->size()) {
            // Tiers count from 1 and the colours from 0, so tier 3 reads index 2.
            frame->SetColor((*colors)[static_cast<std::size_t>(cfg.cost - 1)]);
        } else {
            engine::Log::Warning("ui", "No rarity colour for tier " + std::to_string(cfg.cost) + " of " + cfg.id);
        }
    }
    RoleStars::Show(starGroup.Get(), cfg.level);
    // Clearing first keeps a repeated Setup from adding a second click handler.
    buttons_.Clear();
    buttons_.Click(infoBtn.Get(), [this] { OnClickInfo(); });
}

void RoleCardItem::OnClickInfo() {
    // The board asks for the same panel with the same key and argument.
    if (std::shared_ptr<RoleEntity> role = role_.lock()) {
        EventCenter::Instance().Publish(BoardEventIds::RoleInfoRequested, role);
    }
}

void RoleCardItem::OnDestroy() {
    if (engine::Node* node = NodePtr()) engine::TweenManager::Shared().KillTarget(*node);
}

}  // namespace quillfen
