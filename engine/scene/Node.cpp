#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Snapshot.h"

namespace quillfen::engine {

namespace {
// Moves at every change of any node's walk counts or of its place among its parent's children: a walk that
// began when it stood where it stands now knows the counts it read then still hold.
std::uint64_t countsEpoch = 0;
}  // namespace

void Component::NoteHookless(unsigned char hook) {
    hookless_ |= hook;
    if (node_) node_->Recount(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (node_) {
        node_->Recount(*this);
        node_->NoteChanged();
    }
    if (node_ && node_->ActiveInHierarchy() && !destroyed_) {
        if (enabled && !enableNotified_) {
            enableNotified_ = true;
            OnEnable();
        } else if (!enabled && enableNotified_) {
            enableNotified_ = false;
            OnDisable();
        }
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy(); }

Node::Ptr Node::Create(std::string name) { return Ptr(new Node(std::move(name))); }

Node::~Node() {
    // A child can outlive its parent (a destroy queue or a caller still holds
    // it); it must not keep pointing at the parent's freed memory.
    for (const auto& child : children_) {
        if (child && child->parent_ == this) {
            child->parent_ = nullptr;
            child->ForgetWorld();
            for (int& c : child->contributed_) c = 0;
            child->RefreshActiveInHierarchy();
        }
    }
}

void Node::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // A subtree whose flag stays as it was keeps its own below it.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void Node::Recount(Component& c) {
    unsigned char want = 0;
    if (!c.destroyed_ && c.enabled_) {
        // A component not started yet is visited (its Start is due), whatever its hooks.
        if (!((c.hookless_ & Component::kNoUpdate) && c.started_)) want |= 1u << kUpdateWalk;
        if (!((c.hookless_ & Component::kNoLateUpdate) && c.started_)) want |= 1u << kLateUpdateWalk;
        want |= static_cast<unsigned char>((c.CountedWalks() << kFirstCountedWalk) & ((1u << kWalks) - 1));
    }
    if (want == c.counted_) return;
    ++countsEpoch;
    for (int walk = 0; walk < kWalks; ++walk) {
        const int delta = ((want >> walk) & 1) - ((c.counted_ >> walk) & 1);
        own_[walk] += delta;
        counts_[walk] += delta;
    }
    c.counted_ = want;
    PushCounts();
}

void Node::PushCounts() {
    for (Node* n = this; n->parent_; n = n->parent_) {
        const bool adds = n->activeSelf_ && !n->destroyed_;
        bool changed = false;
        for (int walk = 0; walk < kWalks; ++walk) {
            const int now = adds ? n->counts_[walk] : 0;
            const int delta = now - n->contributed_[walk];
            if (delta == 0) continue;
            changed = true;
            ++countsEpoch;
            n->contributed_[walk] = now;
            n->parent_->counts_[walk] += delta;
        }
        if (!changed) return;
    }
}

void Node::NotifyParentChanged() {
    for (const auto& c : components_) {
        if (!c->destroyed_) c->OnParentChanged();
    }
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    NoteChanged();
    PushCounts();
    // The whole subtree's flags are set before any handler hears of the change, as they read them.
    RefreshActiveInHierarchy();
    NotifyActiveChanged(was);
}

void Node::NotifyActiveChanged(bool wasActive) {
    const bool now = ActiveInHierarchy();
    if (now != wasActive) NotifyEnable(now);
}

void Node::NotifyEnable(bool enable) {
    // Walk snapshots: a handler may add components or children.
    const Snapshot<Component> comps(components_);
    for (const auto& c : comps) {
        if (c->destroyed_ || !c->enabled_) continue;
        if (enable && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->OnEnable();
        } else if (!enable && c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
    const Snapshot<Node> kids(children_);
    for (const auto& child : kids) {
        if (child->activeSelf_) child->NotifyEnable(enable);
    }
}

Node::Ptr Node::DetachFromOwner() {
    Ptr self = shared_from_this();
    if (parent_) {
        parent_->BeforeChildrenChange();
        ++parent_->childrenStamp_;
        ++countsEpoch;
        for (int walk = 0; walk < kWalks; ++walk) {
            parent_->counts_[walk] -= contributed_[walk];
            contributed_[walk] = 0;
        }
        parent_->PushCounts();
        auto& siblings = parent_->children_;
        if (const std::size_t at = PlaceAmongSiblings(); at < siblings.size()) {
            if (parent_->childOrderFree_) {
                // `self` holds this node while the last child takes its place.
                if (at + 1 < siblings.size()) {
                    siblings[at] = std::move(siblings.back());
                    siblings[at]->indexInParent_ = at;
                }
                siblings.pop_back();
            } else {
                siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        parent_ = nullptr;
        ForgetWorld();
    } else if (scene_) {
        auto& roots = scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
    }
    return self;
}

std::size_t Node::PlaceAmongSiblings() const {
    // A node is among its parent's children once (AddChild detaches it first). Its place is at most
    // where it was put, unless a sibling was placed before it since (SetSiblingIndex). Looked for
    // from both ends of that range at once: a child that came last leaves from its own place (a
    // pool's latest return), and the oldest of a list that empties in the order it filled (the
    // effects) stands near the front.
    const auto& siblings = parent_->children_;
    const std::size_t count = siblings.size();
    if (count == 0) return count;
    std::size_t high = indexInParent_ < count ? indexInParent_ : count - 1;
    if (siblings[high].get() == this) return high;
    for (std::size_t low = 0; low < high; ++low) {
        if (siblings[low].get() == this) return low;
        if (siblings[--high].get() == this) return high;
    }
    const std::size_t searched = indexInParent_ < count ? indexInParent_ : count - 1;
    for (std::size_t i = searched + 1; i < count; ++i) {
        if (siblings[i].get() == this) return i;
    }
    return count;
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

Node* Node::AddChild(Ptr child, bool worldPositionStays) {
    if (!child) return nullptr;
    if (child.get() == this || IsChildOf(child.get())) {
        throw std::logic_error("Node::AddChild: a node cannot become its own descendant");
    }
    // The world pose only when it is to be kept (an effect taken from its pool is placed anew).
    Vector3 worldPos{};
    Quaternion worldRot{};
    if (worldPositionStays) {
        worldPos = child->Position();
        worldRot = child->Rotation();
    }
    const bool wasActive = child->ActiveInHierarchy();
    child->DetachFromOwner();
    child->parent_ = this;
    child->ForgetWorld();
    child->SetSceneRecursive(scene_);
    Node* raw = child.get();
    raw->indexInParent_ = children_.size();
    ++childrenStamp_;
    // A walk of these children goes only as far as their number when it began: one added here needs no copy.
    children_.push_back(std::move(child));
    raw->PushCounts();
    raw->RefreshActiveInHierarchy();
    raw->NotifyParentChanged();
    if (worldPositionStays) {
        raw->SetPosition(worldPos);
        raw->SetRotation(worldRot);
    }
    raw->NotifyActiveChanged(wasActive);
    return raw;
}

Node* Node::CreateChild(std::string name) { return AddChild(Create(std::move(name))); }

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent) {
        parent->AddChild(shared_from_this(), worldPositionStays);
        return;
    }
    if (!scene_) {
        throw std::logic_error("Node::SetParent(null): node has no scene to become a root of");
    }
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const bool wasActive = ActiveInHierarchy();
    Scene* scene = scene_;
    Ptr self = DetachFromOwner();
    scene->roots_.push_back(self);
    RefreshActiveInHierarchy();
    NotifyParentChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    NotifyActiveChanged(wasActive);
}

int Node::SiblingIndex() const {
    // Looked for from where the node was put (the canvases ask for a key of sibling indices every frame).
    if (parent_) {
        const std::size_t at = PlaceAmongSiblings();
        return at < parent_->children_.size() ? static_cast<int>(at) : 0;
    }
    const auto& list = scene_ ? scene_->roots_ : std::vector<Ptr>{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    std::vector<Ptr>* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    if (parent_) {
        parent_->BeforeChildrenChange();
        ++parent_->childrenStamp_;
    }
    ++countsEpoch;
    Ptr self = shared_from_this();
    list->erase(std::remove(list->begin(), list->end(), self), list->end());
    const auto pos = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list->size())));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(pos), self);
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (!c->destroyed_ && c->name_ == name) return c.get();
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        current = current->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(current == this ? nullptr : current);
}

Node* Node::FindInDescendants(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (Node* found = c->FindInDescendants(name)) return found;
    }
    return nullptr;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_) {
        if (n == ancestor) return true;
    }
    return false;
}

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* n = parent_; n; n = n->parent_) path = n->name_ + "/" + path;
    return path;
}

