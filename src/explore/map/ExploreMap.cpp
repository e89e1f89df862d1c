/*
 * Generates, saves, restores and extends the map of an explore run. Build reads the chapter row,
 * seeds the shared random source, lays the lanes with their events and hidden flags, then merges
 * stretches of neighbouring lanes and hands the result to the save file manager. The lane lists
 * and the graph share the same nodes, so a merge has to change both. LoadFromData takes the other
 * way in: it checks saved data in a separate graph and swaps that in at the end, without filling
 * the lane lists. AddExtraEnemy works after either one, since it needs only the graph and the
 * event pool.
 */
#include "explore/map/ExploreMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "config/ChapterCfg.h"
#include "config/DialogGroupCfg.h"
#include "config/ExploreMapEventPool.h"
#include "config/FightGroupCfg.h"
#include "config/RoleCfg.h"
#include "config/TraderGroupCfg.h"
#include "core/ConfigTables.h"
#include "core/RandomUtil.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/map/ExploreMapRecords.h"
#include "meta/save/SaveFileManager.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "ExploreMap";

// A draw with both ends taken.
int DrawInclusive(int min, int max) {
    // The integer Range leaves out its upper end, hence the + 1: a draw from 6 to 8 asks for
    // Range(6, 9).
    return engine::SharedRandom::Get().Range(min, max + 1);
}

using NodePtr = std::shared_ptr<ExploreMapNode>;
}  // namespace

// The empty graph lets GetGraph dereference before any build. The event pool stays null until a
// build or a load, and AddExtraEnemy uses that as its sign that there is no map.
ExploreMap::ExploreMap() : graph_(std::make_unique<ExploreMapGraph>()) {}

int ExploreMap::GetLaneCount() const {
    // Reads the row and not the member laneCount, which a load leaves as it was and which
    // ApplyChapterSettings may raise to 1.
    return chapter ? chapter->laneCount : 0;
}

void ExploreMap::Build(const std::string& chapterId, std::int64_t mapUid) {
    const auto ticks = static_cast<std::uint64_t>(WallClock::Current().LocalNow().Ticks());
    // The cast goes through the unsigned type so that the 32 bits are kept as they are; low bits
    // of 0xffffffff become the seed -1.
    Build(chapterId, mapUid, static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks & 0xffffffffULL)));
}

void ExploreMap::Build(const std::string& chapterId, std::int64_t mapUid, std::int32_t buildSeed) {
    chapter = ConfigTables::Get<ChapterCfg>(chapterId);
    if (!chapter) engine::Log::Error(Channel, "No ChapterCfg row \"" + chapterId + "\"; the map keeps its defaults");
    // Must follow the row lookup, as the pool is made from the row, and come before BuildLanes,
    // whose fights, traders and dialogs are drawn from it.
    eventPool_ = std::make_unique<ExploreEventPool>(chapter, enemyCells_);
    ApplyChapterSettings();
    seed = buildSeed;
    engine::Log::Info(Channel, "seed = " + std::to_string(seed));
    // Seeding comes before the first draw, so the two offset draws below follow from the seed
    // alone. A draw added above or between them would shift the draws after it.
    engine::SharedRandom::Get().Seed(seed);
    const float x = engine::SharedRandom::Get().Value() * 100.0f;
    const float y = engine::SharedRandom::Get().Value() * 10.0f;
    offset = {x, y, 0.0f};
    // A fresh graph drops the nodes of the previous map; the edge ids start again with it.
    graph_ = std::make_unique<ExploreMapGraph>();
    nextEdgeId_ = 0;
    // Events are given out before lanes are merged. A merged node therefore keeps the event of the
    // lane that stays, and the other node's event goes away with it.
    BuildLanes();
    MergeLanes();
    WriteMapData(chapterId, mapUid);
}

