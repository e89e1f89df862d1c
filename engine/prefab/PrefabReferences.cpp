/*
 * Resolves the named references of one component to nodes and components of the instance being
 * built. A Bind call fetches the text through Single or List, finds the node below the root, and
 * for a component field searches the components waiting for that node. Failures go through Fail,
 * which logs them and adds them to the error list shared by the whole instantiation.
 */
#include "engine/prefab/PrefabReferences.h"

#include "engine/core/Log.h"

namespace quillfen::engine {

void PrefabReferences::Fail(std::string_view name, const std::string& why) {
    std::string message = location_ + ": reference '" + std::string(name) + "' " + why;
    Log::Error("prefab", message);
    errors_.push_back(std::move(message));
}

const std::string* PrefabReferences::Single(std::string_view name) {
    // Noted before the lookup, so a name of the wrong shape gives its error but is not also
    // reported as unused.
    asked_.emplace(name);
    const auto it = references_.is_object() ? references_.find(name) : references_.end();
    if (it == references_.end()) {
        Fail(name, "is not set in the prefab");
        return nullptr;
    }
    if (!it->is_string()) {
        Fail(name, "is a list where one target is expected");
        return nullptr;
    }
    return it->get_ptr<const std::string*>();
}

std::optional<std::vector<std::string>> PrefabReferences::List(std::string_view name) {
    asked_.emplace(name);
    const auto it = references_.is_object() ? references_.find(name) : references_.end();
    if (it == references_.end()) {
        Fail(name, "is not set in the prefab");
        return std::nullopt;
    }
    if (!it->is_array()) {
        Fail(name, "is one target where a list is expected");
        return std::nullopt;
    }
    // The conversion throws on an element that is not a string; the prefab parser has already
    // refused such lists.
    return it->get<std::vector<std::string>>();
}

Node* PrefabReferences::FindNode(std::string_view path) const {
    if (path.empty() || path == ".") return root_;
    return root_->Find(path);
}

bool PrefabReferences::Bind(std::string_view name, NodeHandle& field) {
    const std::string* spec = Single(name);
    if (!spec) return false;
    // A colon marks a component reference, which a node field can't hold.
    if (spec->find(':') != std::string::npos) {
        Fail(name, "-> '" + *spec + "' names a component where a node is expected");
        return false;
    }
    Node* node = FindNode(*spec);
    if (!node) {
        Fail(name, "-> '" + *spec + "': no such node");
        return false;
    }
    field = node->Handle();
    return true;
}

bool PrefabReferences::BindList(std::string_view name, std::vector<NodeHandle>& field) {
    const auto specs = List(name);
    if (!specs) return false;
    std::vector<NodeHandle> out;
    bool ok = true;
    for (const auto& spec : *specs) {
        Node* node = spec.find(':') == std::string::npos ? FindNode(spec) : nullptr;
        if (!node) {
            Fail(name, "-> '" + spec + "': no such node");
            ok = false;
        }
        // A failed entry still takes its place as an empty handle, so indexes keep matching the
        // prefab's list. The field is replaced even when the result is false.
        out.push_back(node ? node->Handle() : NodeHandle());
    }
    field = std::move(out);
    return ok;
}

bool PrefabReferences::Resolve(std::string_view name, const std::string& spec,
                               const std::function<bool(Component*)>& accept) {
    // "Frame/Start:Button" splits into path "Frame/Start" and type "Button". Without a colon the
    // type is empty and any component of the node may match; ":Button" has an empty path and means
    // the root.
    const auto colon = spec.rfind(':');
    const std::string path = colon == std::string::npos ? spec : spec.substr(0, colon);
    const std::string type = colon == std::string::npos ? "" : spec.substr(colon + 1);
    Node* node = FindNode(path);
    if (!node) {
        Fail(name, "-> '" + spec + "': no such node");
        return false;
    }
    // Tells the two failures apart: no component of the named type on the node, or one that is
    // there but does not fit the field.
    bool typeSeen = false;
    for (Component* c : componentsOf_(node)) {
        if (!type.empty() && c->TypeName() != type) continue;
        typeSeen = true;
        // The first match in prefab order wins, so a second component of the same type can't be
        // reached by this text.
        if (accept(c)) return true;
    }
    if (!type.empty() && !typeSeen) {
        Fail(name, "-> '" + spec + "': node '" + path + "' has no component " + type);
    } else {
        Fail(name, "-> '" + spec + "': no component of the field's type on node '" + path + "'");
    }
    return false;
}

// Only meaningful once the component has done its binding, as each name not yet asked for counts
// as unused. Has does not count as asking.
std::vector<std::string> PrefabReferences::Unused() const {
    std::vector<std::string> out;
    if (!references_.is_object()) return out;
    for (const auto& [key, value] : references_.items()) {
        if (!asked_.contains(key)) out.push_back(key);
    }
    return out;
}

}  // namespace quillfen::engine
