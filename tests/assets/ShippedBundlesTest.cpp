// The managers on the packed game data: the audio manager finds its sources
// and plays the shipped clips, the atlas cache finds a shipped sprite.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AtlasCache.h"
#include "assets/AudioManager.h"
#include "core/ConfigTables.h"
#include "support/AudioCapture.h"
#include "support/HeadlessEngine.h"
#include "support/ShippedBundlesFolder.h"

namespace quillfen {
namespace {

// Runs the managers against the real bundle folder in a headless engine. The loader is declared
// last and so destroyed first, while the host node and the engine still exist.
class ShippedBundles : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::path bundles;
        // A fatal assertion inside a helper ends only that helper. The wrapper ends SetUp too, so
        // no loader is built on a path that was not found.
        ASSERT_NO_FATAL_FAILURE(test::FindShippedBundles(bundles));
        loader_ = std::make_unique<AssetBundleManager>(bundles.string() + "/");
        loader_->Init(*host_);
    }
    // The source is set through a static call, so it would otherwise outlast this fixture.
    void TearDown() override { ConfigTables::SetSource(nullptr); }

    test::HeadlessEngine engine_;
    test::AudioCapture capture_;
    engine::Node::Ptr host_ = engine::Node::Create("GameBase");
    std::unique_ptr<AssetBundleManager> loader_;
};

TEST_F(ShippedBundles, TheAudioManagerPlaysShippedSoundsAndMusic) {
    AudioManager audio(*loader_);
    audio.Init(*host_);
    ASSERT_TRUE(audio.EffectsSource());
    ASSERT_TRUE(audio.MusicSource());
    audio.PlaySoundWithCooldown("UI_CommonOpen", 0.5f);
    audio.PlayMusic("Kings Trailer", false);
    // Effects and music are heard on separate mixer groups, so each list holds just its own clip.
    EXPECT_EQ(capture_.Mixer().Heard("Audio"), std::vector<std::string>{"UI_CommonOpen"});
    EXPECT_EQ(capture_.Mixer().Heard("Music"), std::vector<std::string>{"Kings Trailer"});
    // The music loops although PlayMusic was given false, so that argument does not control
    // looping.
    EXPECT_TRUE(audio.MusicSource()->Loop());
}

TEST_F(ShippedBundles, TheAtlasCacheFindsShippedSprites) {
    AtlasCache atlases(*loader_);
    for (std::string path : {"Common/icon_coin", "Common/icon_gem", "Battle/scene_icon_coin"}) {
        EXPECT_TRUE(atlases.SpriteOfPath(path)) << path;
    }
}

}  // namespace
}  // namespace quillfen
