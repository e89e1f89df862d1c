// One deck of the player record: its name, integer id and the RoleCfg ids it
// holds. Items of PlayerData.deckData; the profile converts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class DeckData {
public:
    static constexpr std::string_view ClassName = "DeckData";
    std::optional<std::string> name;
    std::int32_t deckId = 0;
    std::optional<std::vector<std::string>> ids;  // RoleCfg row ids

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("name", self.name);
        v.Value("deckId", self.deckId);
        v.Array("ids", self.ids);
    }

    bool operator==(const DeckData&) const = default;
};

}  // namespace quillfen
