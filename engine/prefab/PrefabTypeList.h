// A game area's list of component types for the prefab registry: each area
// (effects, board, battle world, widgets, screens) keeps one list of names
// and makers, registers it at start-up and hands its names to the data
// validator and the tests. Plain types need no properties: `Plain<T>` makes
// them. Stateless; main thread only, like the registry.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefab/PrefabRegistry.h"

namespace quillfen::engine {

struct PrefabType {
    std::string_view name;
    PrefabRegistry::Factory factory;
};

class PrefabTypeList {
public:
    // A maker for a component type read from no properties.
    template <class T>
    static std::shared_ptr<Component> Plain(const PrefabProperties&) {
        return std::make_shared<T>();
    }
    // Registers each type not registered yet, so a second call (or another area naming it) changes nothing.
    static void RegisterAll(std::vector<PrefabType> types) {
        for (PrefabType& type : types) {
            if (!PrefabRegistry::IsRegistered(type.name))
                PrefabRegistry::Register(std::string(type.name), std::move(type.factory));
        }
    }
    static std::vector<std::string> NamesOf(const std::vector<PrefabType>& types) {
        std::vector<std::string> names;
        for (const PrefabType& type : types) names.emplace_back(type.name);
        return names;
    }
};

}  // namespace quillfen::engine
