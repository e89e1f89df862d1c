// The equipment screens in a real window (a private X server): each shipped
// template is placed alone, filled the way its screen fills it, and the frame
// read back shows each of its named texts and pictures drawn where it lies.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "battle/role/EquipmentItem.h"
#include "config/EquipmentCfg.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/SdlWindowFixture.h"
#include "ui/equipment/EquipRoleItem.h"
#include "ui/equipment/EquipmentBagShopItem.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/widgets/ItemView.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

using engine::Rect;
using engine::Rgba8;

constexpr Rgba8 kBlack{0, 0, 0, 255};

class EquipmentScreensWindow : public test::SdlWindowFixture {
protected:
    void SetUp() override {
        if (!OpenWindow(1280, 960)) return;
        EquipmentPrefabTypes::Register();
        host_ = test::StartScreenAssets(engine_->Scenes());
        test::UseTestTexts(texts_);
        texts_["Equip_Sword_Name"] = "Longsword";
        texts_["Equip_Sword_Effect"] = "Attack up";
        canvas_ = scene_->CreateRoot("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        sword_.id = "Sword_2";
        sword_.name = "Equip_Sword_Name";
        sword_.desc = "Equip_Sword_Desc";
        sword_.effectText = "Equip_Sword_Effect";
        sword_.icon = "Equipment/icon_Sword";
        sword_.level = 2;
        sword_.shopPrice = 6;
        sword_.sellPrice = 3;
    }
    void TearDown() override {
        test::StopScreenAssets();
        SdlWindowFixture::TearDown();
    }

    engine::Node* Shipped(const std::string& path) {
        engine::Node* placed = test::PlaceShipped(*canvas_, path);
        // The creation work the UI manager would do (the frame found, the scroll views built).
        if (auto* screen = placed ? placed->GetComponent<UIBase>() : nullptr) screen->RunCreated();
        return placed;
    }
    // The screen rectangle of a node (y up), a pixel in from each side.
    static Rect ScreenRect(const engine::Node& node) { return test::Inset(test::ScreenRectOf(node), 1); }
    // Renders a few frames and expects every named part of `root` to draw on the black window.
    void ExpectDrawn(engine::Node* root, const std::vector<std::string>& parts) {
        ASSERT_NE(root, nullptr);
        for (int i = 0; i < 3; ++i) RunFrame();
        const engine::RgbaImage frame = RenderFrame();
        for (const std::string& path : parts) {
            const engine::Node* part = path.empty() ? root : root->Find(path);
            ASSERT_NE(part, nullptr) << root->Name() << "/" << path;
            EXPECT_TRUE(part->ActiveInHierarchy()) << root->Name() << "/" << path;
            const Rect r = ScreenRect(*part);
            EXPECT_GT(frame.CountDifferent(r, kBlack, 24), 20)
                << root->Name() << "/" << path << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        root->Destroy();
        RunFrame();
    }

    engine::Node* host_ = nullptr;
    engine::Node* canvas_ = nullptr;
    std::map<std::string, std::string> texts_;
    EquipmentCfg sword_;
};

TEST_F(EquipmentScreensWindow, EveryEquipmentScreenDrawsItsTextsAndPictures) {
    // The tip: its panel, name, level, description and effect.
    engine::Node* tip = Shipped("Prefab/UI/EquipmentTipUI");
    ASSERT_NE(tip, nullptr);
    auto* tipUi = tip->GetComponent<EquipmentTipUI>();
    tipUi->Setup(sword_, {300, 200, 0});
    engine::TweenManager::Shared().KillAll();  // shown at once rather than over its fade-in
    tipUi->frameCanvas->SetAlpha(1.0f);
    ExpectDrawn(tip,
                {"Frame/Panel", "Frame/Panel/Name", "Frame/Panel/Level", "Frame/Panel/Desc", "Frame/Panel/Effect"});

    // The detail popup in its sell form: texts and the sell button with its label, coin and price.
    engine::Node* detail = Shipped("Prefab/UI/EquipmentDetailUI");
    ASSERT_NE(detail, nullptr);
    const auto item = std::make_shared<EquipmentItem>(sword_);
    detail->GetComponent<EquipmentDetailUI>()->Setup(item, [] {}, sword_.sellPrice, {640, 480, 0}, {-60, 60, 0});
    ExpectDrawn(detail, {"Frame/Name", "Frame/Level", "Frame/Desc", "Frame/SellGroup/SellBtn/Price",
                         "Frame/SellGroup/SellBtn/Coin", "Frame/SellGroup/SellBtn/Label"});

    // The bag: its title, list area, shop title, an offer (icon, level, coin, price, buy) and the refresh price.
    engine::Node* bag = Shipped("Prefab/UI/EquipmentBagUI");
    ASSERT_NE(bag, nullptr);
    auto* offer = bag->Find("Frame/Panel/ShopGroup/Offer0")->GetComponent<EquipmentBagShopItem>();
    offer->Setup(sword_.id, 0);
    bag->Find("Frame/Panel/ShopGroup/RefreshBtn/Cost")->GetComponent<engine::Text>()->SetText("4");
    ExpectDrawn(bag, {"Frame/Panel/Title", "Frame/Panel/BagList", "Frame/Panel/ShopGroup/Title",
                      "Frame/Panel/ShopGroup/Offer0/IconGroup", "Frame/Panel/ShopGroup/Offer0/CostGroup/Coin",
                      "Frame/Panel/ShopGroup/RefreshBtn/Cost", "Frame/Panel/CloseBtn/Label"});

    // The role list with one row: the section title, the role's icon frame, a worn item, the locks, equip.
    engine::Node* roles = Shipped("Prefab/UI/EquipRoleUI");
    ASSERT_NE(roles, nullptr);
    engine::Node::Ptr rowCopy = AssetBundleManager::InstantiateAsset(EquipRoleItem::TemplatePath);
    ASSERT_NE(rowCopy, nullptr);
    engine::Node* rowNode = roles->Find("Frame/Panel/View/Content/Field")->AddChild(std::move(rowCopy));
    auto* row = rowNode->GetComponent<EquipRoleItem>();
    row->items[0]->Setup(sword_, true);
    row->unequipBtn->GetNode().SetActive(false);
    for (int i = 0; i < 2; ++i) row->locks[static_cast<std::size_t>(i)]->GetNode().SetActive(false);
    ExpectDrawn(roles, {"Frame/Panel/View/Content/FieldTitle", "Frame/Panel/View/Content/Field/EquipRoleItem/RoleView",
                        "Frame/Panel/View/Content/Field/EquipRoleItem/Slot0/Icon",
                        "Frame/Panel/View/Content/Field/EquipRoleItem/Slot0/Level",
                        "Frame/Panel/View/Content/Field/EquipRoleItem/Lock3",
                        "Frame/Panel/View/Content/Field/EquipRoleItem/EquipBtn/Label"});

    // The choice screen: title, list area, equip and close buttons.
    ExpectDrawn(Shipped("Prefab/UI/EquipmentChoseUI"),
                {"Frame/Title", "Frame/ItemList", "Frame/EquipBtn/Label", "Frame/CloseBtn/Label"});
}

}  // namespace
}  // namespace quillfen
