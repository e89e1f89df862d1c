// The explore map: its shape over many seeds, the events of its nodes, the
// event decks, the honors' extra enemies, and the saved map (round trip and
// the refusal of a saved map that does not hold together).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "battle/world/BoardCellCounts.h"
#include "config/ChapterCfg.h"
#include "config/DialogInfoCfg.h"
#include "config/RoleCfg.h"
#include "config/TraderInfoCfg.h"
#include "explore/ExploreFixture.h"
#include "explore/map/ExploreEventPool.h"
#include "explore/map/ExploreMap.h"

namespace quillfen::test {
namespace {

// A chapter row: layers, lanes, merges, merge lengths, fixed fight depth, hidden nodes.
std::string Chapter(const std::string& id, int layers, int lanes, int m1, int m2, int l1, int l2, int fixed, int h1,
                    int h2, const std::string& pools = "0|4||1|1|TG_Common|2|3|DG_Common") {
    // Columns are positional, so the arguments must stay in this order. Chapter("X", 6, 3, 1, 2,
    // 0, 1, 5, 0, 0) starts "X|N|d|i|Map_Forest|6|3|1|2|0|1|5|6|0|0|0|0|", followed by the pools
    // and the wave name.
    return id + "|N|d|i|Map_Forest|" + std::to_string(layers) + "|" + std::to_string(lanes) + "|" + std::to_string(m1) +
           "|" + std::to_string(m2) + "|" + std::to_string(l1) + "|" + std::to_string(l2) + "|" +
           std::to_string(fixed) + "|6|0|0|" + std::to_string(h1) + "|" + std::to_string(h2) + "|" + pools +
           "|Wave_Chapter1";
}

// Checks the shape every built map has; returns the number of nodes merged away.
int ExpectMapShape(const ExploreMap& map, const ChapterCfg& chapter, int* hiddenCount = nullptr) {
    // Nodes are numbered lane by lane: index = lane * layers + depth, and the final node comes
    // after the last lane. With 3 lanes of 8 layers, node 10 is lane 1 at depth 2, and node 24 is
    // the final node, at depth 8 and lane position (3 - 1) * 0.5 = 1.
    const ExploreMapGraph& graph = map.GetGraph();
    const int layers = chapter.layerCount;
    const int lanes = chapter.laneCount;
    std::set<std::pair<int, int>> seen;
    int present = 0;
    int hidden = 0;
    for (const auto& node : graph.GetNodes()) {
        ++present;
        const int index = node->GetIndex();
        SCOPED_TRACE("node " + std::to_string(index));
        if (index == lanes * layers) {
            EXPECT_EQ(node->GetDepth(), layers);
            EXPECT_FLOAT_EQ(node->GetLanePosition(), static_cast<float>(lanes - 1) * 0.5f);
            EXPECT_TRUE(graph.GetNodeEdges(index)->empty());
            EXPECT_FALSE(node->IsHidden());
        } else {
            EXPECT_EQ(node->GetDepth(), index % layers);
            EXPECT_FLOAT_EQ(node->GetLanePosition(), static_cast<float>(index / layers));
            EXPECT_FALSE(graph.GetNodeEdges(index)->empty()) << "every lane node leads on";
        }
        // A way into the first layer would need a node before it, so nodes at depth 0 have no
        // incoming edges. They must also be visible.
        if (node->GetDepth() == 0) {
            EXPECT_TRUE(graph.GetNodeInEdges(index)->empty());
            EXPECT_FALSE(node->IsHidden());
        }
        hidden += node->IsHidden() ? 1 : 0;
        if (node->GetDepth() <= chapter.openingLayer) {
            EXPECT_EQ(node->GetEventType(), ExploreEventTypes::Fight);
        }
        switch (node->GetEventType()) {
            case ExploreEventTypes::Fight:
                // The operands are ordered so that a missing or empty item list fails the
                // expectation instead of being dereferenced by front().
                EXPECT_TRUE(node->GetBattleItems() && node->GetBattleItems()->size() == 1u &&
                            node->GetBattleItems()->front().type == BattleItemType::Coin);
                break;
            case ExploreEventTypes::Trader: {
                EXPECT_EQ(node->GetParams().size(), 5u);
                const TraderInfoCfg* trader = ConfigTables::Get<TraderInfoCfg>(node->GetEventId());
                if (!trader) {
                    // ADD_FAILURE does not stop the function, so the break is what keeps the null
                    // row from being read below. The failure also names the unknown id.
                    ADD_FAILURE() << "no trader row " << node->GetEventId();
                    break;
                }
                EXPECT_GE(node->GetPriceFactor(), trader->priceFactorRange[0]);
                EXPECT_LE(node->GetPriceFactor(), trader->priceFactorRange[1]);
                break;
            }
            case ExploreEventTypes::Dialog:
                EXPECT_NE(ConfigTables::Get<DialogInfoCfg>(node->GetEventId()), nullptr);
                break;
        }
    }
    EXPECT_LE(hidden, chapter.maxHiddenNodes);
    // The count is added, not assigned, so a caller can total many maps in one variable. That
    // variable must start at zero.
    if (hiddenCount) *hiddenCount += hidden;
    for (const auto& edge : graph.GetEdges()) {
        // insert() reports false for a pair already in the set, so a second edge between the same
        // two nodes fails here even if its id differs.
        EXPECT_TRUE(seen.insert({edge->GetFrom(), edge->GetTo()}).second) << "one edge per pair";
        EXPECT_EQ(graph.GetNode(edge->GetTo())->GetDepth(), graph.GetNode(edge->GetFrom())->GetDepth() + 1);
    }
    // Every node is reached from the first layer, and the final node from every node.
    std::set<int> reached;
    // Breadth-first walk that starts from all the first-layer nodes at once. As the edges checked
    // above go exactly one layer deeper, a good map has no cycles.
    std::deque<int> open;
    for (const auto& node : graph.GetNodes()) {
        if (node->GetDepth() == 0) open.push_back(node->GetIndex());
    }
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        // A node is marked when taken from the queue, not when added, so a node with two incoming
        // edges can be queued twice. This check drops the second visit.
        if (!reached.insert(at).second) continue;
        for (const auto& e : *graph.GetNodeEdges(at)) open.push_back(e->GetTo());
    }
    EXPECT_EQ(static_cast<int>(reached.size()), present);
    // The same walk backwards along the incoming edges. Here nodes are marked when queued, so the
    // final node has to be in the set from the start to be counted.
    std::set<int> leadsToEnd{lanes * layers};
    open.assign({lanes * layers});
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        for (const auto& e : *graph.GetNodeInEdges(at)) {
            if (leadsToEnd.insert(e->GetFrom()).second) open.push_back(e->GetFrom());
        }
    }
    EXPECT_EQ(static_cast<int>(leadsToEnd.size()), present);
    // GetNodeCount() counts slots, including those emptied by merging, while GetNodes() yields the
    // nodes that exist. For 3 lanes of 8 layers the count stays 25, and if 22 nodes are present
    // the function returns 3.
    EXPECT_EQ(graph.GetNodeCount(), lanes * layers + 1);
    return graph.GetNodeCount() - present;
}

