// The game's own path for its tables: every shipped table loads from the packed
// bundles through the bundle loader, and the texts come from TextCfg in them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/AssetBundleManager.h"
#include "config/ConfigRowTypes.h"
#include "config/TextCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/assets/BundleNaming.h"
#include "support/ShippedBundlesFolder.h"

namespace quillfen {
namespace {

// Gives each test a loader set up over the shipped bundles, with the row types registered.
class ShippedTablesFromBundles : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::path bundles;
        // A fatal assertion inside the helper returns from the helper alone; this wrapper makes it
        // end SetUp too, before an unset path is used.
        ASSERT_NO_FATAL_FAILURE(test::FindShippedBundles(bundles));
        loader_ = std::make_unique<AssetBundleManager>(bundles.string() + "/");
        loader_->Init(*host_);
        ASSERT_TRUE(loader_->HasManifest());
        ConfigRowTypes::RegisterAll();
    }
    // The text rows and the table source are static and would outlive the fixture and its loader,
    // so both are reset for the tests that follow.
    void TearDown() override {
        Localization::SetTextRows({});
        ConfigTables::SetSource(nullptr);
    }

    // Declared before loader_, so it is destroyed after the loader that was initialised with it.
    engine::Node::Ptr host_ = engine::Node::Create("GameBase");
    std::unique_ptr<AssetBundleManager> loader_;
};

TEST_F(ShippedTablesFromBundles, EveryTableLoadsAndItsBundleIsClosedAfter) {
    for (std::string_view name : ConfigRowTypes::Names()) {
        EXPECT_TRUE(ConfigTables::LoadByName(name)) << name;
        const std::string path = ConfigTables::PathOf(name);
        // Loading must give its bundle reference back, leaving a count of zero.
        EXPECT_FALSE(loader_->RefCount(engine::BundleNaming::BundleNameOfPath(path))) << path;
    }
}

TEST_F(ShippedTablesFromBundles, TextsComeFromTheShippedTextTable) {
    Localization::UseTextRows<TextCfg>();
    Localization english("English");
    english.Init(*host_);
    EXPECT_EQ(english.Text("UI_NoGold"), "Not enough coins!");
    EXPECT_EQ(Localization("ChineseSimplified").Text("UI_NoGold"), "金币不足！");
    // An unknown key gives a marker text that ends with the key.
    EXPECT_EQ(english.Text("UI_NoSuchKey"), "缺少文本:UI_NoSuchKey");
}

}  // namespace
}  // namespace quillfen
