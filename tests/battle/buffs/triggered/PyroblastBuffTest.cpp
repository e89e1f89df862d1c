// PyroblastBuff: the death mark runs its callback when a hit uses up its
// role's Health while it is on, and at no other time.
#include <stdexcept>
#include <tuple>

#include "battle/buffs/triggered/PyroblastBuff.h"
#include "battle/buffs/triggered/TriggeredBuffFixture.h"

namespace quillfen::test {
namespace {

class PyroblastBuffTest : public TriggeredBuffFixture {
protected:
    void SetUp() override {
        TriggeredBuffFixture::SetUp();
        AddBuff(BuffSpec("Mark", "PyroblastBuff").Group("PyroMark").Duration(3.0f));
        AddBuff(BuffSpec("OtherMark", "PyroblastBuff").Group("OtherMark"));
    }
    // A mark whose callback writes the name into the log, put on the role.
    std::shared_ptr<PyroblastBuff> Mark(const std::shared_ptr<RoleEntity>& role, const std::string& name,
                                        const std::string& row = "Mark") {
        auto mark = std::dynamic_pointer_cast<PyroblastBuff>(BuffBase::Create(row));
        mark->deathAction = [this, name] { order.push_back(name); };
        role->AddBuff(mark);
        return mark;
    }
    void Kill(const std::shared_ptr<RoleEntity>& role) { role->TakeDamage(Hit(nullptr, 5000.0f)); }

    std::vector<std::string> order;
};

TEST_F(PyroblastBuffTest, AMarkAddedJustBeforeTheKillingHitRunsOnThatHitOnly) {
    auto role = SpawnRole(Camp::Monster);
    Mark(role, "mark");
    Kill(role);
    EXPECT_EQ(order, (std::vector<std::string>{"mark"}));
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u) << "the dead state cleared it";
    EXPECT_TRUE(role->onHealthDepleted.Empty());
    Kill(role);
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(PyroblastBuffTest, AMarkThatEndedBeforeTheDeathDoesNotRun) {
    auto expired = SpawnRole(Camp::Monster);
    Mark(expired, "expired");
    Step(91);  // 3003 ms
    auto replaced = SpawnRole(Camp::Monster);
    Mark(replaced, "old");
    Mark(replaced, "new");
    auto despawned = SpawnRole(Camp::Monster);
    Mark(despawned, "despawned", "OtherMark");
    despawned->Despawn();
    Kill(expired);
    Kill(replaced);
    Kill(despawned);
    EXPECT_EQ(order, (std::vector<std::string>{"new"}));
}

TEST_F(PyroblastBuffTest, MarksRunInTheOrderTheyWereAddedAfterEarlierHooks) {
    auto role = SpawnRole(Camp::Monster);
    struct Passive {
        std::vector<std::string>* order;
        void OnDepleted() { order->push_back("passive"); }
    } passive{&order};
    role->onHealthDepleted.Add(Delegate<void()>(&passive, &Passive::OnDepleted));
    Mark(role, "first");
    Mark(role, "second", "OtherMark");
    Kill(role);
    EXPECT_EQ(order, (std::vector<std::string>{"passive", "first", "second"}));
}

TEST_F(PyroblastBuffTest, AnEmptyMarkHooksNothingAndAMarkOnTheDeadNeverRuns) {
    auto role = SpawnRole(Camp::Monster);
    Give(role, "Mark");
    EXPECT_TRUE(role->onHealthDepleted.Empty());
    Kill(role);
    Mark(role, "late");
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u);
    Kill(role);
    EXPECT_TRUE(order.empty());
}

// Two marked neighbours whose bursts strike each other: the second burst
// reaches the first role before it is marked dead and runs its callbacks
// again. Each burst fires once, and the marks cleared mid-chain stay valid.
TEST_F(PyroblastBuffTest, AChainOfTwoMarkedDeathsBurstsEachOnce) {
    auto first = SpawnRole(Camp::Monster);
    auto second = SpawnRole(Camp::Monster);
    auto burst = [this](std::shared_ptr<bool> fired, std::weak_ptr<RoleEntity> other, std::string name) {
        return [this, fired, other, name] {
            if (*fired) return;
            *fired = true;
            order.push_back(name);
            if (auto role = other.lock()) role->TakeDamage(Hit(nullptr, 5000.0f));
        };
    };
    for (const auto& [role, other, name] : {std::tuple{first, second, "first"}, std::tuple{second, first, "second"}}) {
        for (const char* row : {"Mark", "OtherMark"}) {
            auto mark = std::dynamic_pointer_cast<PyroblastBuff>(BuffBase::Create(row));
            mark->deathAction = burst(std::make_shared<bool>(false), other, std::string(name) + "/" + row);
            role->AddBuff(mark);
        }
    }
    Kill(first);
    EXPECT_TRUE(first->IsDead());
    EXPECT_TRUE(second->IsDead());
    // The second's bursts hit the first while it is still dying: those hits find it dead and do not run its
    // callbacks a second time, so the second's death finishes before the first's own second mark bursts.
    EXPECT_EQ(order, (std::vector<std::string>{"first/Mark", "second/Mark", "second/OtherMark", "first/OtherMark"}));
    Step();
}

TEST_F(PyroblastBuffTest, AFailingCallbackIsLoggedAndTheRoleStillDies) {
    auto role = SpawnRole(Camp::Monster);
    auto mark = std::dynamic_pointer_cast<PyroblastBuff>(BuffBase::Create("Mark"));
    mark->deathAction = [] { throw std::runtime_error("no burst row"); };
    role->AddBuff(mark);
    Kill(role);
    EXPECT_TRUE(role->IsDead());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no burst row"));
}

}  // namespace
}  // namespace quillfen::test
