// Per-operation cost of the core's hot paths: event-centre dispatch, telegram
// delivery and event posts of the battle dispatcher, and the fixed-point maths
// the collision shapes run every logic step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/EntityManager.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "core/GameEntity.h"
#include "core/IntMath.h"
#include "core/MessageDispatcher.h"
#include "core/VInt3.h"

namespace {

using namespace quillfen;

// Handlers add what they receive to a counter, so a delivery leaves a result that can be read
// after the timed loop.
struct Counter {
    int hits = 0;
    void OnCoins(int amount) { hits += amount; }
    void OnEntityEvent(std::int32_t id, const std::shared_ptr<GameEntity>&) { hits += id; }
};

class CountingEntity : public GameEntity {
public:
    bool HandleMessage(const Telegram& telegram) override {
        // Adding the message id gives each delivery a visible effect while keeping the handler's
        // own share of the measured time tiny.
        hits += telegram.message;
        return true;
    }
    int hits = 0;
};

void BM_EventDispatch(benchmark::State& state) {
    EventCenter centre;
    // Sized once and never grown: the centre is given the address of each element, and a
    // reallocation would leave those pointers dangling. The argument must be at least 1, because
    // front() is read after the loop.
    std::vector<Counter> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto& l : listeners) centre.AddListener(EventIds::CoinsGained, &l, &Counter::OnCoins);
    for (auto _ : state) centre.Publish(EventIds::CoinsGained, 5);
    benchmark::DoNotOptimize(listeners.front().hits);
}
// The two sizes separate fixed from per-listener cost: the difference between the times, divided
// by 9, estimates one more listener.
BENCHMARK(BM_EventDispatch)->Arg(1)->Arg(10);

void BM_TelegramToOneEntity(benchmark::State& state) {
    EntityManager registry;
    // Built on the registry, which is declared first and so is destroyed after the dispatcher.
    MessageDispatcher dispatcher(registry);
    std::vector<std::shared_ptr<CountingEntity>> roles;
    for (int i = 0; i < 20; ++i) {
        roles.push_back(std::make_shared<CountingEntity>());
        registry.RegisterEntity(roles.back());
    }
    const std::int32_t target = roles[7]->GetId();
    for (auto _ : state) dispatcher.DispatchTelegram(MessageDispatcher::NoSender, target, EventIds::PathFound);
    benchmark::DoNotOptimize(roles[7]->hits);
}
BENCHMARK(BM_TelegramToOneEntity);

void BM_TelegramBroadcastTo20(benchmark::State& state) {
    EntityManager registry;
    MessageDispatcher dispatcher(registry);
    std::vector<std::shared_ptr<CountingEntity>> roles;
    for (int i = 0; i < 20; ++i) {
        roles.push_back(std::make_shared<CountingEntity>());
        registry.RegisterEntity(roles.back());
    }
    for (auto _ : state) {
        // One iteration is one whole broadcast, so the reported time is not per receiver.
        dispatcher.DispatchTelegram(MessageDispatcher::NoSender, MessageDispatcher::AnyEntity, EventIds::BattleOver);
    }
    benchmark::DoNotOptimize(roles[0]->hits);
}
BENCHMARK(BM_TelegramBroadcastTo20);

void BM_PostEventOwnAndAny(benchmark::State& state) {
    EntityManager registry;
    MessageDispatcher dispatcher(registry);
    Counter own, any;
    // This handler is bound to id 3, the id posted below; the next one is added without an id.
    dispatcher.AddHandler(EntityEventHandler(&own, &Counter::OnEntityEvent), EventIds::Critical, 3);
    dispatcher.AddHandler(EntityEventHandler(&any, &Counter::OnEntityEvent), EventIds::Critical);
    for (auto _ : state) dispatcher.PostEvent(EventIds::Critical, 3);
    benchmark::DoNotOptimize(own.hits);
}
BENCHMARK(BM_PostEventOwnAndAny);

void BM_DivideRounded64(benchmark::State& state) {
    std::int64_t a = 123456789, acc = 0;
    for (auto _ : state) {
        acc += IntMath::DivideRounded(a, std::int64_t{1000});
        // Moving the dividend on each pass, behind DoNotOptimize, stops the compiler from
        // computing the division once and reusing it.
        benchmark::DoNotOptimize(a += 7);
    }
    benchmark::DoNotOptimize(acc);
}
BENCHMARK(BM_DivideRounded64);

void BM_Sqrt64(benchmark::State& state) {
    // Just above 128000 squared (16384000000) and too large for 32 bits. With steps of 12345, the
    // whole root reaches 128001 after 20 passes.
    std::int64_t n = 16384016384;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IntMath::Sqrt(n));
        n += 12345;
    }
}
BENCHMARK(BM_Sqrt64);

void BM_Normalize(benchmark::State& state) {
    std::int32_t x = 3;
    for (auto _ : state) {
        // Rebuilt each pass so that no pass starts from what Normalize left in v; the fixed 7 and
        // 4000 keep the length from being zero.
        VInt3 v(x, 7, 4000);
        benchmark::DoNotOptimize(v.Normalize());
        benchmark::DoNotOptimize(v);
        ++x;
    }
}
BENCHMARK(BM_Normalize);

void BM_RotateY(benchmark::State& state) {
    std::int32_t degrees = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VInt3::forward.RotateY(degrees));
        // Runs 0, 13, ... 351, then 4. As 13 and 360 share no factor, all 360 whole degrees come
        // up before any repeats.
        degrees = (degrees + 13) % 360;
    }
}
BENCHMARK(BM_RotateY);

void BM_TransformPoint(benchmark::State& state) {
    VInt3 offset(500, 0, 1500);
    const VInt3 facing(707, 0, 707);
    // Computed before the loop, so the cross product is not part of the measured time.
    const VInt3 side = VInt3::Cross(VInt3::up, facing);
    for (auto _ : state) {
        benchmark::DoNotOptimize(IntMath::TransformPoint(offset, side, VInt3::up, facing, {2000, 0, 3000}));
        ++offset.x;
    }
}
BENCHMARK(BM_TransformPoint);

void BM_FromVector3(benchmark::State& state) {
    engine::Vector3 p{1.2345f, 0.5f, -3.25f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(VInt3::FromVector3(p));
        p.x += 0.001f;
    }
}
BENCHMARK(BM_FromVector3);

}  // namespace
