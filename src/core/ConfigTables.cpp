#include "core/ConfigTables.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <optional>
#include <utility>

#include "core/ConfigError.h"
#include "core/ConfigParse.h"
#include "core/ConfigRowRegistry.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr std::string_view kChannel = "Config";

struct TableSlot {
    bool loaded = false;
    std::optional<ConfigLoadError> error;
    ConfigTable table;
};

// The slots found lately, by the kind asked with: the battle reads its rows through the same
// few kinds every step. A slot answers only while its table's name is the kind's name, so a
// kind at a reused address is looked up afresh; Clear forgets them with the tables.
struct RecentSlot {
    const ConfigTableKind* kind = nullptr;
    const std::string* name = nullptr;  // the map's own key (its node never moves)
    TableSlot* slot = nullptr;
};

struct Store {
    std::shared_ptr<ConfigTextSource> source;
    std::map<std::string, TableSlot, std::less<>> tables;
    std::array<RecentSlot, 16> recent{};
};

// The text's lines, split on LF only: their count first (it sizes the row
// block), then one line at a time, so that no list of every line is built.
// memchr is the fastest scan the library has for one byte.
std::size_t CountLines(std::string_view all) {
    std::size_t lines = 1;
    const char* start = all.data();
    const char* const finish = start + all.size();
    while (const char* feed = static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(finish - start)))) {
        ++lines;
        start = feed + 1;
    }
    return lines;
}

// The line that starts at `start` (up to the next LF or the end); moves `start`
// past it and its LF, or to null after the last line.
std::string_view NextLine(const char*& start, const char* finish) {
    const char* const feed = static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(finish - start)));
    const char* const end = feed == nullptr ? finish : feed;
    const std::string_view line(start, static_cast<std::size_t>(end - start));
    start = feed == nullptr ? nullptr : feed + 1;
    return line;
}

// Parses one line into its row; on a data error sets the error's column and
// message and gives false.
bool ParseRow(ConfigRow& row, std::string_view line, ConfigLoadError& error) {
    try {
        row.Parse(line);
        return true;
    } catch (const ConfigError& parseError) {
        error.column = parseError.Column();
        error.message = parseError.what();
    } catch (const std::exception& parseError) {
        error.column = -1;
        error.message = parseError.what();
    }
    return false;
}

// Adds a keyed row to the index; a second row of the same id is the error.
bool IndexRow(ConfigIdIndex& index, ConfigRow& row, std::size_t hash, int line, ConfigLoadError& error) {
    if (index.Insert(row, hash)) {
        return true;
    }
    error.line = line;
    error.column = 0;
    error.message = std::string("duplicate id \"") + row.id + "\"";
    return false;
}

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

std::string ConfigLoadError::ToString() const {
    std::string text = path;
    if (line > 0) {
        text.append(1, ':').append(std::to_string(line));
        if (column >= 0) {
            text.append(1, ':').append(std::to_string(column));
        }
    }
    text.append(": ").append(message);
    return text;
}

void ConfigTables::SetSource(std::shared_ptr<ConfigTextSource> source) {
    TheStore().source = std::move(source);
    Clear();
}

void ConfigTables::Clear() {
    Store& store = TheStore();
    store.recent.fill(RecentSlot{});
    store.tables.clear();
}

const ConfigTable* ConfigTables::Load(const ConfigTableKind& kind) {
    return LoadMutable(kind);
}

const ConfigTable* ConfigTables::LoadByName(std::string_view name) {
    const ConfigTableKind* kind = ConfigRowRegistry::Find(name);
    if (kind == nullptr) {
        engine::Log::Error(kChannel, std::string("unknown table ") + std::string(name));
        return nullptr;
    }
    return LoadMutable(*kind);
}

const ConfigLoadError* ConfigTables::ErrorOf(std::string_view name) {
    Store& store = TheStore();
    const auto found = store.tables.find(name);
    if (found == store.tables.end() || !found->second.error) {
        return nullptr;
    }
    return &*found->second.error;
}

