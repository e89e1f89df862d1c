// The save record of an explore run: its chapter, its map's identifier, where
// the player stands and the path walked, and the income and interest collected
// on the way. Held by the explore controller, stored after every completed
// node; the save file manager keeps it as quillfen.exploredata and drops a file
// of another version.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meta/save/SaveDataVersions.h"
#include "battle/world/ModeSaveData.h"

namespace quillfen {

class ExploreData : public ModeSaveData {
public:
    static constexpr std::string_view ClassName = "ExploreData";

    std::vector<std::int32_t> exploredNodes;
    std::string chapter;
    std::int32_t curNode = -1;
    std::int64_t MapUID = -1;
    std::int32_t income = 0;
    std::int32_t interest = 0;

    std::int32_t CurVersion() const override { return static_cast<std::int32_t>(ExploreDataVersion::Version_6); }
    bool DeleteWhileVersionNotCorrect() const override { return true; }
    using ModeSaveData::HandleOldVersionData;
    // The base's repair, and collected income and interest held to 0..BattleData::MaxCount.
    bool HandleOldVersionData() override;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        ModeSaveData::Fields(self, v);
        v.List("exploredNodes", self.exploredNodes);
        v.Value("chapter", self.chapter);
        v.Value("curNode", self.curNode);
        v.Value("MapUID", self.MapUID);
        v.Value("income", self.income);
        v.Value("interest", self.interest);
    }
};

}  // namespace quillfen
