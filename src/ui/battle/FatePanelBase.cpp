/*
 * Turns one side's fate entries into pooled rows and slides the whole frame away and back. A
 * derived panel calls Rebuild, which sorts the entries, takes row after row from ItemAt and lets
 * HideSurplusItems switch off what an earlier, longer list left active. The hide button runs apart
 * from that: Rebuild does not touch isHidden or the frame's x, so a hidden panel stays hidden
 * through it. RecordShownX has to run before the first click, while the frame stands at its shown
 * place, because both slide targets are computed from shownX.
 */
#include "ui/battle/FatePanelBase.h"

#include <algorithm>

#include "battle/world/BattleMono.h"
#include "config/FateCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {
namespace {

// The tween reads and writes the alpha on later frames, so both lambdas hold a ref and test it
// instead of keeping the bare pointer.
void FadeGroup(engine::CanvasGroup* group, float to) {
    if (!group) return;
    engine::ComponentRef<engine::CanvasGroup> ref(group);
    engine::Tweens::Float([ref] { return ref ? ref->Alpha() : 0.0f; },
                          [ref](float a) {
                              if (ref) ref->SetAlpha(a);
                          },
                          to, FatePanelBase::SlideSeconds)
        .SetTarget(group)
        .SetLink(*group);
}

void FadeImage(engine::Image* image, float to) {
    if (!image) return;
    engine::ComponentRef<engine::Image> ref(image);
    engine::Tweens::ColorAlpha([ref] { return ref ? ref->GetColor() : engine::Color::White(); },
                               [ref](engine::Color c) {
                                   if (ref) ref->SetColor(c);
                               },
                               to, FatePanelBase::SlideSeconds)
        .SetTarget(image)
        .SetLink(*image);
}

}  // namespace

void FatePanelBase::BindReferences(engine::PrefabReferences& r) {
    r.Bind("canvasGroup", canvasGroup);
    r.Bind("fateItemTmpl", fateItemTmpl);
    r.Bind("hideBtn", hideBtn);
    r.Bind("hideImg", hideImg);
    r.Bind("showImg", showImg);
}

FateSystem* FatePanelBase::Fates() {
    return BattleRuntime::GetOptionalSystem<FateSystem>();
}

void FatePanelBase::ListenToHideButton() {
    engine::ComponentRef<FatePanelBase> self(this);
    buttons_.Click(hideBtn.Get(), [self] {
        if (FatePanelBase* s = self.Get()) s->OnClickHide();
    });
}

// The frame's x is its anchored x: unlike the node's local x it does not
// depend on whether the screen has been laid out on the canvas yet.
float FatePanelBase::FrameX() const {
    const engine::Node* frame = Frame();
    if (const auto* rect = engine::RectTransform::Of(frame)) return rect->AnchoredPosition().x;
    return frame ? frame->LocalPosition().x : 0.0f;
}

void FatePanelBase::RecordShownX() {
    shownX = FrameX();
}

// Setting the anchored position replaces both axes, so the current y is written back and only x
// moves. A frame without a RectTransform slides by its local x, the same fallback FrameX reads.
void FatePanelBase::SlideFrameTo(float x) {
    engine::Node* frame = Frame();
    if (!frame) return;
    auto* rect = engine::RectTransform::Of(frame);
    if (!rect) {
        engine::Tweens::LocalMoveX(*frame, x, SlideSeconds);
        return;
    }
    engine::ComponentRef<engine::RectTransform> ref(rect);
    engine::Tweens::Float([ref] { return ref ? ref->AnchoredPosition().x : 0.0f; },
                          [ref](float value) {
                              if (ref) ref->SetAnchoredPosition({value, ref->AnchoredPosition().y});
                          },
                          x, SlideSeconds)
        .SetTarget(frame)
        .SetLink(*rect);
}

// Expects an index of at most itemPool.size(): a smaller one reuses a row, an equal one clones the
// template and appends it. With three pooled rows, index 3 makes the fourth.
FateDetailItem* FatePanelBase::ItemAt(std::size_t index) {
    if (index < itemPool.size()) return itemPool[index].Get();
    FateDetailItem* tmpl = fateItemTmpl.Get();
    engine::Node* frame = Frame();
    if (!tmpl || !frame) return nullptr;
    engine::Node* row = frame->AddChild(tmpl->GetNode().Clone(), true);
    row->SetLocalScale({1, 1, 1});
    row->SetLocalPosition({0, 0, 0});
    itemPool.emplace_back(row->GetComponent<FateDetailItem>());
    return itemPool.back().Get();
}

// A null list is treated as an empty one: the pooled rows and the hide button are all switched
// off.
void FatePanelBase::Rebuild(FateSystem::EntryList* entries, bool skipUnreached) {
    shownItems.clear();
    if (entries) {
        std::stable_sort(entries->begin(), entries->end(), [](const auto& a, const auto& b) {
            // Level 2 with 3 members comes before level 1 with 6; at equal levels, 6 members come
            // before 3.
            if (a->level != b->level) return a->level > b->level;
            return a->GetMemberCount() > b->GetMemberCount();
        });
        for (const auto& entry : *entries) {
            // Level 0 counts as reached; only negative levels are skipped.
            if (skipUnreached && entry->level < 0) continue;
            const FateCfg* row = ConfigTables::Get<FateCfg>(entry->fateId);
            if (!row) {
                // Such a fate never reaches a step; there is nothing to show for it.
                engine::Log::Warning("ui", "fate panel: no fate row " + entry->fateId);
                // shownItems has not grown, so the next fate takes this row and no gap appears.
                continue;
            }
            FateDetailItem* item = ItemAt(shownItems.size());
            if (!item) break;
            item->GetNode().SetActive(true);
            item->Setup(*row, entry->GetMemberCount(), entry->level);
            shownItems.emplace_back(item);
        }
    }
    HideSurplusItems();
    if (engine::Button* button = hideBtn.Get()) button->GetNode().SetActive(!shownItems.empty());
}

void FatePanelBase::HideSurplusItems() {
    for (std::size_t i = shownItems.size(); i < itemPool.size(); ++i) {
        if (FateDetailItem* item = itemPool[i].Get()) item->GetNode().SetActive(false);
    }
}

void FatePanelBase::OnClickHide() {
    const bool show = isHidden;
    FadeGroup(canvasGroup.Get(), show ? 1.0f : 0.0f);
    // With shownX at 40 and an offset of 100 the target is 140 when hiding and 40 again when
    // showing, however often the button is clicked.
    SlideFrameTo(show ? shownX : shownX + HiddenOffset());
    FadeImage(hideImg.Get(), show ? 1.0f : 0.0f);
    FadeImage(showImg.Get(), show ? 0.0f : 1.0f);
    isHidden = !isHidden;
}

}  // namespace quillfen
