/*
 * Turns prefab JSON into a checked tree of plain data, and that tree into live nodes as often as
 * asked. Parse runs one Parser down the JSON, and the first error ends it. Instantiate works in
 * fixed passes: check the component types, build the bare nodes, make the components, bind
 * references, and only then attach. The passes share a list of Made records, which ties each node
 * to its prefab data and to the components still waiting for it.
 */
#include "engine/prefab/Prefab.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/prefab/PrefabRegistry.h"

namespace quillfen::engine {
namespace {

constexpr std::string_view kChannel = "prefab";

// Reads one prefab; the node count runs on across the whole tree, so a new prefab needs a new
// Parser. Each Read method returns false once an error is logged, and its callers pass that
// straight up.
class Parser {
public:
    explicit Parser(std::string_view prefab) : prefab_(prefab) {}

    bool ReadNode(const nlohmann::json& j, PrefabNode& out, const std::string& parentPath, int depth) {
        // The root is read at depth 0, so a node at depth 64 is still accepted and its child at 65
        // is refused. This bounds the recursion here and in the later walks over the tree.
        if (depth > Prefab::kMaxDepth)
            return Fail(parentPath, "nodes nest deeper than " + std::to_string(Prefab::kMaxDepth));
        if (++nodes_ > Prefab::kMaxNodes)
            return Fail(parentPath, "more than " + std::to_string(Prefab::kMaxNodes) + " nodes");
        if (!j.is_object()) return Fail(parentPath, "a node is not an object");
        // The name is fetched ahead of the loop because later messages need the full path, and the
        // JSON object yields its keys in sorted order, with "active" before "name".
        const auto name = j.find("name");
        if (name == j.end() || !name->is_string()) return Fail(parentPath, "a node has no \"name\"");
        out.name = name->get<std::string>();
        const std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        for (const auto& [key, value] : j.items()) {
            if (key == "name") continue;
            if (key == "active") {
                if (!value.is_boolean()) return Fail(path, "\"active\" is not a boolean");
                out.active = value.get<bool>();
            } else if (key == "tag") {
                if (!value.is_string()) return Fail(path, "\"tag\" is not a string");
                out.tag = value.get<std::string>();
            } else if (key == "transform") {
                if (!ReadTransform(value, out, path)) return false;
            } else if (key == "components") {
                if (!value.is_array()) return Fail(path, "\"components\" is not an array");
                for (const auto& c : value) {
                    // The entry is added first and filled in place. The reference stays good
                    // during the read, since nothing else is added to this vector until the call
                    // returns.
                    out.components.emplace_back();
                    if (!ReadComponent(c, out.components.back(), path)) return false;
                }
            } else if (key == "children") {
                if (!value.is_array()) return Fail(path, "\"children\" is not an array");
                for (const auto& c : value) {
                    out.children.emplace_back();
                    if (!ReadNode(c, out.children.back(), path, depth + 1)) return false;
                }
            } else {
                Warn(path, "unknown key \"" + key + "\" ignored");
            }
        }
        return true;
    }

    // Returns false so that callers can log and give up in one statement. An empty path prints as
    // "(root)"; a child without a name is reported under its parent's path.
    bool Fail(const std::string& node, const std::string& why) {
        Log::Error(kChannel,
                   "prefab " + std::string(prefab_) + ", node " + (node.empty() ? "(root)" : node) + ": " + why);
        return false;
    }

private:
    void Warn(const std::string& node, const std::string& why) {
        Log::Warning(kChannel, "prefab " + std::string(prefab_) + ", node " + node + ": " + why);
    }

    // Needs exactly `count` numbers. The size is tested before anything is written, but a
    // non-number further on leaves `out` partly filled, so callers use it only on true.
    bool ReadFloats(const nlohmann::json& j, std::size_t count, float* out) {
        if (!j.is_array() || j.size() != count) return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }

    bool ReadTransform(const nlohmann::json& j, PrefabNode& out, const std::string& path) {
        if (!j.is_object()) return Fail(path, "\"transform\" is not an object");
        for (const auto& [key, value] : j.items()) {
            float f[4];
            if (key == "position" || key == "scale") {
                if (!ReadFloats(value, 3, f)) return Fail(path, "transform \"" + key + "\" is not [x, y, z]");
                (key == "position" ? out.position : out.scale) = Vector3{f[0], f[1], f[2]};
            } else if (key == "rotation") {
                // The array's length picks the form: three numbers are Euler degrees, four a
                // quaternion. A three-element array holding a non-number fails both tries and ends
                // in the error.
                if (ReadFloats(value, 3, f)) {
                    out.rotation = Quaternion::Euler(f[0], f[1], f[2]);
                } else if (ReadFloats(value, 4, f)) {
                    // Brings hand-written values to unit length: [0, 0, 0, 2] becomes [0, 0, 0,
                    // 1].
                    out.rotation = Quaternion{f[0], f[1], f[2], f[3]}.Normalized();
                } else {
                    return Fail(path, "transform \"rotation\" is neither [x, y, z] degrees nor [x, y, z, w]");
                }
            } else {
                Warn(path, "unknown transform key \"" + key + "\" ignored");
            }
        }
        return true;
    }

