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

}  // namespace
}  // namespace quillfen::engine
