// EquipmentSlotItem: one equipment slot of a role in the battle's role detail
// panel: the worn item (a tap opens its detail popup), an empty usable slot
// (a tap opens the equipment choice screen for it), the next slot to buy (a
// tap offers it for the run's coins) or a locked slot. It follows the role's
// slot changes and the run's slot purchases while it exists. The panel calls
// Setup(role, i) on its i-th slot and may set onClickItem.
//
// On the slot's node: a Button (its click runs OnClickEquipmentSlot).
// Template references: "iconImg" (the unlock/lock overlay), optional "unlockMark" (shown only on the slot
// to buy, so it does not read as one more empty slot).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class EquipmentItem;
class ItemView;
class RoleEntity;

class EquipmentSlotItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "EquipmentSlotItem";
    static constexpr float kItemViewSize = 126.0f;

    enum class SlotState { empty = 0, used = 1, readyForUnlock = 2, locked = 3 };

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void Start() override;
    ~EquipmentSlotItem() override;
    void OnDestroy() override;

    void Setup(const std::shared_ptr<RoleEntity>& role, int slot);
    void OnClickEquipmentSlot();
    bool OnClickEquippedItem(engine::Node* clicked, const std::shared_ptr<EquipmentItem>& worn);
    void OnEquipmentChanged(const std::shared_ptr<RoleEntity>& role, int slot);
    void OnSlotUnlocked(int index);

    SlotState State() const { return state_; }
    ItemView* View() const;
    // Test seam: the equipment tests press the slot.
    engine::Button* SlotButton() const { return button_.Get(); }

    engine::ComponentRef<engine::Image> iconImg;
    engine::NodeHandle unlockMark;
    std::function<void(engine::Node*)> onClickItem;

private:
    ButtonBindings buttons_;
    bool OnPlayerSide(const RoleEntity& role) const;
    void HideView();
    // The Button of the slot's own node runs OnClickEquipmentSlot (bound once, on first need).
    void BindButton();

    std::weak_ptr<RoleEntity> role_;
    int slot_ = 0;
    SlotState state_ = SlotState::locked;
    engine::ComponentRef<engine::Button> button_;
    engine::NodeHandle itemView_;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