class ExploreMapTest : public ExploreFixture {
protected:
    // Build itself stores the map through the save files, so they are set before it.
    // ASavedMapComesBackTheSame relies on this: it loads the save right after calling this helper.
    ExploreMap Built(const std::string& chapter, std::int32_t seed) {
        ExploreMap map;
        map.SetSaveFiles(&saves);
        map.Build(chapter, 42, seed);
        return map;
    }
};

TEST_F(ExploreMapTest, EveryBuiltMapHoldsItsShape) {
    // Both totals run over all 90 maps (3 chapters, 30 seeds). A single map may come out without a
    // merge or a hidden node, so only the sums are required to be above zero.
    int merged = 0;
    int hidden = 0;
    for (const char* chapter : {"Chapter_1", "Chapter_2", "Chapter_3"}) {
        const ChapterCfg* row = ConfigTables::Get<ChapterCfg>(chapter);
        ASSERT_NE(row, nullptr);
        for (std::int32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::string(chapter) + " seed " + std::to_string(seed));
            ticks += 7919;  // every build's fights see another clock
            ExploreMap map;
            map.SetSaveFiles(&saves);
            map.Build(chapter, 42, seed);
            EXPECT_EQ(map.GetSeed(), seed);
            EXPECT_EQ(map.GetLaneCount(), row->laneCount);
            merged += ExpectMapShape(map, *row, &hidden);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(merged, 0) << "lanes were merged";
    EXPECT_GT(hidden, 0) << "nodes were hidden";
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "seed = 30"));
}

