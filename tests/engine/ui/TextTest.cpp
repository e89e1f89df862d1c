#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/DrawItem.h"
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

// The words of a line, split at spaces.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t from = 0;
    while (from < line.size()) {
        const std::size_t to = std::min(line.find(' ', from), line.size());
        if (to > from) words.push_back(line.substr(from, to - from));
        from = to + 1;
    }
    return words;
}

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

// The widest line is kept with the measured lines: after each change the kept width must be a fresh text's,
// and each change here does move it, so a width kept past its change fails.
TEST_F(TextMeasure, TheKeptPreferredWidthFollowsEveryChangeOfWhatItIsMeasuredFrom) {
    text->SetFont("Fonts/font_eu");
    text->SetText("12");
    const auto fresh = [&] {
        auto other = Node::Create("Fresh");
        Text* copy = other->AddComponent<Text>();
        copy->SetFont(text->Font());
        copy->SetFontSize(text->FontSize());
        copy->SetRichText(text->RichTextEnabled());
        copy->SetText(text->GetText());
        return copy->PreferredWidth();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"longer text", [&] { text->SetText("1234"); }},
        {"wider glyphs", [&] { text->SetText("WWWW"); }},
        {"larger size", [&] { text->SetFontSize(30); }},
        {"other font", [&] { text->SetFont("Fonts/font_cn"); }},
        {"a second, wider line", [&] { text->SetText("W\nWWWWWW"); }},
        {"a size tag", [&] { text->SetText("<size=60>W</size>"); }},
        {"tags read as text", [&] { text->SetRichText(false); }},
        {"empty", [&] { text->SetText(""); }},
        {"back to a number", [&] { text->SetText("7"); }},
    };
    float before = text->PreferredWidth();
    EXPECT_FLOAT_EQ(before, fresh());
    for (const auto& [what, change] : changes) {
        change();
        const float now = text->PreferredWidth();
        EXPECT_NE(now, before) << what << ": the change should move the width";
        EXPECT_EQ(now, fresh()) << what;
        EXPECT_EQ(text->PreferredWidth(), now) << what << ": asked again";
        before = now;
    }
}

// The measurer keeps what the names and sizes asked for gave: after each change of the registry the
// metrics must be those a measurer with nothing kept gives, and each change here does move them.
TEST_F(TextMeasure, TheKeptFontOfANameFollowsEveryChangeOfTheRegistry) {
    FontRegistry::Clear();
    const char* name = "Fonts/asked";
    struct Metrics {
        float width, lineHeight, ascent;
        bool operator==(const Metrics&) const = default;
    };
    const auto measure = [&](int size) {
        return Metrics{TextMeasurer::Width(name, size, "Wi12"), TextMeasurer::LineHeight(name, size),
                       TextMeasurer::Ascent(name, size)};
    };
    const auto fresh = [&](int size) {
        TextMeasurer::ClearCache();
        return measure(size);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the name registered", [&] { ASSERT_TRUE(FontRegistry::Register(name, kLatinFont)); }},
        {"the name given another file", [&] { ASSERT_TRUE(FontRegistry::Register(name, kChineseFont, 0)); }},
        {"the registry emptied", [&] { FontRegistry::Clear(); }},
        {"a fallback for names not registered",
         [&] {
             ASSERT_TRUE(FontRegistry::Register("Fonts/other", kLatinFont));
             FontRegistry::SetFallback("Fonts/other");
         }},
        {"the fallback taken away", [&] { FontRegistry::SetFallback(""); }},
    };
    // Two sizes asked in turn, and more sizes than are kept between them: each answer is still its own.
    const std::vector<int> sizes = {20, 30, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 30};
    std::vector<Metrics> before;
    for (int size : sizes) before.push_back(measure(size));
    for (const auto& [what, change] : changes) {
        change();
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const Metrics kept = measure(sizes[i]);
            EXPECT_EQ(measure(sizes[i]), kept) << what << ", asked again at " << sizes[i];
            EXPECT_FALSE(kept == before[i]) << what << ": the change should move the metrics at " << sizes[i];
            EXPECT_EQ(kept, fresh(sizes[i])) << what << " at " << sizes[i];
            before[i] = kept;
        }
    }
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

