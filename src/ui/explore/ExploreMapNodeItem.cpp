/*
 * Turns one map node into a pressable icon and passes taps on it to the explore map system. Setup
 * comes first: it stores the node that the click, the press and most of the looks read, and binds
 * the click. The looks share SetIcon and differ in picture, size, opacity and whether the name is
 * shown. A click passes the map screen's move flag, then the system's own check, and only then
 * asks for the move.
 */
#include "ui/explore/ExploreMapNodeItem.h"

#include <algorithm>

#include "assets/AtlasCache.h"
#include "battle/role/BattleRuntime.h"
#include "config/TraderInfoCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "explore/map/ExploreMapNode.h"
#include "explore/map/ExploreMapSystem.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/CloneRefs.h"

namespace quillfen {
namespace {

// KindOf hands out references to these constants, so they have to stay at namespace scope, where
// they live as long as the program.
constexpr ExploreMapNodeItem::Kind kHidden{"Explore/level_map_icon_unknown", "Explore/level_map_icon_unknown_select",
                                           "UI_UnknownEvent"};
constexpr ExploreMapNodeItem::Kind kItemTrader{"Explore/level_map_icon_merchant",
                                               "Explore/level_map_icon_merchant_select", "UI_Map_ItemTrader"};
// A trader of roles: roles are neither items nor equipment, so it has a name and a picture of its own.
constexpr ExploreMapNodeItem::Kind kRoleTrader{"Explore/level_map_icon_merchant03",
                                               "Explore/level_map_icon_merchant_select03", "UI_Map_RoleTrader"};
constexpr ExploreMapNodeItem::Kind kEquipTrader{"Explore/level_map_icon_merchant02",
                                                "Explore/level_map_icon_merchant_select02", "UI_Map_EquipTrader"};
constexpr ExploreMapNodeItem::Kind kFight{"Explore/level_map_icon_enemy", "Explore/level_map_icon_enemy_select",
                                          "UI_Map_NormalBattle"};
constexpr ExploreMapNodeItem::Kind kDialog{"Explore/level_map_icon_conversation",
                                           "Explore/level_map_icon_conversation_select", "UI_Map_Dialogue"};

// Accepts an unbound reference (null) and a component that has no node; both are left alone.
void Show(engine::Component* c, bool shown) {
    if (c && c->NodePtr()) c->NodePtr()->SetActive(shown);
}

}  // namespace

const ExploreMapNodeItem::Kind& ExploreMapNodeItem::KindOf(const ExploreMapNode& node) {
    // Has to come before the event type: a hidden trader or fight would otherwise give itself away
    // by its icon and name.
    if (node.IsHidden()) return kHidden;
    switch (node.GetEventType()) {
        case ExploreEventTypes::Trader: {
            // A trader without its row still reads as a trader: the goods' kind is what is unknown.
            const TraderInfoCfg* row = ConfigTables::Get<TraderInfoCfg>(node.GetEventId());
            if (row && row->type == TraderTypes::Equip) return kEquipTrader;
            if (row && row->type == TraderTypes::Role) return kRoleTrader;
            return kItemTrader;
        }
        case ExploreEventTypes::Dialog:
            return kDialog;
        // Event types without a case of their own also get the fight look, so a new type needs a
        // case here to be told apart.
        case ExploreEventTypes::Fight:
        default:
            return kFight;
    }
}

void ExploreMapNodeItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("iconImg", iconImg);
    r.Bind("iconBtn", iconBtn);
    r.Bind("iconName", iconName);
}

// Copies the three template references only. The node and the click binding stay behind, so a copy
// has neither until its own Setup.
std::shared_ptr<engine::Component> ExploreMapNodeItem::Clone() const {
    auto copy = std::make_shared<ExploreMapNodeItem>();
    copy->iconImg = iconImg;
    copy->iconBtn = iconBtn;
    copy->iconName = iconName;
    return copy;
}

// The references copied by Clone still name the template's parts; the clone map leads them to the
// matching parts of the copy.
void ExploreMapNodeItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(iconImg, map);
    engine::FollowClone(iconBtn, map);
    engine::FollowClone(iconName, map);
}

void ExploreMapNodeItem::Setup(std::shared_ptr<const ExploreMapNode> node) {
    node_ = std::move(node);
    // Cleared first so that a second Setup does not leave two handlers on the button. The click is
    // bound even for a null node, and OnClickNode then returns early.
    buttons_.Clear();
    buttons_.Click(iconBtn.Get(), [this] { OnClickNode(); });
    if (!node_) return;
    const Kind& kind = KindOf(*node_);
    if (engine::Image* icon = iconImg.Get()) {
        icon->SetSprite(AtlasCache::GetSprite(kind.normalIcon) ? engine::SpriteRef::FromPath(kind.normalIcon)
                                                               : engine::SpriteRef{});
    }
    if (engine::Text* name = iconName.Get()) name->SetText(Localization::GetText(kind.nameKey));
    Show(iconName.Get(), false);
}

