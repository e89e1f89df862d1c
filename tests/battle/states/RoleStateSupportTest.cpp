// The states' board lookup keeps its answer for the running battle only.
#include <gtest/gtest.h>

#include <memory>

#include "battle/role/BattleRuntime.h"
#include "battle/states/RoleStateSupport.h"
#include "core/SystemContainer.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

// Checks that the board lookup follows whichever battle is bound: none, one, a second nested in
// the first, and the first again. BattleRuntime::Binding makes a container the running one for its
// scope and gives back the one before when it ends. The containers are declared before their
// bindings and so outlive them.
TEST(RoleStateSupportBoard, IsTheRunningBattlesBoardInEveryBattle) {
    EXPECT_EQ(RoleStateSupport::Board(), nullptr) << "no battle";
    SystemContainer first;
    TestBattlefield* firstBoard = &first.Register<TestBattlefield>(std::make_shared<TestBattlefield>(),
                                                                   IBattlefieldNodes::SystemKey);
    SystemContainer second;
    TestBattlefield* secondBoard = &second.Register<TestBattlefield>(std::make_shared<TestBattlefield>(),
                                                                     IBattlefieldNodes::SystemKey);
    {
        const BattleRuntime::Binding running(first);
        EXPECT_EQ(RoleStateSupport::Board(), firstBoard);
        // A repeated ask may be answered from the kept board, which must be the same one.
        EXPECT_EQ(RoleStateSupport::Board(), firstBoard) << "asked again";
        {
            const BattleRuntime::Binding inner(second);
            EXPECT_EQ(RoleStateSupport::Board(), secondBoard);
        }
        // The board kept for the inner battle must not survive its binding.
        EXPECT_EQ(RoleStateSupport::Board(), firstBoard) << "the battle before runs again";
    }
    EXPECT_EQ(RoleStateSupport::Board(), nullptr) << "no battle";

    // A battle whose board comes after the first ask finds it then.
    SystemContainer late;
    const BattleRuntime::Binding running(late);
    // This empty answer must not be kept, or the board registered next would stay unseen.
    EXPECT_EQ(RoleStateSupport::Board(), nullptr);
    TestBattlefield* lateBoard = &late.Register<TestBattlefield>(std::make_shared<TestBattlefield>(),
                                                                 IBattlefieldNodes::SystemKey);
    EXPECT_EQ(RoleStateSupport::Board(), lateBoard);
}

}  // namespace
}  // namespace quillfen::test