void ExploreMap::ApplyChapterSettings() {
    // With no row the members stay as they are and the build goes on with them.
    if (!chapter) return;
    layerCount = chapter->layerCount;
    laneCount = chapter->laneCount;
    mergeCountMin = chapter->minMerges;
    mergeCountMax = chapter->maxMerges;
    mergeLengthMin = chapter->minMergeLength;
    mergeLengthMax = chapter->maxMergeLength;
    fixedFightDepth = chapter->openingLayer;
    // A map needs a layer and a lane to have a way to its end.
    if (layerCount < 1 || laneCount < 1) {
        engine::Log::Error(Channel, "Chapter " + chapter->id + " has no layers or no lanes; one of each is used");
        layerCount = std::max(layerCount, 1);
        laneCount = std::max(laneCount, 1);
    }
}

// Lays laneCount separate chains of layerCount nodes and ties their ends to one final node. With 5
// lanes and 20 layers that is 100 lane nodes plus the final one, and 95 edges along the lanes plus
// 5 into the final node.
void ExploreMap::BuildLanes() {
    lanes_.clear();
    for (int a = 0; a < laneCount; ++a) {
        std::vector<NodePtr> lane;
        for (int d = 0; d < layerCount; ++d) {
            auto node = std::make_shared<ExploreMapNode>(static_cast<float>(a), d);
            graph_->AddNode(node);
            // The graph gives a node its index in AddNode, so the edge can only be made after that
            // call. The new node is not in the lane yet, so lane.back() is still the node one
            // layer before.
            if (d > 0) graph_->AddEdge(NewEdge(lane.back()->GetIndex(), node->GetIndex()));
            lane.push_back(std::move(node));
        }
        lanes_.push_back(lane);
        AssignLaneEvents(lanes_.back());
    }
    // Stands midway between the outer lanes, at position 2 for 5 lanes, and one layer past the
    // last lane node. Its depth equals layerCount, which is also the maxDeep that gets saved.
    finalNode_ = std::make_shared<ExploreMapNode>(static_cast<float>(laneCount - 1) * 0.5f, layerCount);
    graph_->AddNode(finalNode_);
    for (const auto& lane : lanes_) {
        graph_->AddEdge(NewEdge(lane.back()->GetIndex(), finalNode_->GetIndex()));
    }
    AssignFinalEvent();
    MarkHiddenNodes();
}

// Picks the last Fight pool of the chapter or the first one. With the pools Fight A, Trader, Fight
// B, true gives B and false gives A. Null means the chapter has none.
const ExploreMapEventPool* ExploreMap::FightPool(bool last) const {
    const ExploreMapEventPool* found = nullptr;
    if (!chapter || !chapter->pools) return nullptr;
    for (const ExploreMapEventPool& pool : *chapter->pools) {
        if (pool.kind != ExploreEventTypes::Fight) continue;
        found = &pool;
        if (!last) break;
    }
    return found;
}

