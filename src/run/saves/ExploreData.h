// The save of an explore run: the mode save plus the nodes passed, the chapter,
// the node stood on, the map's uid and the run's extra income and interest.
// The explore mode creates, fills and saves it; a file of another version is
// deleted on load, so an update ends a running explore game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/save/SaveDataVersions.h"
#include "run/saves/ModeSaveData.h"

namespace quillfen {

class ExploreData : public ModeSaveData {
public:
    static constexpr std::string_view ClassName = "ExploreData";

    std::optional<std::vector<std::int32_t>> exploredNodes = std::vector<std::int32_t>{};
    std::optional<std::string> chapter;
    std::int32_t curNode = -1;
    std::int64_t MapUID = -1;
    std::int32_t income = 0;
    std::int32_t interest = 0;

    std::int32_t CurVersion() const override { return static_cast<std::int32_t>(ExploreDataVersion::Version_6); }
    bool DeleteWhileVersionNotCorrect() const override { return true; }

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
