// One card pack the player has not opened: a uid taken from the clock when the
// record is made, the CardPackCfg id and the role ids dealt into it. Items of
// PlayerData.cardPackData; the profile converts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class CardPackData {
public:
    static constexpr std::string_view ClassName = "CardPackData";

    // The uid is the clock's tick count now; reading a file then overwrites it.
    CardPackData();

    std::int64_t uid = 0;
    std::optional<std::string> cardPackID;
    std::optional<std::vector<std::string>> packItems;  // role ids of the pack

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("uid", self.uid);
        v.Value("cardPackID", self.cardPackID);
        v.Array("packItems", self.packItems);
    }

    bool operator==(const CardPackData&) const = default;
};

}  // namespace quillfen