// Shares out the slots of one lane among the pools by weight, then scatters the slots over the
// depths by shuffling. Weights 2, 1 and 1 on 10 nodes ask for 5, 3 and 3 slots, since 2.5 is
// rounded up; the last pool gets only the 2 that are left.
void ExploreMap::AssignLaneEvents(const std::vector<NodePtr>& lane) {
    static const std::vector<ExploreMapEventPool> noPools;
    const std::vector<ExploreMapEventPool>& pools = chapter && chapter->pools ? *chapter->pools : noPools;
    float total = 0.0f;
    for (const ExploreMapEventPool& pool : pools) total += static_cast<float>(pool.weight);
    const ExploreMapEventPool* fightPool = FightPool(true);

    const int n = static_cast<int>(lane.size());
    // A slot no pool reaches (weights that do not add up) keeps its own depth and plays a fight.
    std::vector<int> slotDepths(static_cast<std::size_t>(n));
    std::vector<const ExploreMapEventPool*> slotPools(static_cast<std::size_t>(n), nullptr);
    for (int s = 0; s < n; ++s) slotDepths[static_cast<std::size_t>(s)] = s;
    int next = 0;
    // Guards the division below. With no pools or no weight the slots stay null, and AssignEvent
    // turns a null pool into a fight.
    if (total > 0.0f) {
        for (const ExploreMapEventPool& pool : pools) {
            const float share = std::ceil(static_cast<float>(pool.weight) / total * static_cast<float>(n));
            for (int k = 0; static_cast<float>(k) < share && next < n; ++k, ++next) {
                slotPools[static_cast<std::size_t>(next)] = &pool;
            }
        }
    }
    // The depths are shuffled and the pools are not. As slotDepths holds each depth once, each
    // node of the lane still gets exactly one event.
    RandomUtil::Shuffle(slotDepths);
    for (int i = 0; i < n; ++i) {
        const int d = slotDepths[static_cast<std::size_t>(i)];
        // Depths up to and including fixedFightDepth are fights: 0, 1 and 2 for a value of 2. The
        // pool drawn for such a slot is dropped and not moved elsewhere, so a pool can end up on
        // fewer nodes than its share.
        const ExploreMapEventPool* pool = d > fixedFightDepth ? slotPools[static_cast<std::size_t>(i)] : fightPool;
        AssignEvent(*lane[static_cast<std::size_t>(d)], pool);
    }
}

void ExploreMap::AssignFinalEvent() {
    // A Fight pool and a null one both end in AssignFight, so the final node is a fight in either
    // case, scaled by its depth of layerCount.
    AssignEvent(*finalNode_, FightPool(false));
}

void ExploreMap::AssignEvent(ExploreMapNode& node, const ExploreMapEventPool* pool) {
    if (!pool) {
        // No pool for the node (a chapter without a Fight pool): it plays a fight.
        AssignFight(node);
        return;
    }
    // Set before the content is drawn. When a trader or dialog cannot be drawn, AssignFight sets
    // the type back to Fight, so the node is not left with a kind that has no content.
    node.SetEventType(pool->kind);
    switch (pool->kind) {
        case ExploreEventTypes::Fight:
            AssignFight(node);
            break;
        case ExploreEventTypes::Trader:
            if (!AssignTrader(node, *pool)) AssignFight(node);
            break;
        case ExploreEventTypes::Dialog:
            if (!AssignDialog(node, *pool)) AssignFight(node);
            break;
        default:
            // Other kinds carry only their type: no event id, no enemies, no rewards.
            break;
    }
}

// Also the fallback for the other kinds, so it sets the type itself. The coins are drawn before
// the wave because drawing the wave seeds the shared source again; swapped, the coin draw would
// come from that new sequence.
void ExploreMap::AssignFight(ExploreMapNode& node) {
    node.SetEventType(ExploreEventTypes::Fight);
    AddFightCoins(node, eventPool_->GetFightGroup(node.GetDepth()));
    node.SetMonsterGroup(eventPool_->GetMonsterGroup(node.GetDepth()));
}

void ExploreMap::AddFightCoins(ExploreMapNode& node, const FightGroupCfg* group) {
    if (!node.GetBattleItems()) node.SetBattleItems(std::vector<BattleItemEntry>{});
    int coins = 0;
    if (group && group->coinRange && group->coinRange->size() >= 2) {
        // The two ends go to Range as they are, without the + 1 of DrawInclusive.
        coins = engine::SharedRandom::Get().Range((*group->coinRange)[0], (*group->coinRange)[1]);
    } else {
        engine::Log::Error(Channel, "No fight group with a coin range for depth " + std::to_string(node.GetDepth()) +
                                        "; the fight pays no coins");
    }
    // The entry is added even when there is no range, with a count of 0, so a fight node has a
    // coin entry in its list.
    node.GetBattleItems()->push_back(BattleItemEntry{BattleItemType::Coin, std::nullopt, coins});
}

