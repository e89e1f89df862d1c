/*
 * Checks with tables of examples how resource paths turn into bundle and asset names, and which
 * paths and names are refused. Bundle names are lowercased with dots for slashes, while asset
 * names keep their case.
 */
#include <gtest/gtest.h>

#include "engine/assets/BundleNaming.h"

namespace quillfen::engine {
namespace {

TEST(BundleNaming, ResourcePathsGiveTheirBundleAndAssetNames) {
    struct Case {
        std::string_view path, bundle, asset;
    };
    const Case cases[] = {
        {"Fonts/font_cn", "assets.resources.fonts.font_cn.ab", "font_cn"},
        {"Config/RoleCfg", "assets.resources.config.rolecfg.ab", "RoleCfg"},
        {"Audio/Kings Trailer", "assets.resources.audio.kings trailer.ab", "Kings Trailer"},
        {"Prefab/UI/StartUI", "assets.resources.prefab.ui.startui.ab", "StartUI"},
        {"Loose", "assets.resources.loose.ab", "Loose"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BundleNaming::BundleNameOfPath(c.path), c.bundle) << c.path;
        EXPECT_EQ(BundleNaming::AssetNameOfPath(c.path), c.asset) << c.path;
        // A full bundle name passes through unchanged.
        EXPECT_EQ(BundleNaming::ToBundleName(c.bundle), c.bundle) << c.path;
    }
    // Only this exact spelling is left alone; in lower case it is treated like other names and
    // gets the ending.
    EXPECT_EQ(BundleNaming::ToBundleName("AssetBundles"), "AssetBundles");
    EXPECT_EQ(BundleNaming::ToBundleName("assetbundles"), "assetbundles.ab");
    // Lowercasing comes before the check for the ending, so ".AB" counts as ".ab" and no second
    // one is added.
    EXPECT_EQ(BundleNaming::ToBundleName("X/AB.AB"), "x.ab.ab");
}

TEST(BundleNaming, UnsafePathsAndBundleNamesAreRefused) {
    for (std::string_view bad :
         {"", "/Abs", "Trail/", "a//b", "../x", "a/../b", "a/./b", "a\\b", "C:x", "a\nb", "bad\xff", "\xc0\xaf"}) {
        // The last two entries are not valid UTF-8: 0xff never occurs in it, and c0 af is an
        // overlong form of "/".
        EXPECT_FALSE(BundleNaming::IsSafeResourcePath(bad)) << bad;
    }
    EXPECT_TRUE(BundleNaming::IsSafeResourcePath("Prefab/UI/StartUI"));
    EXPECT_TRUE(BundleNaming::IsSafeResourcePath("Audio/Kings Trailer"));
    EXPECT_TRUE(BundleNaming::IsSafeResourcePath("Text/\xe4\xb8\xad"));
    for (std::string_view bad : {"", ".", "..", "a/b", "a\\b", "c:d"}) {
        // A bundle name is a single file name, so even the slash allowed inside a resource path is
        // refused.
        EXPECT_FALSE(BundleNaming::IsSafeBundleName(bad)) << bad;
    }
    EXPECT_TRUE(BundleNaming::IsSafeBundleName("assets.resources.x.ab"));
}

}  // namespace
}  // namespace quillfen::engine
