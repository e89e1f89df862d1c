// One owned role of the player record: its role key, collection level and the
// cards held. Items of PlayerData.roleLevelData; the profile converts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class RoleLevelData {
public:
    static constexpr std::string_view ClassName = "RoleLevelData";
    std::optional<std::string> roleID;
    std::int32_t level = 1;
    std::int32_t count = 0;  // cards held

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("roleID", self.roleID);
        v.Value("level", self.level);
        v.Value("count", self.count);
    }

    bool operator==(const RoleLevelData&) const = default;
};

}  // namespace quillfen
