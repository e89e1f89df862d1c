// The bundle folder the build packs from data/: QUILLFEN_BINARY_DIR/AssetBundles
// (ctest sets the variable). For the tests that run the game's managers on the
// shipped data.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quillfen::test {

// Sets `folder`, or fails the calling test when the variable or the folder is
// missing; call it under ASSERT_NO_FATAL_FAILURE.
inline void FindShippedBundles(std::filesystem::path& folder) {
    const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
    ASSERT_NE(binary, nullptr) << "QUILLFEN_BINARY_DIR is not set (ctest sets it)";
    folder = std::filesystem::path(binary) / "AssetBundles";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing: the build packs it";
}

}  // namespace quillfen::test
