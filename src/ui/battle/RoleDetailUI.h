// RoleDetailUI: the panel that explains one role during a battle: its card
// (frame in the rarity colour, icon, stars, level), name, eight combat values,
// five buttons that explain the element defences, its equipment slots, its
// active skill and its fates (each opens the skill and fate tooltip at the
// panel's tooltip point), and for a role that is not an enemy the call-up and
// sell actions. A tap on a role opens it through the battle's unit-info
// request; an open panel is refilled by the next request. A tap beside it
// closes it (its window type); so do the fight's countdown and the end of a
// round.
//
// Whether a role can be sold, and what a call-up costs, the battle shop says:
// the sell button is hidden for a role that stands on no cell of the player's
// (the preview role of a shop offer), the shop refuses a sale during a fight
// (the panel shows the tip) and quotes the call-up.
//
// Template references: "frameImg", "iconImg", "nameTxt", "starParent",
// "cardLevelTxt", "healthTxt", "attackTxt", "armorTxt", "dodgeTxt",
// "criticalDmgTxt", "attackSpeedTxt", "attackRangeTxt", "criticalTxt",
// "equipmentSlotParent" (children with an EquipmentSlotItem), "equipmentSelect",
// "skillDetailPoint", "skillItem", lists "fateItems" and "elementBtns" (five),
// "callupBtn", "sellBtn"; optional list "elementValueTxts" (the role's five
// element defences, in the buttons' order).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/roles/RoleDetailSkillItem.h"

namespace quillfen {

class RoleEntity;

class RoleDetailUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "RoleDetailUI";
    // The sale question's line of what the sale pays.
    static constexpr std::string_view SellPriceKey = "UI_Sell_PriceLine";
    static constexpr std::string_view OpenSound = "UI_CommonOpen";
    static constexpr std::string_view CloseSound = "UI_CommonClose";
    static constexpr float CloseSoundCooldown = 0.2f;
    static constexpr int ElementCount = 5;
    // The description keys of the five element defences, button 0 to 4.
    static constexpr std::array<std::string_view, ElementCount> ElementKeys = {
        "Desc_Property_201", "Desc_Property_202", "Desc_Property_203", "Desc_Property_204", "Desc_Property_205"};
    // The tip's top-left corner goes on the button.
    static constexpr int ElementTipAnchor = 2;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

    // Opens the panel (or takes the open one) and sets it up: the handler the
    // battle's unit-info request reaches.
    static void Show(const std::shared_ptr<RoleEntity>& target);

    // A role fills the panel and shows the actions unless it is an enemy; no
    // role changes nothing.
    void Setup(const std::shared_ptr<RoleEntity>& target);
    void ShowBtns(bool show);
    // Hides the equipment selection marker.
    void ShowSkill();

    void OnEquipmentSlotClicked(engine::Node* slot);
    void ShowPropertyTip(int index, std::string_view textKey);
    void OnClickSell();
    bool ConfirmSell();
    void OnClickCallup();
    // The call-up dialog's confirm, with the role id and price the dialog was
    // opened with; it finds the shop again, so a dialog left open past the
    // battle calls up nothing. True: the dialog closes whatever the shop did.
    static bool ConfirmCallup(const std::string& roleId, int price);
    void OnEquipmentChanged(const std::shared_ptr<RoleEntity>& role, int slot);

    const std::shared_ptr<RoleEntity>& Role() const { return role; }

    engine::ComponentRef<engine::Image> frameImg;
    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::NodeHandle starParent;
    engine::ComponentRef<engine::Text> cardLevelTxt;
    engine::ComponentRef<engine::Text> healthTxt;
    engine::ComponentRef<engine::Text> attackTxt;
    engine::ComponentRef<engine::Text> armorTxt;
    engine::ComponentRef<engine::Text> dodgeTxt;
    engine::ComponentRef<engine::Text> criticalDmgTxt;
    engine::ComponentRef<engine::Text> attackSpeedTxt;
    engine::ComponentRef<engine::Text> attackRangeTxt;
    engine::ComponentRef<engine::Text> criticalTxt;
    engine::NodeHandle equipmentSlotParent;
    engine::NodeHandle equipmentSelect;
    engine::NodeHandle skillDetailPoint;
    engine::ComponentRef<RoleDetailSkillItem> skillItem;
    std::vector<engine::ComponentRef<RoleDetailSkillItem>> fateItems;
    std::vector<engine::ComponentRef<engine::Button>> elementBtns;
    std::vector<engine::ComponentRef<engine::Text>> elementValueTxts;
    engine::ComponentRef<engine::Button> callupBtn;
    engine::ComponentRef<engine::Button> sellBtn;

private:
    ButtonBindings buttons_;
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    void ShowRole(const std::shared_ptr<RoleEntity>& shown);
    void ShowValues(const RoleEntity& shown);
    void RefreshEquipmentSlots();

    // Kept alive while shown: the preview role of a shop offer has no other owner
    // once the offer changes.
    std::shared_ptr<RoleEntity> role;
};

}  // namespace quillfen
