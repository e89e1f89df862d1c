// EquipmentDetailUI: the battle popup of one equipment item beside the place
// it was tapped: name, "LV." level, description and effect, and what fits
// where the item lies: for an item a role wears, upgrade (when it can merge
// now, not on an enemy cell) and unequip (not for the enemy side); for a bag
// item, its sell price and a sell button running the bag's action. A press
// outside its frame closes it at once; its close control fades it out.
//
// Template references: "frameCanvas" (on "Frame", whose image takes the
// outside-press raycasts; the screen object carries a GraphicRaycaster), "nameTxt", "levelTxt", "desTxt", "effectTxt",
// "sellTxt", "upgradeBtn", "unequipBtn", "sellBtn", "sellGroup", optional "closeBtn".
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class EquipmentItem;
class RoleEntity;

class EquipmentDetailUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "EquipmentDetailUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void OnOpen() override;
    void Update(float deltaSeconds) override;

    // The item in the role's slot at the world position; an empty slot closes the popup a frame later.
    void Setup(const std::shared_ptr<RoleEntity>& role, int slot, engine::Vector3 position);
    void Setup(const std::shared_ptr<EquipmentItem>& item, engine::Vector3 position);
    // An item a role wears.
    void Setup(const std::shared_ptr<EquipmentItem>& item);
    // A bag item with its sell price and the bag's sell action.
    void Setup(const std::shared_ptr<EquipmentItem>& item, std::function<void()> onSell, int sellPrice,
               engine::Vector3 position, engine::Vector3 offset);

    void OnClickUpgrade();
    void OnClickUnequip();
    void OnClickClose();
    void ClampFramePosition();
    void ShowUnequipButton(bool show);
    void CloseNextFrame();

    engine::ComponentRef<engine::CanvasGroup> frameCanvas;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<engine::Text> desTxt;
    engine::ComponentRef<engine::Text> effectTxt;
    engine::ComponentRef<engine::Text> sellTxt;
    engine::ComponentRef<engine::Button> upgradeBtn;
    engine::ComponentRef<engine::Button> unequipBtn;
    engine::ComponentRef<engine::Button> sellBtn;
    engine::NodeHandle sellGroup;
    engine::ComponentRef<engine::Button> closeBtn;

private:
    ButtonBindings buttons_;
    // The shown item's sale: each setup binds it anew.
    ButtonBindings sellButton_;
    void FillTexts(const EquipmentItem& item);
    bool PressedOutside();

    std::shared_ptr<EquipmentItem> shownItem_;
    std::weak_ptr<RoleEntity> role_;
    int slot_ = 0;
    // The close-next-frame step: armed, and whether its one frame of waiting is over.
    bool closeArmed_ = false;
    bool closeWaited_ = false;
    // The screen's own raycaster (found at the first press) and the hits of the last press.
    engine::ComponentRef<engine::GraphicRaycaster> raycaster_;
    std::vector<engine::RaycastResult> hits_;
};

}  // namespace quillfen