// The Chinese font's line stands far taller than its size: a one-row box as high as the size shows the line,
// centred on the box, where it cut only the lines below; a box lower than the size shows nothing.
TEST_F(TextMeasure, AOneRowBoxShowsTheFirstLineWhereItsSizeFitsThoughTheLineStandsTaller) {
    text->SetFont("Fonts/font_cn");
    text->SetFontSize(32);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("购买并合成\n购买");
    const float line = text->LineHeight();
    ASSERT_GT(line, 40.0f) << "the font's line is taller than the game's 40-high rows";
    const struct {
        float height;
        std::size_t shown;
    } boxes[] = {{31.0f, 0}, {32.0f, 1}, {40.0f, 1}, {line, 1}, {2 * line - 1.0f, 1}, {2 * line, 2}};
    for (const auto& box : boxes) {
        text->GetRectTransform().SetSizeDelta({400, box.height});
        const std::vector<TextLine> lines = text->LayoutLines();
        ASSERT_EQ(lines.size(), box.shown) << box.height;
        if (box.shown == 1) {
            EXPECT_NEAR(lines[0].top - line / 2, 0.0f, 0.01f) << box.height << " centred";
        }
    }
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

// Best fit shrinks a text whose word is wider than its box to the largest size at which every word stands whole
// on a line, never below its least size; a text whose words fit keeps its size, and so does one without best fit.
TEST_F(TextMeasure, BestFitShrinksUntilEveryWordStandsWholeOnALine) {
    const std::string_view font = "Fonts/font_eu";
    text->SetFont(std::string(font));
    text->SetFontSize(32);
    const std::string word = "Настройки";
    // The widest box in which the word is whole at 26 but not at 27.
    const float box = TextMeasurer::Width(font, 26, word) + 0.5f;
    ASSERT_GT(TextMeasurer::Width(font, 27, word), box);
    const struct {
        std::string shown;
        int least;     // 0: no best fit
        int drawn;     // the size it is laid out and drawn at
        bool whole;    // every word on one line
    } cases[] = {
        {word, 0, 32, false},                // cut between characters, as before
        {word, 20, 26, true},                // the largest size at which it stands whole
        {"Мой " + word, 20, 26, true},       // two words: the longer decides; they take a line each
        {word, 28, 28, false},               // the least size still cuts it: drawn at the least
        {"ok ok", 20, 32, true},             // short words keep the text's size
        {"<size=16>" + word + "</size> x", 10, 32, true},  // a tagged run is measured at its own size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown + " least " + std::to_string(c.least));
        text->SetBestFitMinSize(c.least);
        text->SetText(c.shown);
        text->GetRectTransform().SetSizeDelta({box, 500});
        EXPECT_EQ(text->DrawnFontSize(), c.drawn);
        EXPECT_FLOAT_EQ(text->LineHeight(), TextMeasurer::LineHeight(font, c.drawn));
        std::string plain;
        for (const TextRun& run : RichText::Parse(c.shown)) plain += run.text;
        const std::vector<std::string> words = Words(plain);
        bool whole = true;
        for (const TextLine& line : text->LayoutLines()) {
            std::string drawn;
            for (const TextRun& run : line.runs) drawn += run.text;
            for (const std::string& piece : Words(drawn)) {
                whole = whole && std::find(words.begin(), words.end(), piece) != words.end();
            }
        }
        EXPECT_EQ(whole, c.whole);
        DrawItem item;
        text->FillDrawItem(item);
        EXPECT_EQ(item.fontSize, c.drawn) << "the window draws the glyphs at the size the lines were laid out at";
    }

    // A size tag scales with the text: at 26 of 32, a run tagged 64 is laid out at 52.
    text->SetBestFitMinSize(20);
    text->SetText("<size=64>W</size> " + word);
    text->GetRectTransform().SetSizeDelta({box, 500});
    ASSERT_EQ(text->DrawnFontSize(), 26);
    const auto lines = text->LayoutLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].runs[0].size, 52);

    // A wider box gives the text its size back.
    text->SetText(word);
    text->GetRectTransform().SetSizeDelta({TextMeasurer::Width(font, 32, word) + 1, 500});
    EXPECT_EQ(text->DrawnFontSize(), 32);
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

