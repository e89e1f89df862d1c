// The map of the chapter an explore run plays: parallel lanes of one node per
// layer that all lead to one final node, with stretches of neighbouring lanes
// merged so that paths meet and part again. Build generates it from the
// chapter row (and writes it at once as the saved map data); LoadFromData
// rebuilds it from that data after checking it. Owned by the explore map
// system for the whole battle scene; the map screen reads the graph, the lane
// count and the offset.
//
// Draws of one build, all from the shared random source after it is seeded:
// the two offset draws; per lane the shuffle of its slot depths, then each
// node's event draws in slot order (a fight's coin draw and then its wave,
// which seeds the source again from the UTC clock); the final node's fight;
// the hidden count and two draws per hiding try; the merge count; per merge
// the lane-order shuffle (every lane-count merges), the start, the extra
// layers and the neighbour draw. "A draw in [min, max]" of an integer takes
// both ends.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/BoardCellCounts.h"
#include "engine/math/Vector.h"
#include "explore/map/ExploreEventPool.h"
#include "explore/map/ExploreMapGraph.h"
#include "meta/save/ExploreMapData.h"

namespace quillfen {

class ChapterCfg;
class ExploreMapEventPool;
class SaveFileManager;

class ExploreMap {
public:
    // Bounds of a saved map: node indices below MaxSavedNodes, depths up to MaxSavedDepth.
    static constexpr int MaxSavedNodes = 4096;
    static constexpr int MaxSavedDepth = 1024;
    // Enemy cells a fight can fill.
    static constexpr int EnemyCellCount = 30;

    ExploreMap();

    // A new map for the chapter, seeded from the low 32 bits of the local clock's ticks.
    void Build(const std::string& chapterId, std::int64_t mapUid);
    // The same with the seed given.
    void Build(const std::string& chapterId, std::int64_t mapUid, std::int32_t seed);
    // Rebuilds the map from saved data when it holds together: node indices in bounds and
    // unique, depths within the map, content that parses, edges between present nodes one
    // layer apart, every node above the final depth with a way on. False (logged, the
    // current map unchanged) otherwise. No draw.
    bool LoadFromData(const ExploreMapData& data);
    // One more enemy of the RoleCfg row on every fight node, on its lowest free enemy cell.
    void AddExtraEnemy(const std::string& roleId);

    ExploreMapGraph& GetGraph() { return *graph_; }
    const ExploreMapGraph& GetGraph() const { return *graph_; }
    // The chapter row's lane count (0 with no chapter).
    int GetLaneCount() const;
    engine::Vector3 GetOffset() const { return offset; }
    // Test seam: the map tests walk every layer and compare the seeds of two maps.
    int GetLayerCount() const { return layerCount; }
    std::int32_t GetSeed() const { return seed; }

    // The saved form of the current map.
    ExploreMapData MakeMapData(const std::string& chapterId, std::int64_t mapUid) const;

    // The battle's enemy cell count, which the fights' waves are built for (the default 30 until set).
    void SetEnemyCells(int cells) { enemyCells_ = cells; }

    // Where the built map is written (default: the save file manager singleton).
    void SetSaveFiles(SaveFileManager* files) { saveFiles_ = files; }

private:
    void ApplyChapterSettings();
    void BuildLanes();
    void AssignLaneEvents(const std::vector<std::shared_ptr<ExploreMapNode>>& lane);
    void AssignFinalEvent();
    void MarkHiddenNodes();
    void MergeLanes();
    int PickNeighbourLane(int lane) const;
    void MergeStretch(int keepLane, int goneLane, int start, int extra);
    void AssignEvent(ExploreMapNode& node, const ExploreMapEventPool* pool);
    void AssignFight(ExploreMapNode& node);
    void AddFightCoins(ExploreMapNode& node, const FightGroupCfg* group);
    bool AssignTrader(ExploreMapNode& node, const ExploreMapEventPool& pool);
    bool AssignDialog(ExploreMapNode& node, const ExploreMapEventPool& pool);
    const ExploreMapEventPool* FightPool(bool last) const;
    void WriteMapData(const std::string& chapterId, std::int64_t mapUid);
    // A new edge of this map, with the map's next edge id.
    std::shared_ptr<MapGraphEdge> NewEdge(int from, int to);

public:
    // The chapter's settings (the constructor's until a build reads the row).
    int layerCount = 20;
    int laneCount = 5;
    int mergeCountMin = 6;
    int mergeCountMax = 8;
    int mergeLengthMin = 0;
    int mergeLengthMax = 3;
    int fixedFightDepth = 2;
    engine::Vector3 offset{0.5f, 0.2f, 0.4f};

private:
    std::unique_ptr<ExploreMapGraph> graph_;
    std::vector<std::vector<std::shared_ptr<ExploreMapNode>>> lanes_;
    std::shared_ptr<ExploreMapNode> finalNode_;
    int mergeCursor_ = 0;
    int mergeStep_ = 0;
    // The id the map's next edge takes: from 0 for each map built, past the largest restored id for a loaded one.
    int nextEdgeId_ = 0;
    std::unique_ptr<ExploreEventPool> eventPool_;
    std::int32_t seed = 0;
    const ChapterCfg* chapter = nullptr;
    SaveFileManager* saveFiles_ = nullptr;
    int enemyCells_ = BoardCellCounts::Default;
};

}  // namespace quillfen
