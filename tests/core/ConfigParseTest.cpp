/*
 * Checks how one line of a table becomes typed values: it is split at each bar, then single cells,
 * comma lists, column ranges and fixed-width records are read from the pieces. The plain number
 * readers turn a malformed cell into zero, while the strict integer reader and the cell count
 * check throw ConfigError. Float results are held against strtof as the reference. Split cells are
 * views, so the text behind them has to stay alive while they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigParse.h"
#include "core/ConfigString.h"
#include "core/ConfigSubRecord.h"
#include "core/ConfigTableMemory.h"
#include "core/RoundHalfEven.h"
#include "support/DecimalTexts.h"

namespace quillfen {
namespace {

// The returned views point into the caller's characters, not into a copy; the tests pass literals
// or text that outlives the cells.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> cells;
    ConfigParse::SplitCells(line, cells);
    return cells;
}

TEST(ConfigParse, SplitKeepsEveryEmptyCell) {
    EXPECT_EQ(Split("a||b|"), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(Split(""), (std::vector<std::string_view>{""}));
}

TEST(ConfigParse, RequireCellsThrowsOnShortLine) {
    const auto cells = Split("a|b");
    EXPECT_NO_THROW(ConfigParse::RequireCells(cells, 2));
    EXPECT_THROW(ConfigParse::RequireCells(cells, 3), ConfigError);
}

struct IntCase {
    const char* cell;
    std::int32_t value;
};

TEST(ConfigParse, IntCells) {
    // White space around the number is skipped, the carriage return included, but the rest must be
    // a whole int32 or the cell reads 0: "3.0" gives 0, not 3. One past the maximum also gives 0
    // rather than wrapping or clamping. The minimum is written as a difference because 2147483648
    // does not fit a 32-bit int.
    const IntCase cases[] = {
        {"7", 7},
        {" 7 ", 7},
        {"-12", -12},
        {"+3", 3},
        {"abc", 0},
        {"3.0", 0},
        {"", 0},
        {"1e3", 0},
        {"7\r", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"- 1", 0},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(ConfigParse::ParseInt(c.cell), c.value) << '"' << c.cell << '"';
    }
}

// Short cells are read inline and the rest by the full conversion; the two
// must agree where one hands over to the other.
TEST(ConfigParse, IntCellsAroundTheShortForm) {
    const IntCase cases[] = {
        {"999999999", 999999999},
        {"-999999999", -999999999},
        {"1000000000", 1000000000},
        {"-1000000000", -1000000000},
        {"00000000042", 42},
        {"-0", 0},
        {"+", 0},
        {"-", 0},
        {" ", 0},
        {"9x", 0},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(ConfigParse::ParseInt(c.cell), c.value) << '"' << c.cell << '"';
        // value_or folds a refused cell into 0, so this line compares values only and does not
        // tell "x" from a real zero.
        EXPECT_EQ(ConfigParse::TryParseInt(c.cell).value_or(0), c.value) << '"' << c.cell << '"';
    }
}

struct FloatCase {
    const char* cell;
    float value;
};

TEST(ConfigParse, FloatCells) {
    // A comma is no decimal point and an exponent needs digits. The words inf and nan read as 0
    // here although strtof accepts them.
    const FloatCase cases[] = {
        {"2.5", 2.5f}, {" -0.5 ", -0.5f}, {"1e2", 100.0f}, {".5", 0.5f},  {"5.", 5.0f},  {"+1.25", 1.25f},
        {"x", 0.0f},   {"", 0.0f},        {"1,5", 0.0f},   {"inf", 0.0f}, {"nan", 0.0f}, {"1e", 0.0f},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(ConfigParse::ParseFloat(c.cell), c.value) << '"' << c.cell << '"';
    }
}

// Short decimals take a fast path; it must give exactly the correctly rounded float.
TEST(ConfigParse, FloatFastPathMatchesFullConversion) {
    // A fixed seed yields the same 20000 texts on every run; the unsigned arithmetic wraps by
    // definition.
    std::uint32_t state = 12345u;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        const int digits = 1 + static_cast<int>(state % 7u);
        const int decimals = static_cast<int>((state >> 8) % 11u);
        std::string text = std::to_string((state >> 4) % 10000000u).substr(0, static_cast<std::size_t>(digits));
        // Puts the digits behind "0." with zeros filling up to the wanted decimals: "42" with 5
        // decimals becomes "0.00042", with 1 it becomes "0.42". The min keeps the unsigned
        // subtraction from going below zero.
        if (decimals > 0 && static_cast<std::size_t>(decimals) < text.size() + 4) {
            text = std::string("0.") +
                   std::string(static_cast<std::size_t>(decimals) - std::min<std::size_t>(text.size(), decimals), '0') +
                   text;
        }
        // Texts that already begin with "0." are passed over, as they would get a second point.
        // With more than one character the modulus is not zero, and the point falls between two
        // digits: "1234567" split at 3 gives "123.4567".
        if ((state & 4u) != 0 && text.size() > 1 && text[0] != '0') {
            const std::size_t at = 1 + (state >> 12) % (text.size() - 1);
            text = text.substr(0, at).append(".").append(text.substr(at));
        }
        if (state & 1u) {
            text = std::string("-") + text;
        }
        // Compared exactly, so an error in the last place fails. Negative and positive zero count
        // as equal, so the sign of a zero is not checked.
        EXPECT_EQ(ConfigParse::ParseFloat(text), std::strtof(text.c_str(), nullptr)) << text;
    }
}

// The short form scales its digits in double and rounds once; every digit string
// of up to seven digits, with the point anywhere, must still read as the full
// conversion does.
TEST(ConfigParse, ShortFloatsReadAsTheFullConversionForEveryPointPlace) {
    for (const std::string& text : test::DecimalsAtEveryPointPlace(9973u)) {
        if (text.size() > 8) continue;  // more than seven digits: not the short form
        EXPECT_EQ(ConfigParse::ParseFloat(text), std::strtof(text.c_str(), nullptr)) << text;
    }
}

TEST(ConfigParse, FloatCellsAroundTheShortForm) {
    // Lengths on both sides of seven digits, plus 16777217, which is 2^24 + 1 and the first whole
    // number a float cannot hold.
    for (const char* cell : {"1234567", "12345678", "1234567.8", "0.1234567", "0.00000001", "-9999999", "0000000.5",
                             "16777217", "3.4e38", "1.", "-.25"}) {
        EXPECT_EQ(ConfigParse::ParseFloat(cell), std::strtof(cell, nullptr)) << cell;
    }
    for (const char* cell : {".", "-", "+", "1..2", "1.2.", "--1", "1 2"}) {
        EXPECT_EQ(ConfigParse::ParseFloat(cell), 0.0f) << cell;
        // The optional tells a malformed cell from one that really says zero, which ParseFloat
        // alone cannot.
        EXPECT_FALSE(ConfigParse::TryParseFloat(cell).has_value()) << cell;
    }
}

TEST(ConfigParse, OnlyZeroIsFalse) {
    EXPECT_FALSE(ConfigParse::ParseBool("0"));
    // Unlike numbers, a flag is not trimmed: " 0" and "0\r" are true, as are the empty cell and
    // the word false.
    for (const char* cell : {"1", "true", "false", "", " 0", "0\r"}) {
        EXPECT_TRUE(ConfigParse::ParseBool(cell)) << '"' << cell << '"';
    }
}

// A text cell is taken as it stands: no trimming, the carriage return of a CRLF line kept. A cell of the
// table being loaded is viewed there; any other cell is copied, so the field never outlives its characters.
TEST(ConfigParse, TextCellsAreTakenUnchanged) {
    ConfigTableMemory memory(std::string("id| two words \r"));
    const auto cells = Split(memory.Text());
    ConfigString viewed;
    ConfigParse::ParseString(cells[1], viewed, &memory);
    EXPECT_EQ(viewed, " two words \r");
    EXPECT_TRUE(viewed.ViewsTableText());
    EXPECT_TRUE(memory.Used());

    std::string elsewhere = " two words \r";
    ConfigString copied;
    ConfigParse::ParseString(elsewhere, copied, &memory);
    ConfigString alone;
    ConfigParse::ParseString(elsewhere, alone, nullptr);
    // Overwriting the source in place would show up as x's in any field that still viewed it.
    elsewhere.assign(elsewhere.size(), 'x');
    EXPECT_EQ(copied, " two words \r");
    EXPECT_EQ(alone, " two words \r");
    EXPECT_FALSE(copied.ViewsTableText());
    EXPECT_FALSE(alone.ViewsTableText());
}

TEST(ConfigParse, StrictIntThrowsWithItsColumn) {
    EXPECT_EQ(ConfigParse::ParseStrictInt(" 4 ", 3), 4);
    // Caught by hand because the column inside the error is checked, not just its type. FAIL
    // returns from the test, so the handler is reached only by a throw.
    try {
        ConfigParse::ParseStrictInt("", 9);
        FAIL() << "an empty strict cell must throw";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.Column(), 9);
    }
    EXPECT_THROW(ConfigParse::ParseStrictInt("two", 1), ConfigError);
}

TEST(ConfigParse, Lists) {
    EXPECT_TRUE(ConfigParse::ParseArray<std::int32_t>("").empty());
    EXPECT_TRUE(ConfigParse::ParseArray<std::int32_t>("  ").empty());
    // A bad or empty element becomes 0 instead of being dropped, so later elements keep their
    // positions. Text elements keep their spaces, and a trailing comma adds an empty one.
    EXPECT_EQ(ConfigParse::ParseArray<std::int32_t>("1,x,3"), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_EQ(ConfigParse::ParseArray<std::int32_t>("1,,3"), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_EQ(ConfigParse::ParseArray<float>("10,0.5"), (std::vector<float>{10.0f, 0.5f}));
    EXPECT_EQ(ConfigParse::ParseArray<std::string>("a, b"), (std::vector<std::string>{"a", " b"}));
    EXPECT_EQ(ConfigParse::ParseArray<std::string>("fx,"), (std::vector<std::string>{"fx", ""}));
    // Into a field, what it held before is replaced, also by an empty list.
    std::vector<std::int32_t> field{9, 9};
    ConfigParse::ParseArray("4", field);
    EXPECT_EQ(field, (std::vector<std::int32_t>{4}));
    ConfigParse::ParseArray(" ", field);
    EXPECT_TRUE(field.empty());
}

TEST(ConfigParse, ColumnRanges) {
    // Seven cells, index 0 to 6, the last two empty. Both ends of a range are inclusive: 4 to 6
    // covers "5" and two empties, and the trailing empties are dropped.
    const auto cells = Split("0|1|2|3|5||");
    EXPECT_EQ(ConfigParse::ParseRange<std::int32_t>(cells, 4, 6), (std::vector<std::int32_t>{5}));
    EXPECT_FALSE(ConfigParse::ParseRange<std::int32_t>(cells, 5, 6).has_value());
    // Cells past the end of the line count as empty.
    EXPECT_EQ(ConfigParse::ParseRange<std::int32_t>(cells, 3, 9), (std::vector<std::int32_t>{3, 5}));
    EXPECT_FALSE(ConfigParse::ParseRange<std::int32_t>(cells, 7, 9).has_value());
    std::optional<std::vector<std::int32_t>> field = std::vector<std::int32_t>{9};
    ConfigParse::ParseRange(cells, 5, 6, field);
    EXPECT_FALSE(field.has_value()) << "an empty range leaves no list behind in the field";
    const auto fates = Split("|second|");
    // Only trailing empties go; the leading one stays, so "second" is still at index 1.
    EXPECT_EQ(ConfigParse::ParseRange<std::string>(fates, 0, 2), (std::vector<std::string>{"", "second"}));
    // White space is a filled cell for a range.
    EXPECT_EQ(ConfigParse::ParseRange<std::string>(Split(" ||"), 0, 2), (std::vector<std::string>{" "}));
}

class PairRecord : public ConfigSubRecord {
public:
    std::int32_t a = 0;
    std::string b;
    void Parse(std::span<const std::string_view> cells, int first, int /*last*/) override {
        // The column passed on is the cell's index in the whole line, not within the record.
        a = ConfigParse::ParseStrictInt(cells[static_cast<std::size_t>(first)], first);
        b = std::string(cells[static_cast<std::size_t>(first + 1)]);
    }
};

