// ConfigColumns: the one declaration of a table's layout. A row class lists
// its columns in line order (name, kind, which cells form a record) and
// everything that needs the layout reads that list: the row's own parse
// (ConfigCells, by column name), the least cells a line must have, the data
// validator's number checks and the names its problems carry. Records
// embedded in a row declare their own cells the same way.
//
//   static constexpr auto Columns = ConfigColumns::Of(
//       cell::Text("id"), cell::Int("cost"), cell::Records<PropertyData, 3>("properties"),
//       cell::LineMayEndHere(), cell::Record<ObserverData>("observer"));
//
// A cell's full name is its field ("cost"), with the place in a run or record
// list ("fateIds[2]", "properties[1].value") and the record's own field
// ("observer.floatParams").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ConfigList.h"
#include "core/ConfigParse.h"
#include "core/ConfigString.h"
#include "core/ConfigTableMemory.h"

namespace quillfen {

enum class ColumnKind : std::uint8_t {
    Text,
    Bool,
    Int,        // lenient: a bad cell reads as 0
    Float,      // lenient
    IntList,    // lenient entries
    FloatList,  // lenient entries
    TextList,
    StrictInt,  // a bad cell fails the load
};

// The number kinds a bad cell of which silently reads as 0.
constexpr bool IsLenientNumber(ColumnKind kind) {
    return kind == ColumnKind::Int || kind == ColumnKind::Float || kind == ColumnKind::IntList ||
           kind == ColumnKind::FloatList;
}

struct ConfigColumn {
    std::string_view field;   // the row's field the cell is read into
    std::string_view member;  // the record's own field; empty outside records
    ColumnKind kind = ColumnKind::Text;
    int place = -1;        // the cell's place in its run or record list; -1 for a plain column or one record
    int recordFirst = -1;  // the first cell of the record the cell is in; -1 outside records
    int recordWidth = 0;
};

// A row's or record's columns, and how many of them every line must have.
template <std::size_t N>
struct ConfigColumnList {
    std::array<ConfigColumn, N> cells{};
    int leastCells = static_cast<int>(N);

    static constexpr int size = static_cast<int>(N);
    constexpr std::span<const ConfigColumn> All() const { return {cells.data(), cells.size()}; }
};

namespace cell {

// One column.
struct One {
    static constexpr int Size = 1;
    std::string_view field;
    ColumnKind kind;
    constexpr void Put(ConfigColumn* out, int at) const { out[at] = ConfigColumn{field, {}, kind, -1, -1, 0}; }
};
template <ColumnKind Kind>
struct OneOf {
    constexpr One operator()(std::string_view field) const { return {field, Kind}; }
};
inline constexpr OneOf<ColumnKind::Text> Text;
inline constexpr OneOf<ColumnKind::Bool> Bool;
inline constexpr OneOf<ColumnKind::Int> Int;
inline constexpr OneOf<ColumnKind::Float> Float;
inline constexpr OneOf<ColumnKind::IntList> IntList;
inline constexpr OneOf<ColumnKind::FloatList> FloatList;
inline constexpr OneOf<ColumnKind::TextList> TextList;
inline constexpr OneOf<ColumnKind::StrictInt> StrictInt;

// N cells of one kind read together as one list (trailing empty cells dropped).
template <int N>
struct Run {
    static constexpr int Size = N;
    std::string_view field;
    ColumnKind kind;
    constexpr void Put(ConfigColumn* out, int at) const {
        for (int i = 0; i < N; ++i) out[at + i] = ConfigColumn{field, {}, kind, i, -1, 0};
    }
};
template <int N>
constexpr Run<N> TextRun(std::string_view field) {
    return {field, ColumnKind::Text};
}
template <int N>
constexpr Run<N> IntRun(std::string_view field) {
    return {field, ColumnKind::Int};
}

// N records of R side by side (Count 0: a single record, not a list).
template <class R, int Count>
struct RecordRun {
    static constexpr int Width = R::Columns.size;
    static constexpr int Size = (Count == 0 ? 1 : Count) * Width;
    std::string_view field;
    constexpr void Put(ConfigColumn* out, int at) const {
        for (int r = 0; r * Width < Size; ++r) {
            for (int i = 0; i < Width; ++i) {
                const ConfigColumn& own = R::Columns.cells[static_cast<std::size_t>(i)];
                out[at + r * Width + i] =
                    ConfigColumn{field, own.field, own.kind, Count == 0 ? -1 : r, at + r * Width, Width};
            }
        }
    }
};
template <class R, int Count>
constexpr RecordRun<R, Count> Records(std::string_view field) {
    static_assert(Count > 0);
    return {field};
}
template <class R>
constexpr RecordRun<R, 0> Record(std::string_view field) {
    return {field};
}

// The columns after this mark may be missing at the end of a line.
struct LineMayEndHere {
    static constexpr int Size = 0;
};

}  // namespace cell

class ConfigColumns {
public:
    ConfigColumns() = delete;

