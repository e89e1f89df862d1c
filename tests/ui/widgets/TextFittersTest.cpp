// The text fitters with the game's real fonts: the font size steps to fit the
// box (too tall, exactly as tall, overflowing at the smallest size, room to
// grow), refits when the box changes, and the box follows its text's height.

#include <gtest/gtest.h>

#include "engine/ui/FontRegistry.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/framework/TextVerticalSizeFitter.h"
#include "ui/widgets/TextSizeFitter.h"

namespace quillfen {
namespace {

// Both fonts are read from fixed system paths, so these tests run only on a machine that has the
// two files there.
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kChineseFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Every box, the probe's included, has this width, so text wraps the same way in the probe as in
// the label under test and their heights can be compared.
constexpr float kWidth = 300.0f;

class TextFitters : public test::WidgetFixture {
protected:
    // The fonts are registered before any node names them, and the probe comes last because Place
    // needs the canvas that the base SetUp starts. A font that fails to register ends SetUp, and
    // gtest then skips the test body.
    void SetUp() override {
        engine::TextMeasurer::ClearCache();
        ASSERT_TRUE(engine::FontRegistry::Register("Fonts/font_eu", kLatinFont));
        ASSERT_TRUE(engine::FontRegistry::Register("Fonts/font_cn", kChineseFont, 0));
        WidgetFixture::SetUp();
        // The probe carries no fitter, so nothing but Needs changes its font size.
        probe_ = Place(Box("Probe", "", 100, 14, "Fonts/font_eu"))->GetComponent<engine::Text>();
    }
    void TearDown() override {
        WidgetFixture::TearDown();
        engine::FontRegistry::Clear();
        engine::TextMeasurer::ClearCache();
    }

    // The text goes into the JSON as it stands: a quote, backslash or line break in it must
    // already be escaped by the caller. A fitter entry has to begin with a comma, because it is
    // appended to the components array right after the Text entry.
    static std::string Box(const std::string& name, const std::string& text, float height, int size,
                           const std::string& font, const std::string& fitter = "") {
        return "{\"name\": \"" + name + "\", \"components\": [" + Rect(kWidth, height) +
               ", {\"type\": \"Text\", \"properties\": {\"text\": \"" + text +
               "\", \"fontSize\": " + std::to_string(size) + ", \"font\": \"" + font + "\"}}" + fitter + "]}";
    }
    // The height the text needs at the size, measured on a text of its own.
    float Needs(const std::string& text, int size, const std::string& font) {
        // Font, text and size are all set on each call, so no result depends on the call before
        // it. Measuring on the probe also leaves the label under test untouched.
        probe_->SetFont(font);
        probe_->SetText(text);
        probe_->SetFontSize(size);
        return probe_->PreferredHeight();
    }

