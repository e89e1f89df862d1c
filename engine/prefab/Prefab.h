// A prefab as data: a JSON node tree parsed once and instantiated any number
// of times. Owned by whoever loaded it (the game's loader keeps the asset);
// the copies belong to their callers.
//
//   {"format": 1,
//    "root": {"name": "StartUI", "active": true, "tag": "Untagged",
//             "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
//             "components": [{"type": "StartUI", "enabled": true, "properties": {...},
//                             "references": {"startBtn": "Frame/Start:Button", "frame": "Frame"}}],
//             "children": [...]}}
//
// Rotation is Euler degrees [x, y, z] or a quaternion [x, y, z, w]. Components
// are made by the PrefabRegistry from their type names; references bind the
// fields of components that implement PrefabBindable (see PrefabReferences).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {

struct PrefabComponent {
    std::string type;
    bool enabled = true;
    nlohmann::json properties = nlohmann::json::object();
    nlohmann::json references = nlohmann::json::object();
};

struct PrefabNode {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale{1, 1, 1};
    std::vector<PrefabComponent> components;
    std::vector<PrefabNode> children;
};

class Prefab {
public:
    static constexpr int kFormat = 1;
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxNodes = 20000;

    // None, with an error naming the prefab and the node, for broken JSON or a
    // broken tree. Unknown keys are warned about (they are usually typos).
    static std::optional<Prefab> Parse(std::string_view json, std::string prefabPath);

    const std::string& Path() const { return path_; }
    const PrefabNode& Root() const { return root_; }

    // A new free-standing copy of the tree. Null when a component type is not
    // registered or a factory fails. Reference errors are logged, added to
    // `errors` when given, and leave their fields empty; the copy is still made.
    // Components are attached (Awake, OnEnable) after every reference is bound.
    Node::Ptr Instantiate(std::vector<std::string>* errors = nullptr) const;

private:
    std::string path_;
    PrefabNode root_;
};

}  // namespace quillfen::engine
