/*
 * Switches between registered scenes, at once or over several frames, with both ways ending in
 * Load. An asynchronous request waits in pending_ until Tick has advanced it to the hold point and
 * activation is allowed. Load clears the active scene, parks it in unloaded_, runs the builder on
 * a fresh scene and then calls the listeners. Parked scenes are freed by ReleaseUnloaded, which
 * must run when no walk over them is in progress.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace quillfen::engine {

// The handle of one asynchronous load; the manager advances it.
class SceneManager::LoadOperation final : public AsyncOperation {
public:
    LoadOperation(const Entry& entry, std::uint64_t startFrame)
        : name(entry.name), buildIndex(entry.buildIndex), startFrame(startFrame) {}

    void Advance(int framesToHold) {
        if (Progress() >= kHoldProgress) return;
        ++steps;
        // Progress rises in equal steps and is capped at the hold value: with framesToHold 2 it
        // goes to 0.45, then 0.9. The cap also covers a frame count lowered midway.
        SetProgress(
            std::min(kHoldProgress, kHoldProgress * static_cast<float>(steps) / static_cast<float>(framesToHold)));
    }
    bool ReadyToActivate() const { return Progress() >= kHoldProgress && AllowActivation(); }
    void Finish() { Complete(); }

    static constexpr float kHoldProgress = 0.9f;
    // Copied rather than pointing at the Entry, because a later Register can grow entries_ and
    // move its elements.
    const std::string name;
    const int buildIndex;
    const std::uint64_t startFrame;
    int steps = 0;
};

// This scene is never put in entries_, so HasScene and LoadScene do not find it, and Register
// refuses its name.
SceneManager::SceneManager() : persistent_(std::make_shared<Scene>(std::string(kPersistentSceneName), -1)) {}

SceneManager::~SceneManager() {
    Shutdown();
}

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    if (name.empty() || !builder) throw std::logic_error("SceneManager::Register: a scene needs a name and a builder");
    if (name == kPersistentSceneName) throw std::logic_error("SceneManager::Register: reserved scene name " + name);
    if (FindEntry(name) || FindEntry(buildIndex)) {
        throw std::logic_error("SceneManager::Register: scene " + name + " or build index " +
                               std::to_string(buildIndex) + " is registered already");
    }
    entries_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) const {
    return FindEntry(name) != nullptr;
}
bool SceneManager::HasScene(int buildIndex) const {
    return FindEntry(buildIndex) != nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
    for (const Entry& e : entries_) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

bool SceneManager::LoadScene(std::string_view name) {
    const Entry* entry = FindEntry(name);
    if (!entry) {
        Log::Error("scene", "no scene named '" + std::string(name) + "' in the build");
        return false;
    }
    return Load(*entry);
}

bool SceneManager::LoadScene(int buildIndex) {
    const Entry* entry = FindEntry(buildIndex);
    if (!entry) {
        Log::Error("scene", "no scene with build index " + std::to_string(buildIndex) + " in the build");
        return false;
    }
    return Load(*entry);
}

bool SceneManager::Load(const Entry& entry) {
    // A load from inside a builder would replace the very scene being filled.
    if (building_) {
        Log::Error("scene", "scene " + entry.name + " asked for while another scene is being built; refused");
        return false;
    }
    // The old scene object stays alive until the Destroy phase: the frame
    // loop may be walking it right now.
    if (active_) {
        // active_ is emptied before the nodes are destroyed, so ActiveScene() gives null to code
        // that runs during the teardown.
        std::shared_ptr<Scene> old = std::move(active_);
        active_.reset();
        old->Clear();
        unloaded_.push_back(std::move(old));
    }
    active_ = std::make_shared<Scene>(entry.name, entry.buildIndex);
    Scene& scene = *active_;
    building_ = true;
    try {
        entry.builder(scene);
    } catch (const std::exception& e) {
        // The load carries on after this: the scene stays active with whatever was built, the
        // listeners are called and the result is true.
        Log::Error("scene", "building scene " + entry.name + " threw: " + e.what());
    }
    building_ = false;
    Log::Info("scene", "loaded scene " + entry.name);
    // Listeners run in id order from a copy, so they may edit the map. One removed during the pass
    // is skipped by the contains check, and one added waits for the next load.
    const auto callbacks = loadedCallbacks_;
    for (const auto& [id, callback] : callbacks) {
        if (!loadedCallbacks_.contains(id)) continue;
        try {
            callback(scene);
        } catch (const std::exception& e) {
            Log::Error("scene", "scene-loaded listener threw on " + entry.name + ": " + e.what());
        }
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return StartAsync(FindEntry(name), "named '" + std::string(name) + "'");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return StartAsync(FindEntry(buildIndex), "with build index " + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::StartAsync(const Entry* entry, const std::string& what) {
    if (!entry) {
        Log::Error("scene", "no scene " + what + " in the build; nothing loads");
        return nullptr;
    }
    auto op = std::make_shared<LoadOperation>(*entry, Time::FrameCount());
    // The queue holds its own share, so a caller that drops the returned handle does not cancel
    // the load.
    pending_.push_back(op);
    return op;
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    // The value is the divisor in Advance, so zero must not get through. Loads already waiting use
    // a new value from their next Tick.
    if (frames < 1) {
        Log::Warning("scene", "asynchronous loads take at least one frame; " + std::to_string(frames) + " refused");
        return;
    }
    asyncLoadFrames_ = frames;
}

void SceneManager::Tick() {
    // Only the oldest load moves: a held load keeps the later ones waiting,
    // so scenes always change in the order they were asked for.
    // A load that completes frees the way for the next one only next frame.
    if (pending_.empty()) return;
    std::shared_ptr<LoadOperation> op = pending_.front();
    // A request never moves in its own frame. With the default of 2, one made in frame 10 reaches
    // 0.45 in frame 11 and 0.9 in frame 12, where it is swapped in if activation is allowed.
    if (op->startFrame >= Time::FrameCount()) return;
    op->Advance(asyncLoadFrames_);
    if (!op->ReadyToActivate()) return;
    // Taken off the queue before Load, because builders and listeners may queue further loads; op
    // keeps the handle alive until Finish.
    pending_.pop_front();
    if (const Entry* entry = FindEntry(op->name)) Load(*entry);
    // Completed only after Load returns, so whoever waits on the handle finds the builder and
    // listeners already run.
    op->Finish();
}

Scene* SceneManager::ActiveScene() const {
    return active_.get();
}

std::vector<std::shared_ptr<Scene>> SceneManager::LoadedScenes() const {
    // The list shares ownership, so a scene replaced during a walk outlives it.
    std::vector<std::shared_ptr<Scene>> scenes{persistent_};
    if (active_) scenes.push_back(active_);
    return scenes;
}

bool SceneManager::MarkPersistent(Node& node) {
    if (node.IsDestroyed()) return false;
    Scene* scene = node.GetScene();
    // Checked before the root test, so any node already in the persistent scene succeeds, even a
    // child.
    if (scene == persistent_.get()) return true;
    if (!scene || node.Parent()) {
        Log::Warning("scene", "only root nodes of a scene can be kept across loads: " + node.Path());
        return false;
    }
    const auto& roots = scene->Roots();
    // AddRoot needs the owning pointer, which is recovered here from the plain reference.
    const auto it = std::find_if(roots.begin(), roots.end(), [&](const Node::Ptr& r) { return r.get() == &node; });
    if (it == roots.end()) return false;
    // The pointer is passed by value, so the node stays owned while it leaves its old root list;
    // that may invalidate the iterator, which is not used again.
    persistent_->AddRoot(*it);
    return true;
}

int SceneManager::AddSceneLoaded(LoadedCallback callback) {
    const int id = nextCallbackId_++;
    loadedCallbacks_.emplace(id, std::move(callback));
    return id;
}

void SceneManager::ReleaseUnloaded() {
    unloaded_.clear();
}

void SceneManager::Shutdown() {
    // Waiting loads are dropped first, so a later Tick cannot bring them in. The persistent scene
    // is emptied but its object remains, which keeps PersistentScene() valid and lets the
    // destructor run this again after an explicit call.
    pending_.clear();
    if (active_) {
        active_->Clear();
        unloaded_.push_back(std::move(active_));
        active_.reset();
    }
    if (persistent_) persistent_->Clear();
    unloaded_.clear();
}

}  // namespace quillfen::engine