    bool ReadComponent(const nlohmann::json& j, PrefabComponent& out, const std::string& path) {
        if (!j.is_object()) return Fail(path, "a component is not an object");
        const auto type = j.find("type");
        if (type == j.end() || !type->is_string() || type->get<std::string>().empty()) {
            return Fail(path, "a component has no \"type\"");
        }
        out.type = type->get<std::string>();
        for (const auto& [key, value] : j.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) return Fail(path, out.type + ": \"enabled\" is not a boolean");
                out.enabled = value.get<bool>();
            } else if (key == "properties") {
                if (!value.is_object()) return Fail(path, out.type + ": \"properties\" is not an object");
                out.properties = value;
            } else if (key == "references") {
                if (!value.is_object()) return Fail(path, out.type + ": \"references\" is not an object");
                for (const auto& [name, target] : value.items()) {
                    // An empty array counts as a list, as all_of is true for no elements.
                    // PrefabReferences::List relies on this check when it converts the array to
                    // strings without testing them.
                    const bool list = target.is_array() && std::all_of(target.begin(), target.end(),
                                                                       [](const auto& t) { return t.is_string(); });
                    if (!target.is_string() && !list) {
                        return Fail(path, out.type + ": reference '" + name + "' is not a path or a list of paths");
                    }
                }
                out.references = value;
            } else {
                Warn(path, out.type + ": unknown key \"" + key + "\" ignored");
            }
        }
        return true;
    }

    std::string_view prefab_;
    std::size_t nodes_ = 0;
};

// One node under construction. `data` points into the Prefab's own tree and `node` is not owning:
// the root pointer held by Instantiate keeps the nodes alive.
struct Made {
    const PrefabNode* data;
    Node* node;
    std::string path;
    std::vector<std::shared_ptr<Component>> components;  // parallel to data->components
};

// Walks the whole tree instead of stopping at the first miss, so one attempt reports every
// unregistered type with its node.
void CollectUnknown(const PrefabNode& n, const std::string& parent, const std::string& prefab,
                    std::vector<std::string>& errors) {
    const std::string path = parent.empty() ? n.name : parent + "/" + n.name;
    for (const auto& c : n.components) {
        if (!PrefabRegistry::IsRegistered(c.type)) {
            errors.push_back("prefab " + prefab + ", node " + path + ": unknown component type '" + c.type + "'");
        }
    }
    for (const auto& child : n.children) CollectUnknown(child, path, prefab, errors);
}

// Makes the nodes without components and records them parent first, which is also the order of the
// later passes. The path starts with the root's own name and serves messages only; reference paths
// leave that name out.
Node::Ptr Build(const PrefabNode& data, const std::string& path, std::vector<Made>& made) {
    Node::Ptr node = Node::Create(data.name);
    node->SetTag(data.tag);
    node->SetActive(data.active);
    node->SetLocalPosition(data.position);
    node->SetLocalRotation(data.rotation);
    node->SetLocalScale(data.scale);
    made.push_back({&data, node.get(), path, {}});
    for (const auto& child : data.children) {
        // Local values stay as the prefab gives them.
        node->AddChild(Build(child, path + "/" + child.name, made), false);
    }
    return node;
}

}  // namespace

std::optional<Prefab> Prefab::Parse(std::string_view json, std::string prefabPath) {
    Parser parser(prefabPath);
    // With exceptions turned off, broken JSON comes back as a discarded value, which is tested
    // next.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        parser.Fail("", "not valid JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        parser.Fail("", "the top level is not an object");
        return std::nullopt;
    }
    const auto format = root.find("format");
    // The number must be written as an integer: 1 passes, 1.0 does not.
    if (format == root.end() || !format->is_number_integer() || format->get<int>() != kFormat) {
        parser.Fail("", "missing or unsupported \"format\" (expected " + std::to_string(kFormat) + ")");
        return std::nullopt;
    }
    const auto tree = root.find("root");
    if (tree == root.end()) {
        parser.Fail("", "no \"root\" node");
        return std::nullopt;
    }
    Prefab prefab;
    if (!parser.ReadNode(*tree, prefab.root_, "", 0)) return std::nullopt;
    // Moved only now: the parser names the prefab in its messages.
    prefab.path_ = std::move(prefabPath);
    return prefab;
}

