// The start screen as a player meets it in the game started as the app starts it: each button of its top bar
// stands inside the bar's panel (the canvas scales the whole screen, so what holds at one size holds at all).

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessGame.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WaittingUI.h"
#include "ui/home/StartUI.h"
#include "ui/widgets/CommonCurrencyBar.h"

namespace quillfen::test {
namespace {

struct Box {
    float left, bottom, right, top;
};

Box BoxOf(const engine::Node& node) {
    const engine::RectTransform* rect = engine::RectTransform::Of(&node);
    EXPECT_NE(rect, nullptr) << node.Path();
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        box.left = std::min(box.left, c.x);
        box.right = std::max(box.right, c.x);
        box.bottom = std::min(box.bottom, c.y);
        box.top = std::max(box.top, c.y);
    }
    return box;
}

class StartScreenInGameTest : public HeadlessGameTest {};

TEST_F(StartScreenInGameTest, TheTopBarsButtonsStandInsideItsPanel) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    engine_->AdvanceSeconds(0.5);
    UIManager& ui = UIManager::Current();
    if (ui.IsOpen(CommonDialogUI::ClassName)) ui.Close(CommonDialogUI::ClassName);
    ASSERT_TRUE(ui.IsOpen(StartUI::ClassName));
    engine::Node& start = ui.Get(StartUI::ClassName)->GetNode();
    engine::Canvas::UpdateCanvases();
    const CommonCurrencyBar* bar = start.GetComponentInChildren<CommonCurrencyBar>();
    ASSERT_NE(bar, nullptr);
    const Box panel = BoxOf(bar->GetNode());
    for (const engine::Button* button : {bar->settingBtn.Get(), bar->cloudBtn.Get(), bar->gameGuidBtn.Get()}) {
        ASSERT_NE(button, nullptr);
        const Box box = BoxOf(button->GetNode());
        SCOPED_TRACE(button->GetNode().Name());
        EXPECT_GE(box.left, panel.left - 0.5f);
        EXPECT_LE(box.right, panel.right + 0.5f);
        EXPECT_GE(box.bottom, panel.bottom - 0.5f);
        EXPECT_LE(box.top, panel.top + 0.5f);
    }
}

// An advert (the free pack's, a trader's income card's) plays behind the waiting overlay, which the local
// stand-in opens through the UI manager as below; the overlay says that the game waits: no bare white square
// where a picture should be. (The stand-in's advert is ready only after its own load time, which the
// process's earlier tests may have spent, so the overlay is opened here as the stand-in opens it.)
TEST_F(StartScreenInGameTest, TheAdvertsWaitingOverlayHasWordsNotAWhiteSquare) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    engine_->AdvanceSeconds(0.5);
    UIManager& ui = UIManager::Current();
    UIManager::ShowWaiting(3.0f, {});
    engine_->AdvanceFrames(2);
    ASSERT_TRUE(ui.IsOpen(WaittingUI::ClassName)) << "the advert plays behind the waiting overlay";
    auto* waiting = dynamic_cast<WaittingUI*>(ui.Get(WaittingUI::ClassName));
    ASSERT_NE(waiting, nullptr);
    ASSERT_NE(waiting->waitTxt.Get(), nullptr);
    EXPECT_EQ(waiting->waitTxt->GetText(), Localization::GetText(WaittingUI::WaitTextKey));
    engine::Canvas::UpdateCanvases();
    for (const engine::DrawItem& item : engine::DrawList::Collect()) {
        const engine::Node* node = item.node.Get();
        if (!node || !node->IsChildOf(&waiting->GetNode()) || item.kind != engine::DrawKind::Image) continue;
        const bool blankWhite = item.sprite == engine::SpriteRef{} && item.color.r > 0.9f && item.color.g > 0.9f &&
                                item.color.b > 0.9f && item.color.a > 0.5f;
        EXPECT_FALSE(blankWhite) << node->Path() << " is a white square";
    }
}

}  // namespace
}  // namespace quillfen::test
