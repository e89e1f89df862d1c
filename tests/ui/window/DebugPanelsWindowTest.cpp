// The developer panels in a real window (a private X server), over the whole
// window at the reference size and at two other displays: each draws its
// title, button labels, switches and command line where its template places
// them, with the shipped fonts. Debug builds only, like the panels.
#include <gtest/gtest.h>

#if QUILLFEN_DEBUG_TOOLS

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/SdlWindowFixture.h"
#include "ui/debug/DebugPrefabTypes.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

// Builds each shipped panel template under a fresh canvas, lets a few frames pass, reads the frame
// back and checks that the listed nodes stay within the window and differ from black. A single
// test walks a table of panels and runs once per display size. The panels share one window, so a
// panel's canvas is destroyed before the next one is built.
constexpr engine::Rgba8 kBlack{0, 0, 0, 255};

struct Display {
    int width, height;
};

class DebugPanelsWindow : public test::SdlWindowFixture, public ::testing::WithParamInterface<Display> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        DebugPrefabTypes::Register();
        host_ = test::StartScreenAssets(engine_->Scenes());
        test::UseTestTexts(texts_);
    }
    // Undoes SetUp in reverse: the screen assets were started on the open window's scenes, so they
    // are stopped before the base fixture's own teardown.
    void TearDown() override {
        test::StopScreenAssets();
        SdlWindowFixture::TearDown();
    }
    static engine::Rect RectOf(const engine::Node& node) { return test::ScreenRectOf(node); }

    engine::Node* host_ = nullptr;
    std::map<std::string, std::string> texts_;
};

TEST_P(DebugPanelsWindow, EachPanelDrawsItsTextsAndControls) {
    // Node paths are relative to the panel's root. Both lists go through the same check below.
    struct Panel {
        const char* path;
        std::vector<const char*> texts;
        std::vector<const char*> images;
    };
    // The paths must follow the templates: a node renamed or moved there is no longer found, and
    // the assertion on it ends the test.
    const Panel panels[] = {
        {"Prefab/UI/BattleDebugUI",
         {"Frame/Title", "Frame/CloseBtn/Label", "Frame/AddExpBtn/Label", "Frame/AddCoinBtn/Label",
          "Frame/QuickWinLabel", "Frame/QuickLoseLabel", "Frame/CommandField/Placeholder", "Frame/ConfirmBtn/Label"},
         {"Frame/QuickWinBtn/Handle", "Frame/QuickLoseBtn/Handle", "Frame/CommandField"}},
        {"Prefab/UI/DebugUI",
         {"Frame/Title", "Frame/CloseBtn/Label", "Frame/AddExpBtn/Label", "Frame/AddGemBtn/Label"},
         {"Frame/AddExpBtn", "Frame/AddGemBtn"}},
    };
    for (const Panel& p : panels) {
        engine::Node* canvas = scene_->CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1920, 1080});
        // Narrow displays match the reference width, the others its height, so the canvas never
        // gets smaller than 1920 x 1080 units. 1280 x 960 has a ratio of 1.33 and scales by
        // 1280/1920, giving 1920 x 1440 units; 2400 x 1080 has 2.22, scales by 1 and gives 2400 x
        // 1080.
        scaler->SetMatchWidthOrHeight(static_cast<float>(width_) / static_cast<float>(height_) < 1.5f ? 0.0f : 1.0f);
        engine::Node::Ptr made = AssetBundleManager::InstantiateAsset(p.path);
        ASSERT_NE(made, nullptr) << p.path;
        engine::Node* panel = canvas->AddChild(std::move(made));
        for (int i = 0; i < 5; ++i) RunFrame();
        const engine::RgbaImage frame = RenderFrame();
        if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
            // Only the part after the last slash is kept, and the width tells the displays apart:
            // "Prefab/UI/DebugUI" at 1280 becomes "DebugUI-1280.png".
            const std::string name(p.path);
            frame.SavePng(std::string(dir) + "/" + name.substr(name.rfind('/') + 1) + "-" + std::to_string(width_) +
                          ".png");
        }
        for (const auto* list : {&p.texts, &p.images}) {
            for (const char* path : *list) {
                engine::Node* node = panel->Find(path);
                ASSERT_NE(node, nullptr) << p.path << " " << path;
                const engine::Rect rect = RectOf(*node);
                // On the screen, and drawn.
                EXPECT_GE(rect.x, 0.0f) << p.path << " " << path;
                // The half pixel absorbs rounding where the scale is not a whole number, such as
                // 2/3 at 1280 x 960.
                EXPECT_LE(rect.x + rect.width, static_cast<float>(width_) + 0.5f) << p.path << " " << path;
                EXPECT_GT(frame.CountDifferent(rect, kBlack, 24), 50) << p.path << " " << path;
            }
        }
        // Without this the next panel would be drawn together with this one, and leftover pixels
        // could satisfy its checks.
        canvas->DestroyImmediate();
        RunFrame();
    }
}
INSTANTIATE_TEST_SUITE_P(Displays, DebugPanelsWindow,
                         ::testing::Values(Display{1920, 1080}, Display{1280, 960}, Display{2400, 1080}));

}  // namespace
}  // namespace quillfen

#endif
