// The generated map of the current explore run: its uid, chapter, depth,
// layout offsets and the graph's nodes and edges. The explore map system fills
// and restores it; the save file manager writes it as quillfen.exploremapdata
// and drops a file of another version.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/save/ExploreMapEdgeRecord.h"
#include "meta/save/ExploreMapNodeRecord.h"
#include "meta/save/SaveData.h"
#include "meta/save/SaveDataVersions.h"

namespace quillfen {

class ExploreMapData : public SaveData {
public:
    static constexpr std::string_view ClassName = "ExploreMapData";

    std::int64_t mapUID = 0;
    std::optional<std::string> chapterID;
    std::int32_t maxDeep = 0;
    float x_offset = 0.0f;
    float y_offset = 0.0f;
    // Null until the explore map system fills them; a read record always has both.
    std::optional<std::vector<ExploreMapNodeRecord>> nodes;
    std::optional<std::vector<ExploreMapEdgeRecord>> edges;

    std::int32_t CurVersion() const override { return static_cast<std::int32_t>(ExploreMapDataVersion::Version_1); }
    bool DeleteWhileVersionNotCorrect() const override { return true; }

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        SaveData::Fields(self, v);
        v.Value("mapUID", self.mapUID);
        v.Value("chapterID", self.chapterID);
        v.Value("maxDeep", self.maxDeep);
        v.Value("x_offset", self.x_offset);
        v.Value("y_offset", self.y_offset);
        v.List("nodes", self.nodes);
        v.List("edges", self.edges);
    }

    bool operator==(const ExploreMapData&) const = default;
};

}  // namespace quillfen
