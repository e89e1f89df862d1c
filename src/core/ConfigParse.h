// ConfigParse: the cell conversions of the table text format, shared by every
// row and record type. No state; each conversion is lenient (a bad cell gives
// 0, the empty text or an empty list) unless it is named strict, in which case
// it throws ConfigError with the cell's column.
//
// Format: lines split on LF only (a CR stays in the last cell), cells on every
// "|" with no quoting, lists inside a cell on ",".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigError.h"
#include "core/ConfigList.h"
#include "core/ConfigString.h"
#include "core/ConfigTableMemory.h"

namespace quillfen {

class ConfigParse {
public:
    using Cells = std::span<const std::string_view>;

    // Splits a line at every "|"; an empty cell between or after separators counts.
    static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);
    // Room for `count` cells in a buffer of the calling thread, valid until the next
    // call on that thread: a row parse keeps the cells of its line there without an
    // allocation per row. Not for nested use.
    static std::string_view* CellRoom(std::size_t count);
    // How many cells a line has (one more than its "|"), counted without splitting it.
    static int CountCells(std::string_view line);
    // Throws ConfigError when the line has fewer than `least` cells.
    static void RequireCells(Cells cells, int least) { RequireCells(static_cast<int>(cells.size()), least); }
    static void RequireCells(int cellCount, int least);
    // The short form of a number cell (below), read where the cell starts in its line:
    // the end of the cell (its "|" or the line's end) when the cell has that form, else
    // null, and the caller finds the cell's end and takes the full conversion.
    [[gnu::always_inline]] static const char* ShortIntCell(const char* p, const char* end, std::int32_t& value) {
        return ShortIntScan<true>(p, end, value);
    }
    [[gnu::always_inline]] static const char* ShortFloatCell(const char* p, const char* end, float& value) {
        return ShortFloatScan<true>(p, end, value);
    }
    // The same for a cell that a "|" is known to end (any but a line's last): its "|".
    [[gnu::always_inline]] static const char* ShortIntToBar(const char* p, std::int32_t& value) {
        return ShortIntScan<false>(p, nullptr, value);
    }
    [[gnu::always_inline]] static const char* ShortFloatToBar(const char* p, float& value) {
        return ShortFloatScan<false>(p, nullptr, value);
    }

    static bool IsBlank(std::string_view text) {  // empty or white space only
        for (char c : text) {
            if (!IsSpace(c)) {
                return false;
            }
        }
        return true;
    }
    static std::string_view Trim(std::string_view text);

    // Decimal integer with optional sign in the 32-bit range, white space around
    // allowed; anything else gives 0.
    static std::int32_t ParseInt(std::string_view cell);
    // Decimal number with "." and optional sign and exponent; anything else gives 0.
    static float ParseFloat(std::string_view cell);
    // False exactly for the cell "0"; every other cell, an empty one too, is true.
    static bool ParseBool(std::string_view cell) { return cell != "0"; }

    // The strict forms: the same syntax, but a bad cell throws ConfigError.
    static std::int32_t ParseStrictInt(std::string_view cell, int column);
    // Non-throwing tests of the strict syntax (the validator uses them).
    static std::optional<std::int32_t> TryParseInt(std::string_view cell);
    static std::optional<float> TryParseFloat(std::string_view cell);

    // A list cell into `values`: empty or blank gives an empty list, else one entry
    // per ","-part (a bad number part reads 0; texts stay as written).
    static void ParseArray(std::string_view cell, std::vector<std::int32_t>& values);
    static void ParseArray(std::string_view cell, std::vector<float>& values);
    static void ParseArray(std::string_view cell, std::vector<std::string>& values);
    // The same as a value: ParseArray<std::int32_t>(cell), <float> or <std::string>.
    template <class T>
    static std::vector<T> ParseArray(std::string_view cell) {
        std::vector<T> values;
        ParseArray(cell, values);
        return values;
    }

    // A column range into `values`: cells first..last as one list, trailing empty
    // cells dropped; missing cells count as empty. None when `first` is beyond the
    // line or no cell is filled. Made afresh in the field (a row parse fills its
    // fields in place rather than moving a list into them).
    static void ParseRange(Cells cells, int first, int last, std::optional<std::vector<std::int32_t>>& values);
    static void ParseRange(Cells cells, int first, int last, std::optional<std::vector<std::string>>& values);
    // The same as a value: ParseRange<std::int32_t>(...) or <std::string>.
    template <class T>
    static std::optional<std::vector<T>> ParseRange(Cells cells, int first, int last) {
        std::optional<std::vector<T>> values;
        ParseRange(cells, first, last, values);
        return values;
    }

