/*
 * Fills one row from a fate, a member count and a reached step, and publishes the shown fate when
 * the row is tapped. Setup stores a pointer to the fate it was given, and the tap handler sends
 * that same pointer, so the fate must outlive the row. Copying takes two steps: Clone copies the
 * references as they are, and OnCloned then redirects them into the new tree.
 */
#include "ui/roles/FateDetailItem.h"

#include <algorithm>
#include <string>

#include "assets/AtlasCache.h"
#include "config/FateCfg.h"
#include "core/EventCenter.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Button.h"
#include "ui/widgets/GrayMaterial.h"

namespace quillfen {
namespace {

// Switches on the first count pips and off the rest; a count of zero or less hides them all, and
// handles that resolve to nothing are skipped.
void ShowFirst(const std::vector<engine::NodeHandle>& pips, int count) {
    for (int i = 0; i < static_cast<int>(pips.size()); ++i) {
        if (engine::Node* pip = pips[static_cast<std::size_t>(i)].Get()) pip->SetActive(i < count);
    }
}

}  // namespace

std::shared_ptr<engine::Component> FateDetailItem::Clone() const {
    auto copy = std::make_shared<FateDetailItem>();
    copy->icon = icon;
    copy->countTxt = countTxt;
    copy->nameTxt = nameTxt;
    copy->levelList = levelList;
    copy->levelListFull = levelListFull;
    // The click binding is left out because its callback captures this row, not the copy.
    copy->fateCfg_ = fateCfg_;
    return copy;
}

// The copy's references point into its own node tree.
void FateDetailItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(icon, map);
    engine::FollowClone(countTxt, map);
    engine::FollowClone(nameTxt, map);
    for (auto* list : {&levelList, &levelListFull}) {
        for (engine::NodeHandle& node : *list) engine::FollowClone(node, map);
    }
}

void FateDetailItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("icon", icon);
    r.Bind("countTxt", countTxt);
    r.Bind("nameTxt", nameTxt);
    r.BindList("levelList", levelList);
    r.BindList("levelListFull", levelListFull);
}

void FateDetailItem::Awake() {
    buttons_.Click(GetNode().GetComponent<engine::Button>(), [this] { OnClickFate(); });
}

void FateDetailItem::Setup(const FateCfg& fate, int count, int level) {
    fateCfg_ = &fate;
    if (engine::Image* image = icon.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(fate.icon);
        image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    if (engine::Text* name = nameTxt.Get()) name->SetText(Localization::GetText(fate.name));
    const int steps = fate.effects ? static_cast<int>(fate.effects->size()) : 0;
    if (level >= steps) {
        engine::Log::Warning("ui", "FateDetailItem: fate " + fate.id + " has no step " + std::to_string(level));
        // With no steps this gives -1, which the clamp below accepts as none reached.
        level = steps - 1;
    }
    level = std::max(level, -1);
    ShowFirst(levelList, steps);
    ShowFirst(levelListFull, level + 1);
    if (engine::Text* counter = countTxt.Get()) {
        if (steps == 0) {
            // A fate without steps needs nobody: only the members are counted.
            counter->SetText(std::to_string(count));
        } else {
            // With three steps, level 0 counts towards step 1 and level 2 stays at step 2; level
            // -1 gives step 0, so the index is always valid here.
            const int next = level + 1 < steps ? level + 1 : level;
            const int required = (*fate.effects)[static_cast<std::size_t>(next)].requiredCount;
            counter->SetText(std::to_string(count) + "/" + std::to_string(required));
        }
    }
    if (engine::Image* image = icon.Get()) GrayMaterial::SetGray(*image, level < 0);
}

void FateDetailItem::OnClickFate() {
    // Before the first Setup the row sends an empty row; the battle then opens nothing.
    EventCenter::Instance().Publish(ShowTipEvent, fateCfg_, GetNode().Position(), true);
}

}  // namespace quillfen