// Reads the parsed tree without changing it, so copies are independent of one another. On null the
// errors have been logged and, if asked for, handed over.
Node::Ptr Prefab::Instantiate(std::vector<std::string>* errorsOut) const {
    std::vector<std::string> errors;
    // Adds to the caller's vector and keeps what it already held, so one vector can gather errors
    // over several prefabs. Every way out below must call it.
    auto report = [&]() {
        if (errorsOut) errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
    };

    // Every type is checked before anything is made, so a bad prefab makes nothing.
    CollectUnknown(root_, "", path_, errors);
    if (!errors.empty()) {
        for (const auto& e : errors) Log::Error(kChannel, e);
        report();
        return nullptr;
    }

    std::vector<Made> made;
    // Until the return, this pointer alone owns the tree; leaving early with null lets go of the
    // nodes and of the components made so far.
    Node::Ptr root = Build(root_, root_.name, made);
    for (auto& m : made) {
        for (const auto& c : m.data->components) {
            const std::string location = "prefab " + path_ + ", node " + m.path + ", component " + c.type;
            std::shared_ptr<Component> component;
            try {
                component = PrefabRegistry::Create(c.type, PrefabProperties(c.properties, location));
            } catch (const std::exception& ex) {
                errors.push_back(location + ": the factory failed: " + ex.what());
            }
            // `errors` is empty before each factory call, since any failure returns. It is
            // therefore still empty here only when the factory returned null without throwing, and
            // a thrown error is not reported twice.
            if (!component && errors.empty()) errors.push_back(location + ": the factory made nothing");
            if (!component) {
                for (const auto& e : errors) Log::Error(kChannel, e);
                report();
                return nullptr;
            }
            if (component->TypeName() != c.type) {
                // References name components by TypeName, so the two must agree.
                Log::Warning(kChannel, location + ": the factory made a component whose type name is '" +
                                           std::string(component->TypeName()) + "'");
            }
            component->SetEnabled(c.enabled);
            // Added in prefab order and without gaps, so index i here matches index i of the data
            // in the binding pass.
            m.components.push_back(std::move(component));
        }
    }

    // Holds pointers into `made`, which must not grow from here on.
    std::map<const Node*, const Made*> byNode;
    for (const auto& m : made) byNode[m.node] = &m;
    // Reference lookup goes through this function because the nodes carry no components yet. A
    // node that is not in the map gives an empty list.
    auto componentsOf = [&byNode](const Node* node) {
        std::vector<Component*> out;
        if (const auto it = byNode.find(node); it != byNode.end()) {
            for (const auto& c : it->second->components) out.push_back(c.get());
        }
        return out;
    };
    // Binding waits until every component of the tree exists, so a reference may point at a later
    // sibling, a child or a parent alike.
    for (const auto& m : made) {
        for (std::size_t i = 0; i < m.components.size(); ++i) {
            const PrefabComponent& data = m.data->components[i];
            const std::string location = "prefab " + path_ + ", node " + m.path + ", component " + data.type;
            auto* bindable = dynamic_cast<PrefabBindable*>(m.components[i].get());
            if (!bindable) {
                if (!data.references.empty()) {
                    Log::Warning(kChannel, location + ": references given to a component that takes none");
                }
                continue;
            }
            // Binding errors collect in `errors` but do not stop the loop; the remaining
            // components are still bound.
            PrefabReferences references(data.references, location, root.get(), componentsOf, errors);
            bindable->BindReferences(references);
            // Asked after BindReferences, when the component has named all it wants. A misspelt
            // "startBtm" shows up here, beside the error for the missing "startBtn".
            for (const auto& unused : references.Unused()) {
                Log::Warning(kChannel, location + ": reference '" + unused + "' is not used by the component");
            }
        }
    }

    // Attaching comes last so that a component waking up finds its own references bound, and those
    // of every other component too. The pointers are moved out, so componentsOf must not be used
    // after this.
    for (auto& m : made) {
        for (auto& c : m.components) m.node->AttachComponent(std::move(c));
    }
    // A non-empty list at this point means failed references only, and the tree is returned all
    // the same.
    report();
    return root;
}

}  // namespace quillfen::engine