    template <class... Groups>
    static consteval auto Of(Groups... groups) {
        ConfigColumnList<static_cast<std::size_t>((0 + ... + Groups::Size))> list;
        int at = 0;
        (Put(list, at, groups), ...);
        return list;
    }

    // The cell of a name: a full name, or a field alone for its first cell.
    // Used at compile time (through a constexpr variable), where an unknown name does not compile; constexpr
    // rather than consteval because clang 14 refuses an immediate function called from a template this way.
    static constexpr int IndexOf(std::span<const ConfigColumn> columns, std::string_view name) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const ConfigColumn& c = columns[i];
            const bool firstOfField = i == 0 || columns[i - 1].field != c.field;
            if ((firstOfField && name == c.field) || Names(c, name)) return static_cast<int>(i);
        }
        throw "no column of that name";
    }

    // The full name of a cell, or empty past the declared columns.
    static std::string NameOf(std::span<const ConfigColumn> columns, int column);

private:
    template <std::size_t N, class Group>
    static consteval void Put(ConfigColumnList<N>& list, int& at, const Group& group) {
        if constexpr (std::is_same_v<Group, cell::LineMayEndHere>) {
            list.leastCells = at;
        } else {
            group.Put(list.cells.data(), at);
            at += Group::Size;
        }
    }

    // Whether `name` is c's full name.
    static constexpr bool Names(const ConfigColumn& c, std::string_view name) {
        if (!name.starts_with(c.field)) return false;
        name.remove_prefix(c.field.size());
        if (c.place >= 0) {
            if (!name.starts_with("[")) return false;
            name.remove_prefix(1);
            int place = 0;
            std::size_t digits = 0;
            while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') {
                place = place * 10 + (name[digits] - '0');
                ++digits;
            }
            if (digits == 0 || place != c.place || !name.substr(digits).starts_with("]")) return false;
            name.remove_prefix(digits + 1);
        }
        if (!c.member.empty()) {
            if (!name.starts_with(".")) return false;
            name.remove_prefix(1);
            return name == c.member;
        }
        return name.empty();
    }
};

template <std::size_t N>
struct ColumnName {
    char text[N]{};
    consteval ColumnName(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
    }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// The cells of one line (or of one record inside it) read by column name
// against Layout::Columns: the name and the field's type pick the conversion,
// which must fit the declared kind (else the row does not compile).
template <class Layout>
class ConfigCells {
public:
    // A whole line: throws ConfigError when it has fewer than the least cells. Its
    // cells are found as the row reads them, in line order, so that a number cell is
    // read in the one pass that finds its end; a cell read again, or out of order, is
    // taken from the cells found so far.
    explicit ConfigCells(std::string_view line)
        : room_(ConfigParse::CellRoom(static_cast<std::size_t>(Layout::Columns.size))),
          cells_(room_),
          total_(ConfigParse::CountCells(line)),
          next_(line.data()),
          end_(line.data() + line.size()),
          memory_(ConfigTableMemory::Current()) {
        ConfigParse::RequireCells(total_, Layout::Columns.leastCells);
        // Said to the compiler, which cannot see it through the call: every cell before
        // the least cells then ends at a "|" but the last, and each cell's read is
        // compiled for its own place.
        if (total_ < Layout::Columns.leastCells) {
            __builtin_unreachable();
        }
        // Every cell of a line that lies in the table's text lies there too: tested
        // once here rather than for each text cell.
        lineInText_ = memory_ != nullptr && memory_->Holds(line);
    }
    // A record's cells, from `first` on in the row's cells.
    ConfigCells(ConfigParse::Cells cells, int first)
        : cells_(cells.data()),
          found_(static_cast<int>(cells.size())),
          total_(found_),
          first_(first),
          memory_(ConfigTableMemory::Current()) {}

