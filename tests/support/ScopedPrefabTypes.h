// Notes the prefab component types registered when it is made and, when it
// goes, unregisters every type added since, so a test that registers a
// family's types (or its own) leaves the registry as it found it. A type
// registered before it was made stays, even when the test removed it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefab/PrefabRegistry.h"

namespace quillfen::test {

class ScopedPrefabTypes {
public:
    ScopedPrefabTypes() : saved_(engine::PrefabRegistry::RegisteredTypes()) {}
    ~ScopedPrefabTypes() {
        for (const std::string& type : engine::PrefabRegistry::RegisteredTypes()) {
            // Both lists come sorted.
            if (!std::binary_search(saved_.begin(), saved_.end(), type)) engine::PrefabRegistry::Unregister(type);
        }
    }
    ScopedPrefabTypes(const ScopedPrefabTypes&) = delete;
    ScopedPrefabTypes& operator=(const ScopedPrefabTypes&) = delete;

private:
    std::vector<std::string> saved_;
};

}  // namespace quillfen::test