// Draws a trader from a group open at this depth. Groups with a minStage of 0, 5 and 10 leave the
// first two at depth 7; ids without a row are skipped. The node is written only once the draw has
// succeeded, so on false the caller can make it a fight with no trader data left behind.
bool ExploreMap::AssignTrader(ExploreMapNode& node, const ExploreMapEventPool& pool) {
    std::vector<const TraderGroupCfg*> candidates;
    for (const std::string& id : pool.eventGroupIds) {
        const TraderGroupCfg* group = ConfigTables::Get<TraderGroupCfg>(id);
        if (group && node.GetDepth() >= group->minStage) candidates.push_back(group);
    }
    if (candidates.empty()) {
        engine::Log::Error(Channel,
                           "No trader group for depth " + std::to_string(node.GetDepth()) + "; a fight instead");
        return false;
    }
    const TraderGroupCfg* group = RandomUtil::PickRandom(candidates);
    std::vector<std::string> goods;
    float factor = 0.0f;
    // Fills goods and factor along with the id; they are used only when an id comes back.
    const std::optional<std::string> id = eventPool_->DrawTrader(group->id, goods, factor);
    if (!id) {
        engine::Log::Error(Channel, "No trader in group " + group->id + "; a fight instead");
        return false;
    }
    node.SetEventId(*id);
    node.SetParams(std::move(goods));
    node.SetPriceFactor(factor);
    return true;
}

// Works as AssignTrader does, with the same depth gate and the same untouched node on false, but a
// dialog needs only its id.
bool ExploreMap::AssignDialog(ExploreMapNode& node, const ExploreMapEventPool& pool) {
    std::vector<const DialogGroupCfg*> candidates;
    for (const std::string& id : pool.eventGroupIds) {
        const DialogGroupCfg* group = ConfigTables::Get<DialogGroupCfg>(id);
        if (group && node.GetDepth() >= group->minStage) candidates.push_back(group);
    }
    if (candidates.empty()) {
        engine::Log::Error(Channel,
                           "No dialog group for depth " + std::to_string(node.GetDepth()) + "; a fight instead");
        return false;
    }
    const DialogGroupCfg* group = RandomUtil::PickRandom(candidates);
    const std::optional<std::string> id = eventPool_->DrawDialog(group->id);
    if (!id) {
        engine::Log::Error(Channel, "No dialog in group " + group->id + "; a fight instead");
        return false;
    }
    node.SetEventId(*id);
    return true;
}

// Hides randomly picked lane nodes until the wanted number is reached or the tries run out. The
// tries equal the node count, 101 for 5 lanes of 20 layers, and bound the loop when too few nodes
// qualify: with one layer, only depth 0 exists and nothing can be hidden. The final node is in no
// lane list and so stays visible. A later merge may remove a hidden node, so the finished map can
// have fewer than were marked.
void ExploreMap::MarkHiddenNodes() {
    int wanted = chapter ? DrawInclusive(chapter->minHiddenNodes, chapter->maxHiddenNodes) : 0;
    int tries = graph_->GetNodeCount();
    if (tries < 1 || wanted < 1 || lanes_.empty()) return;
    while (true) {
        const int lane = engine::SharedRandom::Get().Range(0, static_cast<int>(lanes_.size()));
        const NodePtr& node = RandomUtil::PickRandom(lanes_[static_cast<std::size_t>(lane)]);
        --tries;
        if (node->GetDepth() > 0 && !node->IsHidden()) {
            node->SetHidden(true);
            // The test comes before the count goes down, so a value of 1 means this was the last
            // one: 3 wanted gives three hidden nodes.
            if (tries < 1 || wanted < 2) return;
            --wanted;
        } else if (tries < 1) {
            return;
        }
    }
}

