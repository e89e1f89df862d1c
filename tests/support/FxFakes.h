// Stand-ins for what projectiles and effects take from the role, the battle
// world, the object pool and the loader, and a small battle container with the
// effect system, the projectile system and the pool registry wired to them.
// Header only: used by the battle tests.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/fx/IAssetLoader.h"
#include "battle/fx/IBattleRoles.h"
#include "battle/fx/ILogicViews.h"
#include "battle/fx/IObjectPool.h"
#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "core/SystemContainer.h"
#include "engine/scene/Node.h"

namespace quillfen::test {

// A logic transform that records its writes; the drawn pose is the node's when it has one.
class FakeLogicTransform : public ILogicTransform {
public:
    engine::Vector3 GetPosition() const override { return position; }
    engine::Quaternion GetRotation() const override { return rotation; }
    engine::Vector3 GetForward() const override { return rotation * engine::Vector3::Forward(); }
    void SetPosition(engine::Vector3 p) override {
        // Holds the position before the latest write only: from x = 0, writes of 1 and then 3
        // leave previous at 1, position at 3 and positionWrites at 2.
        previous = position;
        position = p;
        ++positionWrites;
    }
    void SetRotation(engine::Quaternion r) override {
        rotation = r;
        ++rotationWrites;
    }
    void SnapToLogic() override {
        ++snaps;
        // The snap is counted even when there is no node to move. This is the one place the drawn
        // node's pose is written, as Interpolate only counts its calls.
        if (engine::Node* n = drawn.Get()) {
            n->SetPosition(position);
            n->SetRotation(rotation);
        }
    }
    void Interpolate() override { ++interpolations; }

    engine::Vector3 position{};
    engine::Vector3 previous{};
    engine::Quaternion rotation{};
    int positionWrites = 0;
    int rotationWrites = 0;
    int snaps = 0;
    int interpolations = 0;
    engine::NodeHandle drawn;
};

// Keeps a view's logic transform alive as long as the view.
class FakeLogicObject : public engine::Component {
public:
    std::shared_ptr<FakeLogicTransform> transform = std::make_shared<FakeLogicTransform>();
};

// Gives each view one transform: the first request adds the component and ties the transform to
// the node, and later requests find that component and return the same transform with its counts
// intact.
class FakeLogicViews : public ILogicViews {
public:
    std::shared_ptr<ILogicTransform> GetOrAddLogicTransform(engine::Node& view) override {
        auto* object = view.GetComponent<FakeLogicObject>();
        if (!object) {
            object = view.AddComponent<FakeLogicObject>();
            // A caller may keep the shared transform longer than the view lives, so it gets a
            // handle to look the node up by, not a pointer.
            object->transform->drawn = view.Handle();
        }
        return object->transform;
    }
};

// The pool key and state of a pooled object.
class FakePoolable : public engine::Component {
public:
    std::string key;
    bool isPooled = false;
};

// The object pool's rules: copies of the template, oldest first, a maximum queued.
class FakeObjectPool : public IObjectPool {
public:
    FakeObjectPool() : root(engine::Node::Create("GameObject Pool Manager")) {}

    bool CreatePool(const std::string& key, std::shared_ptr<const engine::Node> prefabTemplate, int prewarm,
                    int max) override {
        // Recorded before the duplicate check, so a refused second call shows up here too, while
        // the pool keeps its first template and maximum.
        created.push_back({key, prewarm, max});
        if (pools.contains(key)) return false;
        Pool& pool = pools[key];
        pool.prefabTemplate = std::move(prefabTemplate);
        pool.max = max;
        // Prewarmed copies go through Enqueue and obey the maximum, which must therefore be set
        // before this loop. With prewarm 5 and max 3, five copies are made, three are queued and
        // two are destroyed.
        for (int i = 0; i < prewarm; ++i) Enqueue(*MakeCopy(key));
        return true;
    }
    engine::Node::Ptr Dequeue(std::string_view key) override {
        auto it = pools.find(key);
        if (it == pools.end()) return nullptr;
        // An empty queue is no limit: a new copy is made each time, since the maximum bounds the
        // items waiting and not the items in use.
        if (it->second.queue.empty()) return MakeCopy(it->first);
        engine::Node::Ptr item = it->second.queue.front();
        it->second.queue.pop_front();
        // Only the flag is cleared. A reused item is still inactive and under `root`, so the taker
        // has to activate and place it.
        item->GetComponent<FakePoolable>()->isPooled = false;
        return item;
    }
    void Enqueue(engine::Node& item) override {
        auto* poolable = item.GetComponent<FakePoolable>();
        // The flag keeps a node from being queued twice, which would hand it to two takers. Nodes
        // that did not come from a pool and destroyed ones are ignored as well.
        if (!poolable || item.IsDestroyed() || poolable->isPooled) return;
        auto it = pools.find(poolable->key);
        if (it == pools.end()) return;
        // With max 2 and two items waiting, a third one returned is destroyed and never queued.
        if (static_cast<int>(it->second.queue.size()) >= it->second.max) {
            item.Destroy();
            return;
        }
        poolable->isPooled = true;
        root->AddChild(item.shared_from_this(), true);
        item.SetActive(false);
        it->second.queue.push_back(item.shared_from_this());
    }
    void DestroyPool(const std::string& key) override {
        auto it = pools.find(key);
        if (it == pools.end()) return;
        // Only waiting items are destroyed. One still in use lives on, and returning it later does
        // nothing because its pool is no longer found.
        for (const auto& item : it->second.queue) item->Destroy();
        destroyedPools.push_back(key);
        pools.erase(it);
    }
    // Answers 0 both for an empty pool and for a key without a pool; look in `pools` to tell them
    // apart.
    std::size_t Queued(const std::string& key) const {
        auto it = pools.find(key);
        return it == pools.end() ? 0 : it->second.queue.size();
    }

