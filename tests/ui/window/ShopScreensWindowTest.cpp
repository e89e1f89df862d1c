// The shop screens and items in a real window (a private X server), one at a
// time over the whole window: each draws its texts and pictures where its
// template places them, with the shipped sprites and the real fonts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/LayoutCheck.h"
#include "support/SdlWindowFixture.h"
#include "ui/shop/ShopPrefabTypes.h"
#include "ui/widgets/GrayMaterial.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

constexpr engine::Rgba8 kBlack{0, 0, 0, 255};

class ShopScreensWindow : public test::SdlWindowFixture {
protected:
    void SetUp() override {
        if (!OpenWindow(1920, 1080)) return;
        ShopPrefabTypes::Register();
        host_ = test::StartScreenAssets(engine_->Scenes());
        // Every text shows its key, so each label has something to draw.
        test::UseTestTexts(texts_);
    }
    void TearDown() override {
        GrayMaterial::ResetCache();
        test::StopScreenAssets();
        SdlWindowFixture::TearDown();
    }

    static engine::Rect RectOf(const engine::Node& node) { return test::ScreenRectOf(node); }

    engine::Node* host_ = nullptr;
    std::map<std::string, std::string> texts_;
};

TEST_F(ShopScreensWindow, EveryShopScreenDrawsItsTextsAndPictures) {
    struct Screen {
        const char* path;
        std::vector<const char*> show;   // hidden templates and lines shown for the picture
        std::vector<const char*> texts;  // nodes whose texts must draw
        std::vector<const char*> images;
    };
    const Screen screens[] = {
        {"Prefab/UI/HomeShopUI",
         {"Frame/ItemGroup/ShopItemTmpl", "Frame/IosDetailGroup"},
         {"Frame/Title", "Frame/Tabs/CardPackToggle/Label", "Frame/Tabs/CoinToggle/Label",
          "Frame/IosDetailGroup/PrivacyBtn/Label"},
         {"Frame/ItemGroup/ShopItemTmpl/Price/Currency/Icon", "Frame/CloseBtn"}},
        {"Prefab/UI/HomeShopConfirmUI",
         {},
         {"Frame/ConfirmBtn/Label"},
         {"Frame/Price/Currency/Icon", "Frame/CloseBtn"}},
        {"Prefab/UI/CardUnpackUI",
         {"Frame/CardItemTmpl", "Frame/KeepLine"},
         {"Frame/Title", "Frame/ConfirmBtn/Label", "Frame/PackLabel"},
         {"Frame/Box", "Frame/CardItemTmpl/Frame"}},
        {"Prefab/UI/ShopItem", {"Owned"}, {"BuyBtn/Label", "UpgradeBtn/Label"}, {"Price/Coin"}},
        {"Prefab/UI/TraderItem", {"SoldOut"}, {"BuyBtn/Label", "SoldOut"}, {"Coin", "ItemView"}},
    };
    for (const Screen& s : screens) {
        engine::Node* canvas = scene_->CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::Node::Ptr made = AssetBundleManager::InstantiateAsset(s.path);
        ASSERT_NE(made, nullptr) << s.path;
        engine::Node* screen = canvas->AddChild(std::move(made));
        for (const char* path : s.show) {
            engine::Node* node = screen->Find(path);
            ASSERT_NE(node, nullptr) << s.path << " " << path;
            node->SetActive(true);
        }
        if (engine::Node* line = screen->Find("Frame/KeepLine/NumKeepTxt")) {
            line->GetComponent<engine::Text>()->SetText("UI_CardPack_remain");
        }
        for (int i = 0; i < 5; ++i) RunFrame();
        const engine::RgbaImage frame = RenderFrame();
        if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
            const std::string name(s.path);
            frame.SavePng(std::string(dir) + "/" + name.substr(name.rfind('/') + 1) + ".png");
        }
        for (const auto* list : {&s.texts, &s.images}) {
            for (const char* path : *list) {
                engine::Node* node = screen->Find(path);
                ASSERT_NE(node, nullptr) << s.path << " " << path;
                EXPECT_GT(frame.CountDifferent(RectOf(*node), kBlack, 24), 50) << s.path << " " << path;
            }
        }
        canvas->DestroyImmediate();
        RunFrame();
    }
}

// The battle shop offer drawn as a 960 x 540 window shows it (the shop's 0.63 slot at half the reference size),
// with the real fonts: the held count, the combine and buy buttons, in the European languages' words and in Chinese
// at its own font (whose lines stand taller than the card's rows), drawn, neither cut nor on one another, each at
// least 10 px high.
TEST_F(ShopScreensWindow, TheOffersHeldCountAndCombineButtonReadWholeInEveryLanguage) {
    engine::Node* canvas = scene_->CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Node* holder = canvas->AddChild(engine::Node::Create("Slot"));
    holder->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 420});
    constexpr float kShown = 0.63f * 0.5f;
    holder->SetLocalScale({kShown, kShown, 1});
    engine::Node::Ptr made = AssetBundleManager::InstantiateAsset("Prefab/UI/ShopItem");
    ASSERT_NE(made, nullptr);
    engine::Node* offer = holder->AddChild(std::move(made));
    engine::Node* owned = offer->Find("Owned");
    ASSERT_NE(owned, nullptr);
    owned->SetActive(true);
    const struct {
        const char* font;
        const char* owned;
        const char* combine;
        const char* buy;
    } words[] = {{"Fonts/font_eu", "Owned: 2", "Buy & merge", "Buy"},
                 {"Fonts/font_eu", "Есть: 2", "Купить и слить", "Купить"},
                 {"Fonts/font_eu", "Đã có: 2", "Mua và ghép", "Mua"},
                 {"Fonts/font_cn", "已拥有：2", "购买并合成", "购买"}};
    const char* const labels[] = {"Owned/NumOwnedTxt", "UpgradeBtn/Label", "BuyBtn/Label"};
    for (const auto& w : words) {
        SCOPED_TRACE(w.combine);
        for (int i = 0; i < 3; ++i) RunFrame();
        // The game sets every text of a screen to the language's font as it opens it.
        for (engine::Text* text : offer->GetComponentsInChildren<engine::Text>(true)) text->SetFont(w.font);
        offer->Find(labels[0])->GetComponent<engine::Text>()->SetText(w.owned);
        offer->Find(labels[1])->GetComponent<engine::Text>()->SetText(w.combine);
        offer->Find(labels[2])->GetComponent<engine::Text>()->SetText(w.buy);
        for (int i = 0; i < 2; ++i) RunFrame();
        const engine::RgbaImage frame = RenderFrame();
        if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
            frame.SavePng(std::string(dir) + "/ShopItem-held-" + std::string(w.buy) + ".png");
        }
        // Each label's words are in the frame: without them it looks otherwise.
        for (const char* label : labels) {
            engine::Text* text = offer->Find(label)->GetComponent<engine::Text>();
            const std::string said = text->GetText();
            text->SetText("");
            EXPECT_NE(test::PixelDifferences(frame, RenderFrame()), "") << label << " draws nothing of " << said;
            text->SetText(said);
        }
        std::vector<std::string> faults = test::LayoutCheck::Faults("offer", 1920.0f, 1080.0f);
        for (std::string& fault : test::LayoutCheck::SmallTexts("offer", *offer, 540.0f)) {
            faults.push_back(std::move(fault));
        }
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
    }
    canvas->DestroyImmediate();
    RunFrame();
}

}  // namespace
}  // namespace quillfen
