/*
 * Turns the text cells of a table line into numbers, texts and lists. Number cells try the
 * header's inline short form first and come here for the full conversion, which returns no value
 * on bad syntax; the callers turn that into 0 or a ConfigError. List conversions clear their
 * target first, so nothing of an earlier row survives. Split cells are views into the line, so the
 * line's characters must outlive them.
 */
#include "core/ConfigParse.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

namespace quillfen {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Accepts [sign] digits [. digits] | [sign] . digits, then [e|E [sign] digits].
bool IsNumberSyntax(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // "5." and ".5" both pass with one digit, while "", "-" and "." stop here.
    if (digits == 0) {
        return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (expDigits == 0) {
            return false;
        }
    }
    return i == n;
}

// Calls fn at least once, even for an empty cell, and keeps empty parts: "a,,b," gives "a", "",
// "b" and "". Callers that want an empty list for a blank cell must test for it first.
template <class Fn>
void ForEachPart(std::string_view cell, Fn&& fn) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = cell.find(',', start);
        if (comma == std::string_view::npos) {
            fn(cell.substr(start));
            return;
        }
        fn(cell.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

// Starts on a 64-byte boundary so that its byte loop always sits inside one 32-byte
// fetch window: placed by whatever code came before it, the loop sometimes straddled two,
// and every table load and the load benchmark's raw-split peer ran up to a third slower
// from one build to the next.
__attribute__((aligned(64))) void ConfigParse::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    // Cells are short: a plain scan beats a library search per cell.
    const char* data = line.data();
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (data[i] == '|') {
            cells.emplace_back(data + start, i - start);
            start = i + 1;
        }
    }
    // The last cell has no "|" after it, so it is added outside the loop. An empty line therefore
    // gives one empty cell, in step with CountCells.
    cells.emplace_back(data + start, line.size() - start);
}

// The buffer grows but never shrinks, and it keeps what the previous line left there, so a caller
// must write a cell before reading it. A larger request may move the buffer, which ends the use of
// an earlier pointer.
std::string_view* ConfigParse::CellRoom(std::size_t count) {
    thread_local std::vector<std::string_view> room;
    if (room.size() < count) {
        room.resize(count);
    }
    return room.data();
}

int ConfigParse::CountCells(std::string_view line) {
    return static_cast<int>(std::count(line.begin(), line.end(), '|')) + 1;
}

void ConfigParse::RequireCells(int cellCount, int least) {
    if (cellCount < least) {
        throw ConfigError(-1, std::string("line has ") + std::to_string(cellCount) + " cells, at least " +
                                  std::to_string(least) + " are needed");
    }
}

std::string_view ConfigParse::Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    // Stopping at begin makes an all-blank text come out as an empty view instead of running past
    // its start.
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Cells the short form refuses, such as " 12 " or a number of ten digits, go through the full scan
// below.
std::optional<std::int32_t> ConfigParse::TryParseInt(std::string_view cell) {
    if (std::int32_t value = 0; ShortInt(cell, value)) {
        return value;
    }
    const char* p = cell.data();
    const char* end = p + cell.size();
    while (p < end && IsSpace(*p)) {
        ++p;
    }
    while (end > p && IsSpace(end[-1])) {
        --end;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (; p < end; ++p) {
        // A character below '0' wraps to a large unsigned value, so one comparison refuses
        // everything that is not a digit.
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9) {
            return std::nullopt;
        }
        value = value * 10 + digit;
        // Testing after every digit keeps the 64-bit value from wrapping, however long the cell
        // is. The limit is one above the largest positive value because "-2147483648" is valid;
        // the unsigned case is narrowed after the loop.
        if (value > 2147483648ULL) {
            return std::nullopt;
        }
    }
    if (negative) {
        // Negated in 64 bits, since 2147483648 itself does not fit in 32.
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    }
    if (value > 2147483647ULL) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// Plain decimals of at most 7 significant digits and 10 decimals: the digits
// and the power of ten are exact floats, and IEEE division rounds the quotient
// correctly, so the result equals the full conversion. Most table numbers
// take this path.
std::optional<float> FastDecimal(std::string_view text) {
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        i = 1;
    }
    std::uint32_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            any = true;
            // Leading zeros are not significant digits: "0.00012" counts 2 digits and 5 decimals,
            // and becomes 12 / 100000.
            if (mantissa != 0 || c != '0') {
                ++digits;
            }
            mantissa = mantissa * 10 + static_cast<std::uint32_t>(c - '0');
            decimals += point ? 1 : 0;
            // Leaving here keeps the mantissa below 10^7, which a float holds exactly, and keeps
            // decimals within the kPowers table.
            if (digits > 7 || decimals > 10) {
                return std::nullopt;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    const float value = static_cast<float>(mantissa) / kPowers[decimals];
    return negative ? -value : value;
}

}  // namespace