    template <ColumnName Name, class Field>
    [[gnu::always_inline]] void Read(Field& field) const {
        constexpr int at = ConfigColumns::IndexOf(Layout::Columns.All(), Name.View());
        constexpr ConfigColumn column = Layout::Columns.cells[static_cast<std::size_t>(at)];
        if constexpr ((column.kind == ColumnKind::Int || column.kind == ColumnKind::Float) &&
                      (std::is_same_v<Field, float> || std::is_same_v<Field, std::int32_t> ||
                       std::is_enum_v<Field>)) {
            if (ReadShortNumberInPlace<column.kind>(at, field)) {
                return;
            }
        }
        if constexpr (std::is_same_v<Field, ConfigString> && at < Layout::Columns.leastCells) {
            // A text cell of a loaded line that is the line's next: its end found and
            // the field made to view it in one step (the line has this cell: the
            // constructor checked its least cells).
            if (lineInText_ && found_ == first_ + at) {
                const char* const start = next_;
                const char* const stop = FindNext();
                field.ViewTableText(std::string_view(start, static_cast<std::size_t>(stop - start)));
                memory_->MarkUsed();
                return;
            }
        }
        const int i = first_ + at;
        const std::string_view cell = CellAt<at>(i);
        if constexpr (std::is_same_v<Field, std::string>) {
            static_assert(column.kind == ColumnKind::Text && column.recordWidth == 0 && column.place < 0);
            // A fresh row's field is empty: appending to it skips the checks of a
            // general replace (about a fifth of a short cell's copy).
            if (field.empty()) {
                field.append(cell.data(), cell.size());
            } else {
                field.assign(cell);
            }
        } else if constexpr (std::is_same_v<Field, ConfigString>) {
            static_assert(column.kind == ColumnKind::Text && column.recordWidth == 0 && column.place < 0);
            // A cell past a short line's end is no part of the line: it takes the full test.
            if (at < Layout::Columns.leastCells && lineInText_) {
                field.ViewTableText(cell);
                memory_->MarkUsed();
            } else {
                ConfigParse::ParseString(cell, field, memory_);
            }
        } else if constexpr (std::is_same_v<Field, bool>) {
            static_assert(column.kind == ColumnKind::Bool);
            field = ConfigParse::ParseBool(cell);
        } else if constexpr (std::is_same_v<Field, float>) {
            static_assert(column.kind == ColumnKind::Float);
            field = ConfigParse::ParseFloat(cell);
        } else if constexpr (std::is_same_v<Field, std::int32_t> || std::is_enum_v<Field>) {
            static_assert(column.kind == ColumnKind::Int || column.kind == ColumnKind::StrictInt);
            const std::int32_t value = column.kind == ColumnKind::StrictInt ? ConfigParse::ParseStrictInt(cell, i)
                                                                            : ConfigParse::ParseInt(cell);
            field = static_cast<Field>(value);
        } else if constexpr (std::is_same_v<Field, std::vector<std::int32_t>>) {
            static_assert(column.kind == ColumnKind::IntList);
            ConfigParse::ParseArray(cell, field);
        } else if constexpr (std::is_same_v<Field, std::vector<float>>) {
            static_assert(column.kind == ColumnKind::FloatList);
            ConfigParse::ParseArray(cell, field);
        } else if constexpr (std::is_same_v<Field, std::vector<std::string>>) {
            static_assert(column.kind == ColumnKind::TextList);
            ConfigParse::ParseArray(cell, field);
        } else if constexpr (std::is_same_v<Field, std::optional<std::vector<std::string>>>) {
            static_assert(column.kind == ColumnKind::Text && column.place == 0);
            ConfigParse::ParseRange(CellsThrough(i + SpanOf<at> - 1), i, i + SpanOf<at> - 1, field);
        } else if constexpr (std::is_same_v<Field, std::optional<ConfigList<ConfigString>>>) {
            static_assert(column.kind == ColumnKind::Text && column.place == 0);
            if (!ReadTextRunInLine<at>(field, i)) {
                ConfigParse::ParseRange(CellsThrough(i + SpanOf<at> - 1), i, i + SpanOf<at> - 1, field, memory_);
            }
        } else if constexpr (std::is_same_v<Field, std::optional<std::vector<std::int32_t>>>) {
            static_assert(column.kind == ColumnKind::Int && column.place == 0);
            ConfigParse::ParseRange(CellsThrough(i + SpanOf<at> - 1), i, i + SpanOf<at> - 1, field);
        } else {
            ReadRecords<at>(field, i);
        }
    }

private:
    template <class T>
    struct IsOptionalVector : std::false_type {};
    template <class T>
    struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {
        using Record = T;
    };
    template <class T>
    struct IsOptionalList : std::false_type {};
    template <class T>
    struct IsOptionalList<std::optional<ConfigList<T>>> : std::true_type {
        using Record = T;
    };
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {
        using Record = T;
    };