// Writes picture, size and opacity together, so no look keeps a leftover of the one before. The
// icon's tint is read back and only its alpha replaced.
void ExploreMapNodeItem::SetIcon(std::string_view path, float size, float alpha) {
    engine::Image* icon = iconImg.Get();
    if (!icon) return;
    // A sprite the atlases do not hold shows the icon without one.
    icon->SetSprite(AtlasCache::GetSprite(path) ? engine::SpriteRef::FromPath(path) : engine::SpriteRef{});
    icon->GetRectTransform().SetSizeDelta({size, size});
    engine::Color c = icon->GetColor();
    c.a = alpha;
    icon->SetColor(c);
}

void ExploreMapNodeItem::ResetIcon() {
    if (!node_) return;
    SetIcon(KindOf(*node_).normalIcon, PlainSize, PlainAlpha);
    Show(iconName.Get(), false);
}

void ExploreMapNodeItem::SetCanExplore() {
    if (!node_) return;
    SetIcon(KindOf(*node_).selectIcon, MarkedSize, 1.0f);
    Show(iconName.Get(), true);
}

// Needs no node, as the complete icon is the same for every kind. The name is left alone: when the
// map is shown again, the screen resets the offered items first, and that hides the name of a node
// that was on offer until then.
void ExploreMapNodeItem::SetExplored() {
    SetIcon(CompleteIcon, MarkedSize, 1.0f);
}

void ExploreMapNodeItem::SetCurrent() {
    SetIcon(CompleteIcon, MarkedSize, 1.0f);
}

void ExploreMapNodeItem::OnClickNode() {
    ExploreMapSystem* system = BattleRuntime::GetSystem<ExploreMapSystem>();
    if (!system || !node_) return;
    // An item outside a map screen has no move flag to ask and goes straight to the system.
    ExploreMapUI* screen = NodePtr() ? GetNode().GetComponentInParent<ExploreMapUI>() : nullptr;
    // While an earlier move is under way the tap is dropped without a tip.
    if (screen && !screen->TakesMoves()) return;
    if (!system->CanMoveTo(*node_)) {
        // The move would be refused: say why instead of ignoring the click.
        UIManager::ShowTip(Localization::GetText(RefusalKey(*system, *node_)));
        return;
    }
    // Marked before the move: the run may show the map again before the move returns.
    if (screen) screen->BeginMove();
    // A move that fails after all takes the flag back; otherwise the map would refuse taps until
    // it is shown again.
    if (!system->MoveToNode(node_->GetIndex()) && screen) screen->CancelMove();
}

// Expects a node the system has already refused. With the path 0, 3, 7 and the run on 7, node 3
// gives the visited text and an unjoined node 9 the unreachable one; with a current index of -1
// and an empty path, the answer is the starting text.
std::string_view ExploreMapNodeItem::RefusalKey(const ExploreMapSystem& system, const ExploreMapNode& node) {
    const auto& path = system.GetVisitedPath();
    if (node.GetIndex() == system.GetCurrentIndex() || std::find(path.begin(), path.end(), node.GetIndex()) != path.end()) {
        return "UI_Map_Visited";
    }
    return system.GetCurrentIndex() < 0 ? "UI_Map_StartHere" : "UI_Map_Unreachable";
}

void ExploreMapNodeItem::ScaleTo(float scale) {
    if (!NodePtr()) return;
    // A quick release can come while the shrink is still running. The old tween is ended first so
    // that two do not pull at the same scale.
    engine::TweenManager::Shared().KillTarget(GetNode());
    engine::Tweens::Scale(GetNode(), scale, PressSeconds);
}

void ExploreMapNodeItem::OnPointerDown(engine::PointerEventData& /*data*/) {
    ExploreMapSystem* system = ExploreMapUI::MapSystem();
    if (!system || !node_) return;
    // Compares layers, not links: with the run in layer 2 a node in layer 3 shrinks even if no
    // edge leads to it, and one in layer 2 does not.
    if (system->GetCurrentLayer() < node_->GetDepth()) ScaleTo(PressedScale);
}

void ExploreMapNodeItem::OnPointerUp(engine::PointerEventData& /*data*/) {
    // Runs without the checks of the press, so a shrunken item gets its size back even if the run
    // has moved on in between.
    ScaleTo(1.0f);
}

}  // namespace quillfen
