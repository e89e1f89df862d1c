// The version numbers of the save record types. A record stores the number in
// `dataVersion`; only the player record writes its enumeration by name (its
// `version` field), so only that one carries value names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillfen {

enum class PlayerDataVersion : std::int32_t { Version_1 = 0 };
inline constexpr std::array<std::string_view, 1> PlayerDataVersionNames{"Version_1"};

enum class BaseGameDataVersion : std::int32_t { Version_1 = 0 };
enum class ExploreMapDataVersion : std::int32_t { Version_1 = 0 };
enum class ExploreDataVersion : std::int32_t { Version_1 = 0, Version_2, Version_3, Version_4, Version_5, Version_6 };
enum class EndlessDataVersion : std::int32_t { Version_1 = 0, Version_2, Version_3, Version_4, Version_5, Version_6 };

}  // namespace quillfen
