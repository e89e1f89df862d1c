// Checks the bundles the build packed from data/ against what the game will ask
// for: every sprite, prefab and clip listed by scripts/gen_placeholders.py (in
// scripts/placeholders.manifest.txt) and the two fonts. A name a table uses that
// the list misses (the tables changed, the script was not run again) fails too.
// Reads QUILLFEN_SOURCE_DIR and QUILLFEN_BINARY_DIR, which ctest sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleNaming.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioPrefabTypes.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/UiPrefabTypes.h"
#include "support/ShippedBundlesFolder.h"

namespace quillfen::engine {
namespace {

namespace fs = std::filesystem;

// What the placeholder list promises. Sets drop repeated lines and keep the names sorted, so
// faults are reported in a steady order. The atlases have no lines of their own; they are taken
// from the sprite names.
struct Listed {
    std::set<std::string> sprites;  // "<atlas>/<sprite>"
    std::set<std::string> prefabs;  // resource paths
    std::set<std::string> clips;    // "Audio/<name>"
    std::set<std::string> atlases;  // atlas names
};

// Cuts at each character found in separators, not at the string as a whole. Empty pieces are kept,
// so "a||b" cut at "|" gives "a", "" and "b". The result starts with one empty piece and is
// therefore never empty, which is why callers may read its first element unchecked.
std::vector<std::string> Split(const std::string& s, const std::string& separators) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (separators.find(c) != std::string::npos) {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

// Every component type named anywhere in the tree.
void TypesOf(const PrefabNode& node, std::set<std::string>& out) {
    for (const auto& c : node.components) out.insert(c.type);
    // Children add to the same set, so a type used in several nodes is there once.
    for (const auto& child : node.children) TypesOf(child, out);
}

// Starts each entry on a new line, the first included, so the list can follow directly on a
// message; no entries give an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// Loads the list once per test and finds the packed bundles. The tests then walk the list and
// gather faults, so that one run reports all the missing names instead of stopping at the first.
class ShippedDataPack : public ::testing::Test {
protected:
    // A fatal failure in here makes GoogleTest skip the test body, so the tests may count on the
    // paths and the list being filled.
    void SetUp() override {
        const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QUILLFEN_SOURCE_DIR is not set (ctest sets it)";
        source_ = source;
        // A failed assertion inside the helper returns only from the helper; this wrapper passes
        // the stop on to SetUp.
        ASSERT_NO_FATAL_FAILURE(test::FindShippedBundles(bundles_));

        std::ifstream in(source_ / "scripts" / "placeholders.manifest.txt");
        ASSERT_TRUE(in) << "scripts/placeholders.manifest.txt is missing: run scripts/gen_placeholders.py";
        std::string line;
        while (std::getline(in, line)) {
            // The empty check comes first and also guards the look at the first character.
            if (line.empty() || line[0] == '#') continue;
            // A line is a kind and a name with a tab between them. Lines of another kind, or with
            // more or fewer cells, are passed over.
            const auto cells = Split(line, "\t");
            if (cells[0] == "sprite" && cells.size() == 2) {
                listed_.sprites.insert(cells[1]);
                // The part before the slash is the atlas: "Common/icon_coin" adds "Common".
                listed_.atlases.insert(cells[1].substr(0, cells[1].find('/')));
            } else if (cells[0] == "prefab" && cells.size() == 2) {
                listed_.prefabs.insert(cells[1]);
            } else if (cells[0] == "clip" && cells.size() == 2) {
                listed_.clips.insert(cells[1]);
            }
        }
        // With an empty set the loops in the tests would have nothing to check and would pass. The
        // atlases need no check, since a sprite always adds one.
        ASSERT_FALSE(listed_.sprites.empty() || listed_.prefabs.empty() || listed_.clips.empty())
            << "the placeholder list is incomplete";
    }

    // The bundle of a resource path, or null when it was not packed.
    std::shared_ptr<const Bundle> Open(const std::string& resourcePath) const {
        const auto file = bundles_ / BundleNaming::BundleNameOfPath(resourcePath);
        // Checked first so that an absent bundle is simply null. One that is there but is refused
        // by Bundle::Open comes back as null too, so callers report both in the same way.
        if (!fs::exists(file)) return nullptr;
        return Bundle::Open(file.string());
    }

    fs::path source_;
    fs::path bundles_;
    // Filled in SetUp and only read by the tests.
    Listed listed_;
};

// Prefabs of the game's own component types (screens) are instantiated by the
// game's shipped-prefab test (tests/ui/framework), where those types are registered.
TEST_F(ShippedDataPack, EveryListedPrefabIsPackedAndInstantiates) {
    // The engine's component types that shipped prefabs use (UI templates, the audio manager's sources).
    UiPrefabTypes::Register();
    // Both registrations must come before the loop, which asks the registry about each type and
    // skips prefabs with an unknown one. Without them, prefabs that use these types would be
    // skipped in silence.
    AudioPrefabTypes::Register();
    std::vector<std::string> faults;
    for (const auto& path : listed_.prefabs) {
        const auto bundle = Open(path);
        // The kind is asked for as well, so an asset of the right name but another kind counts as
        // missing.
        const auto asset = bundle ? bundle->Load(BundleNaming::AssetNameOfPath(path), AssetKind::Prefab) : std::nullopt;
        if (!asset) {
            faults.push_back(path + ": no packed prefab");
            continue;
        }
        const auto prefab = Prefab::Parse(asset->Text(), path);
        std::set<std::string> types;
        if (prefab) TypesOf(prefab->Root(), types);
        // True for an empty set as well, so a prefab without components goes on to be
        // instantiated, and one that did not parse goes on to be reported.
        const bool engineTypesOnly = std::all_of(types.begin(), types.end(),
                                                 [](const std::string& t) { return PrefabRegistry::IsRegistered(t); });
        // Only a prefab that parsed may be skipped here; a parse failure must reach the check
        // below.
        if (prefab && !engineTypesOnly) continue;
        std::vector<std::string> errors;
        // The order matters: a prefab that did not parse is never called, and the errors are
        // looked at only after Instantiate has had the chance to fill them. A result that comes
        // with errors still counts as a fault.
        if (!prefab || prefab->Instantiate(&errors) == nullptr || !errors.empty()) {
            faults.push_back(path + ": does not instantiate cleanly" + Joined(errors));
        }
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(ShippedDataPack, EveryListedClipIsAPackedWave) {
    std::vector<std::string> faults;
    for (const auto& path : listed_.clips) {
        const auto bundle = Open(path);
        const auto clip =
            bundle ? bundle->Load(BundleNaming::AssetNameOfPath(path), AssetKind::AudioClip) : std::nullopt;
        if (!clip) {
            // The size test comes first because substr throws when its start lies past the end.
            // Bytes 4 to 7, between the two marks, are not compared.
            faults.push_back(path + ": no packed clip");
        } else if (clip->Text().size() < 44 || clip->Text().substr(0, 4) != "RIFF" ||
                   clip->Text().substr(8, 4) != "WAVE") {
            faults.push_back(path + ": not a WAV file");
        }
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(ShippedDataPack, EveryListedSpriteIsInItsPackedAtlas) {
    // Each atlas is loaded once and kept, since many sprites may share it.
    std::map<std::string, std::optional<SpriteAtlas>> atlases;
    for (const auto& name : listed_.atlases) {
        const auto bundle = Open("Atlases/" + name);
        atlases[name] = bundle ? SpriteAtlas::FromBundle(*bundle, name) : std::nullopt;
        // Not fatal, so the other atlases and their sprites are still checked.
        EXPECT_TRUE(atlases[name].has_value()) << "atlas " << name << " is not packed";
    }
    std::vector<std::string> faults;
    for (const auto& sprite : listed_.sprites) {
        const auto slash = sprite.find('/');
        // The lookup adds no new entry, because the atlas names come from these same sprites and
        // were all stored by the loop above.
        const auto& atlas = atlases[sprite.substr(0, slash)];
        // Sprites of a missing atlas are left out here; the atlas was already reported once, and
        // naming each sprite would bury that.
        if (atlas && atlas->Find(sprite.substr(slash + 1)) == nullptr) faults.push_back(sprite + ": not in its atlas");
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(ShippedDataPack, BothFontsArePacked) {
    for (const std::string path : {"Fonts/font_cn", "Fonts/font_eu"}) {
        const auto bundle = Open(path);
        // Fatal, because the next line uses the bundle; a missing first font therefore ends the
        // test before the second is tried.
        ASSERT_NE(bundle, nullptr) << path << " is not packed";
        const auto font = bundle->Load(BundleNaming::AssetNameOfPath(path), AssetKind::Font);
        ASSERT_TRUE(font.has_value()) << path << " holds no font";
        // A lower bound that an empty or stub file would not pass.
        EXPECT_GT(font->Bytes().size(), 1000u) << path;
    }
}

// The loader follows dependencies through the manifest, so each bundle must be in it.
TEST_F(ShippedDataPack, ManifestListsEveryListedBundle) {
    const auto manifest = AssetManifest::Load((bundles_ / BundleNaming::kManifestBundle).string());
    ASSERT_TRUE(manifest.has_value());
    std::vector<std::string> paths(listed_.prefabs.begin(), listed_.prefabs.end());
    paths.insert(paths.end(), listed_.clips.begin(), listed_.clips.end());
    // Sprites have no bundles of their own, so the atlas stands for them.
    for (const auto& atlas : listed_.atlases) paths.push_back("Atlases/" + atlas);
    paths.insert(paths.end(), {"Fonts/font_cn", "Fonts/font_eu"});
    std::vector<std::string> faults;
    for (const auto& path : paths) {
        // The manifest is keyed by bundle name, so the resource path is converted first.
        if (!manifest->Contains(BundleNaming::BundleNameOfPath(path))) faults.push_back(path);
    }
    EXPECT_TRUE(faults.empty()) << "not in the manifest:" << Joined(faults);
}

// Every prefab path in a table, and every "<atlas>/<sprite>" of a listed atlas,
// must be on the list: a table edited without running the script again fails here.
TEST_F(ShippedDataPack, TablesNameNothingTheListMisses) {
    // A set, because many rows may use the same path and one report of it is enough.
    std::set<std::string> faults;
    for (const auto& entry : fs::directory_iterator(source_ / "data" / "Config")) {
        const auto table = entry.path().stem().string();
        // TextCfg is left out of the search, as is anything that is not a .txt file.
        if (entry.path().extension() != ".txt" || table == "TextCfg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const auto& line : Split(text.str(), "\n")) {
            // A row such as "3|Prefab/UI/A;Common/b" gives the tokens "3", "Prefab/UI/A" and
            // "Common/b", so paths in lists inside a cell are found too.
            for (const auto& token : Split(line, "|,;")) {
                // A token counts as a sprite only if the part before its first slash is a listed
                // atlas. Other text with a slash is passed over, and so is a sprite of an atlas
                // that the list does not have at all.
                const auto slash = token.find('/');
                // With a start of 0, rfind looks at the beginning of the token only, which makes
                // this a test for the prefix.
                if (token.rfind("Prefab/", 0) == 0) {
                    if (!listed_.prefabs.count(token)) faults.insert(table + ": prefab " + token);
                } else if (slash != std::string::npos && listed_.atlases.count(token.substr(0, slash))) {
                    if (!listed_.sprites.count(token)) faults.insert(table + ": sprite " + token);
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << "run scripts/gen_placeholders.py:"
                                << Joined(std::vector<std::string>(faults.begin(), faults.end()));
}

}  // namespace
}  // namespace quillfen::engine
