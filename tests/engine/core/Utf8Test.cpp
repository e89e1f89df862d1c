#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace quillfen::engine {
namespace {

// The ASCII fast path steps eight bytes at a time: a bad byte must be found at any offset
// from a run's start, in the middle of a word and in the short tail alike.
TEST(Utf8Test, FindsTheFirstInvalidByteAfterAnyAsciiRun) {
    for (std::size_t run = 0; run <= 20; ++run) {
        for (const std::string bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
            const std::string text = std::string(run, 'a') + bad + "tail";
            EXPECT_EQ(Utf8::FirstInvalid(text), run) << run;
        }
        const std::string good = std::string(run, 'a') + "\xE2\x82\xAC" + std::string(run, 'b') + "\xF0\x9F\x98\x80";
        EXPECT_TRUE(Utf8::IsValid(good)) << run;
    }
    EXPECT_TRUE(Utf8::IsValid(""));
}

// One decoding step at the text's start: a well-formed sequence gives its code point and length; where
// none starts, one byte standing for U+FFFD. SequenceLength agrees with the step on every case.
TEST(Utf8Test, DecodesOneStepAndReadsOneByteWhereNoSequenceStarts) {
    struct Case {
        const char* what;
        std::string text;
        char32_t codePoint;  // kReplacement where malformed
        std::size_t length;
    };
    const char32_t bad = Utf8::kReplacement;
    const Case cases[] = {
        {"ascii", "A", U'A', 1},
        {"nul", std::string(1, '\0'), 0, 1},
        {"delete", "\x7F", 0x7F, 1},
        {"two bytes, lowest", "\xC2\x80", 0x80, 2},
        {"two bytes", "\xC3\xA9", 0xE9, 2},
        {"three bytes, lowest", "\xE0\xA0\x80", 0x800, 3},
        {"three bytes", "\xE4\xBD\xA0", 0x4F60, 3},
        {"just below the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
        {"just above the surrogates", "\xEE\x80\x80", 0xE000, 3},
        {"the replacement itself", "\xEF\xBF\xBD", 0xFFFD, 3},
        {"four bytes, lowest", "\xF0\x90\x80\x80", 0x10000, 4},
        {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
        {"highest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"only the first sequence", "\xC3\xA9\xC3\xA9", 0xE9, 2},
        {"overlong two bytes (C0)", "\xC0\xAF", bad, 1},
        {"overlong two bytes (C1)", "\xC1\xBF", bad, 1},
        {"overlong three bytes", "\xE0\x9F\xBF", bad, 1},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", bad, 1},
        {"overlong nul", "\xE0\x80\x80", bad, 1},
        {"surrogate, low end", "\xED\xA0\x80", bad, 1},
        {"surrogate, high end", "\xED\xBF\xBF", bad, 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", bad, 1},
        {"lead F5", "\xF5\x80\x80\x80", bad, 1},
        {"lead F8", "\xF8\x88\x80\x80\x80", bad, 1},
        {"lead FF", "\xFF", bad, 1},
        {"stray continuation", "\x80", bad, 1},
        {"cut short, two bytes", "\xC3", bad, 1},
        {"cut short, three bytes", "\xE4\xBD", bad, 1},
        {"cut short, four bytes", "\xF0\x9F\x98", bad, 1},
        {"broken by ascii", "\xE4\x41\xA0", bad, 1},
        {"broken by a lead", "\xC3\xC3\xA9", bad, 1},
    };
    for (const Case& c : cases) {
        const Utf8::Decoded step = Utf8::Decode(c.text, 0);
        const bool wellFormed = c.codePoint != bad || c.length != 1;
        EXPECT_EQ(step.codePoint, c.codePoint) << c.what;
        EXPECT_EQ(step.length, c.length) << c.what;
        EXPECT_EQ(step.wellFormed, wellFormed) << c.what;
        EXPECT_EQ(Utf8::SequenceLength(c.text, 0), wellFormed ? c.length : 0) << c.what;
    }
    // A step inside the text reads only what is there: a lead at the end is cut short, not overread.
    const std::string text = "a\xE4\xBD\xA0\xE4";
    EXPECT_EQ(Utf8::Decode(text, 1).codePoint, 0x4F60u);
    const Utf8::Decoded last = Utf8::Decode(text, 4);
    EXPECT_FALSE(last.wellFormed);
    EXPECT_EQ(last.length, 1u);
}

}  // namespace
}  // namespace quillfen::engine
