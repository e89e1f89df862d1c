// What the explore controller needs of the explore map (found under
// "ExploreMapSystem"): its part in the mode save (IModeSaveHandler, the name
// the explore map gives the mode save interface: a new run, a stored run,
// writing into the record), where the player stands and what the current node
// holds.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/IModeSaveSystem.h"
#include "battle/world/MonsterSpawn.h"
#include "config/ExploreEventTypes.h"
#include "run/rewards/BattleItemEntry.h"

namespace quillfen {

// The current node as the controller reads it.
struct ExploreNodeView {
    ExploreEventTypes eventType = ExploreEventTypes::Fight;
    std::string eventId;
    std::vector<std::string> params;
    float priceFactor = 1.0f;
    MonsterWave monsterGroup;
    std::vector<BattleItemEntry> rewards;
};

class IExploreRunMap : public IModeSaveHandler {
public:
    static constexpr std::string_view ClassName = "IExploreRunMap";
    // The current node; false when there is none.
    virtual bool GetCurrentNode(ExploreNodeView& node) = 0;
    // The current node's depth from 0; -1 with no current node.
    virtual int GetCurrentLayer() = 0;
    virtual bool IsAtMapEnd() = 0;
};

}  // namespace quillfen
