/*
 * Fills one reward entry from a NewerRewardCfg row. The row's type decides where icon and name
 * come from: the role table, the equipment table, or the shared item formatting for other types.
 * Setup collects name and amount in the switch and writes both texts once at the end, so each
 * branch shares the same last step.
 */
#include "ui/home/NewerRewardItem.h"

#include <string>

#include "assets/AtlasCache.h"
#include "config/EquipmentCfg.h"
#include "config/NewerRewardCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/home/HomeServices.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

// A missing atlas sprite clears the image, so the template's picture does not remain as if it
// belonged to this reward.
void ShowSprite(engine::Image* image, const AtlasSprite* sprite) {
    if (image) image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
}

}  // namespace

void NewerRewardItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("image", image);
    r.Bind("numTxt", numTxt);
    r.Bind("desc", desc);
    r.Bind("starContent", starContent);
    r.Bind("starTmpl", starTmpl);
}

std::shared_ptr<engine::Component> NewerRewardItem::Clone() const {
    auto copy = std::make_shared<NewerRewardItem>();
    copy->image = image;
    copy->numTxt = numTxt;
    copy->desc = desc;
    copy->starContent = starContent;
    copy->starTmpl = starTmpl;
    return copy;
}

// Points the copied references at the copy's own nodes. The star template is among them, so each
// entry clones its stars from inside itself and puts them under its own star content.
void NewerRewardItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(image, map);
    engine::FollowClone(numTxt, map);
    engine::FollowClone(desc, map);
    engine::FollowClone(starContent, map);
    engine::FollowClone(starTmpl, map);
}

// Stars are added to what the content already holds and nothing is removed, which relies on Setup
// running once per entry. A count of 0 or less adds none.
void NewerRewardItem::AddStars(int count) {
    engine::Node* content = starContent.Get();
    engine::Node* tmpl = starTmpl.Get();
    if (!content || !tmpl) return;
    for (int i = 0; i < count; ++i) {
        engine::Node* star = content->AddChild(tmpl->Clone());
        star->SetLocalPosition({0, 0, 0});
        star->SetLocalScale({1, 1, 1});
        star->SetActive(true);
    }
}

void NewerRewardItem::Setup(const NewerRewardCfg& row) {
    const std::string count = std::to_string(row.amount);
    std::string name;
    std::string amount;
    switch (row.type) {
        case BattleItemType::Role: {
            // The amount is set before the lookup, so it is shown even if the row is not found. In
            // that case the name is written as an empty text, while icon and stars are left alone.
            amount = "x" + count;
            const RoleCfg* role = ConfigTables::Get<RoleCfg>(row.rewardId);
            if (!role) {
                engine::Log::Error(HomeServices::kChannel, "new-player reward names no role row: " + row.rewardId);
                break;
            }
            ShowSprite(image.Get(), AtlasCache::GetSprite(role->icon));
            // The level serves twice: a level 3 role gets three stars and a name ending in "
            // Lv.3".
            AddStars(role->level);
            name = Localization::GetText(role->name) + " Lv." + std::to_string(role->level);
            break;
        }
        case BattleItemType::Equipment: {
            amount = "x" + count;
            const EquipmentCfg* equipment = ConfigTables::Get<EquipmentCfg>(row.rewardId);
            if (!equipment) {
                engine::Log::Error(HomeServices::kChannel, "new-player reward names no equipment row: " + row.rewardId);
                break;
            }
            ShowSprite(image.Get(), AtlasCache::GetSprite(equipment->icon));
            name = Localization::GetText(equipment->name) + " Lv." + std::to_string(equipment->level);
            break;
        }
        // Other types need no table row of their own here, since the type alone gives icon and
        // name; an amount of 50 reads "+50".
        default:
            ShowSprite(image.Get(), UiFormat::GetBattleItemIcon(row.type));
            name = UiFormat::GetItemName(row.type);
            amount = "+" + count;
            break;
    }
    if (engine::Text* t = desc.Get()) t->SetText(name);
    if (engine::Text* t = numTxt.Get()) t->SetText(amount);
}

}  // namespace quillfen