TEST_F(ExploreMapTest, TheSameSeedAndClocksGiveTheSameMap) {
    // The clock is not advanced between the two builds, unlike in the tests that loop over seeds.
    // Fights depend on it as well as on the seed, so moving ticks here would break the comparison.
    const ExploreMapData first = Built("Chapter_2", 9).MakeMapData("Chapter_2", 1);
    const ExploreMapData second = Built("Chapter_2", 9).MakeMapData("Chapter_2", 1);
    // A fatal check, because the loop below uses one index for both lists.
    ASSERT_EQ(first.nodes->size(), second.nodes->size());
    for (std::size_t i = 0; i < first.nodes->size(); ++i) {
        EXPECT_EQ((*first.nodes)[i].eventText, (*second.nodes)[i].eventText) << "node " << i;
        EXPECT_EQ((*first.nodes)[i].extraText, (*second.nodes)[i].extraText) << "node " << i;
        EXPECT_EQ((*first.nodes)[i].visited, (*second.nodes)[i].visited) << "node " << i;
    }
    EXPECT_EQ(first.x_offset, second.x_offset);
    // Each map numbers its own edges, so two maps of one process are alike to the edge ids (saved runs
    // and the playthrough's determinism check compare them).
    EXPECT_EQ(first.edges, second.edges);
    std::set<int> ids;
    // Equal sizes of the set and the list mean that no id occurs twice. The set is ordered, so its
    // first element is the smallest id, which must be 0 for numbering that starts afresh with each
    // map.
    for (const ExploreMapEdgeRecord& edge : *first.edges) ids.insert(edge.index);
    EXPECT_EQ(ids.size(), first.edges->size()) << "the edges of one map have distinct ids";
    EXPECT_EQ(*ids.begin(), 0);
}

