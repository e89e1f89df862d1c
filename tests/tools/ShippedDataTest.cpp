// The game's own tables must pass the data validator, and every fate can come together in the middle of a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "config/ConfigRowTypes.h"
#include "config/FateCfg.h"
#include "config/FateRules.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "support/LogCapture.h"
#include "tools/DataValidator.h"

namespace quillfen {
namespace {

TEST(ShippedData, PassesTheValidator) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (source == nullptr) {
        GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (run through ctest)";
    }
    const std::filesystem::path data = std::filesystem::path(source) / "data";
    if (!std::filesystem::is_directory(data / "Config")) {
        GTEST_SKIP() << "no data/Config in this tree";
    }
    test::LogCapture logs;
    const auto problems = DataValidator(data).Run();
    ConfigTables::SetSource(nullptr);
    std::string text;
    for (const DataProblem& problem : problems) {
        text += problem.ToString() + "\n";
    }
    EXPECT_TRUE(problems.empty()) << text;
}

// The shop offers cost-4 roles in at most 15 % of a draw before the last levels and the top tier only from run
// level 8, so a fate whose first step needs one of them stays out of most runs: every fate's first step is made
// of different star-1 roles of cost 3 or less.
TEST(ShippedData, EveryFatesFirstStepComesFromRolesOfCostThreeOrLess) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (run through ctest)";
    const std::filesystem::path data = std::filesystem::path(source) / "data";
    if (!std::filesystem::is_directory(data / "Config")) GTEST_SKIP() << "no data/Config in this tree";
    ConfigRowTypes::RegisterAll();
    ConfigTables::SetSource(std::make_shared<FolderTextSource>(data));
    std::map<std::string, std::set<std::string>> cheapRoles;  // fate -> roles of cost 1 to 3
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
        if (!row || row->level != 1 || row->cost > 3 || !row->fateIds) continue;
        for (const ConfigString& fate : *row->fateIds) cheapRoles[fate.str()].insert(row->className.str());
    }
    const auto& fates = ConfigTables::GetAll<FateCfg>();
    EXPECT_FALSE(fates.empty());
    for (const FateCfg* fate : fates) {
        if (!fate) continue;
        const int roles = static_cast<int>(cheapRoles[fate->id].size());
        EXPECT_GE(FateRules::ReachedStep(*fate, roles), 0) << fate->id << " has " << roles << " roles of cost 3 or less";
    }
    ConfigTables::SetSource(nullptr);
}

}  // namespace
}  // namespace quillfen
