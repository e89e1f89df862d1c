// The closed registry of how each battle system is made, by its registration
// name. BattleMono walks its fixed order of names and lets the catalog
// register each one; the areas that own the systems add their entries at
// start-up, tests add stand-ins under the same names. A name without an entry
// is logged and left out, so a battle can run with only the systems that exist.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/ISystemContainer.h"

namespace quillfen {

class BattleSystemCatalog {
public:
    // Registers the system into the container under the given key.
    using Maker = std::function<void(ISystemContainer& container, std::string_view name)>;

    // Adds or replaces the maker of a name.
    static void Add(std::string_view name, Maker maker);
    // An entry that registers a new T (default-constructed) under the name.
    template <NamedSystem T>
    static void AddType(std::string_view name) {
        Add(name, [](ISystemContainer& container, std::string_view key) {
            container.Register<T>(std::make_shared<T>(), key);
        });
    }
    static void Remove(std::string_view name);
    static void Clear();
    // A copy of every entry, and putting such a copy back in place of the
    // present ones. Test fixtures that fill the catalog with stand-ins save it
    // first and restore it after, so the real entries outlive the test.
    using Snapshot = std::unordered_map<std::string, Maker>;
    static Snapshot Save();
    static void Restore(Snapshot entries);
    static bool Has(std::string_view name);
    // Registers the named system under `key` (its own name when empty); false
    // (logged) when the catalog has no entry.
    static bool RegisterInto(ISystemContainer& container, std::string_view name, std::string_view key = {});
};

}  // namespace quillfen
