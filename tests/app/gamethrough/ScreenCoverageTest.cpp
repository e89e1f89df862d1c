// Every screen the game registers is opened by a game-through test from where the game opens it: the
// registry's screens, read in the started game, against the areas' lists (each area's test fails on a screen
// of its list that it did not see open) and the short list of screens no headless game can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/gamethrough/GameThrough.h"
#include "app/gamethrough/GameThroughAreas.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"

namespace quillfen::test {
namespace {

class ScreenCoverageTest : public GameThroughTest {};

TEST_F(ScreenCoverageTest, EveryRegisteredScreenIsOpenedByAGameThroughTest) {
    const std::vector<std::string> registered = RegisteredScreens();
    ASSERT_FALSE(registered.empty());
    std::set<std::string> covered;
    for (const auto* area : {&kLobbyScreens, &kDeckScreens, &kNewRoleScreens, &kDebugLobbyScreens, &kRunScreens,
                             &kBattleDetailScreens, &kEquipmentScreens, &kDebugBattleScreens}) {
        covered.insert(area->begin(), area->end());
    }
    std::vector<std::string> unreached;
    for (const UnreachableScreen& screen : kUnreachableScreens) unreached.push_back(screen.name);

    std::vector<std::string> missing;
    for (const std::string& name : registered) {
        if (!covered.count(name) && std::find(unreached.begin(), unreached.end(), name) == unreached.end()) {
            missing.push_back(name);
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "registered screens no game-through test opens";

    // No list names a screen the game does not register, and none is both reached and unreachable.
    std::vector<std::string> stale;
    for (const std::string& name : covered) {
        if (std::find(registered.begin(), registered.end(), name) == registered.end()) stale.push_back(name);
    }
    for (const std::string& name : unreached) {
        if (std::find(registered.begin(), registered.end(), name) == registered.end() || covered.count(name)) {
            stale.push_back(name);
        }
    }
    EXPECT_EQ(stale, std::vector<std::string>{});
    // The screen framework's own list of screens is part of the registry's.
    for (const std::string& name : UIFrameworkPrefabTypes::ScreenNames()) {
        EXPECT_NE(std::find(registered.begin(), registered.end(), name), registered.end()) << name;
    }
}

}  // namespace
}  // namespace quillfen::test
