// EquipRoleItem: one row of the equipment role list: the role's icon and
// stars, its six slot positions (worn item, empty, ready to unlock with the
// next slot's price dialog, locked), an equip button for the item the list
// offers, an unequip button for the worn item tapped last, and the anchor of
// the equipment tip. It follows the role's slot changes and slot purchases
// through the event centre while it exists.
//
// Template references: "roleView", "items" (six ItemView), "locks" (six
// images, each on a node with a Button), "equipBtn", "unequipBtn", "equipTip".
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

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
class RoleView;

class EquipRoleItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "EquipRoleItem";
    static constexpr std::string_view TemplatePath = "Prefab/UI/EquipRoleItem";
    static constexpr std::string_view kUnlockSprite = "Battle/scene_infor_equipment_bottom 1";
    static constexpr std::string_view kLockSprite = "Battle/scene_infor_equipment_lock";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    ~EquipRoleItem() override;
    void OnDestroy() override;

    // Shows the role; with an item the row offers it (equip button), without one both buttons hide and the
    // row keeps the item it had.
    void Setup(const std::shared_ptr<EquipmentItem>& equipment, const std::shared_ptr<RoleEntity>& role);

    void ShowBtns(bool show);
    void ShowEquipBtn(bool show);
    void ShowUnEquipBtn(bool show);

    bool OnClickItem(engine::Node* view, const std::shared_ptr<EquipmentItem>& item);
    void OnClickEquipBtn();
    void OnClickUnequipBtn();
    void OnClickUnLockButton();

    void OnRoleEquipmentChanged(const std::shared_ptr<RoleEntity>& role, int slot);
    void OnSlotUnlocked(int slot);

    std::shared_ptr<RoleEntity> Role() const { return role_.lock(); }
    const std::shared_ptr<EquipmentItem>& Equipment() const { return equipment_; }

    engine::ComponentRef<RoleView> roleView;
    std::vector<engine::ComponentRef<ItemView>> items;
    std::vector<engine::ComponentRef<engine::Image>> locks;
    engine::ComponentRef<engine::Button> equipBtn;
    engine::ComponentRef<engine::Button> unequipBtn;
    engine::NodeHandle equipTip;

    std::function<void()> onEquipDone;
    std::function<void()> onEquipClick;

private:
    ButtonBindings buttons_;
    // The first locked slot's unlock: each refresh binds it anew.
    ButtonBindings lockButtons_;
    void Refresh();

    std::weak_ptr<RoleEntity> role_;
    std::shared_ptr<EquipmentItem> equipment_;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