TEST_F(ExploreMapTest, ChaptersAtTheEdgesOfTheirSettings) {
    struct Case {
        const char* name;
        std::string row;
        bool allFights;
        // Only false is tested, as "no node may be merged away". True makes no demand on the
        // count, since a seed may give no merges.
        bool merges;
    };
    const Case cases[] = {
        // Fixed fights up to the last layer: every node is a fight.
        {"fixed to the end", Chapter("X", 6, 3, 1, 2, 0, 1, 5, 0, 0), true, true},
        // One lane has no neighbour: no merges, whatever the row asks.
        {"one lane", Chapter("X", 6, 1, 2, 3, 0, 2, 1, 1, 2), false, false},
        // More merges than layers: every merge starts at the fixed depth.
        {"zero step", Chapter("X", 5, 3, 9, 9, 0, 0, 1, 0, 0), false, true},
        // Dialogs only from the sixth layer on: the layers before play fights instead.
        {"late dialogs only", Chapter("X", 8, 2, 0, 0, 0, 0, 0, 0, 0, "2|1|DG_Late|||||||"), false, false},
        // No Fight pool at all: the fixed layers and the final node still fight.
        {"no fight pool", Chapter("X", 6, 2, 0, 0, 0, 0, 1, 0, 0, "2|1|DG_Common|||||||"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases all use the row id X, so the tables are cleared before the next row is set and
        // the row pointer is fetched anew for each case.
        ConfigTables::Clear();
        SetTable("ChapterCfg", c.row);
        const ChapterCfg* row = ConfigTables::Get<ChapterCfg>("X");
        ASSERT_NE(row, nullptr);
        for (std::int32_t seed = 1; seed <= 5; ++seed) {
            ticks += 31;
            ExploreMap map = Built("X", seed);
            const int merged = ExpectMapShape(map, *row);
            if (!c.merges) {
                EXPECT_EQ(merged, 0);
            }
            for (const auto& node : map.GetGraph().GetNodes()) {
                // The check is tied to its case by the name text. Renaming the case in the table
                // alone would switch it off without a failure.
                if (std::string(c.name) == "late dialogs only" && node->GetEventType() == ExploreEventTypes::Dialog) {
                    EXPECT_GE(node->GetDepth(), 6) << c.name;
                }
            }
            if (c.allFights) {
                // This loop includes the final node, which the fixed depth of 5 does not reach in
                // a map of 6 layers, as that node is at depth 6.
                for (const auto& node : map.GetGraph().GetNodes())
                    EXPECT_EQ(node->GetEventType(), ExploreEventTypes::Fight);
            }
        }
    }
}

TEST_F(ExploreMapTest, ASavedMapComesBackTheSame) {
    ExploreMap built = Built("Chapter_3", 5);
    const std::optional<ExploreMapData> saved = saves.Load<ExploreMapData>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mapUID, 42);
    EXPECT_EQ(saved->chapterID, std::optional<std::string>("Chapter_3"));
    ExploreMap loaded;
    ASSERT_TRUE(loaded.LoadFromData(*saved));
    // Both maps are written out with the same chapter and id, so any difference between the
    // records comes from the load.
    const ExploreMapData before = built.MakeMapData("Chapter_3", 42);
    const ExploreMapData after = loaded.MakeMapData("Chapter_3", 42);
    EXPECT_EQ(before.nodes, after.nodes);
    EXPECT_EQ(before.edges, after.edges);
    EXPECT_EQ(before.x_offset, after.x_offset);
    EXPECT_EQ(before.y_offset, after.y_offset);
    EXPECT_EQ(before.maxDeep, after.maxDeep);
    // The loaded map never ran Build, so its lane count has to come out of LoadFromData.
    EXPECT_EQ(loaded.GetLaneCount(), 4);
    // Merged-away nodes stay empty slots.
    EXPECT_EQ(loaded.GetGraph().GetNodeCount(), built.GetGraph().GetNodeCount());
    // The spawns themselves survive, with their stat scales exact.
    for (const auto& node : built.GetGraph().GetNodes()) {
        const auto& again = loaded.GetGraph().GetNode(node->GetIndex());
        ASSERT_TRUE(again);
        // Fatal, because the loop indexes both groups by the size of the built one.
        ASSERT_EQ(again->GetMonsterGroup().size(), node->GetMonsterGroup().size());
        for (std::size_t i = 0; i < node->GetMonsterGroup().size(); ++i) {
            // Compared with EXPECT_EQ, not EXPECT_FLOAT_EQ: the scale passes through the saved
            // text and must come back as exactly the same float, with no rounding allowed.
            EXPECT_EQ(again->GetMonsterGroup()[i].statScale, node->GetMonsterGroup()[i].statScale);
            EXPECT_EQ(again->GetMonsterGroup()[i].roleId, node->GetMonsterGroup()[i].roleId);
        }
    }
}

TEST_F(ExploreMapTest, ASavedMapThatDoesNotHoldTogetherIsRefused) {
    const ExploreMapData good = Built("Chapter_1", 3).MakeMapData("Chapter_1", 42);
    // The final node's index for the 3 lanes and 8 layers of Chapter_1, which is 24. It must
    // follow that chapter's row if its size changes.
    const int finalIndex = 3 * 8;
    using Edit = std::function<void(ExploreMapData&)>;
    // Each edit spoils one aspect of an otherwise good map, so a refusal can be traced to a single
    // rule: indices, depths, edges, connection to the end, event texts or offsets.
    const std::pair<const char*, Edit> cases[] = {
        {"negative index", [](ExploreMapData& d) { d.nodes->front().id = -1; }},
        {"index out of bounds", [](ExploreMapData& d) { d.nodes->back().id = ExploreMap::MaxSavedNodes; }},
        {"index twice", [](ExploreMapData& d) { (*d.nodes)[1].id = (*d.nodes)[0].id; }},
        {"depth past the map", [](ExploreMapData& d) { d.nodes->back().depth = d.maxDeep + 1; }},
        {"no depth", [](ExploreMapData& d) { d.maxDeep = 0; }},
        {"no nodes", [](ExploreMapData& d) { d.nodes->clear(); }},
        {"edge to a missing node", [](ExploreMapData& d) { d.edges->front().to = 4000; }},
        {"edge skipping a layer", [=](ExploreMapData& d) { d.edges->front().to = finalIndex; }},
        {"edge backwards", [](ExploreMapData& d) { std::swap(d.edges->front().from, d.edges->front().to); }},
        {"a node that leads nowhere",
         [](ExploreMapData& d) {
             // The index is copied first, because erase_if moves the remaining edges forward and
             // front() would then be another edge. Removing all edges out of this node turns it
             // into a dead end.
             const int from = d.edges->front().from;
             std::erase_if(*d.edges, [from](const ExploreMapEdgeRecord& e) { return e.from == from; });
         }},
        {"a fight text that does not parse",
         [](ExploreMapData& d) {
             for (auto& n : *d.nodes) {
                 // The "x" stands where the star number belongs; the fields are role, star, stat
                 // scale, level and cell.
                 if (n.eventType == ExploreEventTypes::Fight) n.eventText = "Knight,x,1,1,0";
             }
         }},
        {"a coin text that does not parse",
         [](ExploreMapData& d) {
             for (auto& n : *d.nodes) {
                 // The last field of an item is its count, so "lots" is not a number where one is
                 // needed.
                 if (n.eventType == ExploreEventTypes::Fight) n.extraText = "1,,lots";
             }
         }},
        {"an offset that is no number",
         [](ExploreMapData& d) { d.x_offset = std::numeric_limits<float>::quiet_NaN(); }},
    };
    ExploreMap map;
    // A good map is loaded first, so that the cases can show that a refused load leaves the map in
    // use as it was. LoadFromData must therefore not replace anything before the whole record has
    // passed.
    ASSERT_TRUE(map.LoadFromData(good));
    const ExploreMapData kept = map.MakeMapData("Chapter_1", 42);
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        ExploreMapData bad = good;
        edit(bad);
        // Without this, the warning of an earlier case would satisfy the check for the current
        // one.
        logs.Clear();
        EXPECT_FALSE(map.LoadFromData(bad));
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "The saved explore map is discarded"));
        EXPECT_EQ(map.MakeMapData("Chapter_1", 42).nodes, kept.nodes) << "the map in use is unchanged";
    }
}

