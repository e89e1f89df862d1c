// The shipped fonts are registered from the bundles' bytes, kept in memory:
// nothing is written to disk, the Chinese collection is on its Simplified
// Chinese face, and text measures exactly as it did from a copy of the font
// on disk (the layout of every screen is unchanged).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/backend_sdl/BundleFonts.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/TextMeasurer.h"
#include "support/SdlWindowFixture.h"
#include "tests/support/AssetTestFolder.h"
#include "tests/support/LogCapture.h"

namespace quillfen::test {
namespace {

using namespace engine;

struct RegistryReset {
    ~RegistryReset() {
        FontRegistry::Clear();
        TextMeasurer::ClearCache();
    }
};

TEST(BundleFontsTest, ShippedFontsAreRegisteredFromTheBundlesBytes) {
    RegistryReset reset;
    ASSERT_EQ(BundleFonts::Register(BuiltBundleFolder()), 2);
    const FontRegistry::Entry* cn = FontRegistry::Find(BundleFonts::kChinese);
    const FontRegistry::Entry* eu = FontRegistry::Find(BundleFonts::kLatin);
    ASSERT_TRUE(cn && eu);
    EXPECT_TRUE(cn->InMemory());
    EXPECT_TRUE(eu->InMemory());
    const std::shared_ptr<TTF_Font> face = cn->Open(16);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(std::string_view(TTF_FontFaceFamilyName(face.get())).ends_with(" SC"));
    // Unknown names fall back to the Latin font.
    EXPECT_EQ(FontRegistry::Find("Fonts/no_such_font"), FontRegistry::Find(BundleFonts::kLatin));

    // An open font keeps its bytes: the registry emptied, it still measures.
    const std::shared_ptr<TTF_Font> latin = eu->Open(24);
    ASSERT_NE(latin, nullptr);
    FontRegistry::Clear();
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(latin.get(), "Continue", &w, &h), 0);
    EXPECT_GT(w, 0);
}

// The layout is the one the fonts gave from their copies on disk: every width, line height and ascent of
// each language's texts, at the sizes the screens use, is the same from the bytes in memory.
TEST(BundleFontsTest, TextMeasuresAsFromTheFontOnDisk) {
    RegistryReset reset;
    ASSERT_EQ(BundleFonts::Register(BuiltBundleFolder()), 2);
    AssetTestFolder disk;
    struct Measured {
        float width, line, ascent;
        bool operator==(const Measured&) const = default;
    };
    const std::string texts[] = {"Continue", "金币不足", "Продолжить", "Tiếp tục", "1234567890 / 99"};
    const int sizes[] = {14, 24, 36};
    std::map<std::string, Measured> fromMemory;
    for (const std::string_view font : {BundleFonts::kLatin, BundleFonts::kChinese}) {
        for (const std::string& text : texts) {
            for (const int size : sizes) {
                fromMemory[std::string(font) + "|" + text + "|" + std::to_string(size)] = {
                    TextMeasurer::Width(font, size, text), TextMeasurer::LineHeight(font, size),
                    TextMeasurer::Ascent(font, size)};
            }
        }
    }
    // The same bytes as files, as the game registered them before.
    for (const std::string_view font : {BundleFonts::kLatin, BundleFonts::kChinese}) {
        const FontRegistry::Entry entry = *FontRegistry::Find(font);
        const std::filesystem::path file = disk.Path(std::string(font.substr(font.find('/') + 1)) + ".font");
        std::ofstream(file, std::ios::binary) << entry.bytes;
        ASSERT_TRUE(FontRegistry::Register(std::string(font), file.string(), entry.faceIndex));
        EXPECT_FALSE(FontRegistry::Find(font)->InMemory());
    }
    TextMeasurer::ClearCache();
    for (const auto& [key, measured] : fromMemory) {
        const std::string font = key.substr(0, key.find('|'));
        const std::string text = key.substr(font.size() + 1, key.rfind('|') - font.size() - 1);
        const int size = std::stoi(key.substr(key.rfind('|') + 1));
        const Measured fromFile{TextMeasurer::Width(font, size, text), TextMeasurer::LineHeight(font, size),
                                TextMeasurer::Ascent(font, size)};
        EXPECT_EQ(fromFile, measured) << key;
        EXPECT_GT(measured.width, 0.0f) << key;
    }
}

TEST(BundleFontsTest, MissingBundlesAreReportedAndRegisterNothing) {
    RegistryReset reset;
    AssetTestFolder empty;
    LogCapture logs;
    EXPECT_EQ(BundleFonts::Register(empty.Str()), 0);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Fonts/font_cn"));
    EXPECT_EQ(FontRegistry::Find(BundleFonts::kLatin), nullptr);
}

}  // namespace
}  // namespace quillfen::test
