// The shipped fonts become files the text code can open: written once under
// a name carrying their content's hash, registered under their resource
// paths, the Chinese collection on its Simplified Chinese face.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/backend_sdl/BundleFonts.h"
#include "engine/ui/FontRegistry.h"
#include "support/SdlWindowFixture.h"
#include "tests/support/AssetTestFolder.h"
#include "tests/support/LogCapture.h"

namespace quillfen::test {
namespace {

using namespace engine;

TEST(BundleFontsTest, ShippedFontsAreWrittenOnceAndRegistered) {
    AssetTestFolder cache;
    ASSERT_EQ(BundleFonts::Register(BuiltBundleFolder(), cache.Path("fonts")), 2);
    const FontRegistry::Entry* cn = FontRegistry::Find(BundleFonts::kChinese);
    const FontRegistry::Entry* eu = FontRegistry::Find(BundleFonts::kLatin);
    ASSERT_TRUE(cn && eu);
    TTF_Font* face = TTF_OpenFontIndex(cn->path.c_str(), 16, cn->faceIndex);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(std::string_view(TTF_FontFaceFamilyName(face)).ends_with(" SC"));
    TTF_CloseFont(face);
    // Unknown names fall back to the Latin font.
    EXPECT_EQ(FontRegistry::Find("Fonts/no_such_font"), FontRegistry::Find(BundleFonts::kLatin));

    const auto written = std::filesystem::last_write_time(eu->path);
    const std::string path = eu->path;
    ASSERT_EQ(BundleFonts::Register(BuiltBundleFolder(), cache.Path("fonts")), 2);
    EXPECT_EQ(FontRegistry::Find(BundleFonts::kLatin)->path, path);
    EXPECT_EQ(std::filesystem::last_write_time(path), written) << "an unchanged font is not written again";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache.Path("fonts")), {}), 2);
    FontRegistry::Clear();
}

TEST(BundleFontsTest, MissingBundlesAreReportedAndRegisterNothing) {
    AssetTestFolder empty;
    LogCapture logs;
    EXPECT_EQ(BundleFonts::Register(empty.Str(), empty.Path("fonts")), 0);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Fonts/font_cn"));
    EXPECT_EQ(FontRegistry::Find(BundleFonts::kLatin), nullptr);
}

}  // namespace
}  // namespace quillfen::test
