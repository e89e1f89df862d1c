/*
 * Keeps every registered kind in one shared list, which Register appends to and lookups scan in
 * order.
 */
#include "core/ConfigRowRegistry.h"

#include <utility>

namespace quillfen {

std::vector<ConfigTableKind>& ConfigRowRegistry::Kinds() {
    // Made on the first call, so even a registration during static initialisation finds it.
    static std::vector<ConfigTableKind> kinds;
    return kinds;
}

void ConfigRowRegistry::Register(ConfigTableKind kind) {
    if (Find(kind.name) != nullptr) {
        return;
    }
    Kinds().push_back(std::move(kind));
}

const ConfigTableKind* ConfigRowRegistry::Find(std::string_view name) {
    for (const ConfigTableKind& kind : Kinds()) {
        if (kind.name == name) {
            // Points into the vector: a later Register that adds a kind may move it.
            return &kind;
        }
    }
    return nullptr;
}

std::vector<std::string> ConfigRowRegistry::Names() {
    std::vector<std::string> names;
    for (const ConfigTableKind& kind : Kinds()) {
        names.push_back(kind.name);
    }
    return names;
}

}  // namespace quillfen