TEST(ConfigParse, RecordNeedsTheWholeRangeInsideTheLine) {
    const auto cells = Split("x|1|a");
    ASSERT_TRUE(ConfigParse::ParseRecord<PairRecord>(cells, 1, 2, 2).has_value());
    // A record is refused whole when its last cell is missing, whereas ParseRange reads missing
    // cells as empty.
    EXPECT_FALSE(ConfigParse::ParseRecord<PairRecord>(cells, 2, 3, 2).has_value());            // beyond the line
    EXPECT_FALSE(ConfigParse::ParseRecord<PairRecord>(cells, 0, 2, 2).has_value());            // wrong width
    EXPECT_FALSE(ConfigParse::ParseRecord<PairRecord>(Split("x| |\t"), 1, 2, 2).has_value());  // blank
    // The filled second cell makes the range not blank, so the record is parsed and its empty
    // strict integer throws.
    EXPECT_THROW(ConfigParse::ParseRecord<PairRecord>(Split("x||a"), 1, 2, 2), ConfigError);
}

// Turns the output parameter into a return value, starting from an empty optional.
template <class R>
std::optional<std::vector<R>> Records(ConfigParse::Cells cells, int first, int last, int width) {
    std::optional<std::vector<R>> records;
    ConfigParse::ParseRecords<R>(cells, first, last, width, records);
    return records;
}

