// One node of an explore map: where it stands (lane position, depth), its event
// (kind, id, a trader's goods and price factor, a fight's enemies and rewards)
// and whether the map screen hides its kind. Shared by the map's graph and the
// map's lane lists; its graph index is set only by the graph. Filled once while
// the map is built or loaded; later only the extra enemies of the honors are
// appended to a fight's group.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/pathing/GraphNode.h"
#include "battle/world/MonsterSpawn.h"
#include "config/ExploreEventTypes.h"
#include "run/rewards/BattleItemEntry.h"

namespace quillfen {

class ExploreMapNode : public GraphNode {
public:
    ExploreMapNode(float lanePosition, int depth)
        : GraphNode(InvalidIndex), lanePosition_(lanePosition), depth_(depth) {}

    float GetLanePosition() const { return lanePosition_; }
    int GetDepth() const { return depth_; }
    const std::string& GetEventId() const { return eventId_; }
    void SetEventId(std::string id) { eventId_ = std::move(id); }
    ExploreEventTypes GetEventType() const { return eventType_; }
    void SetEventType(ExploreEventTypes type) { eventType_ = type; }
    // The list itself: the extra enemies of the honors are appended to it.
    MonsterWave& GetMonsterGroup() { return monsterGroup_; }
    const MonsterWave& GetMonsterGroup() const { return monsterGroup_; }
    void SetMonsterGroup(MonsterWave group) { monsterGroup_ = std::move(group); }
    // None until the first reward is added.
    std::optional<std::vector<BattleItemEntry>>& GetBattleItems() { return battleItems_; }
    const std::optional<std::vector<BattleItemEntry>>& GetBattleItems() const { return battleItems_; }
    void SetBattleItems(std::optional<std::vector<BattleItemEntry>> items) { battleItems_ = std::move(items); }
    // A trader's goods (BattleItemCfg ids) in slot order; an empty entry is no good.
    const std::vector<std::string>& GetParams() const { return params_; }
    void SetParams(std::vector<std::string> params) { params_ = std::move(params); }
    float GetPriceFactor() const { return priceFactor_; }
    void SetPriceFactor(float factor) { priceFactor_ = factor; }
    bool IsHidden() const { return hidden_; }
    void SetHidden(bool hidden) { hidden_ = hidden; }

    std::shared_ptr<GraphNode> Clone() const override { return std::make_shared<ExploreMapNode>(*this); }

private:
    float lanePosition_;
    int depth_;
    std::string eventId_;
    ExploreEventTypes eventType_ = ExploreEventTypes::Fight;
    MonsterWave monsterGroup_;
    std::optional<std::vector<BattleItemEntry>> battleItems_;
    std::vector<std::string> params_;
    float priceFactor_ = 0.0f;
    bool hidden_ = false;
};

}  // namespace quillfen
