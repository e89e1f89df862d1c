/*
 * Packs a small data folder with AssetPacker and reads the result back through BundleStorage,
 * SpriteAtlas and AssetManifest. The fixture writes one source of each main kind, and the tests
 * then pack it as it is, remove a file, lay an overlay over it or add a bad source. Output goes to
 * a folder of its own, where the manifest bundle has the same name as the folder that holds it. A
 * failed pack must leave no manifest there. The last test needs no files, as it checks only how a
 * path is turned into a resource path and a kind.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/AssetPacker.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleStorage.h"
#include "engine/assets/SpriteAtlas.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

using test::AssetTestFolder;
using test::LogCapture;

// The prefab names resources in three shapes: a sprite as atlas and sprite name, plain paths, and
// paths in a list. Common/icon_coin appears twice and must still give one dependency, and
// Config/RoleCfg stands in a text property, which gives none.
constexpr std::string_view kStartUI = R"({"format": 1, "root": {"name": "StartUI",
  "components": [{"type": "Image", "properties": {"sprite": "Common/icon_coin"}}],
  "children": [{"name": "Title", "components": [{"type": "Text", "properties": {"font": "Fonts/font_eu", "text": "Config/RoleCfg"}}]},
               {"name": "Btn", "components": [{"type": "Button", "properties": {"sounds": ["Audio/Kings Trailer", "Common/icon_coin"]}}]}]}})";

class Packer : public ::testing::Test {
protected:
    // Five bundles come of this: the config, the prefab, the atlas, the clip and the extra font.
    // The picture and the sprite list of Common share a resource path and go into one bundle.
    void SetUp() override {
        data_.Write("Config/RoleCfg.txt", "1|Knight\n2|Archer");
        data_.Write("Prefab/UI/StartUI.prefab.json", kStartUI);
        // The size matters to the tests: the 32x32 sprite fits into 64x32, while the one in
        // AtlasSpriteOutsideTheTextureFailsThePack does not.
        data_.Write("Atlases/Common.png", AssetTestFolder::PngOfSize(64, 32));
        data_.Write("Atlases/Common.atlas.json",
                    R"({"sprites": [{"name": "icon_coin", "x": 0, "y": 0, "width": 32, "height": 32}]})");
        // The length is given because the zero bytes would otherwise end the string after four
        // characters.
        data_.Write("Audio/Kings Trailer.wav", std::string("RIFF\0\0\0\0WAVE", 12));
        // This file and the hidden one must be passed over; the count of five bundle names would
        // show it if they were packed.
        data_.Write("CMakeLists.txt", "# not content");
        data_.Write(".hidden/Skip.txt", "x");
        // The font lies outside the data folder and reaches the pack only through the extra files
        // in Pack().
        extras_.Write("font.ttf", std::string("\0\1\0\0font", 8));
    }
    bool Pack() {
        // The options are the data folder, the output folder and the extra files, each a resource
        // path with the file to pack under it.
        PackOptions o{data_.Str(), out_.Str("AssetBundles"), {{"Fonts/font_eu", extras_.Str("font.ttf")}}};
        return AssetPacker::Pack(o);
    }
    // The path of a file in the output folder, for reads that do not go through BundleStorage.
    std::string Out(std::string_view name) const { return out_.Str(std::string("AssetBundles/") + std::string(name)); }

    // Three separate folders, so that neither the output nor the font is found when the data
    // folder is scanned.
    AssetTestFolder data_, out_, extras_;
};

TEST_F(Packer, RoundTripsTextBytesAtlasAndManifest) {
    ASSERT_TRUE(Pack());
    BundleStorage storage(out_.Str("AssetBundles"));

    // A bundle name is the resource path in lower case with dots for slashes, between
    // "assets.resources." and ".ab". The asset inside keeps its case, so it is still read as
    // RoleCfg.
    auto config = storage.Open("assets.resources.config.rolecfg.ab");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ReadText("RoleCfg"), "1|Knight\n2|Archer");
    EXPECT_EQ(config->Entries()[0].kind, AssetKind::Text);

    // A space in the file name survives in both the bundle name and the asset name.
    auto clip = storage.Open("assets.resources.audio.kings trailer.ab");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Load("Kings Trailer")->Kind(), AssetKind::AudioClip);
    EXPECT_EQ(clip->ReadBytes("Kings Trailer")->size(), 12u);

    auto font = storage.Open("assets.resources.fonts.font_eu.ab");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Load("font_eu")->Kind(), AssetKind::Font);

    auto atlasBundle = storage.Open("assets.resources.atlases.common.ab");
    ASSERT_NE(atlasBundle, nullptr);
    // The atlas is built from the whole bundle, not one asset, because its texture and its sprite
    // list are both needed.
    const auto atlas = SpriteAtlas::FromBundle(*atlasBundle, "Common");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->TextureSize().width, 64u);
    EXPECT_EQ(atlas->TextureSize().height, 32u);
    ASSERT_NE(atlas->Find("icon_coin"), nullptr);
    EXPECT_EQ(atlas->Find("icon_coin")->width, 32);

    const auto manifest = storage.LoadManifest();
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->BundleNames().size(), 5u);  // neither CMakeLists.txt nor hidden files
    // The sprite path, the font and the clip, in the order the prefab names them; texts are no dependency.
    EXPECT_EQ(manifest->DirectDependencies("assets.resources.prefab.ui.startui.ab"),
              (std::vector<std::string>{"assets.resources.atlases.common.ab", "assets.resources.fonts.font_eu.ab",
                                        "assets.resources.audio.kings trailer.ab"}));
    EXPECT_TRUE(manifest->DirectDependencies("assets.resources.config.rolecfg.ab").empty());
}

TEST_F(Packer, RepackRemovesBundlesOfDeletedFiles) {
    ASSERT_TRUE(Pack());
    // Confirms that the first pack wrote the bundle; the check after the second would otherwise
    // pass without anything having been removed.
    ASSERT_TRUE(out_.Exists("AssetBundles/assets.resources.config.rolecfg.ab"));
    std::filesystem::remove(data_.Path("Config/RoleCfg.txt"));
    // The prefab still names Config/RoleCfg, but as a text, so the pack must succeed without the
    // file.
    ASSERT_TRUE(Pack());
    EXPECT_FALSE(out_.Exists("AssetBundles/assets.resources.config.rolecfg.ab"));
    EXPECT_FALSE(AssetManifest::Load(Out("AssetBundles"))->Contains("assets.resources.config.rolecfg.ab"));
}

TEST_F(Packer, OverlayFilesTakeThePlaceOfTheDataFilesAtTheirPaths) {
    AssetTestFolder overlay;
    // Picture and sprite list are replaced together: a 64x64 sprite fits into 128x64 but would lie
    // outside the 64x32 picture of the data folder.
    overlay.Write("Atlases/Common.png", AssetTestFolder::PngOfSize(128, 64));
    overlay.Write("Atlases/Common.atlas.json",
                  R"({"sprites": [{"name": "icon_coin", "x": 0, "y": 0, "width": 64, "height": 64}]})");
    // A file the data folder lacks brings in nothing: the overlay only replaces.
    overlay.Write("Config/Extra.txt", "x");
    // The fourth option is the overlay folder. No extra font is given here, and the pack must
    // still succeed although the prefab names Fonts/font_eu.
    PackOptions o{data_.Str(), out_.Str("AssetBundles"), {}, overlay.Str()};
    ASSERT_TRUE(AssetPacker::Pack(o));
    BundleStorage storage(out_.Str("AssetBundles"));
    const auto bundle = storage.Open("assets.resources.atlases.common.ab");
    ASSERT_NE(bundle, nullptr);
    const auto atlas = SpriteAtlas::FromBundle(*bundle, "Common");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->TextureSize().width, 128u);
    EXPECT_EQ(atlas->Find("icon_coin")->width, 64);
    // A file the overlay does not have is still taken from the data folder.
    EXPECT_EQ(storage.Open("assets.resources.config.rolecfg.ab")->ReadText("RoleCfg"), "1|Knight\n2|Archer");
    EXPECT_FALSE(out_.Exists("AssetBundles/assets.resources.config.extra.ab"));

    // A named overlay that is not there fails the pack: the build would else pack other art than it meant.
    AssetTestFolder out;
    LogCapture log;
    EXPECT_FALSE(AssetPacker::Pack({data_.Str(), out.Str("AssetBundles"), {}, overlay.Str("missing")}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "overlay folder"));
    // The folder is new to this part, so a manifest in it could come only from the failed pack,
    // not from the good one above.
    EXPECT_FALSE(out.Exists("AssetBundles/AssetBundles"));
}

TEST_F(Packer, BadSourcesFailThePackAndWriteNothing) {
    struct Case {
        std::string file, content, why;
    };
    // RoleCfg.json clashes with RoleCfg.txt because the extension is dropped. The second case
    // clashes because bundle names are in lower case; it needs a file system that tells upper and
    // lower case apart. The others are a prefab root without a name and a sprite list with no
    // picture beside it.
    const Case cases[] = {
        {"Config/RoleCfg.json", "{}", "both give resource path 'Config/RoleCfg'"},
        {"config/rolecfg.txt", "x", "differ only in case"},
        {"Prefab/Bad.prefab.json", "{\"format\": 1, \"root\": {}}", "no \"name\""},
        {"Atlases/Lonely.atlas.json", R"({"sprites": []})", "without its texture"},
    };
    for (const auto& c : cases) {
        // A new output folder for each case keeps one case's files from being taken for another's.
        AssetTestFolder out;
        data_.Write(c.file, c.content);
        LogCapture log;
        EXPECT_FALSE(AssetPacker::Pack({data_.Str(), out.Str("AssetBundles"), {}})) << c.file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.why)) << c.file;
        EXPECT_FALSE(out.Exists("AssetBundles/AssetBundles")) << c.file;
        // Takes the bad file away again, so the next case fails for its own reason alone.
        std::filesystem::remove(data_.Path(c.file));
    }
}

TEST_F(Packer, AtlasSpriteOutsideTheTextureFailsThePack) {
    // Replaces the good sprite list. The sprite starts at 40 and is 32 wide, so it ends at 72,
    // past the width of 64; its height of 32 just fits.
    data_.Write("Atlases/Common.atlas.json",
                R"({"sprites": [{"name": "big", "x": 40, "y": 0, "width": 32, "height": 32}]})");
    LogCapture log;
    EXPECT_FALSE(Pack());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'big' lies outside the 64x32 texture"));
}

TEST(PackerNames, ResourcePathIsThePathWithoutItsExtension) {
    struct Case {
        std::string_view file, path;
        AssetKind kind;
    };
    // The double endings .prefab.json and .atlas.json are dropped whole, otherwise only the last
    // one is, so v1.2.bin keeps its "v1.2". The case of an ending does not matter, and an ending
    // that is unknown or absent gives Bytes.
    const Case cases[] = {
        {"Config/RoleCfg.txt", "Config/RoleCfg", AssetKind::Text},
        {"Prefab/UI/StartUI.prefab.json", "Prefab/UI/StartUI", AssetKind::Prefab},
        {"Atlases/Common.atlas.json", "Atlases/Common", AssetKind::SpriteAtlas},
        {"Atlases/Common.PNG", "Atlases/Common", AssetKind::Texture},
        {"Audio/Kings Trailer.ogg", "Audio/Kings Trailer", AssetKind::AudioClip},
        {"Fonts/font_cn.ttc", "Fonts/font_cn", AssetKind::Font},
        {"Prefab/System/Reporter Variant.prefab.json", "Prefab/System/Reporter Variant", AssetKind::Prefab},
        {"Misc/v1.2.bin", "Misc/v1.2", AssetKind::Bytes},
        {"Misc/NoExtension", "Misc/NoExtension", AssetKind::Bytes},
    };
    for (const auto& c : cases) {
        const auto s = AssetPacker::Classify(c.file);
        ASSERT_TRUE(s) << c.file;
        EXPECT_EQ(s->resourcePath, c.path) << c.file;
        EXPECT_EQ(s->kind, c.kind) << c.file;
    }
    // A colon in the name is refused: the result is empty rather than a cleaned-up path.
    EXPECT_FALSE(AssetPacker::Classify("Bad:Name.txt"));
}

}  // namespace
}  // namespace quillfen::engine
