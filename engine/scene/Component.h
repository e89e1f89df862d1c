// Base of everything attached to a node: behaviours, UI graphics, animators.
// A component is shared-owned by its node; others keep a ComponentRef.
//
// Override only the hooks you need. Awake runs when the component is added,
// OnEnable/OnDisable follow the node's active state in the hierarchy, Start
// runs before the first Update, and OnDestroy when the node or the component
// is destroyed. After OnDestroy the component no longer points at its node
// (NodePtr() is null), so a component kept alive elsewhere cannot reach a
// node that is gone.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

namespace quillfen::engine {

class Node;
class DestroyQueue;
class ILayoutElement;
class ILayoutController;

// Old node to new node, for components that point into a copied subtree.
using CloneMap = std::unordered_map<const Node*, Node*>;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    Node* NodePtr() const { return node_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its node active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // The class name, used by the prefab registry and in messages.
    virtual std::string_view TypeName() const { return "Component"; }
    // A type its node keeps at hand (Node::KeptComponent) returns its slot, below Node::kKeptSlots: the
    // rectangle of a UI node, read many times a frame, is found without a search of the node's components.
    virtual int KeptSlot() const { return -1; }
    // The UI layout pass's faces of this component, or null: a layout element or controller returns itself, so
    // the pass and the layout sizes find them with no cast.
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }
    // The counted walks of the node graph that visit this component, as bits: bit k for the walk
    // Node::kFirstCountedWalk + k (the UI toolkit's are named in engine/ui/UiNodeSlots.h). The same for
    // every component of a type: the node counts it when it is attached, enabled, disabled or destroyed.
    virtual unsigned CountedWalks() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base Update and LateUpdate do nothing but note that this component has none of its own: the frame's
    // walks then pass it by. An override calls no base Update or LateUpdate (they hold nothing to run).
    virtual void Update(float /*deltaSeconds*/) { NoteHookless(kNoUpdate); }
    virtual void LateUpdate(float /*deltaSeconds*/) { NoteHookless(kNoLateUpdate); }
    virtual void OnDestroy() {}
    // After the node was put under another parent or made a root (what a UI rectangle is measured in changed).
    virtual void OnParentChanged() {}

    // A copy for a copied node, or null when this component cannot be copied.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }
    // After a whole subtree is copied: retarget pointers into it.
    virtual void OnCloned(const CloneMap& /*map*/) {}

    // Test seam: the scene tests check when Start ran.
    bool Started() const { return started_; }

    bool IsDestroyed() const { return destroyed_; }

private:
    friend class Node;
    friend class DestroyQueue;
    static constexpr unsigned char kNoUpdate = 1;
    static constexpr unsigned char kNoLateUpdate = 2;
    void NoteHookless(unsigned char hook);
    Node* node_ = nullptr;
    // Which of Update and LateUpdate have been found to be the base's (set by the base's own call).
    unsigned char hookless_ = 0;
    // The walks this component is counted in on its node (Node::Recount): bit k for the walk k.
    unsigned char counted_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyed_ = false;
    bool enableNotified_ = false;
};

// A checked reference to a component: empty once the component or its node is gone.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) {  // NOLINT(google-explicit-constructor)
        if (component) {
            ptr_ = std::static_pointer_cast<T>(component->shared_from_this());
            raw_ = component;
        }
    }
    // expired() reads the count without touching it: the effect system and the pools ask every
    // step, and a lock would add and drop a reference each time (the engine runs on one thread).
    // Kept out of line, as the lock's code was: inlined into every caller it changes how GCC
    // inlines their callers, and its uninitialised-use analysis then misreads optional strings.
    [[gnu::noinline]] T* Get() const {
        if (ptr_.expired() || raw_->IsDestroyed()) return nullptr;
        return raw_;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    bool operator==(const ComponentRef& o) const { return Get() == o.Get(); }

private:
    std::weak_ptr<T> ptr_;
    // ptr_'s target, read only while ptr_ has not expired.
    T* raw_ = nullptr;
};

}  // namespace quillfen::engine
