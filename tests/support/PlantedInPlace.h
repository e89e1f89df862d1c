// What a test lays at a name the game writes, in place of the game's own file:
// a link of either kind to the player's own file `notes`, or a folder. The file
// and lock tests share them, so each case means the same in each.
#pragma once

#include <filesystem>
#include <functional>

namespace quillfen::test {

struct PlantedInPlace {
    const char* name;
    std::function<void(const std::filesystem::path& notes, const std::filesystem::path& at)> lay;
};

inline const PlantedInPlace kHardLinkInPlace{
    "a hard link", [](const std::filesystem::path& notes, const std::filesystem::path& at) {
        std::filesystem::create_hard_link(notes, at);
    }};
inline const PlantedInPlace kSymbolicLinkInPlace{
    "a symbolic link", [](const std::filesystem::path& notes, const std::filesystem::path& at) {
        std::filesystem::create_symlink(notes, at);
    }};
inline const PlantedInPlace kFolderInPlace{
    "a folder",
    [](const std::filesystem::path&, const std::filesystem::path& at) { std::filesystem::create_directories(at); }};

}  // namespace quillfen::test
