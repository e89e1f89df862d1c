/*
 * Checks how an entity reaches its world's services. System lookups go through the concrete world
 * to the container it is registered in, while events go through the battle world's dispatcher
 * under the posting entity's id. Two observers write to one log, so both the handlers reached and
 * their order can be read from it. An entity without a world finds no system, and its event calls
 * end in a warning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/role/BattleEntity.h"
#include "battle/role/EntityEvents.h"
#include "battle/world/BattleWorld.h"
#include "core/EventIds.h"
#include "core/SystemContainer.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

class TestRole : public BattleEntity {
public:
    void UpdateView(float) override {}
    void Tick(int) override {}
};

// Records "name@id" for every event it hears, and the entity the event was about.
struct Observer {
    std::string name;
    std::vector<std::string>* log;
    std::shared_ptr<GameEntity> about;
    void OnEvent(std::int32_t entityId, const std::shared_ptr<GameEntity>& entity) {
        log->push_back(name + "@" + std::to_string(entityId));
        about = entity;
    }
    // Built from the observer's address and the method, so a second call gives an equal handler
    // that Unsubscribe can match. The observer must stay in place while subscribed.
    EntityEventHandler Handler() { return {this, &Observer::OnEvent}; }
};

class BattleEntityTest : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;
    // Sets both views of the same world: system lookups use the one from SetWorld, events the one
    // from SetBattleWorld.
    std::shared_ptr<TestRole> Spawn() {
        auto role = std::make_shared<TestRole>();
        role->SetWorld(&world);
        role->SetBattleWorld(&world);
        world.RegisterEntity(role);
        return role;
    }
    BattleWorld world;
    MessageDispatcher& dispatcher = world.GetDispatcher();
    Names log;
    Observer own{"own", &log, {}}, any{"any", &log, {}};
};

TEST_F(BattleEntityTest, EntitiesReachTheirWorldsSystemsAndDispatcher) {
    TestRole loose;
    EXPECT_EQ(loose.GetSystem<BattleWorld>(), nullptr) << "never spawned";
    auto role = Spawn();
    EXPECT_EQ(role->GetSystem<BattleWorld>(), nullptr) << "world not yet in a container";
    SystemContainer container;
    // The deleter does nothing because the fixture owns the world as a plain member; a normal one
    // would delete an object that was never allocated on its own.
    auto worldPtr = std::shared_ptr<BattleWorld>(&world, [](BattleWorld*) {});
    container.Register<BattleWorld>(worldPtr);
    EXPECT_EQ(role->GetSystem<BattleWorld>(), &world);

    EntityEvents::Subscribe(*role, EventIds::Dodge, own.Handler());
    EntityEvents::SubscribeAnyEntity(*role, EventIds::Dodge, any.Handler());
    // With an id the count covers that entity's handlers only; without one it covers the handlers
    // that listen to any entity.
    EXPECT_EQ(dispatcher.HandlerCount(EventIds::Dodge, role->GetId()), 1u);
    EXPECT_EQ(dispatcher.HandlerCount(EventIds::Dodge), 1u);
    log.clear();
    auto dodger = Spawn();
    // The event is posted on role but is about dodger, so the log shows role's id while the
    // handler receives dodger.
    EntityEvents::Post(*role, EventIds::Dodge, dodger);
    // The entity's own handlers run before those for any entity, and the exact comparison fixes
    // that order.
    EXPECT_EQ(log, (Names{"own@" + std::to_string(role->GetId()), "any@" + std::to_string(role->GetId())}));
    EXPECT_EQ(own.about, dodger) << "the entity the event is about reaches the handler";
    // The port alone is enough: an entity that sees its world only as the port still posts there.
    TestRole portOnly;
    portOnly.SetBattleWorld(&world);
    log.clear();
    EntityEvents::Post(portOnly, EventIds::Dodge);
    // The own observer is subscribed under role's id, so a post from another entity reaches only
    // the any observer.
    EXPECT_EQ(log, (Names{"any@" + std::to_string(portOnly.GetId())}));
    EXPECT_EQ(portOnly.GetSystem<BattleWorld>(), nullptr) << "the systems come from the concrete world only";
    EntityEvents::Unsubscribe(*role, EventIds::Dodge, own.Handler());
    EntityEvents::UnsubscribeAnyEntity(*role, EventIds::Dodge, any.Handler());
    EXPECT_EQ(dispatcher.HandlerCount(EventIds::Dodge, role->GetId()) + dispatcher.HandlerCount(EventIds::Dodge), 0u);

    test::LogCapture logs;
    EntityEvents::Subscribe(loose, EventIds::Dodge, own.Handler());
    EntityEvents::Post(loose, EventIds::Dodge);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "has no world"));
    EXPECT_EQ(dispatcher.HandlerCount(EventIds::Dodge, loose.GetId()), 0u) << "nothing reaches another world";
}

}  // namespace
}  // namespace quillfen