TEST_F(ExploreMapTest, NodeRecordsKeepTheirEvents) {
    // A map written by hand: nodes 0 to 4 in the first layer and node 9 as the end. The unused
    // indices 5 to 8 are gaps that the load must accept.
    ExploreMapData data;
    data.maxDeep = 1;
    // The node and edge lists are optional, so they need a value before anything can be pushed
    // into them.
    data.nodes.emplace();
    data.edges.emplace();
    auto add = [&](int id, int depth, ExploreEventTypes type, std::optional<std::string> text,
                   std::optional<std::string> extra, bool hidden = false) {
        ExploreMapNodeRecord r;
        r.id = id;
        r.depth = depth;
        r.weight = static_cast<float>(id);
        r.eventType = type;
        r.eventText = std::move(text);
        r.extraText = std::move(extra);
        // The record's visited field carries the hidden flag: it is set here from hidden and read
        // back below through IsHidden().
        r.visited = hidden;
        data.nodes->push_back(r);
        // Each first-layer node gets an edge to node 9, since a node that leads nowhere would have
        // the map refused. The id starts at 100 to show that saved edge ids are kept, not
        // renumbered.
        if (depth == 0) data.edges->push_back(ExploreMapEdgeRecord{id + 100, id, 9});
    };
    add(0, 0, ExploreEventTypes::Trader, "T1|a|b|c|a|b", "0.8");
    // A short list without a price: the goods are filled up to five with empty strings, and the
    // price factor falls back to 1.
    add(1, 0, ExploreEventTypes::Trader, "T2|a|b", std::nullopt);
    // Spawns are separated by "|". "Knight,2,1.25,3,4" reads as star 2, stat scale 1.25, level 3,
    // cell 4.
    add(2, 0, ExploreEventTypes::Fight, "Knight,2,1.25,3,4|Mage,1,0.5,1,0", std::nullopt);
    // An empty group text is valid and gives a fight without monsters. Items are type, id and
    // count: "1,,12" is 12 coins without an id, and "11,Mage_1,1" is one Mage_1 role.
    add(3, 0, ExploreEventTypes::Fight, "", "1,,12|11,Mage_1,1", true);
    add(4, 0, ExploreEventTypes::Dialog, "D_Campfire", std::nullopt);
    add(9, 1, ExploreEventTypes::Fight, std::nullopt, "1,,3");
    ExploreMap map;
    ASSERT_TRUE(map.LoadFromData(data));
    const ExploreMapGraph& g = map.GetGraph();
    EXPECT_EQ(g.GetNode(0)->GetParams(), (std::vector<std::string>{"a", "b", "c", "a", "b"}));
    EXPECT_FLOAT_EQ(g.GetNode(0)->GetPriceFactor(), 0.8f);
    EXPECT_EQ(g.GetNode(1)->GetParams(), (std::vector<std::string>{"a", "b", "", "", ""}));
    EXPECT_FLOAT_EQ(g.GetNode(1)->GetPriceFactor(), 1.0f);
    ASSERT_EQ(g.GetNode(2)->GetMonsterGroup().size(), 2u);
    const MonsterSpawn& knight = g.GetNode(2)->GetMonsterGroup()[0];
    EXPECT_EQ(std::tie(knight.roleId, knight.star, knight.statScale, knight.level, knight.cellIndex),
              std::make_tuple(std::string("Knight"), 2, 1.25f, 3, 4));
    // Without an item text there is no list at all, which is not the same as an empty list.
    EXPECT_FALSE(g.GetNode(2)->GetBattleItems());
    EXPECT_TRUE(g.GetNode(3)->GetMonsterGroup().empty());
    ASSERT_TRUE(g.GetNode(3)->GetBattleItems());
    EXPECT_EQ(*g.GetNode(3)->GetBattleItems(), (std::vector<BattleItemEntry>{{BattleItemType::Coin, std::nullopt, 12},
                                                                             {BattleItemType::Role, "Mage_1", 1}}));
    EXPECT_TRUE(g.GetNode(3)->IsHidden());
    EXPECT_EQ(g.GetNode(4)->GetEventId(), "D_Campfire");
    // A fight saved without its group comes back without group and items.
    EXPECT_FALSE(g.GetNode(9)->GetBattleItems());
    EXPECT_EQ(g.GetEdge(0, 9)->GetIndex(), 100);
    // Written again, the records are the ones read (a trader's short list comes back full).
    const ExploreMapData again = map.MakeMapData("", 0);
    // Whole records are compared, so the numbers must also be written as they were read: "1.25"
    // and "0.8", without added digits.
    EXPECT_EQ((*again.nodes)[0], (*data.nodes)[0]);
    EXPECT_EQ((*again.nodes)[1].eventText, std::optional<std::string>("T2|a|b|||"));
    EXPECT_EQ((*again.nodes)[2], (*data.nodes)[2]);
    EXPECT_EQ((*again.nodes)[3], (*data.nodes)[3]);
}

