/*
 * Fills an item view's icon, level text and name, and answers clicks on it. The type-based Setup
 * picks the branch: base resources go to SetupBaseResource, equipment is looked up by id and
 * handed to the row overload, and None hides the parts. Views are refilled in place, so Reset
 * first brings back what an earlier fill may have hidden. The shownCfg_ pointer links filling to
 * clicking: a click that the callback doesn't take opens the tip only while that pointer is set.
 */
#include "ui/widgets/ItemView.h"

#include <string>

#include "assets/AtlasCache.h"
#include "battle/role/EquipmentItem.h"
#include "config/BattleItemCfg.h"
#include "config/EquipmentCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/IEquipmentTip.h"
#include "ui/widgets/ItemIconNames.h"

namespace quillfen {
namespace {

void ShowSprite(engine::Image* image, std::string_view path) {
    // A path without a sprite sets an empty reference, so the previous item's picture doesn't
    // linger.
    if (!image) return;
    const AtlasSprite* sprite = AtlasCache::GetSprite(path);
    image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
}

template <class G>
void SetShown(const engine::ComponentRef<G>& graphic, bool shown) {
    if (G* g = graphic.Get()) g->GetNode().SetActive(shown);
}

// The range matches the five entries of kResourceIconPaths, which is indexed by type - 1.
bool IsBaseResource(BattleItemType type) {
    const auto n = static_cast<std::int32_t>(type);
    return n >= 1 && n <= 5;
}

}  // namespace

void ItemView::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frame", frame);
    r.Bind("icon", icon);
    r.Bind("level", level);
    r.Bind("nameTxt", nameTxt);
}

void ItemView::Awake() {
    buttons_.Click(GetNode().GetComponent<engine::Button>(), [this] { OnClickItem(); });
}

void ItemView::Start() {
    UIManager::ApplyLanguageFont(GetNode());
}

void ItemView::Setup(BattleItemType type, std::int32_t count, std::string_view id) {
    Reset();
    if (IsBaseResource(type)) {
        SetupBaseResource(type, count);
    } else if (type == BattleItemType::Equipment) {
        const EquipmentCfg* cfg = ConfigTables::Get<EquipmentCfg>(id);
        if (!cfg) {
            // The tables are checked to hold every id they give; an unknown one shows nothing.
            engine::Log::Error("ui", "ItemView: no equipment row " + std::string(id));
            shownCfg_ = nullptr;
            SetupEmpty();
            return;
        }
        Setup(*cfg, false);
    } else if (type == BattleItemType::None) {
        SetupEmpty();
    }
}

void ItemView::Setup(const BattleItemCfg& row) {
    if (row.type == BattleItemType::Role) {
        // A role for sale has no resource or equipment row to take a picture from: the item's own
        // row names the role's icon and name, so the offer shows the role it sells.
        Reset();
        // Drops the row of equipment shown earlier, so clicking the role can't open that
        // equipment's tip.
        shownCfg_ = nullptr;
        ShowSprite(icon.Get(), row.icon);
        SetShown(level, false);
        SetShown(nameTxt, true);
        if (engine::Text* t = nameTxt.Get()) t->SetText(Localization::GetText(row.name));
        return;
    }
    Setup(row.type, row.count, row.refId);
}

void ItemView::Setup(const EquipmentCfg& cfg, bool hideName) {
    Reset();
    // Keeps the row's address, not a copy, so the row must outlive its use here: OnClickItem
    // dereferences it later.
    shownCfg_ = &cfg;
    ShowSprite(icon.Get(), cfg.icon);
    if (engine::Text* t = level.Get()) t->SetText("LV." + std::to_string(cfg.level));
    SetShown(nameTxt, !hideName);
    if (!hideName) {
        if (engine::Text* t = nameTxt.Get()) t->SetText(Localization::GetText(cfg.name));
    }
}

void ItemView::Setup(const EquipmentItem& item) {
    Setup(item.GetCfg(), true);
}

void ItemView::SetupBaseResource(BattleItemType type, std::int32_t count) {
    // This method is public and can be reached without the check in Setup; the test keeps the
    // array index below in range.
    if (!IsBaseResource(type)) {
        engine::Log::Error("ui", "ItemView: " + std::to_string(static_cast<int>(type)) + " is not a base resource");
        return;
    }
    shownCfg_ = nullptr;
    // Type 4, for example, reads entry 3, the interest icon.
    ShowSprite(icon.Get(), kResourceIconPaths[static_cast<std::size_t>(type) - 1]);
    if (engine::Text* t = level.Get()) t->SetText("x" + std::to_string(count));
    SetShown(nameTxt, true);
    if (engine::Text* t = nameTxt.Get()) t->SetText(ItemIconNames::GetItemText(type));
}

void ItemView::SetupEmpty() {
    SetShown(icon, false);
    SetShown(level, false);
    SetShown(nameTxt, false);
}

// Leaves the name alone, because the fills that follow decide for themselves whether it shows.
void ItemView::Reset() {
    SetShown(icon, true);
    SetShown(level, true);
}

void ItemView::OnClickItem() {
    // A copy: the callback may replace itself.
    const auto callback = onClickEvent;
    // The callback has first say: returning true ends the click, while false or no callback falls
    // through to the tip.
    if (callback && callback(NodePtr(), ExtraInfo)) return;
    if (!shownCfg_) return;
    UIBase* screen = UIManager::Current().Open(IEquipmentTip::ScreenName);
    // The screen is opened by name as a plain UIBase, so the cast finds its tip interface; a
    // screen without one is left unfilled.
    if (auto* tip = dynamic_cast<IEquipmentTip*>(screen)) tip->Setup(*shownCfg_, GetNode().Position());
}

}  // namespace quillfen
