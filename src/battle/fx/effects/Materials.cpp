/*
 * Builds a list of named materials from prefab data, which Setup then indexes by name for
 * GetMaterial. Until Setup has run, every lookup returns null.
 */
#include "battle/fx/effects/Materials.h"

#include "engine/core/Log.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/scene/Node.h"

namespace quillfen {

std::shared_ptr<engine::Component> Materials::Clone() const {
    auto copy = std::make_shared<Materials>();
    // The material pointers are copied, so the clone shares its materials with the source. The
    // lookup is not copied; a clone needs its own Setup.
    copy->materials = materials;
    return copy;
}

void Materials::Setup() {
    for (const MaterialPair& pair : materials) {
        // emplace never overwrites, so of two entries with the same name the first stays reachable
        // and the later one is only logged.
        if (!lookup_.emplace(pair.name, pair.material).second) {
            engine::Log::Error("fx", "Materials " + (NodePtr() ? GetNode().Name() : std::string()) +
                                         ": material name used twice: " + pair.name);
        }
    }
}

std::shared_ptr<engine::Material> Materials::GetMaterial(std::string_view name) const {
    auto it = lookup_.find(name);
    return it == lookup_.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Component> Materials::FromProperties(const engine::PrefabProperties& properties) {
    auto set = std::make_shared<Materials>();
    if (!properties.Has("materials")) return set;
    const nlohmann::json& list = properties.Json().at("materials");
    if (!list.is_array()) {
        properties.Warn("materials", "expected an array of materials");
        return set;
    }
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            properties.Warn("materials", "a material needs a name");
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        // Without a string under "material" the name serves for both: {"name": "Gray"} makes a
        // material "Gray" drawn with "Gray".
        const std::string shader =
            entry.contains("material") && entry["material"].is_string() ? entry["material"].get<std::string>() : name;
        set->materials.emplace_back(name, std::make_shared<engine::Material>(shader));
    }
    return set;
}

}  // namespace quillfen
