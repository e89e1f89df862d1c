/*
 * Exercises two ways of sending messages between entities: events posted to subscribed handlers,
 * and telegrams delivered to the entities themselves. Handlers subscribe by event code, either for
 * one entity id or for any. Observers append to a shared log, so the tests compare the exact call
 * order, also while handlers change the lists or post again. Telegrams find their receivers
 * through the registry, which does not own its entities; a test must hold the shared pointers for
 * as long as delivery is expected.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Camp.h"
#include "core/EntityManager.h"
#include "core/EventIds.h"
#include "core/GameEntity.h"
#include "core/MessageDispatcher.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

// A registry of entities with its dispatcher, as a fight's world is one.
class EntityWorld : public EntityManager {
public:
    MessageDispatcher& GetDispatcher() { return dispatcher_; }

private:
    // The base class is complete before this member is built and outlives it, so the dispatcher
    // can refer to the registry for its whole life.
    MessageDispatcher dispatcher_{*this};
};

class TestRole : public GameEntity {
public:
    bool HandleMessage(const Telegram& telegram) override {
        // Throws before recording, so a failing role leaves no telegram behind.
        if (throws) throw std::runtime_error("role failed");
        received.push_back(telegram);
        return true;
    }
    std::vector<Telegram> received;
    bool throws = false;
};

// Records (name, entity id) for every event it hears.
struct Observer {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> action;
    std::shared_ptr<GameEntity> about;
    void OnEvent(std::int32_t entityId, const std::shared_ptr<GameEntity>& entity) {
        // Logged before the action runs, so the entry is there even when the action throws or
        // posts again.
        log->push_back(name + "@" + std::to_string(entityId));
        about = entity;
        if (action) action();
    }
    // Builds a new handler on each call. Removing works only because handlers compare by object
    // and method, not by identity.
    EntityEventHandler Handler() { return {this, &Observer::OnEvent}; }
};

class MessageDispatcherTest : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;
    Names Post(std::int32_t code, std::int32_t id) {
        // Clears the log first, so the result holds this post's calls alone, nested ones included.
        log.clear();
        world.GetDispatcher().PostEvent(code, id);
        return log;
    }
    std::shared_ptr<TestRole> Spawn() {
        auto role = std::make_shared<TestRole>();
        world.RegisterEntity(role);
        return role;
    }
    EntityWorld world;
    // Must be declared after world, since members are initialised in order of declaration.
    MessageDispatcher& dispatcher = world.GetDispatcher();
    Names log;
    Observer own{"own", &log, {}, {}}, any{"any", &log, {}, {}}, zero{"zero", &log, {}, {}};
};

TEST_F(MessageDispatcherTest, PerEntityHandlersRunBeforeAnyEntityHandlers) {
    dispatcher.AddHandler(any.Handler(), EventIds::Critical);
    dispatcher.AddHandler(own.Handler(), EventIds::Critical, 7);
    dispatcher.AddHandler(zero.Handler(), EventIds::Critical, 0);
    struct Case {
        std::int32_t id;
        Names expected;
    };
    // Id 0 is an ordinary id with its own list, not a wildcard. Posting under -1, which has no
    // list of its own, reaches the any-entity handler once.
    for (const Case& c :
         {Case{7, {"own@7", "any@7"}}, Case{8, {"any@8"}}, Case{-1, {"any@-1"}}, Case{0, {"zero@0", "any@0"}}}) {
        EXPECT_EQ(Post(EventIds::Critical, c.id), c.expected) << "posted under " << c.id;
    }
    EXPECT_TRUE(Post(EventIds::Dodge, 7).empty());
}

TEST_F(MessageDispatcherTest, HandlerBuiltAnewIsTheSameForAddingAndRemoving) {
    // Two separately built handlers count as one, so a double subscription needs a single removal.
    dispatcher.AddHandler(own.Handler(), EventIds::Dodge, 3);
    dispatcher.AddHandler(own.Handler(), EventIds::Dodge, 3);
    EXPECT_EQ(dispatcher.HandlerCount(EventIds::Dodge, 3), 1u);
    dispatcher.RemoveHandler(own.Handler(), EventIds::Dodge, 3);
    EXPECT_EQ(dispatcher.HandlerCount(EventIds::Dodge, 3), 0u);
    EXPECT_TRUE(Post(EventIds::Dodge, 3).empty()) << "an emptied list calls nothing";
}

TEST_F(MessageDispatcherTest, ChangesDuringAPostCountFromTheNextPost) {
    Observer third{"third", &log, {}, {}};
    dispatcher.AddHandler(own.Handler(), EventIds::Critical, 1);
    dispatcher.AddHandler(any.Handler(), EventIds::Critical, 1);
    // During the first post, own removes itself and adds third. The running post still calls any,
    // which has moved up in the list, and does not yet call third.
    own.action = [&] {
        dispatcher.RemoveHandler(own.Handler(), EventIds::Critical, 1);
        dispatcher.AddHandler(third.Handler(), EventIds::Critical, 1);
    };
    EXPECT_EQ(Post(EventIds::Critical, 1), (Names{"own@1", "any@1"}));
    EXPECT_EQ(Post(EventIds::Critical, 1), (Names{"any@1", "third@1"})) << "the others keep their order";
}

TEST_F(MessageDispatcherTest, ANestedPostOfTheSameListKeepsTheOuterPostProtected) {
    Observer third{"third", &log, {}, {}};
    dispatcher.AddHandler(own.Handler(), EventIds::Dodge, 4);
    dispatcher.AddHandler(any.Handler(), EventIds::Dodge, 4);
    bool nested = false;
    own.action = [&] {
        // Stops the recursion: the nested post calls this same action again.
        if (nested) return;
        nested = true;
        dispatcher.PostEvent(EventIds::Dodge, 4);
        // The outer post still has any to call at this point. If the end of the nested post lifted
        // the protection of the list, this addition would change it in the middle of the walk and
        // third could show up in the first result.
        dispatcher.AddHandler(third.Handler(), EventIds::Dodge, 4);  // after the nested post returned
    };
    // Outer own, then nested own and any, then the outer any.
    EXPECT_EQ(Post(EventIds::Dodge, 4), (Names{"own@4", "own@4", "any@4", "any@4"}));
    // Without the action the second post neither nests nor adds, which leaves third as the only
    // difference.
    own.action = nullptr;
    EXPECT_EQ(Post(EventIds::Dodge, 4), (Names{"own@4", "any@4", "third@4"}));
}

TEST_F(MessageDispatcherTest, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    test::LogCapture logs;
    dispatcher.AddHandler(own.Handler(), EventIds::Critical, 2);
    dispatcher.AddHandler(any.Handler(), EventIds::Critical);
    own.action = [] { throw std::runtime_error("observer broke"); };
    // The failing handler is in the per-entity list and the next one in the any-entity list, so
    // the exception must not cut off the second list either.
    EXPECT_EQ(Post(EventIds::Critical, 2), (Names{"own@2", "any@2"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "observer broke"));
    dispatcher.AddHandler(EntityEventHandler(), EventIds::Critical);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Can't add a null event handler for notification, 20001"));
}

TEST_F(MessageDispatcherTest, TelegramsReachOneEntityOrEveryRegisteredOne) {
    test::LogCapture logs;
    auto first = Spawn();
    auto second = Spawn();
    auto dead = Spawn();  // a dead role stays registered and still hears broadcasts
    dispatcher.DispatchTelegram(first->GetId(), second->GetId(), EventIds::TargetMe);
    ASSERT_EQ(second->received.size(), 1u);
    EXPECT_EQ(second->received[0].sender, first->GetId());
    EXPECT_TRUE(first->received.empty());

    // Makes the entity in the middle fail; first and dead were spawned on either side of it.
    second->throws = true;
    dispatcher.DispatchTelegram(MessageDispatcher::NoSender, MessageDispatcher::AnyEntity, EventIds::BattleOver,
                                Camp::Monster);
    for (const auto& role : {first, dead}) {
        ASSERT_EQ(role->received.size(), 1u);
        EXPECT_EQ(role->received[0].receiver, MessageDispatcher::AnyEntity);
        EXPECT_EQ(role->received[0].extraInfo, Camp::Monster);
    }
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "role failed"))
        << "a failing receiver does not stop the broadcast";

    dispatcher.DispatchTelegram(first->GetId(), 999999, EventIds::TargetMe);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "unregistered entity 999999"));
}

TEST_F(MessageDispatcherTest, RegistryKeepsOneEntryPerIdAndNeverReusesIds) {
    auto role = Spawn();
    auto next = std::make_shared<TestRole>();
    // The id is given at construction, not at registration: next is never registered and still
    // takes the following number.
    EXPECT_EQ(next->GetId(), role->GetId() + 1);
    world.RegisterEntity(role);
    EXPECT_EQ(world.GetAllEntities().size(), 1u);
    EXPECT_EQ(world.GetEntity(-1), nullptr);
    world.UnregisterEntity(*role);
    // Unregistering a second time has no effect.
    world.UnregisterEntity(*role);
    EXPECT_EQ(world.GetEntity(role->GetId()), nullptr);
    auto gone = Spawn();
    // Read before the reset, because gone is empty afterwards.
    const auto goneId = gone->GetId();
    gone.reset();
    EXPECT_EQ(world.GetEntity(goneId), nullptr) << "the registry does not keep entities alive";
}

}  // namespace
}  // namespace quillfen
