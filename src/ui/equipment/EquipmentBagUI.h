// EquipmentBagUI: the battle screen of the run's equipment bag: a scrolling
// grid of the bag's items (one item view per cell, only the visible cells
// made), a marker over the item tapped last, and the equipment shop panel. A
// tap on an item opens its detail popup in the sell form and offers the item
// to the role list. The list follows the bag's insertions and removals.
//
// Template references: "bagList" (the scroll view: its child "Content" holds
// the cells, its inactive child "Cell" is the cell template; the screen adds
// the scrolling itself), "grid", "detailPos", "equipmentSelect",
// "equipmentBagShopGroup", optional "closeBtn".
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class EquipmentBagShopGroup;
class EquipmentDetailUI;
class EquipmentItem;
class EquipmentSystem;

// The sell action of one tapped bag item, kept by the detail popup: it sells that item
// (EquipmentBagUI::SellItem).
struct BagItemSellAction {
    std::shared_ptr<EquipmentItem> item;
    void Sell() const;
};

class EquipmentBagUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "EquipmentBagUI";
    static constexpr int kCellsPerLine = 4;
    static constexpr float kCellSpacing = 12.0f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    // Builds the scroll view once the whole template is in place.
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

    void OnInitCell(engine::Node& cell, int index);
    void OnScrollChanged(engine::Vector2 position);
    void OnBagItemAdded(int index);
    void OnBagItemRemoved(int index);
    bool OnClickBagItem(engine::Node* cell, const std::shared_ptr<EquipmentItem>& held);
    // Sells a bag item: it takes the item out of the bag and pays for it only when it was still there, so a
    // second tap or a stale popup never pays twice; then the role list offers nothing and the detail popup
    // closes. It needs no bag screen: the popup may outlive it.
    static void SellItem(const std::shared_ptr<EquipmentItem>& item);

    engine::RecyclingList* List() const { return list_.Get(); }

    engine::NodeHandle bagList;
    engine::NodeHandle grid;
    engine::NodeHandle detailPos;
    engine::NodeHandle equipmentSelect;
    engine::ComponentRef<EquipmentBagShopGroup> equipmentBagShopGroup;
    engine::ComponentRef<engine::Button> closeBtn;
    // The line "no equipment" over the empty item area (optional in a layout).
    engine::NodeHandle emptyTip;

private:
    ButtonBindings buttons_;
    void HideSelect();
    // Moves the item's detail popup down to the list's top edge when it rises above it.
    void KeepBelowHeader(EquipmentDetailUI& detail) const;
    void ReadBag();
    // Shows the empty bag's line while the bag holds nothing.
    void ShowEmptyTip();

    engine::ComponentRef<engine::RecyclingList> list_;
    EquipmentSystem* equipmentSystem_ = nullptr;
    const std::vector<std::shared_ptr<EquipmentItem>>* bag_ = nullptr;
    engine::Vector2 lastScrollPosition_{0, 0};
    EventSubscriptions listeners_;
};

}  // namespace quillfen