TEST_F(ExploreMapTest, ExtraEnemiesTakeTheLowestFreeCellOfEveryFight) {
    ExploreMapData data;
    data.chapterID = "Chapter_1";
    data.maxDeep = 2;
    data.nodes.emplace();
    data.edges.emplace();
    std::string full;
    for (int cell = 0; cell < ExploreMap::EnemyCellCount; ++cell) {
        // Gives one Knight for each enemy cell, "Knight,1,1,1,0|Knight,1,1,1,1|" and so on, which
        // leaves no cell free.
        full += (cell ? "|" : "") + std::string("Knight,1,1,1,") + std::to_string(cell);
    }
    // Three situations: cells 1 and 2 taken, so the lowest free one is 0; every cell taken; and no
    // monsters at all.
    const std::pair<int, std::string> fights[] = {{0, "Knight,1,1,1,1|Knight,1,1,1,2"}, {1, full}, {2, ""}};
    for (const auto& [depth, text] : fights) {
        ExploreMapNodeRecord r;
        r.id = depth;
        r.depth = depth;
        r.eventType = ExploreEventTypes::Fight;
        r.eventText = text;
        data.nodes->push_back(r);
    }
    ExploreMapNodeRecord dialog;
    dialog.id = 3;
    dialog.depth = 1;
    dialog.eventType = ExploreEventTypes::Dialog;
    dialog.eventText = "D_Campfire";
    data.nodes->push_back(dialog);
    // An edge is {id, from, to}. The fights form the chain 0, 1, 2, and the dialog node 3 is a
    // second way from 0 to 2, so every node is reached and leads to the end.
    data.edges->assign({{0, 0, 1}, {1, 1, 2}, {2, 0, 3}, {3, 3, 2}});
    ExploreMap map;
    ASSERT_TRUE(map.LoadFromData(data));
    const RoleCfg* row = ConfigTables::Get<RoleCfg>("OrcWarrior_1");
    ASSERT_NE(row, nullptr);
    map.AddExtraEnemy("OrcWarrior_1");
    map.AddExtraEnemy("NoSuchRole_1");  // logged, nothing added
    const ExploreMapGraph& g = map.GetGraph();
    ASSERT_EQ(g.GetNode(0)->GetMonsterGroup().size(), 3u);
    const MonsterSpawn& extra = g.GetNode(0)->GetMonsterGroup().back();
    EXPECT_EQ(extra.cellIndex, 0);
    // The id passed in names a RoleCfg row, but the spawn holds the row's class name and takes its
    // star from the row's level.
    EXPECT_EQ(extra.roleId, row->className);
    EXPECT_EQ(extra.star, row->level);
    WaveGenerator waves;
    waves.Init("Wave_Chapter1", BoardCellCounts::Default);
    // Waves count from 1 and depths from 0, so the fight at depth 0 uses wave 1 and the one at
    // depth 2 uses wave 3. Level and stat scale come from the wave, not from the role's row.
    EXPECT_EQ(extra.level, waves.GetEnemyLevel(1));
    EXPECT_EQ(extra.statScale, waves.GetStatScale(1));
    // A full board gets no extra enemy, and nobody is replaced.
    EXPECT_EQ(g.GetNode(1)->GetMonsterGroup().size(), static_cast<std::size_t>(ExploreMap::EnemyCellCount));
    ASSERT_EQ(g.GetNode(2)->GetMonsterGroup().size(), 1u);
    EXPECT_EQ(g.GetNode(2)->GetMonsterGroup()[0].level, waves.GetEnemyLevel(3));
    EXPECT_TRUE(g.GetNode(3)->GetMonsterGroup().empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "NoSuchRole_1"));
}

