// The start screen as a player meets it in the game started as the app starts it: each button of its top bar
// stands inside the bar's panel (the canvas scales the whole screen, so what holds at one size holds at all).

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessGame.h"
#include "support/PointerDriver.h"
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

// The free pack's advert plays behind the waiting overlay (the local stand-in's), which says that the game waits:
// no bare white square where a picture should be.
TEST_F(StartScreenInGameTest, TheFreePacksAdvertWaitsWithWordsNotAWhiteSquare) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    engine_->AdvanceSeconds(0.5);
    UIManager& ui = UIManager::Current();
    if (ui.IsOpen(CommonDialogUI::ClassName)) ui.Close(CommonDialogUI::ClassName);
    auto* start = dynamic_cast<StartUI*>(ui.Get(StartUI::ClassName));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->adBtn.Get(), nullptr);
    ASSERT_TRUE(start->adBtn->GetNode().ActiveInHierarchy());
    PointerDriver pointer;
    // The stand-in's advert loads in its own time, as a network's does: the press waits for it.
    for (int tries = 0; tries < 20 && !ui.IsOpen(WaittingUI::ClassName); ++tries) {
        engine::Canvas::UpdateCanvases();
        pointer.ClickOn(start->adBtn->GetNode());
        for (int frame = 0; frame < 10 && !ui.IsOpen(WaittingUI::ClassName); ++frame) engine_->AdvanceFrames(1);
        if (!ui.IsOpen(WaittingUI::ClassName)) engine_->AdvanceSeconds(0.5);
    }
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