void Node::KeepWorld() const {
    if (parent_) {
        if (!parent_->worldKept_) parent_->KeepWorld();
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldKept_ = true;
}

void Node::ForgetWorldBelow() {
    worldKept_ = false;
    for (const auto& child : children_) child->ForgetWorld();
}

void Node::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Node::SetRotation(Quaternion world) {
    SetLocalRotation(parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world);
}

namespace {

// Rotating by the default quaternion gives back every finite component bit for bit but a negative zero
// (0 * v terms are added to it): there the full rotation is made, so the answer is the same either way.
bool RotatesToItself(Vector3 v) {
    // Finite (an exponent below all ones) and not -0, read off the bits: asked for every node of every chain.
    auto plain = [](float f) {
        const std::uint32_t b = std::bit_cast<std::uint32_t>(f);
        return (b & 0x7F800000u) != 0x7F800000u && b != 0x80000000u;
    };
    return plain(v.x) && plain(v.y) && plain(v.z);
}

}  // namespace

Vector3 Node::TransformPoint(Vector3 local) const {
    const Vector3 scaled = Vector3::Scale(local, localScale_);
    const Vector3 rotated = localRotationIdentity_ && RotatesToItself(scaled) ? scaled : localRotation_ * scaled;
    const Vector3 inParent = rotated + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 moved = inParent - localPosition_;
    const Vector3 unrotated =
        localRotationIdentity_ && RotatesToItself(moved) ? moved : localRotation_.Inverse() * moved;
    // A division by exactly 1 gives back its dividend bit for bit (UI chains mostly hold unit scales).
    auto safeDiv = [](float a, float b) { return b == 1.0f ? a : b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Node::LookAt(Vector3 worldTarget) {
    const Vector3 dir = worldTarget - Position();
    if (dir.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(dir));
}

Component* Node::FindKept(int slot) const {
    kept_[slot] = nullptr;
    for (const auto& c : components_) {
        if (!c->destroyed_ && c->KeptSlot() == slot) return kept_[slot] = c.get();
    }
    keptAbsent_ = static_cast<std::uint8_t>(keptAbsent_ | (1u << slot));
    return nullptr;
}

void Node::AttachComponent(std::shared_ptr<Component> component) {
    if (!component) return;
    if (component->node_) throw std::logic_error("Node::AttachComponent: component already attached");
    component->node_ = this;
    components_.push_back(component);
    NoteChanged();
    Recount(*component);
    // The first of its slot's type stays the kept one; a later one is found when that one goes.
    if (const int slot = component->KeptSlot(); slot >= 0 && slot < kKeptSlots) {
        keptAbsent_ = static_cast<std::uint8_t>(keptAbsent_ & ~(1u << slot));
        if (!KeptComponent(slot)) kept_[slot] = component.get();
    }
    component->Awake();
    if (component->enabled_ && ActiveInHierarchy() && !component->destroyed_ && !component->enableNotified_) {
        component->enableNotified_ = true;
        component->OnEnable();
    }
}

void Node::DestroyComponent(Component* component) {
    for (const auto& c : components_) {
        if (c.get() == component) {
            DestroyQueue::Push(c);
            return;
        }
    }
}

void Node::Destroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    NoteChanged();
    DestroyQueue::Push(shared_from_this());
}

void Node::DestroyImmediate() {
    if (!destroyRequested_) NoteChanged();
    destroyRequested_ = true;
    Ptr self = shared_from_this();
    FinishDestroy();
}

void Node::FinishDestroy() {
    if (destroyed_) return;
    Ptr self = shared_from_this();
    const bool wasActive = ActiveInHierarchy();
    // Children first, so their OnDestroy still sees a live parent.
    const Snapshot<Node> kids(children_);
    for (const auto& child : kids) {
        if (!child->destroyRequested_) ++childrenStamp_;
        child->destroyRequested_ = true;
        child->FinishDestroy();
    }
    const Snapshot<Component> comps(components_);
    for (const auto& c : comps) {
        if (!c->destroyed_) EndComponent(*c, wasActive, this);
    }
    destroyed_ = true;
    DetachFromOwner();
    RefreshActiveInHierarchy();
    scene_ = nullptr;
    BeforeChildrenChange();
    children_.clear();
    // A component kept alive elsewhere must not point at a node that may go away.
    for (const auto& c : components_) c->node_ = nullptr;
    BeforeComponentsChange();
    components_.clear();
    for (Component*& kept : kept_) kept = nullptr;
}

Node::Ptr Node::Clone() const {
    CloneMap map;
    Ptr copy = CloneInto(map);
    std::function<void(const Node&, Node&)> remap = [&](const Node& src, Node& dst) {
        for (const auto& c : dst.components_) c->OnCloned(map);
        for (std::size_t i = 0; i < src.children_.size() && i < dst.children_.size(); ++i) {
            remap(*src.children_[i], *dst.children_[i]);
        }
    };
    remap(*this, *copy);
    return copy;
}

Node::Ptr Node::CloneInto(CloneMap& map) const {
    Ptr copy = Create(name_);
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->activeInHierarchy_ = activeSelf_;  // free-standing while its components are copied
    copy->localPosition_ = localPosition_;
    copy->localRotation_ = localRotation_;
    copy->localRotationIdentity_ = localRotationIdentity_;
    copy->localScale_ = localScale_;
    map[this] = copy.get();
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        auto cc = c->Clone();
        if (!cc) {
            Log::Warning("scene", std::string("component ") + std::string(c->TypeName()) + " on " + Path() +
                                      " cannot be copied");
            continue;
        }
        cc->enabled_ = c->enabled_;
        copy->AttachComponent(std::move(cc));
    }
    // Copying a component may settle this node's own position first (a rectangle
    // placed from template data and never looked at): the copy takes it as it is now.
    copy->localPosition_ = localPosition_;
    copy->ForgetWorld();
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        Ptr childCopy = child->CloneInto(map);
        childCopy->parent_ = copy.get();
        childCopy->ForgetWorld();
        childCopy->indexInParent_ = copy->children_.size();
        childCopy->RefreshActiveInHierarchy();
        childCopy->PushCounts();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

void Node::RunUpdate(float deltaSeconds) {
    const Ptr self = shared_from_this();
    RunHook(
        "Update",
        [](Component& c, float dt) {
            if (!c.started_) {
                c.started_ = true;
                // Started, a component already found hookless is passed by from now on.
                if (c.hookless_ && c.node_) c.node_->Recount(c);
                c.Start();
            }
            c.Update(dt);
        },
        kUpdateWalk, Component::kNoUpdate, deltaSeconds);
}

void Node::RunLateUpdate(float deltaSeconds) {
    const Ptr self = shared_from_this();
    // A component that has not started yet is left for the next frame's Update.
    RunHook(
        "LateUpdate",
        [](Component& c, float dt) {
            if (c.started_) c.LateUpdate(dt);
        },
        kLateUpdateWalk, Component::kNoLateUpdate, deltaSeconds);
}

namespace {

// Registers a walk of a node's list for the walk's length, also when a hook's throw leaves it.
template <class T>
class WalkScope {
public:
    WalkScope(T*& head, T& walk) : head_(head), walk_(walk) {
        walk_.outer = head_;
        head_ = &walk_;
    }
    ~WalkScope() { head_ = walk_.outer; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    T*& head_;
    T& walk_;
};

}  // namespace

void Node::RunHook(const char* hookName, void (*hook)(Component&, float), int walkKind, unsigned char skip,
                   float deltaSeconds) {
    if (destroyed_ || !activeInHierarchy_ || counts_[walkKind] == 0) return;
    // None of its own to visit: no hook runs here, so nothing can change before the children are walked.
    if (own_[walkKind] > 0) {
        Walk<Component> walk;
        const WalkScope scope(componentWalks_, walk);
        // Components added meanwhile stand past this count.
        const std::size_t count = components_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = (walk.copied ? walk.copy[i] : components_[i]).get();
            if (c->destroyed_ || !c->enabled_ || !activeSelf_) continue;
            if ((c->hookless_ & skip) && c->started_) continue;
            try {
                hook(*c, deltaSeconds);
            } catch (const std::exception& e) {
                Log::Error("scene", std::string(hookName) + " threw on " + Path() + ": " + e.what());
            }
        }
    }
    // The children as they stand once this node's own components have run.
    Walk<Node> walk;
    const WalkScope scope(childWalks_, walk);
    const std::size_t count = children_.size();
    // This node's count is its own components' and what its active children add, so once the children
    // visited hold all of it the rest hold nothing: the walk stops there, unless anything's counts or
    // children moved since it began (a hook may make a later child due), when it goes on to the end.
    const std::uint64_t epoch = countsEpoch;
    int left = counts_[walkKind] - own_[walkKind];
    for (std::size_t i = 0; i < count; ++i) {
        if (left <= 0 && epoch == countsEpoch) break;
        Node* child = (walk.copied ? walk.copy[i] : children_[i]).get();
        if (child->parent_ == this && child->counts_[walkKind] > 0) {
            if (child->activeSelf_ && !child->destroyed_) left -= child->counts_[walkKind];
            child->RunHook(hookName, hook, walkKind, skip, deltaSeconds);
        }
    }
}

void Node::EndComponent(Component& c, bool ownerActive, const Node* pathOf) {
    if (ownerActive && c.enableNotified_) {
        c.enableNotified_ = false;
        c.OnDisable();
    }
    c.destroyed_ = true;
    if (c.node_) {
        c.node_->Recount(c);
        c.node_->NoteChanged();
    }
    try {
        c.OnDestroy();
    } catch (const std::exception& e) {
        Log::Error("scene", std::string("OnDestroy threw") + (pathOf ? " on " + pathOf->Path() : std::string()) +
                                ": " + e.what());
    }
}

namespace {
struct PendingDestroys {
    std::vector<std::shared_ptr<Node>> nodes;
    std::vector<std::shared_ptr<Component>> components;
};
PendingDestroys& PendingList() {
    static PendingDestroys p;
    return p;
}
}  // namespace

void DestroyQueue::Push(const std::shared_ptr<Node>& node) { PendingList().nodes.push_back(node); }
void DestroyQueue::Push(const std::shared_ptr<Component>& component) { PendingList().components.push_back(component); }

std::size_t DestroyQueue::Pending() { return PendingList().nodes.size() + PendingList().components.size(); }

void DestroyQueue::Flush() {
    auto& p = PendingList();
    // OnDestroy handlers may queue more; keep going until nothing is left.
    while (!p.nodes.empty() || !p.components.empty()) {
        auto comps = std::move(p.components);
        p.components.clear();
        for (auto& c : comps) {
            if (c->destroyed_) continue;
            Node* owner = c->node_;
            Node::EndComponent(*c, owner && owner->ActiveInHierarchy(), nullptr);
            c->node_ = nullptr;
            if (owner) {
                owner->BeforeComponentsChange();
                for (Component*& kept : owner->kept_) {
                    if (kept == c.get()) kept = nullptr;
                }
                auto& list = owner->components_;
                list.erase(std::remove(list.begin(), list.end(), c), list.end());
            }
        }
        auto nodes = std::move(p.nodes);
        p.nodes.clear();
        for (auto& n : nodes) n->FinishDestroy();
    }
}

}  // namespace quillfen::engine
