// The battle's status screens in a real window (a private X server) at
// 1280 x 960: the HUD, the result screen, and the info layer with a life bar
// and a pop-up from their shipped templates, each drawn with its texts and
// pictures in the real fonts and atlases.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "assets/ObjectPool.h"
#include "config/TextCfg.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SdlWindowFixture.h"
#include "ui/battle/BattleInfoUI.h"
#include "ui/battle/BattleResultUI.h"
#include "ui/battle/BattleStatusPrefabTypes.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/widgets/PopInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

class BattleStatusWindow : public test::ScreenWindowFixture {
protected:
    void SetUp() override {
        if (!OpenWindow(1280, 960)) return;
        BattleStatusPrefabTypes::Register();
        Localization::UseTextRows<TextCfg>();
        StartScreens();
        ObjectPool::Instance().Init(*host_);
    }
    static std::string TextOf(const engine::ComponentRef<engine::Text>& t) { return t ? t->GetText() : "<none>"; }
    static std::string Label(const engine::ComponentRef<engine::Button>& b) {
        const auto* text = b ? b->GetNode().GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    void Render(const char* name) {
        engine::Canvas::UpdateCanvases();
        RunFrame();
        frame_ = RenderFrame();
        if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
            frame_.SavePng(std::string(dir) + "/" + name + ".png");
        }
    }
};

TEST_F(BattleStatusWindow, TheHudDrawsItsBarsNumbersAndButtons) {
    auto* hud = dynamic_cast<PlayerStatusUI*>(ui_->Open(PlayerStatusUI::ClassName));
    ASSERT_NE(hud, nullptr);
    Render("battle-hud");
    EXPECT_EQ(TextOf(hud->levelTxt), "Lv.1");
    EXPECT_EQ(TextOf(hud->timeTxt), "40");
    EXPECT_EQ(Label(hud->shopBtn), "Shop");
    EXPECT_EQ(Label(hud->startFightBtn), "Fight");
    EXPECT_EQ(Label(hud->addExpBtn), "Buy XP");
    EXPECT_FALSE(hud->upGroup->GetNode().Find("CoinIcon")->GetComponent<engine::Image>()->Sprite().Empty());
    // The upper band across the top and the round's controls along the bottom.
    EXPECT_GT(Drawn({0, 900, 1280, 50}), 20000);
    EXPECT_GT(Drawn({500, 10, 780, 80}), 8000);
}

TEST_F(BattleStatusWindow, TheResultScreenDrawsItsContentAndButtons) {
    auto* result = dynamic_cast<BattleResultUI*>(ui_->Open(BattleResultUI::ClassName));
    ASSERT_NE(result, nullptr);
    result->Setup(false);
    Render("battle-result");
    EXPECT_FALSE(result->winGroup.Get()->ActiveSelf());
    EXPECT_EQ(TextOf(result->loseTxt), "0");
    EXPECT_EQ(result->loseGroup.Get()->GetComponentInChildren<engine::Text>()->GetText(), "Defeat");
    EXPECT_EQ(Label(result->continueBtn), "Continue");
    EXPECT_EQ(Label(result->restartBtn), "Restart");
    EXPECT_EQ(Label(result->backLobbyBtn), "Lobby");
    EXPECT_GT(Drawn({340, 300, 600, 360}), 20000);
}

TEST_F(BattleStatusWindow, TheInfoLayerDrawsALifeBarAndAPopUp) {
    auto* layer = dynamic_cast<BattleInfoUI*>(ui_->Open(BattleInfoUI::ClassName));
    ASSERT_NE(layer, nullptr);
    // A bar from its pool, as a spawned role's would stand, at the middle of the screen.
    Poolable* bar = ObjectPool::Instance().Dequeue("Prefab/UI/PlayerRoleBar");
    ASSERT_NE(bar, nullptr);
    bar->GetNode().SetActive(true);
    bar->GetNode().SetParent(layer->Frame(), false);
    bar->GetNode().SetLocalPosition({0, 0, 0});
    bar->GetNode().SetLocalScale({2, 2, 1});
    // A pop-up over a point left of it.
    engine::Node::Ptr target = engine::Node::Create("Target");
    Poolable* pop = ObjectPool::Instance().Dequeue("Prefab/UI/Info_Damage_Critical");
    ASSERT_NE(pop, nullptr);
    pop->GetNode().SetActive(true);
    pop->GetNode().SetParent(layer->Frame(), false);
    auto* info = pop->GetNode().GetComponent<PopInfo>();
    info->Setup(layer->infoParent.Get(), target.get(), std::string("-1234"));
    engine::RectTransform::Of(&pop->GetNode())->SetAnchoredPosition({-300, 0});
    Render("battle-info");
    EXPECT_EQ(info->infoTxt->GetText(), "-1234");
    // The bar's green Health fill in the middle, the text to its left.
    EXPECT_GT(frame_.CountNear({560, 470, 160, 20}, {92, 219, 107, 255}, 24), 300);
    EXPECT_GT(Drawn({340, 440, 160, 80}), 100);
}

}  // namespace
}  // namespace quillfen