// Tries the cheapest reading first: the inline short form, then FastDecimal on the trimmed text,
// then from_chars for exponents and long numbers.
std::optional<float> ConfigParse::TryParseFloat(std::string_view cell) {
    if (float value = 0.0f; ShortFloat(cell, value)) {
        return value;
    }
    std::string_view text = Trim(cell);
    if (std::optional<float> fast = FastDecimal(text)) {
        return fast;
    }
    // from_chars alone would also accept "inf" and "nan", so the syntax is checked first. Passing
    // it also means the text is not empty, which front() needs.
    if (!IsNumberSyntax(text)) {
        return std::nullopt;
    }
    // from_chars takes no leading "+" and needs a digit before a lone ".".
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    float value = 0.0f;
    const auto result = std::from_chars(begin, end, value);
    // A number outside the float range, such as "1e99", ends here as no value.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// An empty cell throws as well, whereas ParseInt reads it as 0.
std::int32_t ConfigParse::ParseStrictInt(std::string_view cell, int column) {
    if (std::optional<std::int32_t> value = TryParseInt(cell)) {
        return *value;
    }
    throw ConfigError(column, std::string("cell ") + std::to_string(column) + " must be a whole number, not \"" +
                                  std::string(cell) + "\"");
}

void ConfigParse::ParseArray(std::string_view cell, std::vector<std::int32_t>& values) {
    values.clear();
    // Without this test a blank cell would give one entry of 0, as ForEachPart reports an empty
    // cell as one part. Inside a filled cell a bad part keeps its place: "4,,x" gives 4, 0, 0.
    if (IsBlank(cell)) {
        return;
    }
    ForEachPart(cell, [&](std::string_view part) { values.push_back(ParseInt(part)); });
}

void ConfigParse::ParseArray(std::string_view cell, std::vector<float>& values) {
    values.clear();
    if (IsBlank(cell)) {
        return;
    }
    ForEachPart(cell, [&](std::string_view part) { values.push_back(ParseFloat(part)); });
}

void ConfigParse::ParseArray(std::string_view cell, std::vector<std::string>& values) {
    values.clear();
    if (IsBlank(cell)) {
        return;
    }
    ForEachPart(cell, [&](std::string_view part) { values.emplace_back(part); });
}

// Index of the last non-empty cell in first..last, or -1 when there is none. A last beyond the
// line is cut back to its final cell. For the cells "7", "", "3", "" and the range 0..9 the scan
// starts at 3 and returns 2.
int ConfigParse::FilledRangeEnd(Cells cells, int first, int last) {
    const int count = static_cast<int>(cells.size());
    if (first < 0 || first >= count || last < first) {
        return -1;
    }
    // A cell of white space counts as filled here; only zero characters is empty.
    for (int i = last < count ? last : count - 1; i >= first; --i) {
        if (!cells[static_cast<std::size_t>(i)].empty()) {
            return i;
        }
    }
    return -1;
}

void ConfigParse::ParseRange(Cells cells, int first, int last, std::optional<std::vector<std::int32_t>>& values) {
    values.reset();
    const int end = FilledRangeEnd(cells, first, last);
    if (end < 0) {
        return;
    }
    // Made only once a filled cell is known, so a list that is present has at least one entry.
    // Gaps inside the run stay as 0: "7", "", "3" gives 7, 0, 3.
    std::vector<std::int32_t>& list = values.emplace();
    list.reserve(static_cast<std::size_t>(end - first + 1));
    for (int i = first; i <= end; ++i) {
        list.push_back(ParseInt(cells[static_cast<std::size_t>(i)]));
    }
}

void ConfigParse::ParseRange(Cells cells, int first, int last, std::optional<std::vector<std::string>>& values) {
    values.reset();
    const int end = FilledRangeEnd(cells, first, last);
    if (end < 0) {
        return;
    }
    std::vector<std::string>& list = values.emplace();
    list.reserve(static_cast<std::size_t>(end - first + 1));
    for (int i = first; i <= end; ++i) {
        list.emplace_back(cells[static_cast<std::size_t>(i)]);
    }
}

// The slower branch of ParseString, taken when there is no table memory or it does not hold the
// cell.
void ConfigParse::CopyString(std::string_view cell, ConfigString& field) {
    field = ConfigString(cell);
}

void ConfigParse::ParseRange(Cells cells, int first, int last, std::optional<ConfigList<ConfigString>>& values,
                             ConfigTableMemory* memory) {
    values.reset();
    const int end = FilledRangeEnd(cells, first, last);
    if (end < 0) {
        return;
    }
    const Cells run = cells.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first + 1));
    // Made in the table's arena only when every cell is the table's text (cells are
    // in line order), so that no text there owns characters the arena would not free.
    const std::string_view whole(run.front().data(),
                                 static_cast<std::size_t>(run.back().data() + run.back().size() - run.front().data()));
    // Outside a table load, or for cells from elsewhere, the list allocates and destroys its own
    // elements.
    if (memory == nullptr || !memory->Holds(whole)) {
        values.emplace(run);
        return;
    }
    ConfigString* const texts = memory->Allocate<ConfigString>(run.size());
    for (std::size_t i = 0; i < run.size(); ++i) {
        // The arena room is raw, so each ConfigString is constructed in place before ParseString
        // assigns to it.
        ParseString(run[i], *::new (static_cast<void*>(texts + i)) ConfigString, memory);
    }
    // Attached last, when every element exists. The list only views them and will not destroy
    // them.
    values.emplace().ViewTableList(texts, run.size());
}

}  // namespace quillfen
