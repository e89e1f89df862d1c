// One saved node of the explore map: graph index, weight, depth, event kind
// (by name), visited flag and two texts whose meaning depends on the event kind
// (the dialog id; the trader's id, parameters and price factor; the fight's
// spawns and offered items). Items of ExploreMapData.nodes; the explore map
// system makes them from its nodes and rebuilds its nodes from them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/ExploreEventTypes.h"

namespace quillfen {

class ExploreMapNodeRecord {
public:
    static constexpr std::string_view ClassName = "ExploreMapNodeRecord";
    static constexpr std::array<std::string_view, 3> EventTypeNames{"Fight", "Trader", "Dialog"};

    std::int32_t id = 0;
    float weight = 0.0f;
    std::int32_t depth = 0;
    ExploreEventTypes eventType = ExploreEventTypes::Fight;
    bool visited = false;
    std::optional<std::string> eventText;
    std::optional<std::string> extraText;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("id", self.id);
        v.Value("weight", self.weight);
        v.Value("depth", self.depth);
        v.Enum("eventType", self.eventType, EventTypeNames);
        v.Value("visited", self.visited);
        v.Value("eventText", self.eventText);
        v.Value("extraText", self.extraText);
    }

    bool operator==(const ExploreMapNodeRecord&) const = default;
};

}  // namespace quillfen