    // One record of exactly `width` cells; none when the run is not wholly inside
    // the line, has another width, or is blank throughout.
    template <class R>
    static std::optional<R> ParseRecord(Cells cells, int first, int last, int width);
    // Into a row's own field, made afresh there: records of `width` cells each over first..last, blank
    // groups left out, none when the run is not inside the line or not a multiple of `width`, or when no
    // record results.
    template <class R>
    static void ParseRecords(Cells cells, int first, int last, int width, std::optional<std::vector<R>>& records);
    // The same into a row's ConfigString and ConfigList fields: made in `memory`
    // (the table being loaded; the text views its cells) when it holds the cells,
    // else owning their contents.
    // Inline, with the copy out of line: a role row reads nine text cells.
    static void ParseString(std::string_view cell, ConfigString& field, ConfigTableMemory* memory) {
        if (memory != nullptr && memory->Holds(cell)) [[likely]] {
            field.ViewTableText(cell);
            memory->MarkUsed();
        } else {
            CopyString(cell, field);
        }
    }
    static void ParseRange(Cells cells, int first, int last, std::optional<ConfigList<ConfigString>>& values,
                           ConfigTableMemory* memory);
    template <class R>
    static void ParseRecords(Cells cells, int first, int last, int width, std::optional<ConfigList<R>>& records,
                             ConfigTableMemory* memory);

private:
    // ' ' and "\t\n\v\f\r" (9 to 13).
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    // The common form of a number cell, read inline because a table has tens
    // of thousands of them: no white space around, an optional sign, and at
    // most 9 digits (int) or 7 digits with an optional "." (float), which
    // every reading gives exactly. False for any other cell, which then takes
    // the full conversion.
    static bool ShortInt(std::string_view cell, std::int32_t& value);
    static bool ShortFloat(std::string_view cell, float& value);
    // Both forms read up to `end` (Bounded) or up to the "|" that ends the cell.
    template <bool Bounded>
    [[gnu::always_inline]] static const char* ShortIntScan(const char* p, const char* end, std::int32_t& value);
    template <bool Bounded>
    [[gnu::always_inline]] static const char* ShortFloatScan(const char* p, const char* end, float& value);

    static int FilledRangeEnd(Cells cells, int first, int last);
    static void CopyString(std::string_view cell, ConfigString& field);
    static bool RunIsBlank(Cells cells, int first, int last) {
        for (int i = first; i <= last; ++i) {
            if (!IsBlank(cells[static_cast<std::size_t>(i)])) {
                return false;
            }
        }
        return true;
    }
};

template <bool Bounded>
inline const char* ConfigParse::ShortIntScan(const char* p, const char* const end, std::int32_t& value) {
    const auto atEnd = [end](const char* q) { return Bounded && q == end; };
    const bool negative = !atEnd(p) && *p == '-';
    if (!atEnd(p) && (*p == '-' || *p == '+')) {
        ++p;
    }
    const char* const digits = p;
    std::uint32_t magnitude = 0;  // wraps harmlessly past 9 digits, which are refused below
    while (!atEnd(p)) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9) {
            break;
        }
        magnitude = magnitude * 10 + digit;
        ++p;
    }
    if (p == digits || p - digits > 9 || (!atEnd(p) && *p != '|')) {
        return nullptr;
    }
    const auto whole = static_cast<std::int32_t>(magnitude);  // 9 digits fit
    value = negative ? -whole : whole;
    return p;
}

inline bool ConfigParse::ShortInt(std::string_view cell, std::int32_t& value) {
    // A cell holds no "|", so the cell form ends at the cell's end or not at all.
    const char* const end = cell.data() + cell.size();
    const char* const stop = ShortIntCell(cell.data(), end, value);
    return stop != nullptr && stop == end;
}

