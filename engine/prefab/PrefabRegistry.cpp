/*
 * Holds the process's one table from component type name to factory, reached by the static methods
 * through Factories(). A type must be registered before Create can build it.
 */
#include "engine/prefab/PrefabRegistry.h"

#include <map>
#include <stdexcept>

namespace quillfen::engine {
namespace {

// The table is built on the first call, so a registration during static initialization finds it
// ready. std::less<> lets find take a string_view without building a string.
std::map<std::string, PrefabRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, PrefabRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void PrefabRegistry::Register(std::string typeName, Factory factory) {
    if (typeName.empty()) throw std::logic_error("PrefabRegistry::Register: empty type name");
    if (!factory) throw std::logic_error("PrefabRegistry::Register: no factory for " + typeName);
    // The name is copied in, not moved, because the message for a duplicate still reads it.
    auto [it, added] = Factories().emplace(typeName, std::move(factory));
    if (!added) throw std::logic_error("PrefabRegistry::Register: " + typeName + " is registered twice");
}

void PrefabRegistry::Unregister(std::string_view typeName) {
    const auto it = Factories().find(typeName);
    if (it != Factories().end()) Factories().erase(it);
}

bool PrefabRegistry::IsRegistered(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

std::vector<std::string> PrefabRegistry::RegisteredTypes() {
    std::vector<std::string> out;
    for (const auto& [name, factory] : Factories()) out.push_back(name);
    return out;
}

std::shared_ptr<Component> PrefabRegistry::Create(std::string_view typeName, const PrefabProperties& properties) {
    const auto it = Factories().find(typeName);
    if (it == Factories().end()) return nullptr;
    return it->second(properties);
}

}  // namespace quillfen::engine
