// The run's position on the explore map: owns the chapter's map, the graph
// index of the node the run stands on (-1 before the first move) and the path
// of nodes moved to. Builds the map when a run starts (the saved map of this
// run when it holds together, else a new one), lets the player enter only the
// nodes an edge from the current node leads to (any depth-0 node before the
// first move), and hands each entered node to the run controller. Takes part
// in the mode save (current node and path) and passes the honors' extra
// enemies on to the map.
//
// A battle system of the explore mode, registered under "ExploreMapSystem"
// right after the run controller; the map screen, the run controller, the run
// record and the honors reach it there.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSystem.h"
#include "explore/map/ExploreMap.h"
#include "run/honors/IExploreMap.h"
#include "run/modes/IExploreRunMap.h"

namespace quillfen {

class SaveFileManager;

class ExploreMapSystem : public GameSystem, public IExploreRunMap, public IExploreMap {
public:
    static constexpr std::string_view ClassName = "ExploreMapSystem";
    // The longest path a saved run may hold.
    static constexpr std::size_t MaxSavedPath = 4096;

    // The saved map is read from and written to `files` (default: the save file manager singleton).
    explicit ExploreMapSystem(SaveFileManager* files = nullptr);

    // A new run: its map, no current node, an empty path.
    void Restore(ModeSaveData& data) override;
    // A resumed run: its map and the saved position. A position that does not fit the map
    // (unknown nodes, a path that no edges join, a current node that is not its end) is
    // outside input gone wrong: the map is generated anew and the run starts again from the
    // first layer, keeping everything else of the save (logged).
    void Load(ModeSaveData& data) override;
    // Writes the current node and the path into the run's record.
    void Save(ModeSaveData& data) override;

    // The saved map when its uid and chapter are the run's and it holds together, else a
    // new map. True when the saved map was used.
    bool BuildMap(const std::string& chapterId, std::int64_t mapUid);
    bool CanMoveTo(const ExploreMapNode& node) const;
    // Moves onto the node and starts its round; false (nothing changed, no round) when the
    // index names no node or no edge from the current node leads there.
    bool MoveToNode(int index);

    ExploreMap& GetMap() { return map_; }
    const ExploreMap& GetMap() const { return map_; }
    // The current node, or null.
    std::shared_ptr<ExploreMapNode> CurrentNode() const;
    int GetCurrentIndex() const { return currentIndex_; }
    const std::vector<std::int32_t>& GetVisitedPath() const { return visitedPath_; }

    // --- what the run controller reads ---
    bool GetCurrentNode(ExploreNodeView& node) override;
    int GetCurrentLayer() override;
    // True on a node without a leaving edge (the map's final node); false before the first
    // move, so a run that has entered no node has not reached its end.
    bool IsAtMapEnd() override;
    void AddExtraEnemy(const std::string& roleRowId) override;

private:
    bool FitsMap(std::int32_t current, const std::vector<std::int32_t>& path) const;

    ExploreMap map_;
    std::int32_t currentIndex_ = -1;
    std::vector<std::int32_t> visitedPath_;
    SaveFileManager* files_;
};

}  // namespace quillfen
