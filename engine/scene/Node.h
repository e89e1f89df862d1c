// A node of the scene graph: name, tag, active flag, transform, components and
// children. Nodes are owned by their parent, or by their scene when they are
// roots, or by whoever created a free-standing template. Anything that keeps a
// node across frames keeps a NodeHandle.
//
// Destroy() is deferred to the end of the frame (DestroyQueue::Flush), so a
// node may be destroyed while the graph is being walked.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {

class Scene;
class Node;

class NodeHandle {
public:
    NodeHandle() = default;
    explicit NodeHandle(const std::shared_ptr<Node>& node) : ptr_(node), node_(node.get()) {}
    // The node, or null once it is destroyed (inline: every view and effect asks every step).
    inline Node* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    Node* operator->() const { return Get(); }
    bool operator==(const NodeHandle& o) const { return Get() == o.Get(); }

private:
    std::weak_ptr<Node> ptr_;
    // ptr_'s target, read only while ptr_ has not expired: Get, called for every
    // role's view each step, then touches no reference count.
    Node* node_ = nullptr;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;

    // A free-standing node owned by the caller (a template, or one to be parented).
    static Ptr Create(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // A plain number the game gives the node (which number means what is the game's to say); 0 when made,
    // copied with the node. The engine itself reads it nowhere.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Kept with the node: set again for its subtree whenever its own flag, an ancestor's or its parent changes.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- hierarchy ---
    Node* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<Ptr>& Children() const { return children_; }
    // Adds a free-standing node (or moves a node) under this one; returns it.
    Node* AddChild(Ptr child, bool worldPositionStays = false);
    Node* CreateChild(std::string name);
    // Moves this node under `parent`; null makes it a root of its scene.
    void SetParent(Node* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // For a node whose children's order nobody sees (a pool's root: its waiting copies are inactive,
    // so nothing draws, raycasts or updates them, and the pool takes them by its own queue): a child
    // leaves it by taking its last child's place instead of every later child moving up one.
    void SetChildOrderFree(bool orderFree) { childOrderFree_ = orderFree; }
    // Direct child by name, or a path "a/b/c" below this node.
    Node* Find(std::string_view path) const;
    Node* FindChild(std::string_view name) const;
    // Depth-first search of the whole subtree (this node excluded).
    Node* FindInDescendants(std::string_view name) const;
    bool IsChildOf(const Node* ancestor) const;
    std::string Path() const;

    // A count that moves whenever something a reader of this node's children sees of them changes: a child
    // added, removed or put in another order, activated, deactivated or marked for destruction; a child's
    // local place, turn or scale (set to other bits); a component attached to a child, enabled, disabled or
    // destroyed; and what a child's component reports of itself (NoteChanged: a rectangle's anchors, pivot,
    // size or anchored position). A reader that keeps something worked out from the children (a widget's
    // extent) compares it to one number instead of reading every child again. What a child's component works
    // out from this node's own values (a rectangle from its parent's) is not counted: the reader compares
    // those values itself.
    std::uint32_t ChildrenStamp() const { return childrenStamp_; }
    // Something of this node that the readers of its parent's children see changed.
    void NoteChanged() {
        if (parent_) ++parent_->childrenStamp_;
    }

    // --- transform (local values are relative to the parent) ---
    // The world position, rotation and scale are kept once asked for, computed exactly as from the parent
    // chain (the same operations in the same order, so the fight reads the same bits), and forgotten for the
    // subtree when a local value of the node or of an ancestor changes or the node moves to another parent.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (!SameBits(localPosition_, p)) {
            localPosition_ = p;
            ForgetWorld();
            NoteChanged();
        }
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r) {
        if (!SameBits(localRotation_, r)) {
            localRotation_ = r;
            OnLocalRotationSet();
            NoteChanged();
        }
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (!SameBits(localScale_, s)) {
            localScale_ = s;
            ForgetWorld();
            NoteChanged();
        }
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const {
        if (!worldKept_) KeepWorld();
        return worldPosition_;
    }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const {
        if (!worldKept_) KeepWorld();
        return worldRotation_;
    }
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const {
        if (!worldKept_) KeepWorld();
        return worldScale_;
    }
    // Test seam: the transform tests check when the world values are kept.
    // Whether the world values are kept now.
    bool WorldKept() const { return worldKept_; }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Test seam: the projection and window tests aim their cameras with it.
    void LookAt(Vector3 worldTarget);

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    void AttachComponent(std::shared_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        // A final type with a kept slot is found there (the same first live one the search finds).
        if constexpr (requires { T::kKeptSlot; }) {
            static_assert(std::is_final_v<T>, "a type kept at hand must be final: a subclass would miss the slot");
            return static_cast<T*>(KeptComponent(T::kKeptSlot));
        }
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This node first, then its subtree depth-first; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (T* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    // The first live component of a type that keeps a slot (Component::KeptSlot), as GetComponent finds it.
    // Which slot is whose is for the types that keep them to say (the UI toolkit's: engine/ui/UiNodeSlots.h).
    static constexpr int kKeptSlots = 5;
    Component* KeptComponent(int slot) const {
        Component* kept = kept_[slot];
        if (kept) return !kept->IsDestroyed() ? kept : FindKept(slot);
        // A node that has none (most of a scene has no rectangle) is not searched again until one comes.
        return (keptAbsent_ >> slot) & 1u ? nullptr : FindKept(slot);
    }
    // Test seam: the scene tests take a single component off; the game destroys whole nodes.
    // Deferred like node destruction.
    void DestroyComponent(Component* component);

    // --- lifetime ---
    NodeHandle Handle() { return NodeHandle(shared_from_this()); }
    // Marks the node; it and its subtree go away at the end of the frame.
    void Destroy();
    // Destroys now. Not to be used while the node's own subtree is being walked.
    void DestroyImmediate();
    bool IsDestroyed() const { return destroyRequested_; }

    // A deep copy of this subtree: names, tags, layers, active flags, transforms and
    // every component that can copy itself. The copy is free-standing.
    Ptr Clone() const;

    // Calls Start (once) and Update on each active component of the active
    // subtree, depth first. Each node's components, and then its children, are
    // walked as they stood when the walk reached them: one added meanwhile waits
    // for the next frame, one removed or moved elsewhere is passed by (a removed
    // component is still called until the end of the frame takes it, as before).
    // The walk reads the live lists; a change made while it is inside one first
    // gives the walk a copy of the list as it was (copy on write), so a frame in
    // which nothing changes copies nothing.
    //
    // Each node keeps, for each walk, how many components of its subtree that walk has to visit (enabled, not
    // destroyed, not passed by as hookless; below children that are active themselves), kept current as
    // components are attached, enabled, disabled and destroyed and as nodes are activated, deactivated, added
    // and removed: a walk goes only down paths that lead to one, so the HUD's passive trees cost nothing.
    void RunUpdate(float deltaSeconds);
    void RunLateUpdate(float deltaSeconds);

    static constexpr int kUpdateWalk = 0;
    static constexpr int kLateUpdateWalk = 1;
    // The walks from this one on are counted for walks of the node graph that others make: a component is
    // counted in those its type names (Component::CountedWalks), and the walk's owner reads the counts to pass
    // by the subtrees that hold none. Which walk is whose is the owners' to say (the UI toolkit's layout pass
    // and draw list: engine/ui/UiNodeSlots.h).
    static constexpr int kFirstCountedWalk = 2;
    static constexpr int kWalks = 4;
    // The components of this subtree the walk visits (this node's own, and those under its active children).
    int WalkCount(int walk) const { return counts_[walk]; }
    // This node's own components the walk visits.
    int OwnWalkCount(int walk) const { return own_[walk]; }

private:
    friend class Scene;
    friend class DestroyQueue;
    friend class Component;
    friend class NodeHandle;
    explicit Node(std::string name) : name_(std::move(name)) {}

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->template CollectInChildren<T>(out, includeInactive);
    }

    // A walk in progress over this node's children or components (RunHook); the list is copied into it
    // before the first change made during the walk.
    template <class T>
    struct Walk {
        std::vector<std::shared_ptr<T>> copy;
        bool copied = false;
        Walk* outer = nullptr;
    };
    template <class T>
    static void CopyForWalks(Walk<T>* walks, const std::vector<std::shared_ptr<T>>& list) {
        for (Walk<T>* w = walks; w; w = w->outer) {
            if (!w->copied) {
                w->copy = list;
                w->copied = true;
            }
        }
    }
    void BeforeChildrenChange() { CopyForWalks(childWalks_, children_); }
    void BeforeComponentsChange() { CopyForWalks(componentWalks_, components_); }
    // Sets the kept active-in-hierarchy flag of this node and its subtree from the parent's and their own.
    void RefreshActiveInHierarchy();
    // Counts `c` on this node in the walks it takes part in now, and carries the change up.
    void Recount(Component& c);
    // Brings the parent's counts in line with what this node adds now (its own while active), and so on up.
    void PushCounts();
    // Tells this node's components that its parent changed.
    void NotifyParentChanged();

    Component* FindKept(int slot) const;

    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // Computes the kept world values (the parent's first).
    void KeepWorld() const;
    // Drops the kept world values of this node and its subtree. A node keeps them only while its parent
    // does, so a node that keeps none has a subtree that keeps none, and the walk stops there.
    void ForgetWorld() {
        if (worldKept_) ForgetWorldBelow();
    }
    void ForgetWorldBelow();
    void OnLocalRotationSet() {
        localRotationIdentity_ = SameBits(localRotation_, Quaternion{});
        ForgetWorld();
    }

    Ptr DetachFromOwner();
    // This node's index in its parent's children (which it must have), or their count when it is not there.
    std::size_t PlaceAmongSiblings() const;
    void SetSceneRecursive(Scene* scene);
    void NotifyActiveChanged(bool wasActive);
    void NotifyEnable(bool enable);
    void FinishDestroy();
    Ptr CloneInto(CloneMap& map) const;
    // The walk shared by RunUpdate and RunLateUpdate: `hook` runs on each enabled
    // component of the active subtree, but for those whose hook was found to be
    // the base's (`skip`, once started); what it throws is logged under `hookName`.
    // The node is kept alive by its caller: the parent's list or its walk's copy.
    void RunHook(const char* hookName, void (*hook)(Component&, float), int walk, unsigned char skip,
                 float deltaSeconds);
    // Ends one component: OnDisable when it was enabled under an active owner,
    // then OnDestroy. A throw from OnDestroy is logged, with `pathOf`'s path
    // when one is given.
    static void EndComponent(Component& c, bool ownerActive, const Node* pathOf);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool childOrderFree_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    // Where this node was put in its parent's children: a hint, too large once earlier siblings left an
    // ordered parent (its place is looked for downwards from it); kept exact by an order-free parent.
    std::size_t indexInParent_ = 0;
    std::vector<Ptr> children_;
    std::vector<std::shared_ptr<Component>> components_;
    // The first component of each kept slot's type, kept by FindKept; checked before use.
    mutable Component* kept_[kKeptSlots] = {};
    // A bit a slot: FindKept found no live component of it, and none was attached since.
    mutable std::uint8_t keptAbsent_ = 0;
    Walk<Node>* childWalks_ = nullptr;
    Walk<Component>* componentWalks_ = nullptr;
    int counts_[kWalks] = {};
    int own_[kWalks] = {};
    // What this node adds to its parent's counts (zero without a parent).
    int contributed_[kWalks] = {};
    std::uint32_t childrenStamp_ = 0;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    // The rotation is exactly the default (0, 0, 0, 1): TransformPoint skips its rotating where that gives
    // the same bits.
    bool localRotationIdentity_ = true;
    mutable bool worldKept_ = false;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_{1, 1, 1};
};

inline Node* NodeHandle::Get() const {
    if (ptr_.expired() || node_->destroyed_) return nullptr;
    return node_;
}

// Nodes and components whose destruction waits for the end of the frame.
class DestroyQueue {
public:
    static void Push(const std::shared_ptr<Node>& node);
    static void Push(const std::shared_ptr<Component>& component);
    // Destroys what was queued, including anything queued while it runs.
    static void Flush();
    static std::size_t Pending();
};

// In a component's OnCloned: a reference into the copied subtree follows the
// copy; one pointing outside it stays as it was.
// The copy is the component at the same place among the copied node's
// components of that type, so a node with two of one type keeps them apart.
template <class T>
void FollowClone(ComponentRef<T>& ref, const CloneMap& map) {
    T* target = ref.Get();
    if (!target) return;
    const auto it = map.find(target->NodePtr());
    if (it == map.end()) return;
    const std::vector<T*> from = target->NodePtr()->template GetComponents<T>();
    const std::vector<T*> to = it->second->template GetComponents<T>();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i] == target) {
            ref = to[i];
            return;
        }
    }
    ref = it->second->template GetComponent<T>();
}
inline void FollowClone(NodeHandle& handle, const CloneMap& map) {
    if (Node* node = handle.Get()) {
        if (auto it = map.find(node); it != map.end()) handle = it->second->Handle();
    }
}

}  // namespace quillfen::engine
