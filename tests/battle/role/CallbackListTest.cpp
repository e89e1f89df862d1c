/*
 * Drives a CallbackList of void() handlers with listeners that append their names to one shared
 * log, so the log shows both the order and the number of calls. One test covers which entry a
 * removal takes, the other what a removal made inside a running Invoke does to that walk and to
 * the next one. The rest runs at compile time: small structs with one On method are matched
 * against the handler types of the battle's hooks, so a hook whose signature drifts stops the
 * build.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/fx/projectiles/ProjectileMotion.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "battle/world/UnitTrigger.h"
#include "core/CallbackList.h"
#include "core/MessageDispatcher.h"

namespace quillfen {
namespace {

class Listener {
public:
    // Keeps the address of the log, not a copy, so the log has to be declared before its listeners
    // and outlive them.
    Listener(std::vector<std::string>& log, std::string name) : log_(&log), name_(std::move(name)) {}
    void On() { log_->push_back(name_); }
    // Logs first, then takes the other listener's On out of the list that is just calling it. With
    // either pointer null it only logs.
    void RemoveOther() {
        log_->push_back(name_);
        if (list && other) list->Remove(CallbackList<void()>::Callback(other, &Listener::On));
    }

    CallbackList<void()>* list = nullptr;
    Listener* other = nullptr;

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST(CallbackListTest, RemovesTheLastEqualEntryBuiltAnew) {
    std::vector<std::string> log;
    Listener a(log, "a");
    Listener b(log, "b");
    CallbackList<void()> list;
    list.Add({&a, &Listener::On});
    list.Add({&b, &Listener::On});
    list.Add({&a, &Listener::On});
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    // This callback is a new object, so the match goes by receiver and method. From a, b, a the
    // last a is taken, which leaves a, b; taking the first would leave b, a.
    list.Remove(CallbackList<void()>::Callback(&a, &Listener::On));
    log.clear();
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    list.Remove(CallbackList<void()>::Callback(&b, &Listener::RemoveOther));  // another handler: not equal
    EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackListTest, ChangesDuringAWalkCountFromTheNextOne) {
    std::vector<std::string> log;
    Listener first(log, "first");
    Listener second(log, "second");
    CallbackList<void()> list;
    first.list = &list;
    first.other = &second;
    list.Add({&first, &Listener::RemoveOther});
    list.Add({&second, &Listener::On});
    // The entry for second is removed before its turn comes, yet it still runs: a walk finishes
    // with the entries it began with.
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    CallbackList<void()> empty;
    empty.Invoke();
    EXPECT_TRUE(empty.Empty());
}

// The battle's hook lists each take handlers of their own shape only: one of
// another shape (an untyped argument array, the wrong record) does not compile.
struct TakesHit {
    void On(const std::shared_ptr<DamageInfo>&) {}
};
struct TakesRole {
    void On(const std::shared_ptr<RoleEntity>&) {}
};
struct TakesArray {
    void On(const std::vector<std::any>&) {}
};
struct TakesPost {
    void On(std::int32_t, const std::shared_ptr<GameEntity>&) {}
};
struct TakesAnyPost {
    void On(std::int32_t, const std::any&) {}
};
struct TakesCollider {
    void On(engine::Component&) {}
};
// True when a Callback can be built from a Receiver pointer and the address of its On. As a plain
// bool it lets a mismatch be asserted with a not, where naming the bad construction directly would
// break the build.
template <class Callback, class Receiver>
inline constexpr bool kHooks = std::is_constructible_v<Callback, Receiver*, decltype(&Receiver::On)>;

using DamagedHandler = decltype(RoleEntity::onDamaged)::Callback;
using RoleHitHandler = decltype(RoleEntity::onHit)::Callback;
using BeforeHitHandler = decltype(SkillBase::onBeforeHit)::Callback;
using AfterHitHandler = decltype(SkillBase::onAfterHit)::Callback;
static_assert(kHooks<DamagedHandler, TakesHit> && kHooks<RoleHitHandler, TakesHit> &&
              kHooks<BeforeHitHandler, TakesHit> && kHooks<AfterHitHandler, TakesHit>);
static_assert(!kHooks<DamagedHandler, TakesArray> && !kHooks<RoleHitHandler, TakesRole> &&
              !kHooks<BeforeHitHandler, TakesArray> && !kHooks<AfterHitHandler, TakesRole>);
// A shared pointer converts to std::any, so the refused struct could take the call's arguments. A
// convertible parameter is not enough for the handler.
static_assert(kHooks<EntityEventHandler, TakesPost> && !kHooks<EntityEventHandler, TakesAnyPost>);
static_assert(kHooks<decltype(UnitTrigger::delMessage), TakesCollider> &&
              !kHooks<decltype(UnitTrigger::delMessage), TakesArray>);

using CollideHandler = decltype(ProjectileMotion::onCollide)::Handler;
// This handler is built from one callable without a receiver, so it is tried with function pointer
// types and not through kHooks.
static_assert(std::is_constructible_v<CollideHandler, void (*)(const std::shared_ptr<ICollisionRole>&)>);
static_assert(!std::is_constructible_v<CollideHandler, void (*)(const std::vector<std::any>&)> &&
              !std::is_constructible_v<CollideHandler, void (*)(const std::shared_ptr<RoleEntity>&)>);

}  // namespace
}  // namespace quillfen
