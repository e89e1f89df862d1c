// The straight shots take their body from their view: every shipped row of a
// piercing skill names a projectile whose shipped prefab carries a collision
// component, so the shot can hit in the game (a plain placeholder would fly
// through everyone).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/AssetBundleManager.h"
#include "battle/fx/FxPrefabTypes.h"
#include "battle/fx/collision/SCollisionComponent.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "engine/scene/Node.h"
#include "support/ShippedFightTables.h"

namespace quillfen::test {
namespace {

TEST(ShippedShotViews, PiercingShotsFlyWithABody) {
    ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
    std::filesystem::path bundles;
    ASSERT_NO_FATAL_FAILURE(FindShippedBundles(bundles));
    FxPrefabTypes::Register();
    AssetBundleManager loader(bundles.string() + "/");
    engine::Node::Ptr host = engine::Node::Create("GameBase");
    loader.Init(*host);
    int rows = 0;
    for (const SkillCfg* row : ConfigTables::GetAll<SkillCfg>()) {
        if (!std::set<std::string>{"LongShoot", "Ultrasonic", "ShadowBreak"}.contains(row->className)) continue;
        ++rows;
        const std::string path = row->params.substr(0, row->params.find(';'));
        SCOPED_TRACE(row->id + ": " + path);
        engine::Node::Ptr view = loader.InstantiatePathAsset(path, path.substr(path.rfind('/') + 1));
        ASSERT_NE(view, nullptr);
        const auto* body = view->GetComponentInChildren<SCollisionComponent>(true);
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->CreateShape(), nullptr);
    }
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace quillfen::test
