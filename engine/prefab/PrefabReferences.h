// The named references of one component in a prefab being instantiated:
// "name": "node/path" or "node/path:ComponentType" (a list: an array of them),
// the path relative to the prefab's root ("" or "." is the root itself). Made
// by Prefab::Instantiate and handed to PrefabBindable::BindReferences.
//
// A reference the component asks for that is missing, points at no node, or
// at no component of the field's type is an error naming the prefab and the
// node; the field stays empty and the instance is still made.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {

class PrefabReferences {
public:
    // The components a node will carry (they are bound before they are attached).
    using ComponentsOf = std::function<std::vector<Component*>(const Node*)>;

    PrefabReferences(const nlohmann::json& references, std::string location, Node* root, ComponentsOf componentsOf,
                     std::vector<std::string>& errors)
        : references_(references),
          location_(std::move(location)),
          root_(root),
          componentsOf_(std::move(componentsOf)),
          errors_(errors) {}

    template <class T>
    bool Bind(std::string_view name, ComponentRef<T>& field) {
        const std::string* spec = Single(name);
        if (!spec) return false;
        T* found = ResolveAs<T>(name, *spec);
        if (!found) return false;
        field = ComponentRef<T>(found);
        return true;
    }

    bool Bind(std::string_view name, NodeHandle& field);
    bool BindList(std::string_view name, std::vector<NodeHandle>& field);

    template <class T>
    bool BindList(std::string_view name, std::vector<ComponentRef<T>>& field) {
        const auto specs = List(name);
        if (!specs) return false;
        std::vector<ComponentRef<T>> out;
        bool ok = true;
        for (const auto& spec : *specs) {
            T* found = ResolveAs<T>(name, spec);
            ok = ok && found;
            out.emplace_back(found);
        }
        field = std::move(out);
        return ok;
    }

    // Whether the prefab sets the name at all (for references a component may go without).
    bool Has(std::string_view name) const {
        return references_.is_object() && references_.find(name) != references_.end();
    }
    // Names in the prefab that no Bind call asked for.
    std::vector<std::string> Unused() const;

private:
    template <class T>
    T* ResolveAs(std::string_view name, const std::string& spec) {
        T* found = nullptr;
        Resolve(name, spec, [&found](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }

    const std::string* Single(std::string_view name);
    std::optional<std::vector<std::string>> List(std::string_view name);
    // Finds the node of the reference text `spec` ("path" or "path:TypeName") and
    // the first of its components (of the named type, when it names one) that `accept` takes; logs what fails.
    bool Resolve(std::string_view name, const std::string& spec, const std::function<bool(Component*)>& accept);
    Node* FindNode(std::string_view path) const;
    void Fail(std::string_view name, const std::string& why);

    const nlohmann::json& references_;
    std::string location_;
    Node* root_;
    ComponentsOf componentsOf_;
    std::vector<std::string>& errors_;
    std::set<std::string, std::less<>> asked_;
};

}  // namespace quillfen::engine
