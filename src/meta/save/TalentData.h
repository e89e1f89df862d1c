// One talent of the player record: its id, level and whether it is active.
// Items of PlayerData.talentData; the profile converts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class TalentData {
public:
    static constexpr std::string_view ClassName = "TalentData";
    std::optional<std::string> id;
    std::int32_t level = 0;
    bool active = false;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("id", self.id);
        v.Value("level", self.level);
        v.Value("active", self.active);
    }

    bool operator==(const TalentData&) const = default;
};

}  // namespace quillfen
