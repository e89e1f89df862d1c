#include "engine/ui/LayoutRebuilder.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <string>
#include <typeinfo>
#include <utility>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/StructureEpoch.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectReadPass.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {
namespace {

// Where a component's layout faces stand within it, by its type: found with dynamic_cast the first time a
// type is met, then by an offset. This holds because no component class has a virtual base (none in the
// engine or the game does): without one, a type's faces stand at one offset within every object of it. A
// component class must not take a virtual base while this is so.
struct Faces {
    std::ptrdiff_t element = -1;     // -1: not a layout element
    std::ptrdiff_t controller = -1;  // -1: not a layout controller
};

Faces FacesOf(const Component& c) {
    static std::unordered_map<const std::type_info*, Faces> byType;
    const std::type_info* type = &typeid(c);
    if (const auto found = byType.find(type); found != byType.end()) return found->second;
    auto* self = const_cast<Component*>(&c);
    const char* base = reinterpret_cast<const char*>(self);
    Faces faces;
    if (auto* e = dynamic_cast<ILayoutElement*>(self)) faces.element = reinterpret_cast<const char*>(e) - base;
    if (auto* l = dynamic_cast<ILayoutController*>(self)) faces.controller = reinterpret_cast<const char*>(l) - base;
    byType.emplace(type, faces);
    return faces;
}

// What one tree's pass calls, found once for the tree's shape: every node in depth-first order with its
// parent's place (the pass reads active flags as it runs), and the layout elements and controllers among
// their components, in component order. A tree whose shape is unchanged (the count of StructureEpoch) is
// not searched again: most frames only move and resize what is there.
struct Plan {
    struct Element {
        const Component* component;
        ILayoutElement* element;
    };
    struct Controller {
        const Component* component;
        ILayoutController* controller;
    };
    struct Entry {
        Node* node;
        int parent;  // place in `nodes`, -1 for the root
        // All of them and their types, to tell the tree is as it was (an address may come back for another).
        std::vector<std::pair<const Component*, const std::type_info*>> components;
        std::vector<Element> elements;
        std::vector<Controller> controllers;
    };
    std::uint64_t epoch = 0;
    std::vector<Entry> nodes;        // depth first, a node before its children
    std::vector<int> calculateOrder;  // nodes with elements, children before their parent
    std::vector<int> setOrder;        // nodes with controllers, a parent before its children
    std::vector<char> live;

    void Build(Node& root) {
        nodes.clear();
        calculateOrder.clear();
        setOrder.clear();
        Add(root, -1);
        epoch = StructureEpoch::Current();
    }

    int Add(Node& n, int parent) {
        const int at = static_cast<int>(nodes.size());
        nodes.push_back({&n, parent, {}, {}, {}});
        for (const auto& c : n.Components()) {
            const auto& component = *c;
            nodes[at].components.emplace_back(c.get(), &typeid(component));
            const Faces faces = FacesOf(*c);
            char* base = reinterpret_cast<char*>(c.get());
            if (faces.element >= 0)
                nodes[at].elements.push_back({c.get(), reinterpret_cast<ILayoutElement*>(base + faces.element)});
            if (faces.controller >= 0) {
                nodes[at].controllers.push_back(
                    {c.get(), reinterpret_cast<ILayoutController*>(base + faces.controller)});
            }
        }
        if (!nodes[at].controllers.empty()) setOrder.push_back(at);
        for (const auto& child : n.Children()) Add(*child, at);
        if (!nodes[at].elements.empty()) calculateOrder.push_back(at);
        return at;
    }

    // Whether the tree under `root` is the one the plan was made of: the same nodes in the same order, each
    // with the same components. Another tree's change moves the count too; this walk costs far less than
    // finding every layout component again.
    bool Matches(const Node& root) const {
        std::size_t next = 0;
        return MatchFrom(root, -1, next) && next == nodes.size();
    }
    bool MatchFrom(const Node& n, int parent, std::size_t& next) const {
        if (next >= nodes.size()) return false;
        const Entry& entry = nodes[next];
        if (entry.node != &n || entry.parent != parent || entry.components.size() != n.Components().size())
            return false;
        for (std::size_t i = 0; i < entry.components.size(); ++i) {
            const Component* c = n.Components()[i].get();
            if (entry.components[i].first != c || entry.components[i].second != &typeid(*c)) return false;
        }
        const int at = static_cast<int>(next++);
        for (const auto& child : n.Children()) {
            if (!MatchFrom(*child, at, next)) return false;
        }
        return true;
    }

