#include "core/ConfigTables.h"

#include <algorithm>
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

struct Store {
    std::shared_ptr<ConfigTextSource> source;
    std::map<std::string, TableSlot, std::less<>> tables;
};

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
    TheStore().tables.clear();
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
    TableSlot& slot = store.tables[kind.name];
    if (slot.loaded) {
        return &slot.table;
    }
    if (slot.error) {
        return nullptr;  // a failed table stays failed with its first error
    }

    const std::string path = PathOf(kind.name);
    ConfigLoadError error{kind.name, path, 0, -1, {}};
    if (!store.source) {
        error.message = "no text source is set";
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
    ConfigTable built;
    bool failed = false;
    const std::string_view all(text.text);
    const std::size_t lineCount = static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1;
    built.rows.reserve(lineCount);
    built.lines.reserve(lineCount);
    if (kind.hasKey) {
        built.index.reserve(lineCount);
    }
    std::size_t start = 0;
    int lineNumber = 0;
    while (start <= all.size() && !failed) {
        const std::size_t feed = all.find('\n', start);
        const std::size_t end = feed == std::string_view::npos ? all.size() : feed;
        const std::string_view line = all.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        if (!ConfigParse::IsBlank(line)) {
            std::unique_ptr<ConfigRow> row = kind.make();
            try {
                row->Parse(line);
            } catch (const ConfigError& parseError) {
                error.line = lineNumber;
                error.column = parseError.Column();
                error.message = parseError.what();
                failed = true;
                break;
            } catch (const std::exception& parseError) {
                error.line = lineNumber;
                error.message = parseError.what();
                failed = true;
                break;
            }
            if (kind.hasKey) {
                const auto [it, inserted] = built.index.try_emplace(std::string_view(row->id), row.get());
                if (!inserted) {
                    error.line = lineNumber;
                    error.column = 0;
                    error.message = std::string("duplicate id \"") + row->id + "\"";
                    failed = true;
                    break;
                }
            }
            built.rows.push_back(std::move(row));
            built.lines.push_back(lineNumber);
        }
        if (feed == std::string_view::npos) {
            break;
        }
    }
    store.source->Release(path);

    if (failed) {
        slot.error = error;
        engine::Log::Error(kChannel, error.ToString());
        return nullptr;
    }
    slot.table = std::move(built);
    slot.loaded = true;
    return &slot.table;
}

}  // namespace quillfen
