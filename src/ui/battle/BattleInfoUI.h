// BattleInfoUI: the battle scene's layer of floating widgets over the roles:
// the life bar of every role on the board and the pop-up texts of damage,
// critical damage, misses and healing. The board slots and the roles announce
// a widget with the show-widget event ([0] its kind, [1] the logic transform
// of the role's scene object, [2] its data); the layer takes an object of
// that kind from its pool, sets it up under its frame, updates it once per
// rendered frame and gives it back to the pool once it marked itself removed.
// It never decides when a widget shows or goes.
//
// The battle scene opens it when the scene is created (before any role is
// spawned) and closes it with the scene. Template reference: "infoParent",
// the rectangle every widget positions itself in (laid out over the frame).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/role/HudItemKind.h"
#include "battle/role/RoleEventKeys.h"
#include "core/EventCenter.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIBase.h"
#include "ui/battle/widgets/BattleInfoBase.h"
#include "ui/widgets/WorldToCanvas.h"

namespace quillfen {

class PopInfo;

class BattleInfoUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "BattleInfoUI";
    static constexpr EventKey<HudItemKind, LogicTransformLerp*, HudPayload> ShowInfoKey = RoleEventKeys::HudPopup;
    static constexpr int PoolPrewarm = 5;
    static constexpr int PoolMaxKept = 100;
    // How many pop-ups stand over one role at once, one above the other.
    static constexpr int MaxPopRows = 4;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void Update(float deltaSeconds) override;

    // The template path of a widget kind (also its pool's key); empty for a value that names no widget.
    static std::string_view GetInfoPath(HudItemKind kind);
    static std::string_view GetInfoPath(int kind);

    void CreateInfoPools();
    void DestroyInfoPools();
    void OnShowInfo(HudItemKind kind, LogicTransformLerp* transform, const HudPayload& payload);
    // One pass over the shown widgets: removed ones go back to their pools, the others update.
    void UpdateInfos();

    // Test seam: the battle info tests read the widgets on show.
    const std::vector<engine::ComponentRef<BattleInfoBase>>& ActiveInfos() const { return activeInfos; }
    // Test seam: the battle info tests count the points over roles choosing the pop-ups' places has projected so
    // far (the rest were kept).
    std::uint64_t PopPointsProjected() const { return keptPoints_.Projected(); }

    engine::ComponentRef<engine::RectTransform> infoParent;

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    // The lowest row that no shown pop-up over the pop-up's role stands in and where its words meet none
    // of a role close by; without such a row, the lowest one free over its own role; with every row of
    // its role taken, the row of the oldest of them, which goes.
    int FreePopRow(const PopInfo& pop);

    std::vector<engine::ComponentRef<BattleInfoBase>> activeInfos;
    // For each of activeInfos, in step with it: the widget, a weak hold on it to tell it is still there
    // (inline, as ComponentRef::Get tells it: asked for every widget every frame and for every other number
    // as a number chooses its place) and whether it is a pop-up.
    struct Shown {
        std::weak_ptr<engine::Component> hold;
        BattleInfoBase* widget;
        bool pop;
        BattleInfoBase* Get() const { return !hold.expired() && !widget->IsDestroyed() ? widget : nullptr; }
    };
    std::vector<Shown> shown_;
    void DropShown(std::size_t i);
    // What the pass over the widgets hands each of them.
    BattleInfoBase::Pass pass_;
    // The points over the roles the numbers' places were last chosen from, and FreePopRow's lists.
    WorldToCanvas::KeptPoints keptPoints_;
    std::vector<int> takenRows_;
    std::vector<engine::Rect> nearBoxes_;
    std::vector<std::pair<PopInfo*, const engine::Node*>> otherPops_;
};

}  // namespace quillfen
