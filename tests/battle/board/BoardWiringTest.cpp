/*
 * Checks that the board's parts find each other when built the way a scene builds them. The first
 * test gives a battle root its settings and nodes, starts it and then looks up the board, the path
 * graph and the request queue through BattleRuntime. The second reads a bench cell from prefab
 * data and checks its bound references. Both work on process-wide registries, so scoped guards put
 * the earlier state back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/board/BattlefieldGraph.h"
#include "battle/board/BoardCatalogEntries.h"
#include "battle/board/BoardPrefabTypes.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/KeepGridHandler.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/board/PathRequestQueue.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabRegistry.h"
#include "tests/support/RecordingBattleSounds.h"
#include "tests/support/RecordingBattleScreens.h"
#include "tests/support/ScopedBattleCatalog.h"
#include "tests/support/ScopedPrefabTypes.h"
#include "tests/support/ScopedRoleStates.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/UiTestScene.h"

namespace quillfen {
namespace {

// The battle scene root builds the board's three systems from the catalog, hands
// the board the scene's cells and builds the graph; the world finds the graph
// and the queue for its roles' navigators.
class BoardWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing first leaves only the board's own entries for the root to build from.
        BattleSystemCatalog::Clear();
        BoardCatalogEntries::Add();
    }
    void TearDown() override {
        // The pointer is still null if a test stops before the root component exists.
        if (mono) mono->OnDestroy();
    }

    // Waking the root sets the board cell counts process-wide, and the test fills the catalog: all come
    // back as they were.
    test::ScopedBattleCatalog catalog;
    test::ScopedRoleStates roleStates;
    test::UiTestScene ui;
    // Members are destroyed in reverse order, so the nodes declared from here on go before the
    // guards above restore the shared state.
    engine::Node::Ptr root;
    engine::Node::Ptr unitParent = engine::Node::Create("Units");
    BattleMono* mono = nullptr;
};

TEST_F(BoardWiringTest, SceneRootBuildsBoardGraphAndQueue) {
    engine::Node* canvas = ui.AddCanvas("Board", 0);
    BattleMono::Settings settings;
    // The first group holds the player's cells and the second the enemy's.
    settings.groupNodes.resize(2);
    for (int i = 0; i < 3; ++i) {
        engine::Node& cell = ui.AddImage(canvas, "P" + std::to_string(i), {100.0f * (i + 1), 300})->GetNode();
        cell.AddComponent<ModelGridHandler>();
        // P0 and P1 go to the player group and P2 to the enemy group, which gives the sizes 2 and
        // 1 checked below.
        settings.groupNodes[i < 2 ? 0 : 1].Nodes.push_back(cell.Handle());
    }
    // Shifts board space against world space: a world coordinate of 0.5 becomes 0.5 + 3.5 = 4
    // locally.
    unitParent->SetPosition({-3.5f, 0, -3.5f});
    settings.unitParent = unitParent->Handle();
    settings.screens = std::make_shared<RecordingBattleScreens>();
    settings.runStart = RunStart{};  // a board with no run behind it
    settings.sounds = std::make_shared<test::RecordingBattleSounds>();
    root = engine::Node::Create("Battle");
    // The settings are moved into the component, so they must be complete by now and are not read
    // again.
    mono = root->AddComponent<BattleMono>(std::move(settings));
    mono->Start();

    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->PlayerGridCells().size(), 2u);
    ASSERT_EQ(board->EnemyGridCells().size(), 1u);
    // The scene supplies no bench nodes, yet all eight bench cells exist: their number is fixed,
    // while player and enemy cells follow the groups.
    EXPECT_EQ(board->GetKeepCells().size(), 8u);
    EXPECT_EQ(board->EnemyGridCells()[0]->GetHandler()->GetNode().Name(), "P2");
    EXPECT_TRUE(board->EnemyGridCells()[0]->IsEnemyBoardSlot());

    auto* graph = BattleRuntime::GetSystem<BattlefieldGraph>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetGraph()->GetNodeCount(), 64);
    auto* world = BattleRuntime::GetSystem<BattleWorld>();
    ASSERT_NE(world, nullptr);
    // The world refers to the graph weakly and through an interface, so the pointer is locked and
    // compared as that interface.
    EXPECT_EQ(world->GetPathBoard().lock().get(), static_cast<IPathBoard*>(graph));
    auto* queue = BattleRuntime::GetSystem<PathRequestQueue>();
    EXPECT_EQ(world->GetPathRequestQueue().lock().get(), static_cast<IPathRequestQueue*>(queue));
    const auto& ticking = mono->LogicTickSystems();
    // Being found by the world is not enough: the queue must also be in the root's list of systems
    // to tick.
    EXPECT_NE(std::find(ticking.begin(), ticking.end(), static_cast<ILogicTickSystem*>(queue)), ticking.end());

    // Board space is the unit parent's local space.
    EXPECT_EQ(BattlefieldGraph::WorldToLocal({0.5f, 0, 4.5f}), (engine::Vector3{4, 0, 8}));
    EXPECT_EQ(graph->ToWorld({4, 0, 8}), (engine::Vector3{0.5f, 0, 4.5f}));
    // Local x and z are both 4, so the index is 4 + 4 * 8 = 36 in rows of eight, within the 64
    // nodes counted above.
    EXPECT_EQ(graph->PositionToIndex(graph->ToLocal({0.5f, 0, 0.5f})), 4 + 4 * 8);
}

}  // namespace
}  // namespace quillfen

namespace quillfen {
namespace {

TEST(BoardPrefabTypes, BenchCellFromSceneDataBindsItsMarkersAndCardRoot) {
    const test::ScopedPrefabTypes types;
    BoardPrefabTypes::Register();
    // Each reference names a child by its node name, so renaming a child means changing the
    // reference too.
    const auto prefab = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Keep",
        "components": [{"type": "KeepGridHandler",
                        "references": {"Nodes0": "Hover", "Nodes1": "Marker", "cardRoot": "Card"}}],
        "children": [{"name": "Hover"}, {"name": "Marker"}, {"name": "Card"}]}})",
                                              "Prefab/UI/KeepCell");
    ASSERT_TRUE(prefab);
    std::vector<std::string> errors;
    const auto root = prefab->Instantiate(&errors);
    ASSERT_TRUE(root);
    // Checked apart from the root, so that a problem reported during creation fails the test even
    // if a node was built.
    EXPECT_TRUE(errors.empty());
    auto* handler = root->GetComponent<KeepGridHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetNode(0)->Name(), "Hover");
    EXPECT_EQ(handler->GetNode(1)->Name(), "Marker");
    EXPECT_EQ(handler->GetCardNode()->Name(), "Card");
    // Only nodes 0 and 1 are bound; asking for a further one gives null.
    EXPECT_EQ(handler->GetNode(2), nullptr);
    // Keeps the list of names and the registration in step: a name listed but not registered fails
    // here.
    for (const auto& name : BoardPrefabTypes::Names()) EXPECT_TRUE(engine::PrefabRegistry::IsRegistered(name));
}

}  // namespace
}  // namespace quillfen