// Spreads the merges along the map by drawing each start from the next window of mergeStep_
// layers. With 20 layers, mergeCountMin 6 and fixedFightDepth 2 the step is 3 and the windows
// begin at 2, 5, 8, 11, 14 and 17. A seventh merge starts at 20, gets an extra of -1 and joins
// nothing. A mergeCountMin of 0 gives a step of 0 instead of a division by zero.
void ExploreMap::MergeLanes() {
    mergeCursor_ = fixedFightDepth;
    mergeStep_ = mergeCountMin > 0 ? layerCount / mergeCountMin : 0;
    // A merge joins a lane with its neighbour: one lane has none.
    if (laneCount < 2) return;
    const int merges = DrawInclusive(mergeCountMin, mergeCountMax);
    std::vector<int> order(static_cast<std::size_t>(laneCount));
    for (int a = 0; a < laneCount; ++a) order[static_cast<std::size_t>(a)] = a;
    for (int i = 0; i < merges; ++i) {
        const int k = i % laneCount;
        // A new order for each round of laneCount merges lets every lane be the one that stays
        // once per full round. With 5 lanes and 7 merges the shuffles come at merges 0 and 5.
        if (k == 0) RandomUtil::Shuffle(order);
        const int keepLane = order[static_cast<std::size_t>(k)];
        // Past the last layer the start is the cursor itself and the stretch below is empty.
        const int start =
            engine::SharedRandom::Get().Range(mergeCursor_, std::min(mergeCursor_ + mergeStep_, layerCount));
        mergeCursor_ += mergeStep_;
        int extra = DrawInclusive(mergeLengthMin, mergeLengthMax);
        // Cuts the stretch at the last lane layer so the final node is left out. With 20 layers, a
        // start of 18 and an extra of 3, extra becomes 1 and layers 18 and 19 are joined.
        if (start + extra > layerCount - 1) extra = layerCount - 1 - start;
        const int goneLane = PickNeighbourLane(keepLane);
        MergeStretch(keepLane, goneLane, start, extra);
    }
}

// Draws a side and turns back at the borders: with 5 lanes, lane 0 gets 1 and lane 4 gets 3
// whatever the draw. It needs at least two lanes, which MergeLanes checks first; with one lane the
// result would be -1.
int ExploreMap::PickNeighbourLane(int lane) const {
    const int step = engine::SharedRandom::Get().Range(-1.0f, 1.0f) >= 0.0f ? 1 : -1;
    int c = lane + step;
    if (c < 0) c = lane + 1;
    if (c >= laneCount) c = lane - 1;
    return c;
}

// Joins the two lanes on layers start to start + extra, both included, so an extra of 0 joins one
// layer. At each layer the node of goneLane gives its edges to that of keepLane and is removed.
// Where the stretch ends, the taken-over edges still lead to the next node of goneLane, and the
// paths part again.
void ExploreMap::MergeStretch(int keepLane, int goneLane, int start, int extra) {
    if (extra < 0) return;
    auto& keep = lanes_[static_cast<std::size_t>(keepLane)];
    auto& gone = lanes_[static_cast<std::size_t>(goneLane)];
    for (int d = std::max(start, 0); d <= start + extra && d < layerCount; ++d) {
        // Both pointers are copies on purpose. The loop at the end overwrites the lane entries,
        // and b has to stay the old node until all of them are compared.
        const NodePtr a = keep[static_cast<std::size_t>(d)];
        const NodePtr b = gone[static_cast<std::size_t>(d)];
        // An earlier merge already joined these lanes here; going on would remove the node that is
        // meant to stay.
        if (a == b) continue;
        std::vector<std::shared_ptr<MapGraphEdge>> joined;
        // The edges are read before b is removed, and the new ones are gathered first so that the
        // graph does not change while its edge lists are walked.
        if (const auto* out = graph_->GetNodeEdges(b->GetIndex())) {
            for (const auto& e : *out)
                joined.push_back(NewEdge(a->GetIndex(), e->GetTo()));
        }
        if (const auto* in = graph_->GetNodeInEdges(b->GetIndex())) {
            for (const auto& e : *in)
                joined.push_back(NewEdge(e->GetFrom(), a->GetIndex()));
        }
        for (auto& e : joined) graph_->AddEdge(std::move(e));
        graph_->RemoveNode(b->GetIndex());
        // All lanes are searched, not only goneLane, because an earlier merge may have put b into
        // several. If lanes 1 and 2 share b, both must now point to a, or a later merge would work
        // on a node that has left the graph.
        for (auto& lane : lanes_) {
            if (lane[static_cast<std::size_t>(d)] == b) lane[static_cast<std::size_t>(d)] = a;
        }
    }
}