TEST(ConfigParse, RecordGroupsSkipBlankGroups) {
    // Three groups of two: (1, a), a blank one, (3, c). The blank group leaves no gap, so the
    // third group ends up at index 1 and positions no longer match group numbers.
    const auto records = Records<PairRecord>(Split("1|a|||3|c"), 0, 5, 2);
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].a, 1);
    EXPECT_EQ((*records)[1].a, 3);
    // All groups blank, a lone space included, gives no list at all rather than an empty one.
    EXPECT_FALSE(Records<PairRecord>(Split("||||| "), 0, 5, 2).has_value());
    EXPECT_FALSE(Records<PairRecord>(Split("1|a|2"), 0, 2, 2).has_value());    // not a multiple
    EXPECT_FALSE(Records<PairRecord>(Split("1|a|2|b"), 0, 5, 2).has_value());  // past the end
}

struct RoundCase {
    float value;
    std::int32_t rounded;
};

TEST(RoundHalfEven, HalvesGoToEven) {
    // Halves such as 2.5 are exact in binary, so they are true ties and go to the even neighbour:
    // 2.5 to 2, 3.5 to 4. A value beyond int32, such as 1e20, stops at the maximum.
    const RoundCase cases[] = {{2.5f, 2},    {3.5f, 4},    {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},          {1.5f, 2},
                               {2.4999f, 2}, {2.5001f, 3}, {-0.4f, 0},  {7.0f, 7},   {1e20f, 2147483647}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    }
    // Casting NaN to an integer is undefined in C++, so the function has to give it a fixed
    // result, 0.
    EXPECT_EQ(RoundHalfEven(std::nanf("")), 0);
}

}  // namespace
}  // namespace quillfen