template <bool Bounded>
inline const char* ConfigParse::ShortFloatScan(const char* p, const char* const end, float& value) {
    // The digits (below 10^7) times 10^-decimals in double, rounded once to
    // float. That equals the correctly rounded quotient: the double product is
    // within 2^-52 of the exact one, while an exact quotient of at most 7
    // digits is never a float's rounding midpoint and lies at least 2^-48 away
    // from every one, so both round to the same float (checked for every
    // mantissa and every count of decimals). A multiply, where the float
    // division it replaces stalled the row parse on every number cell.
    static constexpr double kScales[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};
    const auto atEnd = [end](const char* q) { return Bounded && q == end; };
    const bool negative = !atEnd(p) && *p == '-';
    if (!atEnd(p) && (*p == '-' || *p == '+')) {
        ++p;
    }
    std::uint32_t mantissa = 0;  // wraps harmlessly on long cells, which are refused below
    const char* const whole = p;
    while (!atEnd(p) && static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0' <= 9u) {
        mantissa = mantissa * 10 + (static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0');
        ++p;
    }
    std::size_t digits = static_cast<std::size_t>(p - whole);
    std::size_t decimals = 0;
    if (!atEnd(p) && *p == '.') {
        const char* const fraction = ++p;
        while (!atEnd(p) && static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0' <= 9u) {
            mantissa = mantissa * 10 + (static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0');
            ++p;
        }
        decimals = static_cast<std::size_t>(p - fraction);
        digits += decimals;
    }
    if ((!atEnd(p) && *p != '|') || digits == 0 || digits > 7) {
        return nullptr;
    }
    const float magnitude = static_cast<float>(static_cast<double>(mantissa) * kScales[decimals]);
    value = negative ? -magnitude : magnitude;
    return p;
}

inline bool ConfigParse::ShortFloat(std::string_view cell, float& value) {
    const char* const end = cell.data() + cell.size();
    const char* const stop = ShortFloatCell(cell.data(), end, value);
    return stop != nullptr && stop == end;
}

inline std::int32_t ConfigParse::ParseInt(std::string_view cell) {
    std::int32_t value = 0;
    if (cell.empty() || ShortInt(cell, value)) {
        return value;
    }
    return TryParseInt(cell).value_or(0);
}

inline float ConfigParse::ParseFloat(std::string_view cell) {
    float value = 0.0f;
    if (cell.empty() || ShortFloat(cell, value)) {
        return value;
    }
    return TryParseFloat(cell).value_or(0.0f);
}

template <class R>
std::optional<R> ConfigParse::ParseRecord(Cells cells, int first, int last, int width) {
    const int count = static_cast<int>(cells.size());
    if (first < 0 || last < 0 || first >= count || last >= count || last < first || last - first + 1 != width) {
        return std::nullopt;
    }
    if (RunIsBlank(cells, first, last)) {
        return std::nullopt;
    }
    R record;
    record.Parse(cells, first, last);
    return record;
}

template <class R>
void ConfigParse::ParseRecords(Cells cells, int first, int last, int width, std::optional<std::vector<R>>& records) {
    records.reset();
    const int count = static_cast<int>(cells.size());
    if (width < 1 || first < 0 || last < 0 || first >= count || last >= count || last < first ||
        (last - first + 1) % width != 0) {
        return;
    }
    // The list is made at the first filled group, with room for every group
    // left: one allocation, and none when all groups are blank.
    for (int start = first; start <= last; start += width) {
        if (RunIsBlank(cells, start, start + width - 1)) {
            continue;
        }
        if (!records) {
            records.emplace().reserve(static_cast<std::size_t>((last - start) / width + 1));
        }
        // Called on R itself: the record's type is known here.
        records->emplace_back().R::Parse(cells, start, start + width - 1);
    }
}

template <class R>
void ConfigParse::ParseRecords(Cells cells, int first, int last, int width, std::optional<ConfigList<R>>& records,
                               ConfigTableMemory* memory) {
    records.reset();
    const int count = static_cast<int>(cells.size());
    if (width < 1 || first < 0 || last < 0 || first >= count || last >= count || last < first ||
        (last - first + 1) % width != 0) {
        return;
    }
    // The filled groups are found first, so that the list is made once at its size;
    // the first 64 groups' test is kept for the parse below.
    std::size_t filled = 0;
    std::uint64_t blank = 0;
    for (int start = first, group = 0; start <= last; start += width, ++group) {
        if (RunIsBlank(cells, start, start + width - 1)) {
            blank |= group < 64 ? std::uint64_t{1} << group : 0;
        } else {
            ++filled;
        }
    }
    if (filled == 0) {
        return;
    }
    const auto isBlank = [&](int start) {
        const int group = (start - first) / width;
        return group < 64 ? ((blank >> group) & 1) != 0 : RunIsBlank(cells, start, start + width - 1);
    };
    const std::string_view run(cells[static_cast<std::size_t>(first)].data(),
                               static_cast<std::size_t>(cells[static_cast<std::size_t>(last)].data() +
                                                        cells[static_cast<std::size_t>(last)].size() -
                                                        cells[static_cast<std::size_t>(first)].data()));
    if (memory == nullptr || !memory->Holds(run)) {
        std::vector<R> made;
        made.reserve(filled);
        for (int start = first; start <= last; start += width) {
            if (!isBlank(start)) {
                made.emplace_back().R::Parse(cells, start, start + width - 1);
            }
        }
        records.emplace(made);
        return;
    }
    // In the table's arena, which never destroys what it holds: a record type read
    // into a ConfigList has only numbers, ConfigString and ConfigList fields, which
    // view the table here and own nothing.
    R* const made = memory->Allocate<R>(filled);
    std::size_t at = 0;
    for (int start = first; start <= last; start += width) {
        if (!isBlank(start)) {
            ::new (static_cast<void*>(made + at)) R;
            made[at].R::Parse(cells, start, start + width - 1);
            ++at;
        }
    }
    records.emplace().ViewTableList(made, filled);
}

}  // namespace quillfen
