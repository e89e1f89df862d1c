// The save record of an explore run: its chapter, its map's identifier, where
// the player stands and the path walked, and the income and interest collected
// on the way. Held by the explore controller, stored after every completed node.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "run/modes/ModeSaveData.h"

namespace quillfen {

class ExploreData : public ModeSaveData {
public:
    static constexpr std::string_view ClassName = "ExploreData";
    static constexpr std::int32_t CurrentVersion = 1;

    std::string chapter;
    std::int64_t MapUID = -1;
    std::int32_t curNode = -1;
    std::vector<std::int32_t> exploredNodes;
    std::int32_t income = 0;
    std::int32_t interest = 0;

    void WriteXml(pugi::xml_node element) const override;
    bool ReadXml(const pugi::xml_node& element) override;
};

}  // namespace quillfen