TEST_F(TextMeasure, SizedRunsAreMeasuredWrappedAndStackedAtTheirSize) {
    const std::string_view font = "Fonts/font_eu";
    text->SetFont(std::string(font));
    text->SetText("<color=#ff0000><size=40>WW</size></color>ii");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), TextMeasurer::Width(font, 40, "WW") + TextMeasurer::Width(font, 20, "ii"));
    text->GetRectTransform().SetSizeDelta({500, 500});
    auto lines = text->LayoutLines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].size, 40);
    EXPECT_EQ(lines[0].runs[0].color, Color::Red());
    EXPECT_EQ(lines[0].runs[1].size, 0) << "the text's own size";
    EXPECT_FLOAT_EQ(lines[0].runs[1].x, TextMeasurer::Width(font, 40, "WW"));
    EXPECT_FLOAT_EQ(lines[0].height, TextMeasurer::LineHeight(font, 40));
    EXPECT_FLOAT_EQ(lines[0].runs[0].drop, 0.0f);
    EXPECT_FLOAT_EQ(lines[0].runs[1].drop, TextMeasurer::Ascent(font, 40) - TextMeasurer::Ascent(font, 20))
        << "the smaller run sits on the larger one's baseline";

    // At the text's own size both words fit one line; the larger first word pushes the second onto its own.
    text->SetText("<size=40>alpha</size> beta");
    text->GetRectTransform().SetSizeDelta(
        {std::max(TextMeasurer::Width(font, 20, "alpha beta"), TextMeasurer::Width(font, 40, "alpha")) + 1, 500});
    lines = text->LayoutLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].runs[0].text, "beta");
    EXPECT_FLOAT_EQ(text->PreferredHeight(), TextMeasurer::LineHeight(font, 40) + text->LineHeight());
    EXPECT_FLOAT_EQ(lines[0].top - lines[1].top, TextMeasurer::LineHeight(font, 40));

    // A smaller second line takes less height, and the vertical truncation counts it so.
    text->SetText("500\n<size=10>Gems</size>");
    const float both = text->LineHeight() + TextMeasurer::LineHeight(font, 10);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), both);
    EXPECT_LT(both, 2 * text->LineHeight());
    text->GetRectTransform().SetSizeDelta({500, both});
    EXPECT_EQ(text->LayoutLines().size(), 2u);
    text->GetRectTransform().SetSizeDelta({500, both - 1});
    EXPECT_EQ(text->LayoutLines().size(), 1u);
}

// The language font is chosen where a text's font is resolved: every text, whatever font it names and whenever it
// was made, measures and draws in it, unless its node is tagged to keep its own; a text laid out before the
// language font was chosen is laid out again in it.
TEST_F(TextMeasure, EveryTextResolvesToTheLanguageFontUnlessItKeepsItsOwn) {
    const std::string chinese = "购买并合成";
    text->SetFont("Fonts/font_eu");
    text->SetText(chinese);
    const float inLatin = text->PreferredWidth();
    FontRegistry::SetLanguageFont("Fonts/font_cn");
    const float wide = TextMeasurer::Width("Fonts/font_cn", 20, chinese);
    struct Case {
        const char* what;
        const char* names;
        const char* tag;
        const char* resolved;
    };
    for (const Case& c : {Case{"a template's Latin font", "Fonts/font_eu", "Untagged", "Fonts/font_cn"},
                          Case{"no font named", "Default", "Untagged", "Fonts/font_cn"},
                          Case{"a text that keeps its own font", "Fonts/font_eu", "CustomFont", "Fonts/font_eu"}}) {
        SCOPED_TRACE(c.what);
        Node::Ptr late = Node::Create("Late");
        late->SetTag(c.tag);
        Text* made = late->AddComponent<Text>();
        made->SetFontSize(20);
        made->SetFont(c.names);
        made->SetText(chinese);
        EXPECT_EQ(made->Font(), c.names) << "the name it gives is its own";
        EXPECT_EQ(made->ResolvedFont(), c.resolved);
        DrawItem item;
        made->FillDrawItem(item);
        EXPECT_EQ(item.font, c.resolved);
        EXPECT_FLOAT_EQ(made->PreferredWidth(), TextMeasurer::Width(c.resolved, 20, chinese));
    }
    // The text measured before the language font was chosen.
    EXPECT_NE(inLatin, wide);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), wide);
    EXPECT_FLOAT_EQ(text->LineHeight(), TextMeasurer::LineHeight("Fonts/font_cn", 20));
    FontRegistry::SetLanguageFont("");
    EXPECT_EQ(text->ResolvedFont(), "Fonts/font_eu");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), inLatin);
    // Clearing the registry forgets the language font too.
    FontRegistry::SetLanguageFont("Fonts/font_cn");
    FontRegistry::Clear();
    EXPECT_EQ(FontRegistry::LanguageFont(), "");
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
    const std::vector<TextRun> runs = RichText::Parse(c.input);
    std::string plain;
    for (const TextRun& r : runs) plain += r.text;
    EXPECT_EQ(plain, c.plain);
    EXPECT_EQ(runs.size(), c.runs);
}

