// EquipmentChoseUI: fills one empty equipment slot of one role from the run's
// bag: a scrolling grid of every bag item (in bag order), a marker over the
// item tapped last (its tip opens too), and an equip button that puts the
// marked item into the slot and fades the screen out. The list follows the
// bag's insertions and removals while the screen is open.
//
// Template references: "itemList" (the scroll view, children "Content" and
// the inactive cell template "Cell", as the bag's), "item" (a template item
// view the screen only hides), "selectGroup", "frameCanvas", "equipBtn", optional "closeBtn".
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingList.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class EquipmentItem;
class EquipmentSystem;
class ItemView;
class RoleEntity;

class EquipmentChoseUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "EquipmentChoseUI";
    // The marker sits this far below the tapped view's pivot, in the view's own space.
    static constexpr float kMarkerDrop = 26.95f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    // Builds the scroll view once the whole template is in place.
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

    void Setup(const std::shared_ptr<RoleEntity>& role, int slot);
    void OnClickEquip();
    void OnClickClose();

    void InitializeListItem(engine::Node& cell, int index);
    void OnListScrolled(engine::Vector2 position);
    bool OnClickListItem(engine::Node* view, const std::shared_ptr<EquipmentItem>& item);
    void OnBagItemAdded(int index);
    void OnBagItemRemoved(int index);

    engine::RecyclingList* List() const { return list_.Get(); }
    // Test seam: the equipment tests read the item selected.
    const std::shared_ptr<EquipmentItem>& SelectedItem() const { return selectedItem_; }

    engine::NodeHandle itemList;
    engine::ComponentRef<ItemView> item;
    engine::NodeHandle selectGroup;
    engine::ComponentRef<engine::CanvasGroup> frameCanvas;
    engine::ComponentRef<engine::Button> equipBtn;
    engine::ComponentRef<engine::Button> closeBtn;

private:
    ButtonBindings buttons_;
    void ReadBag();

    engine::ComponentRef<engine::RecyclingList> list_;
    EquipmentSystem* equipmentSystem_ = nullptr;
    std::weak_ptr<RoleEntity> role_;
    int slot_ = 0;
    std::shared_ptr<EquipmentItem> selectedItem_;
    const std::vector<std::shared_ptr<EquipmentItem>>* bagItems_ = nullptr;
    engine::Vector2 lastScrollPosition_{0, 0};
    EventSubscriptions listeners_;
};

}  // namespace quillfen