    struct Created {
        std::string key;
        int prewarm;
        int max;
    };
    struct Pool {
        std::shared_ptr<const engine::Node> prefabTemplate;
        std::deque<engine::Node::Ptr> queue;
        int max = 0;
    };
    engine::Node::Ptr root;
    // The transparent comparison lets Dequeue search by string_view without building a string.
    std::map<std::string, Pool, std::less<>> pools;
    std::vector<Created> created;
    std::vector<std::string> destroyedPools;
    int copiesMade = 0;

private:
    // The key must name an existing pool, as indexing would otherwise add one with no template to
    // clone. The key is stored on the copy so that Enqueue can find the way back, and copiesMade
    // counts prewarmed and on-demand copies alike, but not reuse.
    engine::Node::Ptr MakeCopy(const std::string& key) {
        engine::Node::Ptr copy = pools[key].prefabTemplate->Clone();
        copy->AddComponent<FakePoolable>()->key = key;
        ++copiesMade;
        return copy;
    }
};

class FakeAssetLoader : public IAssetLoader {
public:
    // A plain node template under the path, returned for every load.
    engine::Node* Add(const std::string& path) {
        // The node is named after the last part of the path: "Fx/Hit" gives "Hit". Without a
        // slash, rfind gives npos, npos + 1 wraps to 0, and the whole path is the name.
        auto node = engine::Node::Create(path.substr(path.rfind('/') + 1));
        prefabs[path] = node;
        // The map owns the node. Changes made through this pointer show in later loads and clones,
        // and adding the same path again replaces the template.
        return node.get();
    }
    std::shared_ptr<const engine::Node> LoadPrefab(const std::string& path) override {
        // Every request is recorded, even for a path that has no template and answers null.
        // InstantiateAsset records nothing.
        loads.push_back(path);
        auto it = prefabs.find(path);
        return it == prefabs.end() ? nullptr : it->second;
    }
    engine::Node::Ptr InstantiateAsset(const std::string& path) override {
        auto it = prefabs.find(path);
        return it == prefabs.end() ? nullptr : it->second->Clone();
    }
    void UnloadBundle(const std::string& path, bool unloadAll) override {
        // An unload of "Fx/Hit" is kept as "Fx/Hit:all" when unloadAll is set and as the bare path
        // otherwise, so one list shows both.
        unloads.push_back(path + (unloadAll ? ":all" : ""));
    }

    std::map<std::string, engine::Node::Ptr> prefabs;
    std::vector<std::string> loads;
    std::vector<std::string> unloads;
};

class FakeRole : public ICollisionRole {
public:
    explicit FakeRole(std::shared_ptr<VCollisionShape> shape) : body(std::move(shape)) {}
    VCollisionShape* GetCollisionShape() override { return body.get(); }
    std::shared_ptr<VCollisionShape> body;
};

class FakeBattleRoles : public IBattleRoles {
public:
    // Both lists are returned by value, so a test changing `players` affects the next call and not
    // a list already handed out.
    std::vector<std::shared_ptr<ICollisionRole>> GetPlayerRoles() const override { return players; }
    std::vector<std::shared_ptr<ICollisionRole>> GetMonsterRoles() const override { return monsters; }
    std::vector<std::shared_ptr<ICollisionRole>> players;
    std::vector<std::shared_ptr<ICollisionRole>> monsters;
};

// The fx part of a battle container, in the battle's registration order.
struct FxBattle {
    FxBattle() {
        effects = &container.Register<EffectSystem>();
        projectiles = &container.Register<ProjectileSystem>();
        registry = &container.Register<BattlePoolRegistry>(std::make_shared<BattlePoolRegistry>(pool, loader));
        // The views and roles are handed over before Init, so the projectile system has them from
        // its first step.
        projectiles->SetLogicViews(views);
        projectiles->SetBattleRoles(roles);
        effects->Init();
        projectiles->Init();
    }
    // One 33 ms logic step as the battle scene root runs it.
    void Step(int ms = 33) {
        // Both systems finish LogicTick before either starts LateLogicTick, so the late pass sees
        // the whole step's results. Keep the effects first in both passes.
        effects->LogicTick(ms);
        projectiles->LogicTick(ms);
        effects->LateLogicTick();
        projectiles->LateLogicTick();
    }

    std::shared_ptr<FakeObjectPool> pool = std::make_shared<FakeObjectPool>();
    std::shared_ptr<FakeAssetLoader> loader = std::make_shared<FakeAssetLoader>();
    std::shared_ptr<FakeLogicViews> views = std::make_shared<FakeLogicViews>();
    std::shared_ptr<FakeBattleRoles> roles = std::make_shared<FakeBattleRoles>();
    // Declared after the fakes, so it is destroyed before them and its systems go while the fakes
    // still exist.
    SystemContainer container;
    EffectSystem* effects = nullptr;
    ProjectileSystem* projectiles = nullptr;
    BattlePoolRegistry* registry = nullptr;
};

}  // namespace quillfen::test
