/*
 * Gives the equipment screens shared access to the battle's systems and builds or changes pieces
 * of their UI. The lookups go through BattleRuntime at every call and keep nothing, so their
 * results follow the battle that is running. Fade and StopFade work as a pair through the canvas
 * group's node, which is the tween's target.
 */
#include "ui/equipment/EquipmentScreenParts.h"

#include "assets/AssetBundleManager.h"
#include "assets/AtlasCache.h"
#include "battle/world/BattleModeSystem.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "run/shop/IModeCoins.h"
#include "ui/widgets/ItemView.h"

namespace quillfen::equipment_parts {

namespace {
constexpr std::string_view kChannel = "ui";
}

RunStats* Stats() {
    BattleModeSystem* mode = Battle<BattleModeSystem>();
    return mode ? &mode->GetRunStats() : nullptr;
}

IModeCoins* Coins() {
    return IModeCoins::Of(BattleRuntime::GetSystems(), kChannel);
}

bool CanAfford(int price) {
    // The container is checked first, so outside a battle the answer is false without asking for
    // the coins.
    const IModeCoins* coins = BattleRuntime::GetSystems() ? Coins() : nullptr;
    return coins && coins->CanAfford(price);
}

void PlaySound(std::string_view name) {
    BattleRuntime::PlaySoundWithCooldown(name, 0.0f);
}

void StopFade(engine::CanvasGroup* group) {
    // Fade targets this same node, so its tween is found here, along with any other tween on the
    // node. The killed fade's onDone never runs.
    if (group) engine::TweenManager::Shared().KillTarget(group->GetNode());
}

// An earlier fade is not stopped here: a caller that reverses one calls StopFade first. Without a
// group there is nothing to animate, so onDone runs at once and a close that waits for it still
// happens.
void Fade(engine::CanvasGroup* group, float to, std::function<void()> onDone) {
    if (!group) {
        if (onDone) onDone();
        return;
    }
    // The tween outlives this call, so its callbacks hold a checked reference instead of the raw
    // pointer.
    engine::ComponentRef<engine::CanvasGroup> ref(group);
    engine::Node& node = group->GetNode();
    auto tween = engine::Tweens::Float([ref] { return ref ? ref->Alpha() : 0.0f; },
                                       [ref](float a) {
                                           if (ref) ref->SetAlpha(a);
                                       },
                                       to, kFadeSeconds)
                     .SetTarget(node)
                     .SetLink(node);
    if (onDone) tween.OnComplete(std::move(onDone));
}

ItemView* MakeItemView(engine::Node& parent) {
    engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(ItemView::TemplatePath);
    if (!copy) {
        engine::Log::Error(kChannel, "The item view template cannot be made");
        return nullptr;
    }
    engine::Node* node = parent.AddChild(std::move(copy));
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale({1, 1, 1});
    return node->GetComponent<ItemView>();
}

engine::RecyclingList* MakeScrollList(engine::Node* view, int cellsPerLine, float spacing) {
    engine::Node* content = view ? view->Find("Content") : nullptr;
    engine::Node* cell = view ? view->Find("Cell") : nullptr;
    // Both children are checked before any component is added, so a failed call leaves the view as
    // it was.
    if (!content || !cell) {
        engine::Log::Error(kChannel, "A bag list needs a \"Content\" and a \"Cell\" child");
        return nullptr;
    }
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(engine::RectTransform::Of(view));
    scroll->SetContent(engine::RectTransform::Of(content));
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    view->AddComponent<engine::RectMask2D>();
    auto* list = view->AddComponent<engine::RecyclingList>();
    cell->SetActive(false);
    list->SetItemTemplate(cell);
    list->SetCellsPerLine(cellsPerLine);
    list->SetSpacing({spacing, spacing});
    return list;
}

void SetSprite(engine::Image* image, std::string_view path) {
    if (!image) return;
    const AtlasSprite* sprite = AtlasCache::GetSprite(path);
    // A missing sprite clears the image, so a reused one does not keep its former picture.
    image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
}

void Empty(ItemView& view) {
    view.SetupEmpty();
    view.ExtraInfo.reset();
    // Not a null callback: the item view would then open the tip of the row it showed before.
    view.onClickEvent = [](engine::Node*, const std::shared_ptr<EquipmentItem>&) { return true; };
}

}  // namespace quillfen::equipment_parts