ConfigTable* ConfigTables::LoadMutable(const ConfigTableKind& kind) {
    Store& store = TheStore();
    RecentSlot& recent = store.recent[(reinterpret_cast<std::uintptr_t>(&kind) >> 4) % store.recent.size()];
    if (recent.kind != &kind || *recent.name != kind.name) {
        const auto entry = store.tables.try_emplace(kind.name).first;
        recent = RecentSlot{&kind, &entry->first, &entry->second};
    }
    TableSlot& slot = *recent.slot;
    if (slot.loaded) {
        return &slot.table;
    }
    if (slot.error) {
        return nullptr;  // a failed table stays failed with its first error
    }

    const std::string path = PathOf(kind.name);
    ConfigLoadError error{kind.name, path, 0, -1, {}};
    if (!store.source || kind.makeRows == nullptr) {
        // A kind built by hand rather than with ConfigTableKind::Of may lack its row maker.
        error.message = !store.source ? "no text source is set" : "the row type cannot make rows";
        slot.error = error;
        engine::Log::Error(kChannel, error.ToString());
        return nullptr;
    }

    ConfigText text = store.source->Load(path);
    if (!text.ok) {
        store.source->Release(path);
        error.message = text.error.empty() ? "the text could not be read" : text.error;
        slot.error = error;
        engine::Log::Error(kChannel, error.ToString());
        return nullptr;
    }

    // Everything is built aside and committed only when the whole text parsed.
    // The line count sizes the row block, so no row moves while the index
    // takes views of the ids.
    // The text is kept with the rows: their text and list fields view it (and the
    // arena beside it) rather than copying every cell.
    ConfigTable built;
    built.memory = std::make_unique<ConfigTableMemory>(std::move(text.text));
    const ConfigTableMemory::Scope rowsViewThis(built.memory.get());
    const std::string_view all = built.memory->Text();
    const std::size_t lineCount = CountLines(all);
    built.block = kind.makeRows(lineCount);
    built.rows.reserve(lineCount);
    built.lines.reserve(lineCount);
    // A keyed row goes into the index one row later, after its slot was prefetched
    // while the next row parsed. An error is still the first in line order: a parse
    // error indexes the row before it first.
    ConfigRow* pending = nullptr;
    std::size_t pendingHash = 0;
    int pendingLine = 0;
    const auto indexPending = [&]() {
        ConfigRow* const row = std::exchange(pending, nullptr);
        return row == nullptr || IndexRow(built.index, *row, pendingHash, pendingLine, error);
    };
    if (kind.hasKey) {
        built.index.Reserve(lineCount);
    }
    bool failed = false;
    int lineNumber = 0;
    const char* next = all.data();
    const char* const finish = next + all.size();
    while (next != nullptr) {
        const std::string_view line = NextLine(next, finish);
        ++lineNumber;
        if (ConfigParse::IsBlank(line)) {
            continue;
        }
        ConfigRow* row = built.block->Append();
        if (row == nullptr) {
            // Cannot happen: the block has room for one row per line.
            error.line = lineNumber;
            error.message = "more rows than lines";
            failed = true;
            break;
        }
        if (!ParseRow(*row, line, error)) {
            error.line = lineNumber;
            failed = true;
            // A duplicate on an earlier line comes first (it sets its own line and message).
            indexPending();
            break;
        }
        if (!indexPending()) {
            failed = true;
            break;
        }
        if (kind.hasKey) {
            pending = row;
            pendingHash = ConfigIdIndex::HashOf(row->id);
            pendingLine = lineNumber;
            built.index.Prefetch(pendingHash);
        }
        built.rows.push_back(ConfigRowRef{row});
        built.lines.push_back(lineNumber);
    }
    if (!failed && !indexPending()) {
        failed = true;
    }
    store.source->Release(path);

    if (failed) {
        slot.error = error;
        engine::Log::Error(kChannel, error.ToString());
        return nullptr;
    }
    if (!built.memory->Used()) {
        built.memory.reset();  // every field owns its contents: the text is not needed
    }
    slot.table = std::move(built);
    slot.loaded = true;
    return &slot.table;
}

}  // namespace quillfen
