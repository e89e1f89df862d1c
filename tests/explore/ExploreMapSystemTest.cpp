// The run's position on the explore map: the move rules, the current node as
// the run controller reads it, the map end, and the mode save of the position
// with the saved map (kept, replaced, or discarded when it does not fit).
#include <gtest/gtest.h>

#include "core/SystemContainer.h"
#include "explore/ExploreFixture.h"
#include "explore/map/ExploreMapSystem.h"
#include "run/modes/ExploreData.h"
#include "run/modes/RunModeSystem.h"

namespace quillfen::test {
namespace {

// Moves a run over a generated explore map and checks which moves are accepted, what the current
// node reports and how the position survives a save. CountingMode counts the calls that start a
// round, so an accepted move shows up as one more round and a refused one as none. ExploreData
// carries the chapter, the map id and the position, while the map itself is stored through the
// save manager. Restore and Load bring the two together, and they must fit each other for a run to
// resume.
class CountingMode final : public RunModeSystem {
public:
    void StartNextRound() override { ++rounds; }
    int rounds = 0;
};

class ExploreMapSystemTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        if (IsSkipped()) return;
        mode = &static_cast<CountingMode&>(container.Register<BattleModeSystem>(std::make_shared<CountingMode>()));
        // The system gets a plain pointer to the fixture's save manager. That is a base class
        // member, so it outlives the container declared in this class.
        system = &container.Register<ExploreMapSystem>(std::make_shared<ExploreMapSystem>(&saves));
        data.chapter = "Chapter_1";
        data.MapUID = 77;
    }
    const ExploreMapGraph& Graph() { return system->GetMap().GetGraph(); }
    std::vector<int> AtDepth(int depth) {
        std::vector<int> out;
        for (const auto& n : Graph().GetNodes()) {
            if (n->GetDepth() == depth) out.push_back(n->GetIndex());
        }
        return out;
    }
    // Walks the first edge of every node from the first depth-0 node, `steps` moves.
    void Walk(int steps) {
        // Entering the map counts as the first step. Walk(3) enters a depth-0 node and then
        // follows two edges, which leaves three nodes in the visited path.
        int at = AtDepth(0).front();
        ASSERT_TRUE(system->MoveToNode(at));
        for (int i = 1; i < steps; ++i) {
            at = Graph().GetNodeEdges(at)->front()->GetTo();
            ASSERT_TRUE(system->MoveToNode(at));
        }
    }

    SystemContainer container;
    CountingMode* mode = nullptr;
    ExploreMapSystem* system = nullptr;
    ExploreData data;
};

TEST_F(ExploreMapSystemTest, MovesGoOneEdgeAtATime) {
    system->Restore(data);
    EXPECT_EQ(system->GetCurrentLayer(), -1);
    EXPECT_FALSE(system->IsAtMapEnd()) << "no node entered yet";
    const std::vector<int> first = AtDepth(0);
    const std::vector<int> second = AtDepth(1);
    // Before the first move only the first layer is open; no node, no move.
    for (const int index : {second.front(), -1, 9999, Graph().GetNodeCount()}) {
        EXPECT_FALSE(system->MoveToNode(index)) << index;
    }
    EXPECT_EQ(mode->rounds, 0);
    EXPECT_TRUE(system->GetVisitedPath().empty());
    ASSERT_TRUE(system->MoveToNode(first.back()));
    EXPECT_EQ(mode->rounds, 1);
    EXPECT_EQ(system->GetCurrentIndex(), first.back());
    EXPECT_EQ(system->GetCurrentLayer(), 0);
    EXPECT_FALSE(system->IsAtMapEnd());
    // Now only where an edge leads: not back, not the same layer, not an unlinked node.
    for (const int index : second) {
        const bool linked = Graph().HasEdge(first.back(), index);
        // CanMoveTo has to agree with the graph for each node of the next layer, linked or not.
        EXPECT_EQ(system->CanMoveTo(*Graph().GetNode(index)), linked) << index;
    }
    EXPECT_FALSE(system->MoveToNode(first.back()));
    EXPECT_FALSE(system->MoveToNode(first.front()));
    const int next = Graph().GetNodeEdges(first.back())->front()->GetTo();
    EXPECT_TRUE(system->MoveToNode(next));
    // The refused moves left no trace: the path holds the two accepted nodes and two rounds were
    // started.
    EXPECT_EQ(system->GetVisitedPath(), (std::vector<std::int32_t>{first.back(), next}));
    EXPECT_EQ(mode->rounds, 2);
}

TEST_F(ExploreMapSystemTest, TheCurrentNodeIsWhatTheControllerReads) {
    system->Restore(data);
    ExploreNodeView view;
    EXPECT_FALSE(system->GetCurrentNode(view));
    // Walking as many steps as there are layers ends on the last lane layer, at depth count - 1.
    // The map's final node lies one deeper, which the layer check below confirms.
    Walk(system->GetMap().GetLayerCount());
    EXPECT_FALSE(system->IsAtMapEnd()) << "the last lane layer still leads on";
    const std::shared_ptr<ExploreMapNode> node = system->CurrentNode();
    ASSERT_TRUE(system->GetCurrentNode(view));
    EXPECT_EQ(view.eventType, node->GetEventType());
    EXPECT_EQ(view.eventId, node->GetEventId());
    EXPECT_EQ(view.params, node->GetParams());
    EXPECT_EQ(view.monsterGroup.size(), node->GetMonsterGroup().size());
    // A node without battle items has no list at all, and the view shows that as an empty one.
    EXPECT_EQ(view.rewards, node->GetBattleItems().value_or(std::vector<BattleItemEntry>{}));
    ASSERT_TRUE(system->MoveToNode(Graph().GetNodeEdges(node->GetIndex())->front()->GetTo()));
    EXPECT_TRUE(system->IsAtMapEnd());
    EXPECT_EQ(system->GetCurrentLayer(), system->GetMap().GetLayerCount());
    ASSERT_TRUE(system->GetCurrentNode(view));
    EXPECT_EQ(view.eventType, ExploreEventTypes::Fight);
    EXPECT_FALSE(view.rewards.empty());
}