INSTANTIATE_TEST_SUITE_P(Tags, RichTextParse,
                         ::testing::Values(RichCase{"plain", "plain", 1},
                                           RichCase{"a<color=#00ff00>b</color>c", "abc", 3},
                                           RichCase{"<color=#00ff0080>x<color=#0000ff>y</color></color>", "xy", 2},
                                           RichCase{"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x</color>", 1},
                                           RichCase{"</color>x", "</color>x", 1},
                                           RichCase{"<color=\"red\">150</color>/320", "150/320", 2},
                                           RichCase{"<color=red>x</color>", "x", 1},
                                           RichCase{"<color=\"reddish\">x</color>", "<color=\"reddish\">x</color>", 1},
                                           RichCase{"<color=#ff0000>open", "open", 1}, RichCase{"a < b", "a < b", 1}));

// Runs written "text/size" (size 0: the text's own), a "*" after the size for a coloured run, joined by "|".
struct SizeCase {
    const char* input;
    const char* runs;
};

class RichTextSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RichTextSizes, ReadsSizeTagsAndKeepsMalformedOnesAsText) {
    const SizeCase c = GetParam();
    std::string got;
    for (const TextRun& r : RichText::Parse(c.input)) {
        if (!got.empty()) got += '|';
        got += r.text + "/" + std::to_string(r.size) + (r.color ? "*" : "");
    }
    EXPECT_EQ(got, c.runs) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextSizes,
    ::testing::Values(SizeCase{"plain", "plain/0"}, SizeCase{"a<size=26>b</size>c", "a/0|b/26|c/0"},
                      SizeCase{"500\n<color=#F688F3><size=26>Gems</size></color>", "500\n/0|Gems/26*"},
                      SizeCase{"<size=30>x<color=red>y</color>z</size>", "x/30|y/30*|z/30"},
                      SizeCase{"<size=30>a<size=12>b</size>c</size>", "a/30|b/12|c/30"},
                      SizeCase{"<color=red><size=26>a</color>b</size>", "a/26*|b/26"},
                      SizeCase{"<size=26>open", "open/26"}, SizeCase{"<size=26 open", "<size=26 open/0"},
                      SizeCase{"<size=>x</size>", "<size=>x</size>/0"}, SizeCase{"<size=abc>x", "<size=abc>x/0"},
                      SizeCase{"<size=-4>x", "<size=-4>x/0"}, SizeCase{"<size=2.5>x", "<size=2.5>x/0"},
                      SizeCase{"</size>x", "</size>x/0"}, SizeCase{"<size=26>x</size></size>", "x/26|</size>/0"},
                      SizeCase{"<size=99999999999999999999999>x</size>", "x/300"}, SizeCase{"<size=0>x", "x/1"}));

TEST(RichTextSizes, PlainTextModeLeavesSizeTagsAsWritten) {
    const std::vector<TextRun> runs = RichText::Parse("<size=26>x</size>", false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<size=26>x</size>");
    EXPECT_EQ(runs[0].size, 0);
}

}  // namespace
}  // namespace quillfen::engine