    template <int at, class Field>
    [[gnu::always_inline]] void ReadRecords(Field& field, int i) const {
        constexpr ConfigColumn column = Layout::Columns.cells[static_cast<std::size_t>(at)];
        if constexpr (IsOptionalVector<Field>::value) {
            using R = typename IsOptionalVector<Field>::Record;
            static_assert(column.recordWidth == R::Columns.size && column.place == 0);
            ConfigParse::ParseRecords<R>(CellsThrough(i + SpanOf<at> - 1), i, i + SpanOf<at> - 1, column.recordWidth,
                                        field);
        } else if constexpr (IsOptionalList<Field>::value) {
            using R = typename IsOptionalList<Field>::Record;
            static_assert(column.recordWidth == R::Columns.size && column.place == 0);
            if (!ReadRecordRunInLine<at>(field, i)) {
                ConfigParse::ParseRecords<R>(CellsThrough(i + SpanOf<at> - 1), i, i + SpanOf<at> - 1,
                                            column.recordWidth, field, memory_);
            }
        } else {
            static_assert(IsOptional<Field>::value, "no conversion for this field type");
            using R = typename IsOptional<Field>::Record;
            static_assert(column.recordWidth == R::Columns.size && column.place < 0);
            field = ConfigParse::ParseRecord<R>(CellsThrough(i + column.recordWidth - 1), i, i + column.recordWidth - 1,
                                                column.recordWidth);
        }
    }

    // A run of text cells (trailing empty ones dropped) or of records, when all of it
    // lies in a line of the table's text: the same list ConfigParse::ParseRange and
    // ParseRecords make there, taken with the run's size known at compile time and no
    // test of each cell against the text. False, with nothing read, for a run that
    // reaches past the line's cells or a line outside the text.
    template <int at>
    [[gnu::always_inline]] bool ReadTextRunInLine(std::optional<ConfigList<ConfigString>>& field, int i) const {
        constexpr int span = SpanOf<at>;
        if (!lineInText_ || i + span > total_) {
            return false;
        }
        const ConfigParse::Cells cells = CellsThrough(i + span - 1);
        int last = i + span - 1;
        while (last >= i && cells[static_cast<std::size_t>(last)].empty()) {
            --last;
        }
        field.reset();
        if (last < i) {
            return true;
        }
        const auto count = static_cast<std::size_t>(last - i + 1);
        ConfigString* const texts = memory_->Allocate<ConfigString>(count);
        for (std::size_t k = 0; k < count; ++k) {
            ::new (static_cast<void*>(texts + k)) ConfigString;
            texts[k].ViewTableText(cells[static_cast<std::size_t>(i) + k]);
        }
        field.emplace().ViewTableList(texts, count);
        return true;
    }
    template <int at, class R>
    [[gnu::always_inline]] bool ReadRecordRunInLine(std::optional<ConfigList<R>>& field, int i) const {
        constexpr int span = SpanOf<at>;
        constexpr int width = R::Columns.size;
        constexpr int groups = span / width;
        static_assert(width > 0 && span % width == 0);
        if constexpr (groups > 64) {
            return false;
        } else {
            if (!lineInText_ || i + span > total_) {
                return false;
            }
            const ConfigParse::Cells cells = CellsThrough(i + span - 1);
            std::uint64_t filled = 0;
            std::size_t count = 0;
            for (int g = 0; g < groups; ++g) {
                for (int c = 0; c < width; ++c) {
                    if (!ConfigParse::IsBlank(cells[static_cast<std::size_t>(i + g * width + c)])) {
                        filled |= std::uint64_t{1} << g;
                        ++count;
                        break;
                    }
                }
            }
            field.reset();
            if (count == 0) {
                return true;
            }
            // In the table's arena, which never destroys what it holds (see
            // ConfigParse::ParseRecords: such a record owns nothing).
            R* const made = memory_->Allocate<R>(count);
            std::size_t k = 0;
            for (int g = 0; g < groups; ++g) {
                if ((filled >> g) & 1) {
                    const int start = i + g * width;
                    ::new (static_cast<void*>(made + k)) R;
                    made[k].R::Parse(cells, start, start + width - 1);
                    ++k;
                }
            }
            field.emplace().ViewTableList(made, count);
            return true;
        }
    }