TEST_F(ExploreMapSystemTest, AResumedRunStandsWhereItWasSaved) {
    system->Restore(data);
    const ExploreMapData map = system->GetMap().MakeMapData("Chapter_1", 77);
    Walk(3);
    system->Save(data);
    EXPECT_EQ(data.curNode, system->GetCurrentIndex());
    EXPECT_EQ(data.exploredNodes, system->GetVisitedPath());

    // The clock feeds the map's seed. With the time moved on, equal nodes below prove that the map
    // was read back and not generated a second time.
    ticks += 1000;  // a new map would be another one
    // A second container with its own systems plays the restarted game. It shares the save manager
    // and the position data with the first one.
    SystemContainer other;
    other.Register<BattleModeSystem>(std::make_shared<CountingMode>());
    auto& again = other.Register<ExploreMapSystem>(std::make_shared<ExploreMapSystem>(&saves));
    again.Load(data);
    EXPECT_EQ(again.GetCurrentIndex(), data.curNode);
    EXPECT_EQ(again.GetVisitedPath(), data.exploredNodes);
    EXPECT_EQ(again.GetMap().MakeMapData("Chapter_1", 77).nodes, map.nodes);
    EXPECT_FALSE(logs.ContainsAny("discarded"));

    // A saved map of another run is replaced by a new one, written at once.
    ExploreData fresh;
    fresh.chapter = "Chapter_1";
    // The stored map carries id 77, so asking for 78 must not reuse it even though the chapter is
    // the same.
    fresh.MapUID = 78;
    again.Restore(fresh);
    EXPECT_EQ(again.GetCurrentIndex(), -1);
    EXPECT_TRUE(again.GetVisitedPath().empty());
    EXPECT_EQ(saves.Load<ExploreMapData>()->mapUID, 78);
    EXPECT_NE(again.GetMap().GetSeed(), system->GetMap().GetSeed());
}

TEST_F(ExploreMapSystemTest, ASavedPositionThatDoesNotFitStartsTheRunAgain) {
    system->Restore(data);
    Walk(3);
    system->Save(data);
    // Kept as an unedited copy, because Load resets the position in the data it is given and each
    // case has to start from a valid save.
    const ExploreData good = data;
    const std::pair<const char*, std::function<void(ExploreData&)>> cases[] = {
        {"unknown current node",
         [](ExploreData& d) {
             // Both the current node and the path's end become 999. They still agree with each
             // other, so the unknown index is what gets the save refused.
             d.curNode = 999;
             d.exploredNodes.back() = 999;
         }},
        {"current node not the path's end", [](ExploreData& d) { d.curNode = d.exploredNodes.front(); }},
        {"a current node without a path", [](ExploreData& d) { d.exploredNodes.clear(); }},
        {"a path not joined by edges", [](ExploreData& d) { std::swap(d.exploredNodes[0], d.exploredNodes[1]); }},
        {"a path that does not start on the first layer",
         [](ExploreData& d) { d.exploredNodes.erase(d.exploredNodes.begin()); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        ExploreData bad = good;
        edit(bad);
        // Clears the warning of the previous case, so the one found below belongs to this load.
        logs.Clear();
        ExploreMapSystem again(&saves);
        again.Load(bad);
        EXPECT_EQ(again.GetCurrentIndex(), -1);
        EXPECT_TRUE(again.GetVisitedPath().empty());
        // The reset reaches the caller's data as well as the system, so a later save does not
        // carry the bad position on.
        EXPECT_EQ(bad.curNode, -1);
        EXPECT_TRUE(bad.exploredNodes.empty());
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "does not fit the map"));
        EXPECT_EQ(bad.chapter, "Chapter_1") << "the rest of the save stays";
    }
}

TEST_F(ExploreMapSystemTest, ASavedMapThatIsBrokenIsGeneratedAnew) {
    system->Restore(data);
    ExploreMapData broken = system->GetMap().MakeMapData("Chapter_1", 77);
    // No node has index 5000, so the edge leads nowhere. Chapter and id still match the run, which
    // leaves the map's content as the reason to discard it.
    broken.edges->front().to = 5000;
    saves.Save(broken);
    ExploreMapSystem again(&saves);
    again.Load(data);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "The saved explore map is discarded"));
    const std::optional<ExploreMapData> written = saves.Load<ExploreMapData>();
    ASSERT_TRUE(written);
    // The new map was written during Load. Otherwise the stored edges would still be the broken
    // ones.
    EXPECT_EQ(written->edges, again.GetMap().MakeMapData("Chapter_1", 77).edges);
    EXPECT_NE(written->edges, broken.edges);
}

TEST_F(ExploreMapSystemTest, ExtraEnemiesReachTheMap) {
    system->Restore(data);
    // Holds on to the node across the call, so the check shows that the enemy joined the existing
    // final node's group and that the map was not rebuilt.
    const auto& final = Graph().GetNode(Graph().GetNodeCount() - 1);
    const std::size_t before = final->GetMonsterGroup().size();
    static_cast<IExploreMap*>(system)->AddExtraEnemy("OrcWarrior_1");
    EXPECT_EQ(final->GetMonsterGroup().size(), before + 1);
}

}  // namespace
}  // namespace quillfen::test
