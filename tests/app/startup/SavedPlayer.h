// The player's record as its save file holds it, read by a save file manager
// of its own (kept apart: the player record's headers and the run records'
// declare the same names).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quillfen::test {

struct SavedPlayer {
    std::int32_t gem = 0;
    std::vector<std::int32_t> chapterStates;
};

SavedPlayer ReadSavedPlayer(const std::filesystem::path& dataDirectory);

// The running lobby's profile values (zero without a lobby).
struct LobbyValues {
    std::int32_t gem = 0;
    std::int32_t exp = 0;
};
LobbyValues LobbyProfile();

}  // namespace quillfen::test
