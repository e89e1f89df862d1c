// The saved form of explore map nodes and edges. A node record keeps the
// node's index, lane position (as `weight`), depth, event kind, hidden flag
// (as `visited`) and its event content as text:
//   Dialog  eventText = the dialog id
//   Trader  eventText = id|good1|...|good5, extraText = the price factor
//   Fight   eventText = spawns joined by "|", each "roleId,star,statScale,level,cell";
//           extraText = battle items joined by "|", each "type,id,count"
// Floats are written in their shortest exact form, so a save round trip gives
// the same numbers. A saved map is outside input: ToNode refuses a text that
// does not parse (the map is then generated anew).
#pragma once
#include <memory>
#include <string>

#include "battle/pathing/MapGraphEdge.h"
#include "explore/map/ExploreMapNode.h"
#include "meta/save/ExploreMapEdgeRecord.h"
#include "meta/save/ExploreMapNodeRecord.h"

namespace quillfen {

class ExploreMapRecords {
public:
    ExploreMapRecords() = delete;

    static ExploreMapNodeRecord ToRecord(const ExploreMapNode& node);
    // A new node (index not set: the map puts it at the record's id); null with the
    // reason in `error` when the content does not parse.
    static std::shared_ptr<ExploreMapNode> ToNode(const ExploreMapNodeRecord& record, std::string& error);
    static ExploreMapEdgeRecord ToRecord(const MapGraphEdge& edge);
};

}  // namespace quillfen