    engine::Text* probe_ = nullptr;
};

TEST_F(TextFitters, TheFontStepsToFitTheBox) {
    const std::string longText = "A long description of what this role does in a fight, told at length";
    const std::string cjk = "这个角色在战斗中的作用说明文字比较长需要换行显示";
    const struct {
        const char* what;
        std::string text, font;
        int start, min, max;
        float height;  // < 0: exactly as tall as the text at its start size
        int expected;  // < 0: the largest size below the height
    } cases[] = {
        {"too tall", longText, "Fonts/font_eu", 40, 10, 60, 90, -1},
        {"too tall, Chinese", cjk, "Fonts/font_cn", 40, 10, 60, 90, -1},
        {"exactly as tall shrinks", "Fits", "Fonts/font_eu", 30, 10, 60, -1, 29},
        {"overflows even at the smallest", longText, "Fonts/font_eu", 30, 20, 60, 10, 20},
        {"starts below the smallest: kept", longText, "Fonts/font_eu", 8, 10, 60, 10, 8},
        {"room to grow: up to the largest", "Hi", "Fonts/font_eu", 12, 10, 24, 400, 24},
    };
    for (const auto& c : cases) {
        // For "Fits" the box gets exactly the height needed at size 30, and the expected size is
        // 29: a text as tall as its box counts as too tall, so a fit means strictly lower than the
        // box.
        const float height = c.height < 0 ? Needs(c.text, c.start, c.font) : c.height;
        engine::Node* node =
            Place(Box(c.what, c.text, height, c.start, c.font,
                      ", {\"type\": \"TextSizeFitter\", \"properties\": {\"minSize\": " + std::to_string(c.min) +
                          ", \"maxSize\": " + std::to_string(c.max) + "}}"));
        // A single frame has to cover the whole way, for instance all the steps from 12 up to 24,
        // not one step per frame.
        engine_->AdvanceFrames(1);
        const int size = node->GetComponent<engine::Text>()->FontSize();
        if (c.expected >= 0) {
            EXPECT_EQ(size, c.expected) << c.what;
        } else {
            // Together the first two checks pin the largest fitting size without naming a number
            // that would depend on the font: at the result the text is under 90, and one size up
            // it reaches 90 or more. The third shows that the size really went down from 40.
            EXPECT_LT(Needs(c.text, size, c.font), height) << c.what;
            EXPECT_GE(Needs(c.text, size + 1, c.font), height) << c.what;
            EXPECT_LT(size, c.start) << c.what;
        }
        node->Destroy();
    }
}

TEST_F(TextFitters, AChangedBoxRefitsOnTheNextFrame) {
    const std::string text = "Gold and gems";
    engine::Node* node =
        Place(Box("Label", text, 40, 20, "Fonts/font_eu",
                  ", {\"type\": \"TextSizeFitter\", \"properties\": {\"minSize\": 8, \"maxSize\": 80}}"));
    // The first fit has to be settled here, since its size is what both later sizes are compared
    // with.
    engine_->AdvanceFrames(2);
    auto* label = node->GetComponent<engine::Text>();
    const int first = label->FontSize();
    EXPECT_LE(Needs(text, first, "Fonts/font_eu"), 40.0f);
    auto* rect = engine::RectTransform::Of(node);
    // Axis 1 is the height. The width stays at kWidth, so Needs still measures with the right
    // wrapping.
    rect->SetSizeWithCurrentAnchors(1, 120);
    engine_->AdvanceFrames(1);
    const int grown = label->FontSize();
    EXPECT_GT(grown, first);
    EXPECT_LE(Needs(text, grown, "Fonts/font_eu"), 120.0f);
    // 30 is lower than the 40 of the first fit, so the size must drop below that first size and
    // not just below the grown one.
    rect->SetSizeWithCurrentAnchors(1, 30);
    engine_->AdvanceFrames(1);
    EXPECT_LT(label->FontSize(), first);
    // A new content alone does not refit.
    const int before = label->FontSize();
    // The box keeps its height of 30 while the text gets much longer, so a refit would show as a
    // smaller size.
    label->SetText("A much longer text than before, over several lines of the box");
    engine_->AdvanceFrames(2);
    EXPECT_EQ(label->FontSize(), before);
}

TEST_F(TextFitters, TheBoxFollowsItsTextAfterEachMark) {
    engine::Node* node =
        Place(Box("Desc", "One line", 10, 24, "Fonts/font_eu", ", {\"type\": \"TextVerticalSizeFitter\"}"));
    auto* fitter = node->GetComponent<TextVerticalSizeFitter>();
    auto* rect = engine::RectTransform::Of(node);
    auto* text = node->GetComponent<engine::Text>();
    engine_->AdvanceFrames(1);  // starts dirty, but its first frame only looks
    EXPECT_FLOAT_EQ(rect->Height(), 10.0f);
    engine_->AdvanceFrames(1);  // no onResize set: it resizes all the same
    EXPECT_FLOAT_EQ(rect->Height(), text->PreferredHeight());
    int resizes = 0;
    // The callback is set only now, after the first resize, so the count covers just the marks
    // that follow.
    fitter->onResize = [&] { ++resizes; };
    text->SetText("A description that the tip screen puts in, long enough for three lines or more");
    // Two marks before the next frame must lead to one resize. The three frames after them leave
    // room for a second one to show up in the count.
    fitter->SetDirty();
    fitter->SetDirty();
    engine_->AdvanceFrames(3);
    EXPECT_EQ(resizes, 1);
    EXPECT_FLOAT_EQ(rect->Height(), text->PreferredHeight());
    // More than two line heights means the box follows the new wrapped text and not the single
    // line it held before.
    EXPECT_GT(rect->Height(), 2 * text->LineHeight());
    EXPECT_FLOAT_EQ(rect->Width(), kWidth);
}

// Resize itself needs no frame: the box takes its text's height at once
// (width kept) and the callback runs, also when the box is too tall.
TEST_F(TextFitters, ResizeSetsTheHeightFromTheTextAtOnce) {
    // One start is lower than the text and one is higher, so the box has to grow in the first
    // round and shrink in the second.
    for (const float start : {10.0f, 400.0f}) {
        engine::Node* node = Place(Box("Effect", "A line of effect text that the tip shows", start, 24, "Fonts/font_eu",
                                       ", {\"type\": \"TextVerticalSizeFitter\"}"));
        auto* fitter = node->GetComponent<TextVerticalSizeFitter>();
        auto* rect = engine::RectTransform::Of(node);
        const float needs = node->GetComponent<engine::Text>()->PreferredHeight();
        // If the box already had the needed height, the check after Resize would pass without any
        // change.
        ASSERT_NE(needs, start);
        int resizes = 0;
        fitter->onResize = [&] { ++resizes; };
        // No frame runs between placing the node and this call, so the new height and the one
        // callback come from Resize alone.
        fitter->Resize();
        EXPECT_FLOAT_EQ(rect->Height(), needs) << start;
        EXPECT_FLOAT_EQ(rect->Width(), kWidth) << start;
        EXPECT_EQ(resizes, 1) << start;
    }
}

}  // namespace
}  // namespace quillfen