// Takes nodes and edges from the graph alone; neither the lane lists nor the seed are part of the
// saved form. LoadFromData relies on maxDeep being the depth of the final node, so 20 layers are
// saved as depths 0 to 20.
ExploreMapData ExploreMap::MakeMapData(const std::string& chapterId, std::int64_t mapUid) const {
    ExploreMapData data;
    data.mapUID = mapUid;
    data.chapterID = chapterId;
    data.maxDeep = layerCount;
    data.x_offset = offset.x;
    data.y_offset = offset.y;
    data.nodes.emplace();
    data.edges.emplace();
    for (const auto& node : graph_->GetNodes()) data.nodes->push_back(ExploreMapRecords::ToRecord(*node));
    for (const auto& edge : graph_->GetEdges()) data.edges->push_back(ExploreMapRecords::ToRecord(*edge));
    return data;
}

std::shared_ptr<MapGraphEdge> ExploreMap::NewEdge(int from, int to) {
    // Both nodes must already have their indices. The caller adds the edge to the graph; ids of
    // edges lost in a merge are not used again within a build.
    return std::make_shared<MapGraphEdge>(from, to, 1.0f, nextEdgeId_++);
}

void ExploreMap::WriteMapData(const std::string& chapterId, std::int64_t mapUid) {
    ExploreMapData data = MakeMapData(chapterId, mapUid);
    try {
        (saveFiles_ ? *saveFiles_ : SaveFileManager::Instance()).Save(data);
    } catch (const std::exception& error) {
        // The run goes on with the map in memory; a resumed run will get a new one.
        engine::Log::Error(Channel, std::string("The explore map could not be saved: ") + error.what());
    }
}

