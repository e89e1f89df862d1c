// ConfigTables: the process-wide store of the static data tables. A table is
// loaded the first time any of its rows is asked for, through the one text
// source set with SetSource ("Config/" + row type name), and then kept,
// unchanged, until SetSource or Clear forgets every table. Rows are shared:
// every caller gets the same row objects, and they, with the text and lists
// their ConfigString and ConfigList fields view, live until the table is
// forgotten; a reader keeps a row, or a view of its fields, no longer (a copy of
// a field owns its contents). Main thread only.
//
// A load that fails (unreadable text, a strict cell that is bad, a short line,
// a duplicate id) leaves nothing behind: rows and id index are built aside and
// committed only when the whole text parsed, the source's asset is released
// either way, and the table stays unavailable with its first error kept. The
// failure is logged once on channel "Config"; later calls find no rows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigIdIndex.h"
#include "core/ConfigRowBlock.h"
#include "core/ConfigRowBlockOf.h"
#include "core/ConfigTableKind.h"
#include "core/ConfigTableMemory.h"
#include "core/ConfigTextSource.h"

namespace quillfen {

struct ConfigLoadError {
    std::string table;  // row type name
    std::string path;   // resource path read
    int line = 0;       // 1-based line of the text; 0 when the text could not be read
    int column = -1;    // cell index from 0; -1 when the whole line or file is meant
    std::string message;

    std::string ToString() const;
};

// A row of a loaded table by address; get() as on a smart pointer, so a
// caller that walks the rows does not depend on how the table holds them.
struct ConfigRowRef {
    ConfigRow* row = nullptr;

    ConfigRow* get() const { return row; }
    ConfigRow* operator->() const { return row; }
    ConfigRow& operator*() const { return *row; }
};

// One loaded table: rows in line order (blank lines hold no row) with the
// 1-based line each came from, and the id index of keyed tables.
struct ConfigTable {
    // The file text and the arena the rows' text and list fields view; null when no
    // row views it. Declared before the rows so that it goes after them.
    std::unique_ptr<ConfigTableMemory> memory;
    // Owns every row, in one allocation sized from the text's line count.
    std::unique_ptr<ConfigRowBlock> block;
    std::vector<ConfigRowRef> rows;
    std::vector<int> lines;
    ConfigIdIndex index;  // empty for unkeyed tables
};

class ConfigTables {
public:
    // Sets the text source and forgets every loaded or failed table.
    static void SetSource(std::shared_ptr<ConfigTextSource> source);
    // Forgets every table, keeping the source.
    static void Clear();

    // The row of that id, or null when the table is not keyed, has no such row
    // or could not be loaded. No log: callers report what they miss.
    template <class T>
    static T* Get(std::string_view id);
    // Whether a keyed table holds a row of that id.
    template <class T>
    static bool Has(std::string_view id);
    // All rows in line order; the same vector on every call (callers may
    // reorder it in place). Empty when the table could not be loaded.
    template <class T>
    static std::vector<T*>& GetAll();
    // Loads the table if needed; true when it is available.
    template <class T>
    static bool Load() {
        return Load(ConfigTableKind::Of<T>()) != nullptr;
    }
    // The first error of a failed load of T's table, or null.
    template <class T>
    static const ConfigLoadError* Error() {
        return ErrorOf(T::Name);
    }

    // By-kind and by-name forms for tools; by name goes through ConfigRowRegistry.
    static const ConfigTable* Load(const ConfigTableKind& kind);
    static const ConfigTable* LoadByName(std::string_view name);
    static const ConfigLoadError* ErrorOf(std::string_view name);

    static std::string PathOf(std::string_view name) { return "Config/" + std::string(name); }

private:
    static ConfigTable* LoadMutable(const ConfigTableKind& kind);
    template <class T>
    static ConfigTable* LoadTyped() {
        static const ConfigTableKind kind = ConfigTableKind::Of<T>();
        return LoadMutable(kind);
    }
};

template <class T>
T* ConfigTables::Get(std::string_view id) {
    if constexpr (!T::HasKey) {
        LoadTyped<T>();
        return nullptr;
    } else {
        ConfigTable* table = LoadTyped<T>();
        if (table == nullptr) {
            return nullptr;
        }
        return static_cast<T*>(table->index.Find(id));
    }
}

template <class T>
bool ConfigTables::Has(std::string_view id) {
    return Get<T>(id) != nullptr;
}

template <class T>
std::vector<T*>& ConfigTables::GetAll() {
    ConfigTable* table = LoadTyped<T>();
    if (table == nullptr) {
        static std::vector<T*> none;
        none.clear();
        return none;
    }
    return static_cast<ConfigRowBlockOf<T>&>(*table->block).All();
}

}  // namespace quillfen
