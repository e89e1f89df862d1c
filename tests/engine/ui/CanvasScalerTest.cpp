#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "tests/support/LogCapture.h"

namespace quillfen::engine {
namespace {

struct ScaleCase {
    float screenW, screenH, match, expected;
};

class CanvasScalerMatch : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerMatch, BlendsWidthAndHeightOnALogScale) {
    const ScaleCase c = GetParam();
    CanvasScaler scaler;
    scaler.SetReferenceResolution({1280, 720});
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ComputeScaleFactor({c.screenW, c.screenH}), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerMatch,
                         ::testing::Values(ScaleCase{1920, 1080, 0, 1.5f},  // same aspect: both agree
                                           ScaleCase{1920, 1080, 1, 1.5f},
                                           ScaleCase{1024, 768, 0, 0.8f},  // 4:3 matched by width
                                           ScaleCase{1024, 768, 1, 768.0f / 720.0f},
                                           ScaleCase{2560, 720, 0.5f, 1.4142135f},  // twice as wide, geometric mean
                                           ScaleCase{1280, 720, 7, 1.0f}));         // match clamps to 1

TEST(CanvasScaler, RootCanvasCoversTheScreenInReferenceUnits) {
    ScreenSize::Set(2048, 1536);  // ratio 1.33: the screens match the width
    Scene scene("Ui", 0);
    Node* root = scene.CreateRoot("UIRoot");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1280, 720});
    scaler->SetMatchWidthOrHeight(0);
    Canvas::UpdateCanvases();

    const RectTransform* rt = root->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rt->Width(), 1280.0f);
    EXPECT_FLOAT_EQ(rt->Height(), 960.0f);
    const auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 2048.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1536.0f, 1e-3f);
}

// The canvas picks its scaler out of its node's components by name: a disabled or destroyed one is passed
// over for the next enabled one, and without any the canvas is one screen pixel a unit.
TEST(CanvasScaler, TheRootCanvasReadsItsFirstEnabledScalerAmongOtherComponents) {
    ScreenSize::Set(2560, 1440);
    Scene scene("Ui", 0);
    Node* root = scene.CreateRoot("UIRoot");
    root->AddComponent<Canvas>();
    const auto scalerOf = [&](float reference) {
        auto* s = root->AddComponent<CanvasScaler>();
        s->SetReferenceResolution({reference, reference * 0.5625f});
        s->SetMatchWidthOrHeight(0);
        return s;
    };
    CanvasScaler* off = scalerOf(640);
    off->SetEnabled(false);
    CanvasScaler* gone = scalerOf(2560);
    CanvasScaler* used = scalerOf(1280);
    scalerOf(320);
    const auto width = [&] {
        Canvas::UpdateCanvases();
        return root->GetComponent<RectTransform>()->Width();
    };
    EXPECT_FLOAT_EQ(width(), 2560.0f);  // the first enabled one: 2560 wide at scale 1
    root->DestroyComponent(gone);
    DestroyQueue::Flush();
    EXPECT_FLOAT_EQ(width(), 1280.0f);  // its scale 2 over a destroyed one
    used->SetEnabled(false);
    EXPECT_FLOAT_EQ(width(), 320.0f);
    off->SetEnabled(true);
    EXPECT_FLOAT_EQ(width(), 640.0f);
}

TEST(CanvasScaler, RefusesNonsenseSettings) {
    test::LogCapture logs;
    CanvasScaler scaler;
    scaler.SetReferenceResolution({0, 720});
    scaler.SetMatchWidthOrHeight(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(scaler.ReferenceResolution(), (Vector2{1280, 720}));
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.0f);
    EXPECT_NEAR(scaler.ComputeScaleFactor({0, 0}), 1.0f, 1e-6f);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "reference resolution"));
}

}  // namespace
}  // namespace quillfen::engine