TEST_F(ExploreMapTest, DecksDealEveryEntryBeforeRepeating) {
    // A blank line leaves an empty slot in the table: no dialog.
    SetTable("DialogInfoCfg", "Da|n|d||0||G\n\nDb|n|d||0||G\nDc|n|d||0||G,,G2");
    // Both ends of the price range are 0.5, so the random factor has one possible value and can be
    // checked.
    SetTable("TraderInfoCfg", "Tr|0|n|d|g1,g2|0.5,0.5|G|");
    ExploreEventPool pool(ConfigTables::Get<ChapterCfg>("Chapter_1"), BoardCellCounts::Default);
    std::vector<std::string> drawn;
    // Five draws from a group of three dialogs: the first three use up the deck, and the last two
    // come from a new deal, so they differ from each other but repeat earlier ones.
    for (int i = 0; i < 5; ++i) drawn.push_back(*pool.DrawDialog("G"));
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.begin() + 3), (std::set<std::string>{"Da", "Db", "Dc"}));
    EXPECT_EQ(std::set<std::string>(drawn.begin() + 3, drawn.end()).size(), 2u);
    // Dc belongs to both groups and was already dealt from G, yet G2 still gives it: each group
    // has its own deck.
    EXPECT_EQ(*pool.DrawDialog("G2"), "Dc");
    EXPECT_FALSE(pool.DrawDialog("Nobody"));

    std::vector<std::string> goods;
    float factor = 0.0f;
    ASSERT_EQ(pool.DrawTrader("G", goods, factor), std::optional<std::string>("Tr"));
    ASSERT_EQ(goods.size(), 5u);
    EXPECT_NE(goods[0], goods[1]);
    // Two goods have to fill five places, so the drawn order repeats: either g1,g2,g1,g2,g1 or
    // g2,g1,g2,g1,g2. Comparing with goods[0] and goods[1] accepts both.
    EXPECT_EQ(goods, (std::vector<std::string>{goods[0], goods[1], goods[0], goods[1], goods[0]}));
    EXPECT_FLOAT_EQ(factor, 0.5f);
}

}  // namespace
}  // namespace quillfen::test
