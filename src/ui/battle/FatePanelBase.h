// FatePanelBase: what the two fate panels of the battle screen share: one
// FateDetailItem per fate of a side, strongest first (higher reached step,
// then more members), cloned from the template row inside the frame and kept
// in a pool that only grows (extra rows are hidden, never destroyed), and the
// hide button that slides and fades the frame out of the way and back.
//
// A rebuild sorts the fate system's own list of the side in place. Ties keep
// the order they have there, so equal fates do not swap between rebuilds.
//
// Template references: "canvasGroup" (what fades; the hide button lies outside
// it), "fateItemTmpl" (the row template under "Frame", kept inactive),
// "hideBtn", "hideImg" (opaque while shown), "showImg" (opaque while hidden).
// The frame lays its active children out in child order (a grid layout).
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "run/fates/FateSystem.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/roles/FateDetailItem.h"

namespace quillfen {

class FatePanelBase : public UIBase {
public:
    static constexpr float SlideSeconds = 0.2f;
    static constexpr float SlideDistance = 100.0f;

    void BindReferences(engine::PrefabReferences& references) override;

    // The hide toggle: the slide and the fades start at once (running ones are
    // not stopped) toward absolute targets, and the state flips at once.
    void OnClickHide();
    // Hides every pooled row past the shown ones.
    void HideSurplusItems();

    // Test seam: the fate panel tests read the items made, the ones shown and whether the panel is hidden.
    const std::vector<engine::ComponentRef<FateDetailItem>>& ItemPool() const { return itemPool; }
    const std::vector<engine::ComponentRef<FateDetailItem>>& ShownItems() const { return shownItems; }
    bool IsHidden() const { return isHidden; }
    // Test seam: the fate panel tests read the frame's shown x (anchored x within the screen).
    float ShownX() const { return shownX; }

    // The frame's anchored x within the screen now.
    float FrameX() const;

    engine::ComponentRef<engine::CanvasGroup> canvasGroup;
    engine::ComponentRef<FateDetailItem> fateItemTmpl;
    engine::ComponentRef<engine::Button> hideBtn;
    engine::ComponentRef<engine::Image> hideImg;
    engine::ComponentRef<engine::Image> showImg;

protected:
    // Where the frame goes when hidden, relative to where it is shown.
    virtual float HiddenOffset() const = 0;
    // Rebuilds the rows from the side's entries; with skipUnreached, fates
    // that reached no step are left out.
    void Rebuild(FateSystem::EntryList* entries, bool skipUnreached);
    void ListenToHideButton();
    void RecordShownX();
    // The running battle's fate system; null outside a battle.
    static FateSystem* Fates();

private:
    ButtonBindings buttons_;
    FateDetailItem* ItemAt(std::size_t index);
    void SlideFrameTo(float x);

    float shownX = 0.0f;
    bool isHidden = false;
    std::vector<engine::ComponentRef<FateDetailItem>> itemPool;
    std::vector<engine::ComponentRef<FateDetailItem>> shownItems;
};

}  // namespace quillfen