// Everything is checked in local variables, and the members change only after the last possible
// refusal. Nodes are read before edges, so that an edge can be tested against both of its ends.
bool ExploreMap::LoadFromData(const ExploreMapData& data) {
    const auto refuse = [&](const std::string& why) {
        engine::Log::Warning(Channel, "The saved explore map is discarded: " + why);
        return false;
    };
    if (data.maxDeep < 1 || data.maxDeep > MaxSavedDepth) return refuse("depth " + std::to_string(data.maxDeep));
    if (!data.nodes || data.nodes->empty()) return refuse("no nodes");
    if (!std::isfinite(data.x_offset) || !std::isfinite(data.y_offset)) return refuse("offset is not a number");
    auto graph = std::make_unique<ExploreMapGraph>();
    int nextEdge = 0;
    bool hasStart = false;
    for (const ExploreMapNodeRecord& record : *data.nodes) {
        // The index is checked before AddNodeAt uses it as the node's place in the graph.
        if (record.id < 0 || record.id >= MaxSavedNodes) return refuse("node index " + std::to_string(record.id));
        // A depth equal to maxDeep is allowed, as the final node stands there.
        if (record.depth < 0 || record.depth > data.maxDeep)
            return refuse("node depth " + std::to_string(record.depth));
        if (graph->HasNode(record.id)) return refuse("node index " + std::to_string(record.id) + " twice");
        std::string error;
        std::shared_ptr<ExploreMapNode> node = ExploreMapRecords::ToNode(record, error);
        if (!node) return refuse("node " + std::to_string(record.id) + ": " + error);
        graph->AddNodeAt(record.id, node);
        hasStart = hasStart || record.depth == 0;
    }
    if (!hasStart) return refuse("no node to start from");
    if (data.edges) {
        for (const ExploreMapEdgeRecord& record : *data.edges) {
            if (!graph->HasNode(record.from) || !graph->HasNode(record.to)) {
                return refuse("edge " + std::to_string(record.index) + " between missing nodes");
            }
            // Edges that go exactly one layer on rule out loops. Together with the check for dead
            // ends below, any walk from a start node reaches maxDeep in maxDeep steps.
            if (graph->GetNode(record.to)->GetDepth() != graph->GetNode(record.from)->GetDepth() + 1) {
                return refuse("edge " + std::to_string(record.index) + " does not lead one layer on");
            }
            auto edge = std::make_shared<MapGraphEdge>(record.from, record.to, 1.0f);
            // Keeps the saved id instead of taking a new one. Saved ids of 0, 7 and 3 leave the
            // counter at 8; adding 1 to the largest int would overflow.
            edge->SetId(record.index);
            graph->AddEdge(std::move(edge));
            // A saved id is outside input: one at the top of the range leaves the counter where it is.
            if (record.index >= nextEdge && record.index < std::numeric_limits<int>::max()) nextEdge = record.index + 1;
        }
    }
    // Can only run once all edges are in. Nodes at maxDeep are exempt, as the map ends there.
    for (const auto& node : graph->GetNodes()) {
        const auto* out = graph->GetNodeEdges(node->GetIndex());
        if (node->GetDepth() < data.maxDeep && (!out || out->empty())) {
            return refuse("node " + std::to_string(node->GetIndex()) + " leads nowhere");
        }
    }
    // A chapter without a row does not refuse the map: the nodes bring their own content, and
    // GetLaneCount then gives 0.
    chapter = ConfigTables::Get<ChapterCfg>(data.chapterID.value_or(""));
    eventPool_ = std::make_unique<ExploreEventPool>(chapter, enemyCells_);
    graph_ = std::move(graph);
    nextEdgeId_ = nextEdge;
    layerCount = data.maxDeep;
    offset = {data.x_offset, data.y_offset, 0.0f};
    return true;
}

// Appends to the enemies already on the nodes, the final fight included, so a second call adds a
// second enemy. It changes the map in memory and does not write it again.
void ExploreMap::AddExtraEnemy(const std::string& roleId) {
    const RoleCfg* row = ConfigTables::Get<RoleCfg>(roleId);
    if (!row) {
        engine::Log::Error(Channel, "No RoleCfg row \"" + roleId + "\" for the extra enemy");
        return;
    }
    if (!eventPool_) return;  // no map yet
    for (const auto& node : graph_->GetNodes()) {
        if (node->GetEventType() != ExploreEventTypes::Fight) continue;
        MonsterWave& group = node->GetMonsterGroup();
        std::set<int> taken;
        for (const MonsterSpawn& s : group) taken.insert(s.cellIndex);
        // Finds the lowest free cell: with 0, 1 and 3 taken it is 2. A fight whose cells are all
        // taken is skipped and the others still get the enemy.
        int cell = 0;
        while (cell < EnemyCellCount && taken.count(cell)) ++cell;
        if (cell >= EnemyCellCount) continue;
        // Waves count from 1 and depths from 0, so a fight at depth 4 is scaled as wave 5.
        const int wave = node->GetDepth() + 1;
        const WaveGenerator& waves = eventPool_->GetWaveGenerator();
        // The row's level fills the star field, while the level field comes from the wave
        // generator.
        group.push_back(MonsterSpawn{row->className.str(), row->level, cell, waves.GetStatScale(wave),
                                     waves.GetEnemyLevel(wave), std::nullopt});
    }
}

}  // namespace quillfen