    // The cell at i (= first_ + at). Every whole line has its least cells (the
    // constructor checks), and a record is read only when it lies wholly inside
    // its line; a column after cell::LineMayEndHere may be past a short line's
    // end, and reads as an empty cell there rather than past the line's cells.
    template <int at>
    [[gnu::always_inline]] std::string_view CellAt(int i) const {
        while (found_ <= i && found_ < total_) {
            FindNext();
        }
        return i < found_ ? cells_[i] : std::string_view{};
    }

    // The line's cells up to `last` (all of them on a shorter line), or a record's cells.
    [[gnu::always_inline]] ConfigParse::Cells CellsThrough(int last) const {
        while (found_ <= last && found_ < total_) {
            FindNext();
        }
        return {cells_, static_cast<std::size_t>(found_)};
    }

    // Finds the line's next cell, which is there (found_ < total_): a "|" ends every
    // cell but the last, which the line's end does. Only a column's cell is ever looked
    // for, so the line's room for its columns is never passed.
    // Gives the cell's end.
    [[gnu::always_inline]] const char* FindNext() const {
        const bool barEnds = found_ + 1 < total_;
        const char* stop = end_;
        if (barEnds) {
            stop = next_;
            while (*stop != '|') {
                ++stop;
            }
        }
        Found(stop, barEnds);
        return stop;
    }
    // The cell from next_ to `stop` is the next one found; the one after it starts past
    // the "|" that ends it (the last cell has none, and nothing after it).
    [[gnu::always_inline]] void Found(const char* stop, bool barEnds) const {
        room_[found_++] = std::string_view(next_, static_cast<std::size_t>(stop - next_));
        next_ = stop + (barEnds ? 1 : 0);
    }

    // A lenient number cell that is the line's next, read where it stands when it has
    // the short form; false, with nothing read, for any other cell or place.
    template <ColumnKind Kind, class Field>
    [[gnu::always_inline]] bool ReadShortNumberInPlace(int at, Field& field) const {
        if (found_ != first_ + at || found_ >= total_) {
            return false;
        }
        const bool barEnds = found_ + 1 < total_;
        if constexpr (Kind == ColumnKind::Float) {
            float value = 0.0f;
            const char* const stop = barEnds ? ConfigParse::ShortFloatToBar(next_, value)
                                             : ConfigParse::ShortFloatCell(next_, end_, value);
            if (stop == nullptr) {
                return false;
            }
            Found(stop, barEnds);
            field = value;
        } else {
            std::int32_t value = 0;
            const char* const stop = barEnds ? ConfigParse::ShortIntToBar(next_, value)
                                             : ConfigParse::ShortIntCell(next_, end_, value);
            if (stop == nullptr) {
                return false;
            }
            Found(stop, barEnds);
            field = static_cast<Field>(value);
        }
        return true;
    }

    // How many cells from `at` on belong to the same field.
    static constexpr int Span(int at) {
        const auto all = Layout::Columns.All();
        int end = at;
        while (end < static_cast<int>(all.size()) &&
               all[static_cast<std::size_t>(end)].field == all[static_cast<std::size_t>(at)].field) {
            ++end;
        }
        return end - at;
    }
    // Span taken at compile time: called in the parse itself, it compared the field
    // names of the layout on every row.
    template <int at>
    static constexpr int SpanOf = Span(at);

    // The cells found so far, of total_: a record's are all given; a whole line's are
    // found into room_ (a cell of each column), the next from next_ on.
    std::string_view* room_ = nullptr;
    const std::string_view* cells_ = nullptr;
    mutable int found_ = 0;
    int total_ = 0;
    mutable const char* next_ = nullptr;
    const char* end_ = nullptr;
    int first_ = 0;
    // The memory of the table being loaded, which text and list fields view; null
    // outside a table load, where they own their contents.
    ConfigTableMemory* memory_ = nullptr;
    // A whole line in the memory's text (a record's cells take the test cell by cell).
    bool lineInText_ = false;
};

}  // namespace quillfen
