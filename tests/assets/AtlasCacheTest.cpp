/*
 * Exercises AtlasCache on top of a real AssetBundleManager that reads a small packed folder
 * holding one atlas, Common. A path of the form atlas/sprite goes in, and the tests check the
 * sprite data, whether repeated lookups give the same pointer, and which errors are logged. The
 * fixture is rebuilt for each test, so nothing cached carries over.
 */
#include <gtest/gtest.h>

#include "assets/AssetBundleManager.h"
#include "assets/AtlasCache.h"
#include "engine/assets/BundleNaming.h"
#include "support/AssetsFixture.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

using engine::LogLevel;

class Atlases : public ::testing::Test {
protected:
    void SetUp() override {
        files_.Write("Atlases/Common.png", test::AssetTestFolder::PngOfSize(64, 32));
        files_.Write("Atlases/Common.atlas.json",
                     R"({"sprites": [{"name": "icon_coin", "x": 0, "y": 0, "width": 32, "height": 32},
                                     {"name": "scene_infor_equipment_bottom 1", "x": 32, "y": 0, "width": 32, "height": 16}]})");
        // Packing follows both writes, and the loader is then opened on the packed root. The cache
        // comes last because it is built from the loader.
        files_.Pack();
        loader_ = std::make_unique<AssetBundleManager>(files_.Root());
        loader_->Init(*host_);
        cache_ = std::make_unique<AtlasCache>(*loader_);
    }

    // Members are destroyed in reverse order: the cache goes before its loader, and the loader
    // before the host and the files.
    test::AssetsFixture files_;
    engine::Node::Ptr host_ = engine::Node::Create("GameBase");
    std::unique_ptr<AssetBundleManager> loader_;
    std::unique_ptr<AtlasCache> cache_;
};

TEST_F(Atlases, SpritesOfOneAtlasShareOneLoad) {
    const AtlasSprite* coin = cache_->SpriteOfPath("Common/icon_coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Path(), "Common/icon_coin");
    EXPECT_EQ(coin->Ref(), (engine::SpriteRef{"Common", "icon_coin"}));
    EXPECT_EQ(coin->width, 32);
    const LoadedAtlas* atlas = cache_->FindAtlas("Common");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->TextureSize().width, 64u);
    EXPECT_TRUE(atlas->Texture());
    // The space belongs to the sprite name; only the slash separates atlas from sprite.
    const AtlasSprite* spaced = cache_->SpriteOfPath("Common/scene_infor_equipment_bottom 1");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->x, 32);
    EXPECT_EQ(cache_->FindAtlas("Common"), atlas) << "loaded and indexed once";
    EXPECT_EQ(cache_->SpriteOfPath("Common/icon_coin"), coin);
}

TEST_F(Atlases, PathPiecesAfterTheSecondAreIgnored) {
    EXPECT_EQ(cache_->SpriteOfPath("Common/icon_coin/extra"), cache_->GetAtlasSprite("Common", "icon_coin"));
    EXPECT_EQ(cache_->SpriteOfPath("icon_coin"), nullptr) << "no atlas named";
    EXPECT_EQ(cache_->FindAtlas("icon_coin"), nullptr);
}

TEST_F(Atlases, MissingAtlasIsTriedAgainAndMissingSpriteIsAnError) {
    test::LogCapture logs;
    EXPECT_EQ(cache_->SpriteOfPath("Battle/scene_icon_coin"), nullptr);
    EXPECT_EQ(cache_->SpriteOfPath("Battle/scene_icon_coin"), nullptr);
    // The failed load is not remembered, so two requests log two errors.
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u) << "each request reads the bundle again";
    EXPECT_EQ(cache_->FindAtlas("Battle"), nullptr);
    logs.Clear();
    EXPECT_EQ(cache_->SpriteOfPath("Common/icon_gem"), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "atlas Common has no sprite \"icon_gem\""));
    EXPECT_EQ(cache_->SpriteOfPath("../Common"), nullptr) << "refused as a path";
}

}  // namespace
}  // namespace quillfen