    // A node takes part while it and every node above it up to the root is neither destroyed nor inactive.
    void ReadLive() {
        live.resize(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Node& n = *nodes[i].node;
            const bool own = !n.IsDestroyed() && n.ActiveSelf();
            live[i] = own && (nodes[i].parent < 0 || live[static_cast<std::size_t>(nodes[i].parent)]);
        }
    }

    static bool Enabled(const Component* c) { return !c->IsDestroyed() && c->Enabled(); }

    void Calculate(int axis) {
        ReadLive();
        for (const int i : calculateOrder) {
            if (!live[static_cast<std::size_t>(i)]) continue;
            for (const Element& e : nodes[static_cast<std::size_t>(i)].elements) {
                if (!Enabled(e.component)) continue;
                if (axis == 0)
                    e.element->CalculateLayoutInputHorizontal();
                else
                    e.element->CalculateLayoutInputVertical();
            }
        }
    }

    // Every live rectangle writes its place, a parent before its children.
    void Resolve() {
        ReadLive();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!live[i]) continue;
            if (const RectTransform* rt = RectTransform::Of(nodes[i].node)) rt->Resolve();
        }
    }

    void SetLayout(int axis) {
        ReadLive();
        for (const int i : setOrder) {
            const Entry& entry = nodes[static_cast<std::size_t>(i)];
            if (!live[static_cast<std::size_t>(i)] || !RectTransform::Of(entry.node)) continue;
            // Self controllers first: a fitter sizes the node before a group arranges its children in it.
            for (int pass = 0; pass < 2; ++pass) {
                for (const Controller& c : entry.controllers) {
                    if (!Enabled(c.component) || c.controller->ControlsSelf() != (pass == 0)) continue;
                    if (axis == 0)
                        c.controller->SetLayoutHorizontal();
                    else
                        c.controller->SetLayoutVertical();
                }
            }
        }
    }
};

std::unordered_map<const Node*, Plan>& Plans() {
    static std::unordered_map<const Node*, Plan> plans;
    return plans;
}

Plan& PlanOf(Node& root) {
    auto& plans = Plans();
    const std::uint64_t now = StructureEpoch::Current();
    auto found = plans.find(&root);
    if (found != plans.end() && found->second.epoch == now) return found->second;
    if (found != plans.end() && found->second.Matches(root)) {
        found->second.epoch = now;
        return found->second;
    }
    // Plans of trees that changed since are dropped before they pile up (a node's address may come back).
    if (plans.size() > 32) {
        for (auto it = plans.begin(); it != plans.end();) {
            it = it->second.epoch != now && it->first != &root ? plans.erase(it) : std::next(it);
        }
    }
    Plan& plan = plans[&root];
    plan.Build(root);
    return plan;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node& root) {
    try {
        // A controller that reshapes the tree while it runs (none does) would leave the plan stale: each pass
        // takes the plan afresh.
        PlanOf(root).Calculate(0);
        PlanOf(root).SetLayout(0);
        PlanOf(root).Calculate(1);
        PlanOf(root).SetLayout(1);
    } catch (const std::exception& e) {
        Log::Error("ui", std::string("layout pass threw under ") + root.Path() + ": " + e.what());
    }
}

void LayoutRebuilder::ResolvePlaces(Node& root) {
    // Writing places changes no rectangle's size: each is worked out once for the pass.
    RectReadPass::Begin();
    try {
        PlanOf(root).Resolve();
    } catch (...) {
        RectReadPass::End();
        throw;
    }
    RectReadPass::End();
}

}  // namespace quillfen::engine
