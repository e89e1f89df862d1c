// The shop screens laid out on the reference display and on a narrower and a
// wider one: every control the player taps stays whole on the screen.

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/shop/CardUnpackUI.h"
#include "ui/shop/HomeShopConfirmUI.h"
#include "ui/shop/HomeShopItem.h"
#include "ui/shop/HomeShopUI.h"

namespace quillfen {
namespace {

// Opens the shop, its confirmation and the unpacking screen together at each display size and
// compares the corners of their controls with the display's edges. Only geometry is checked, so it
// does not matter that the screens lie over one another.
class ShopDisplaysTest : public test::ShopFixture {
protected:
    // Corner 0 is the lower left and corner 2 the upper right, in the same units as the display
    // size. The width check catches a control collapsed to nothing, which would pass the edge
    // checks. A null control ends only this helper, and the test goes on to the next one.
    void ExpectOnScreen(const engine::Component* control, int width, int height, const char* what) {
        ASSERT_NE(control, nullptr) << what;
        const auto c = engine::RectTransform::Of(control->NodePtr())->GetWorldCorners();
        EXPECT_GE(c[0].x, 0.0f) << what << " at " << width << "x" << height;
        EXPECT_GE(c[0].y, 0.0f) << what << " at " << width << "x" << height;
        EXPECT_LE(c[2].x, static_cast<float>(width)) << what << " at " << width << "x" << height;
        EXPECT_LE(c[2].y, static_cast<float>(height)) << what << " at " << width << "x" << height;
        EXPECT_GT(c[2].x - c[0].x, 20.0f) << what << " at " << width << "x" << height;
    }
};

TEST_F(ShopDisplaysTest, ControlsStayOnScreenAtEveryDisplaySize) {
    // The aspect ratios are about 1.78, 1.33 and 2.22, so only 1280x960 falls below the 1.5 limit
    // and matches the width.
    const std::pair<int, int> displays[] = {{1920, 1080}, {1280, 960}, {2400, 1080}};
    for (const auto& [width, height] : displays) {
        SetResolution(width, height);
        // As the manager's start picks it on such a display: narrow ones match the width.
        ui_->UiRoot()->GetComponentInChildren<engine::CanvasScaler>(true)->SetMatchWidthOrHeight(
            static_cast<float>(width) / static_cast<float>(height) < 1.5f ? 0.0f : 1.0f);
        HomeShopUI* shop = UIManager::Open<HomeShopUI>();
        HomeShopConfirmUI* confirm = UIManager::Open<HomeShopConfirmUI>();
        CardUnpackUI* unpack = UIManager::Open<CardUnpackUI>();
        ASSERT_TRUE(shop && confirm && unpack);
        // Lets the new screens lay themselves out before any corner is read.
        engine_->AdvanceFrames(2);
        engine::Canvas::UpdateCanvases();
        ExpectOnScreen(shop->closeBtn.Get(), width, height, "shop close");
        ExpectOnScreen(shop->cardPackToggle.Get(), width, height, "card pack tab");
        ExpectOnScreen(shop->coinToggle.Get(), width, height, "coin tab");
        // The first item stands for the whole list; the others are not measured.
        ExpectOnScreen(shop->ItemPool().front(), width, height, "first good");
        ExpectOnScreen(confirm->confirmBtn.Get(), width, height, "buy");
        ExpectOnScreen(confirm->closeBtn.Get(), width, height, "confirmation close");
        ExpectOnScreen(unpack->confirmBtn.Get(), width, height, "unpack confirm");
        ui_->CloseAll();
        engine_->AdvanceSeconds(0.5);
    }
}

}  // namespace
}  // namespace quillfen
