#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/support/LogCapture.h"

namespace quillfen::engine {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kChineseFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

class TextMeasure : public ::testing::Test {
protected:
    void SetUp() override {
        FontRegistry::Clear();
        TextMeasurer::ClearCache();
        ASSERT_TRUE(FontRegistry::Register("Fonts/font_eu", kLatinFont));
        ASSERT_TRUE(FontRegistry::Register("Fonts/font_cn", kChineseFont, 0));
        node = Node::Create("Label");
        text = node->AddComponent<Text>();
        text->SetFontSize(20);
    }
    void TearDown() override { FontRegistry::Clear(); }
    Node::Ptr node;
    Text* text = nullptr;
};

TEST_F(TextMeasure, LatinWidthComesFromTheFontFile) {
    text->SetFont("Fonts/font_eu");
    text->SetText("iiii");
    const float narrow = text->PreferredWidth();
    text->SetText("WWWW");
    const float wide = text->PreferredWidth();
    EXPECT_GT(narrow, 0.0f);
    EXPECT_GT(wide, narrow * 2.5f) << "a proportional font measures W far wider than i";
    EXPECT_FLOAT_EQ(wide, TextMeasurer::Width("Fonts/font_eu", 20, "WWWW"));
}

TEST_F(TextMeasure, ChineseCharactersAreFullWidthAndWrapBetweenCharacters) {
    text->SetFont("Fonts/font_cn");
    text->SetText("缺少文本测试");
    EXPECT_NEAR(text->PreferredWidth(), 6 * 20.0f, 1.0f);
    const float line = text->LineHeight();
    EXPECT_GT(line, 20.0f);

    text->GetRectTransform().SetSizeDelta({45, 200});  // two characters per line
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 3 * line);
}

TEST_F(TextMeasure, LatinWrapsAtSpacesAndKeepsExplicitBreaks) {
    text->SetFont("Fonts/font_eu");
    text->SetText("alpha beta gamma\nend");
    const float oneWord = TextMeasurer::Width("Fonts/font_eu", 20, "alpha beta");
    text->GetRectTransform().SetSizeDelta({oneWord + 1, 500});
    const auto lines = text->LayoutLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].runs[0].text, "alpha beta");
    EXPECT_EQ(lines[1].runs[0].text, "gamma");
    EXPECT_EQ(lines[2].runs[0].text, "end");
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 3 * text->LineHeight());

    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 2 * text->LineHeight());
}

TEST_F(TextMeasure, AWordWiderThanTheLineIsCutBetweenCharacters) {
    text->SetFont("Fonts/font_eu");
    text->SetText("abc");
    text->GetRectTransform().SetSizeDelta({1, 500});
    const auto lines = text->LayoutLines();
    ASSERT_EQ(lines.size(), 3u) << "one character per line, and no empty line after the last cut";
    EXPECT_EQ(lines[2].runs[0].text, "c");
    text->SetText("abc\n");
    EXPECT_EQ(text->LayoutLines().size(), 4u) << "a final line break starts an empty line";
}

TEST_F(TextMeasure, ColourTagsAreNotMeasured) {
    text->SetFont("Fonts/font_eu");
    text->SetText("<color=#ff0000>150</color>/320");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), TextMeasurer::Width("Fonts/font_eu", 20, "150/320"));
    const auto lines = text->LayoutLines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].color, Color::Red());
    EXPECT_FALSE(lines[0].runs[1].color.has_value());
    EXPECT_NEAR(lines[0].runs[1].x, TextMeasurer::Width("Fonts/font_eu", 20, "150"), 0.01f);
}

TEST_F(TextMeasure, UnknownFontIsReportedAndStillMeasured) {
    test::LogCapture logs;
    text->SetFont("Fonts/missing");
    text->SetText("abcd");
    EXPECT_GT(text->PreferredWidth(), 0.0f);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Fonts/missing"));
    FontRegistry::SetFallback("Fonts/font_eu");
    text->SetText("abcde");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), TextMeasurer::Width("Fonts/font_eu", 20, "abcde"));
}

struct RichCase {
    const char* input;
    const char* plain;
    std::size_t runs;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, KeepsMalformedTagsAsText) {
    const RichCase c = GetParam();
    EXPECT_EQ(RichText::StripTags(c.input), c.plain);
    EXPECT_EQ(RichText::Parse(c.input).size(), c.runs);
}

INSTANTIATE_TEST_SUITE_P(Tags, RichTextParse,
                         ::testing::Values(RichCase{"plain", "plain", 1},
                                           RichCase{"a<color=#00ff00>b</color>c", "abc", 3},
                                           RichCase{"<color=#00ff0080>x<color=#0000ff>y</color></color>", "xy", 2},
                                           RichCase{"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x</color>", 1},
                                           RichCase{"</color>x", "</color>x", 1},
                                           RichCase{"<color=#ff0000>open", "open", 1}, RichCase{"a < b", "a < b", 1}));

}  // namespace
}  // namespace quillfen::engine
