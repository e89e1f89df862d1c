// Loads the shipped tables from the packed bundles into the table store, for
// the tests that play the game's fight scene. Header-only: it needs the app
// layer, which only the app's test binaries link.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "support/ShippedBundlesFolder.h"

namespace quillfen::test {

// Fails the calling test when the bundles are missing or a table does not
// load; call it under ASSERT_NO_FATAL_FAILURE.
inline void LoadShippedFightTables() {
    std::filesystem::path bundles;
    ASSERT_NO_FATAL_FAILURE(FindShippedBundles(bundles));
    std::string message;
    ASSERT_TRUE(GameLaunch::LoadShippedTables(bundles.string(), "", message)) << message;
}

}  // namespace quillfen::test
