// A scene: a named set of root nodes with a build index. Scenes are made and
// switched by the SceneManager; tests may make one directly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace quillfen::engine {

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    Node* CreateRoot(std::string name);
    // Takes a free-standing node (or moves a node of another owner) as a root.
    Node* AddRoot(Node::Ptr node);
    const std::vector<Node::Ptr>& Roots() const { return roots_; }
    // "Root/child/grandchild", starting at a root's name.
    Node* Find(std::string_view path) const;

    void RunUpdate(float deltaSeconds);
    void RunLateUpdate(float deltaSeconds);
    // Destroys every root now (on unload).
    void Clear();

private:
    friend class Node;
    std::string name_;
    int buildIndex_;
    std::vector<Node::Ptr> roots_;
};

}  // namespace quillfen::engine
