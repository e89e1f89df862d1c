/*
 * Owns the root nodes of one scene graph and attaches, finds, updates and destroys them through
 * Node. The update passes walk a snapshot, so handlers may change the root list meanwhile.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Snapshot.h"

namespace quillfen::engine {

Scene::~Scene() { Clear(); }

Node* Scene::CreateRoot(std::string name) { return AddRoot(Node::Create(std::move(name))); }

Node* Scene::AddRoot(Node::Ptr node) {
    if (!node) return nullptr;
    // Read before the node changes owner, since the move can change whether it counts as active;
    // NotifyActiveChanged gets the earlier state.
    const bool wasActive = node->ActiveInHierarchy();
    node->DetachFromOwner();
    node->SetSceneRecursive(this);
    Node* raw = node.get();
    roots_.push_back(std::move(node));
    raw->RefreshActiveInHierarchy();
    raw->NotifyParentChanged();
    raw->NotifyActiveChanged(wasActive);
    return raw;
}

Node* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->IsDestroyed() || root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss below this one moves on to the next.
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::RunUpdate(float deltaSeconds) {
    const Snapshot<Node> roots(roots_);
    for (const auto& r : roots) r->RunUpdate(deltaSeconds);
}

void Scene::RunLateUpdate(float deltaSeconds) {
    const Snapshot<Node> roots(roots_);
    for (const auto& r : roots) r->RunLateUpdate(deltaSeconds);
}

void Scene::Clear() {
    // The copied owners keep the roots alive and the loop valid if destroying one edits roots_.
    const auto roots = roots_;
    for (const auto& r : roots) {
        r->destroyRequested_ = true;
        r->FinishDestroy();
    }
    roots_.clear();
}

}  // namespace quillfen::engine
