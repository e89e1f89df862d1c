// The battle map's spawn anchors: the player's spawn point and the enemies'
// spawn points, handed out in a cycle from last to first. The scene data sets
// the anchors and calls Init and GetEnemyBornPoint by name.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen {

class MapCtr : public engine::Component {
public:
    engine::NodeHandle PlayerBorn;
    // At least one anchor (the scene data provides it).
    std::vector<engine::NodeHandle> EnemyBorns;

    std::string_view TypeName() const override { return "MapCtr"; }
    // The next request returns the last anchor.
    void Init();
    // The next anchor; null when the map has none.
    engine::Node* GetEnemyBornPoint();

private:
    int nextEnemyBorn_ = 0;
};

}  // namespace quillfen
