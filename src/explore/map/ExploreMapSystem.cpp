/*
 * Restore and Load both go through BuildMap, which fills the map, and then set the current index
 * and the walked path. MoveToNode extends that pair and starts the round, and the query methods
 * resolve the index against the map's graph at each call. The index and the end of the path must
 * stay equal, or -1 with an empty path, since Save writes both as they stand and Load accepts only
 * such a pair.
 */
#include "explore/map/ExploreMapSystem.h"

#include "battle/board/BoardSystem.h"
#include "battle/world/BattleModeSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/ExploreData.h"
#include "run/modes/RunModeSystem.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "ExploreMapSystem";

// Null for any other kind of mode save; Restore, Load and Save then return without changing
// anything.
ExploreData* AsExplore(ModeSaveData& data) {
    auto* explore = dynamic_cast<ExploreData*>(&data);
    if (!explore) engine::Log::Error(Channel, "The explore map takes part only in an explore run's save");
    return explore;
}
}  // namespace

ExploreMapSystem::ExploreMapSystem(SaveFileManager* files) : files_(files) {
    map_.SetSaveFiles(files);
}

bool ExploreMapSystem::BuildMap(const std::string& chapterId, std::int64_t mapUid) {
    SaveFileManager& files = files_ ? *files_ : SaveFileManager::Instance();
    // Set ahead of both LoadFromData and Build, so either way of filling the map runs with this
    // run's cell count.
    map_.SetEnemyCells(BoardSystem::EnemyCellCount(GetContext()));
    std::optional<ExploreMapData> saved;
    try {
        saved = files.Load<ExploreMapData>();
    } catch (const std::exception& error) {
        // An unreadable file is not fatal: `saved` stays empty and a new map is built below.
        engine::Log::Error(Channel, std::string("The saved explore map cannot be read: ") + error.what());
    }
    // The order matters: LoadFromData comes last, so the map is touched only once the uid and the
    // chapter match. If it refuses the data, Build takes over.
    if (saved && saved->mapUID == mapUid && saved->chapterID.value_or("") == chapterId && map_.LoadFromData(*saved)) {
        return true;
    }
    map_.Build(chapterId, mapUid);
    return false;
}

void ExploreMapSystem::Restore(ModeSaveData& data) {
    ExploreData* explore = AsExplore(data);
    if (!explore) return;
    BuildMap(explore->chapter, explore->MapUID);
    currentIndex_ = -1;
    visitedPath_.clear();
}

void ExploreMapSystem::Load(ModeSaveData& data) {
    ExploreData* explore = AsExplore(data);
    if (!explore) return;
    const bool fromFile = BuildMap(explore->chapter, explore->MapUID);
    if (FitsMap(explore->curNode, explore->exploredNodes)) {
        currentIndex_ = explore->curNode;
        visitedPath_ = explore->exploredNodes;
        return;
    }
    // Logged before the reset below, while the record still holds the rejected position.
    engine::Log::Warning(Channel, "The saved position (node " + std::to_string(explore->curNode) + ", " +
                                      std::to_string(explore->exploredNodes.size()) +
                                      " nodes walked) does not fit the map; the run starts again on a new map");
    // A map that BuildMap has just generated is kept; only one taken from the file is replaced.
    if (fromFile) map_.Build(explore->chapter, explore->MapUID);
    currentIndex_ = -1;
    visitedPath_.clear();
    // The run's record is reset along with the members, so both tell of a run that has not moved
    // yet.
    explore->curNode = -1;
    explore->exploredNodes.clear();
}

// Example: path {2, 5, 9} with current 9 fits when node 2 has depth 0 and the edges 2 to 5 and 5
// to 9 exist. With current 5 it fails, as the path must end on the current node.
bool ExploreMapSystem::FitsMap(std::int32_t current, const std::vector<std::int32_t>& path) const {
    const ExploreMapGraph& graph = map_.GetGraph();
    if (path.empty()) return current == -1;
    if (path.size() > MaxSavedPath || path.back() != current) return false;
    if (!graph.HasNode(path.front()) || graph.GetNode(path.front())->GetDepth() != 0) return false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (!graph.HasEdge(path[i - 1], path[i])) return false;
    }
    return true;
}

void ExploreMapSystem::Save(ModeSaveData& data) {
    ExploreData* explore = AsExplore(data);
    if (!explore) return;
    explore->curNode = currentIndex_;
    explore->exploredNodes = visitedPath_;
}

bool ExploreMapSystem::CanMoveTo(const ExploreMapNode& node) const {
    if (currentIndex_ < 0) return node.GetDepth() == 0;
    return map_.GetGraph().HasEdge(currentIndex_, node.GetIndex());
}

bool ExploreMapSystem::MoveToNode(int index) {
    if (!map_.GetGraph().HasNode(index)) return false;
    const std::shared_ptr<ExploreMapNode> node = map_.GetGraph().GetNode(index);
    if (!CanMoveTo(*node)) return false;
    // The position changes before the round starts, so a controller that asks for the current node
    // from StartNextRound gets the one just entered.
    currentIndex_ = index;
    visitedPath_.push_back(index);
    ISystemContainer* context = GetContext();
    auto* mode = context ? dynamic_cast<RunModeSystem*>(context->Get<BattleModeSystem>()) : nullptr;
    if (mode) {
        mode->StartNextRound();
    } else {
        // The move still stands and true is returned; only the round is not started.
        engine::Log::Error(Channel, "No run controller to start the node's round");
    }
    return true;
}

std::shared_ptr<ExploreMapNode> ExploreMapSystem::CurrentNode() const {
    if (!map_.GetGraph().HasNode(currentIndex_)) return nullptr;
    return map_.GetGraph().GetNode(currentIndex_);
}

bool ExploreMapSystem::GetCurrentNode(ExploreNodeView& view) {
    const std::shared_ptr<ExploreMapNode> node = CurrentNode();
    // `view` is left untouched when there is no current node, so callers must test the result
    // before reading it.
    if (!node) return false;
    view.eventType = node->GetEventType();
    view.eventId = node->GetEventId();
    view.params = node->GetParams();
    view.priceFactor = node->GetPriceFactor();
    view.monsterGroup = node->GetMonsterGroup();
    view.rewards = node->GetBattleItems().value_or(std::vector<BattleItemEntry>{});
    return true;
}

int ExploreMapSystem::GetCurrentLayer() {
    const std::shared_ptr<ExploreMapNode> node = CurrentNode();
    return node ? node->GetDepth() : -1;
}

bool ExploreMapSystem::IsAtMapEnd() {
    if (!map_.GetGraph().HasNode(currentIndex_)) return false;
    const auto* edges = map_.GetGraph().GetNodeEdges(currentIndex_);
    return !edges || edges->empty();
}

void ExploreMapSystem::AddExtraEnemy(const std::string& roleRowId) {
    map_.AddExtraEnemy(roleRowId);
}

}  // namespace quillfen
