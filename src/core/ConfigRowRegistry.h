// ConfigRowRegistry: the closed list of row types, by name. Row types are
// registered explicitly (the config layer registers all of its tables in one
// place), so a table can be loaded by name, as the data validator does; an
// unknown name finds nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigTableKind.h"

namespace quillfen {

class ConfigRowRegistry {
public:
    // Adds a row type; a second registration of the same name replaces nothing.
    static void Register(ConfigTableKind kind);
    template <class T>
    static void Register() {
        Register(ConfigTableKind::Of<T>());
    }

    // The kind of that name, or null when none is registered.
    static const ConfigTableKind* Find(std::string_view name);
    // Registered names in registration order.
    static std::vector<std::string> Names();

private:
    static std::vector<ConfigTableKind>& Kinds();
};

}  // namespace quillfen
