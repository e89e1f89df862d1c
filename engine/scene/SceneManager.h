// The scenes of the build and the switch between them. Each scene is
// registered by name and build index with a builder that fills it; loading a
// scene replaces the loaded one (its nodes are destroyed), builds the new one
// and tells the scene-loaded listeners. Nodes marked persistent live in a
// scene of their own that no load touches, updated every frame like the rest.
//
// Owned by the Engine (Engine::Current().Scenes()); the frame loop calls Tick
// in the Async phase and walks LoadedScenes in the Update and LateUpdate phases.
//
// Asynchronous loads advance their progress over a few frames (at most one
// load moves at a time, in request order); the progress stops at 0.9 until
// the operation's activation is allowed, and the swap happens in the Async
// phase of a later frame than the request.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace quillfen::engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedCallback = std::function<void(Scene&)>;

    // Name of the scene that holds the persistent nodes.
    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A name or build index used twice, or an empty name or builder, is a
    // programming error and throws std::logic_error.
    void Register(std::string name, int buildIndex, Builder builder);
    bool HasScene(std::string_view name) const;
    bool HasScene(int buildIndex) const;

    // Replaces the loaded scene now. An unknown scene, or a load asked for
    // while a builder runs, is logged and refused (false).
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Starts a load that completes in a later frame; null (logged) for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Test seam: the load tests set how many frames a load takes.
    // Number of Async phases a load takes to reach 0.9 (1 or more; default 2).
    void SetAsyncLoadFrames(int frames);

    // The loaded scene (null before the first load).
    Scene* ActiveScene() const;
    Scene& PersistentScene() { return *persistent_; }
    // The persistent scene, then the active one, in update order.
    std::vector<std::shared_ptr<Scene>> LoadedScenes() const;

    // Keeps a root node (and its subtree) across loads. A node that is not a
    // root of a scene is refused with a warning.
    bool MarkPersistent(Node& node);

    // Test seam: the scene tests record the loads.
    // Called after a scene was built by a load; ids remove the listener again.
    int AddSceneLoaded(LoadedCallback callback);

    // Advances the asynchronous loads (the frame loop's Async phase).
    void Tick();
    // Drops scenes that were unloaded this frame (the frame loop's Destroy phase).
    void ReleaseUnloaded();
    // Destroys every scene, the persistent one too (engine shutdown).
    void Shutdown();

private:
    class LoadOperation;
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };

    const Entry* FindEntry(std::string_view name) const;
    const Entry* FindEntry(int buildIndex) const;
    bool Load(const Entry& entry);
    std::shared_ptr<AsyncOperation> StartAsync(const Entry* entry, const std::string& what);

    std::vector<Entry> entries_;
    std::shared_ptr<Scene> persistent_;
    std::shared_ptr<Scene> active_;
    std::vector<std::shared_ptr<Scene>> unloaded_;
    std::deque<std::shared_ptr<LoadOperation>> pending_;
    std::map<int, LoadedCallback> loadedCallbacks_;
    int nextCallbackId_ = 1;
    int asyncLoadFrames_ = 2;
    bool building_ = false;
};

}  // namespace quillfen::engine
