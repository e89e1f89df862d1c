// The developer panels exist in debug builds only: the build's registered
// screen types hold the battle and lobby debug panels exactly when the build
// compiles them in (the release build runs this test too, see test.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/AppScreens.h"
#include "engine/prefab/PrefabRegistry.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"

namespace quillfen {
namespace {

TEST(DebugToolsBuild, OnlyADebugBuildRegistersTheDebugPanels) {
    AppScreens::Register();
    const auto& names = UIFrameworkPrefabTypes::ScreenNames();
    const auto registered = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end() || engine::PrefabRegistry::IsRegistered(name);
    };
    ASSERT_TRUE(registered("StartUI"));
    ASSERT_TRUE(registered("PlayerStatusUI"));
    constexpr bool debugBuild = QUILLFEN_DEBUG_TOOLS != 0;
    EXPECT_EQ(registered("BattleDebugUI"), debugBuild);
    EXPECT_EQ(registered("DebugUI"), debugBuild);
}

}  // namespace
}  // namespace quillfen
