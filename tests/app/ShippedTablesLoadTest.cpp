// The fight scene's loading of the shipped tables: when a table does not load, the message the game
// prints names the table and why (the file, the line and the store's reason), never an empty reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "core/ConfigTables.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"

namespace quillfen::test {
namespace {

TEST(ShippedTablesLoad, ATableThatDoesNotLoadIsNamedWithItsReason) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (ctest sets it)";
    LogCapture logs;
    AssetTestFolder folder;
    std::filesystem::copy(std::filesystem::path(source) / "data" / "Config", folder.Path("Config"));
    // A role row cut short: the table store refuses the whole table.
    std::ofstream(folder.Path("Config/RoleCfg.txt"), std::ios::binary | std::ios::trunc) << "Broken|row";
    std::string message;
    EXPECT_FALSE(GameLaunch::LoadShippedTables("", folder.Str(), message));
    EXPECT_NE(message.find("table RoleCfg did not load: Config/RoleCfg:1"), std::string::npos) << message;
    EXPECT_EQ(message.find("; "), std::string::npos) << message;
    ConfigTables::SetSource(nullptr);
}

// A bundle folder whose manifest is there but damaged is not called a folder without one.
TEST(ShippedTablesLoad, AManifestThatIsThereButBadIsNotCalledMissing) {
    LogCapture logs;
    AssetTestFolder folder;
    std::filesystem::create_directories(folder.Path("empty"));
    std::filesystem::create_directories(folder.Path("damaged"));
    std::ofstream(folder.Path("damaged/AssetBundles"), std::ios::binary) << "not a bundle";
    std::string message;
    EXPECT_FALSE(GameLaunch::LoadShippedTables(folder.Str("empty"), "", message));
    EXPECT_NE(message.find("has no manifest"), std::string::npos) << message;
    message.clear();
    EXPECT_FALSE(GameLaunch::LoadShippedTables(folder.Str("damaged"), "", message));
    EXPECT_NE(message.find("the manifest of the bundle folder '" + folder.Str("damaged") + "' cannot be read or is damaged"),
              std::string::npos)
        << message;
    ConfigTables::SetSource(nullptr);
}

}  // namespace
}  // namespace quillfen::test
