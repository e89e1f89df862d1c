/*
 * Packs small bundles with BundleWriter, writes the bytes to a test folder and checks what
 * Bundle::Open and AssetManifest::Load make of them. The damage tests alter a copy of a valid
 * bundle and pass it to one helper, which expects a null result and a logged error with the file's
 * path. Table edits get a fresh checksum first, because the checksum would otherwise hide the
 * fault under test. The checksum has its own test against a slower routine kept here. The manifest
 * tests extend the same fixture, since a manifest is JSON stored as one asset of a bundle, and so
 * can fail at either level.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleWriter.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

using test::AssetTestFolder;
using test::LogCapture;

class BundleFile : public ::testing::Test {
protected:
    // Returns the sound bundle that the damage tests copy and alter. Their offsets into the entry
    // table are counted from this content, so changing the first asset or the order of the Add
    // calls means counting them again.
    static std::string Valid() {
        BundleWriter w;
        // The name has 7 letters, which is the 7 in the table offsets further down, and the text
        // is 7 bytes long.
        w.Add("RoleCfg", AssetKind::Text, "1|a\n2|b");
        // The length is passed because the data starts with a zero byte; without it the string
        // would end there and be empty.
        w.Add("blob", AssetKind::Bytes, std::string("\0\1\2", 3));
        return w.Serialize();
    }
    // Puts the checksum right again after the table was edited, so only the edit is wrong.
    static void Reseal(std::string& bytes) {
        // The checksum covers everything behind the header, so edits of the header itself need no
        // resealing.
        const auto crc = BundleFormat::Crc32(std::string_view(bytes).substr(BundleFormat::kHeaderSize));
        std::string le;
        // PutU32 appends, hence the empty string to start from; it must come out as exactly four
        // bytes.
        BundleFormat::PutU32(le, crc);
        // The checksum sits at bytes 24 to 27 of the header. Four bytes replace four, so no later
        // offset moves.
        bytes.replace(24, 4, le);
    }
    // Opens the bytes from a file and expects a refusal that names the file.
    void ExpectRefused(const std::string& bytes, std::string_view why, std::string_view label) {
        // The same file name is used for each call, so a later case overwrites the bytes of the
        // one before.
        folder_.Write("b.ab", bytes);
        // The capture lives for this one call, so an error logged for an earlier case cannot
        // satisfy the checks of this one.
        LogCapture log;
        EXPECT_EQ(Bundle::Open(folder_.Str("b.ab")), nullptr) << label;
        EXPECT_TRUE(log.Contains(LogLevel::Error, folder_.Str("b.ab"))) << label;
        EXPECT_TRUE(log.Contains(LogLevel::Error, why))
            << label << ": " << (log.Records().empty() ? "" : log.Records()[0].message);
    }

    // Shared by the helpers and the tests, and inherited by ManifestFile, which keeps its manifest
    // bundle here.
    AssetTestFolder folder_;
};

TEST_F(BundleFile, RoundTripsNamedAssetsOfEachKind) {
    folder_.Write("b.ab", Valid());
    auto bundle = Bundle::Open(folder_.Str("b.ab"));
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->Entries().size(), 2u);
    EXPECT_EQ(bundle->Entries()[0].kind, AssetKind::Text);
    EXPECT_EQ(bundle->ReadText("RoleCfg"), "1|a\n2|b");
    EXPECT_EQ(bundle->ReadBytes("blob"), (std::vector<std::uint8_t>{0, 1, 2}));
    // Asking for a name with the wrong kind gives no asset, just as an unknown name does, while
    // leaving the kind out matches by name alone.
    EXPECT_FALSE(bundle->Load("blob", AssetKind::Text));
    EXPECT_FALSE(bundle->Load("missing"));
    // An asset outlives its bundle.
    auto asset = bundle->Load("RoleCfg");
    // Dropping the bundle before reading the text shows that the asset does not depend on this
    // pointer staying alive.
    bundle.reset();
    EXPECT_EQ(asset->Text(), "1|a\n2|b");
}

TEST_F(BundleFile, TruncatedFilesAreRefused) {
    const std::string valid = Valid();
    // The lengths cut the file at different places: empty, inside the magic, one byte short of a
    // header, a header with nothing behind it, and a single missing byte at the end.
    for (std::size_t length :
         {std::size_t{0}, std::size_t{3}, BundleFormat::kHeaderSize - 1, BundleFormat::kHeaderSize, valid.size() - 1}) {
        ExpectRefused(valid.substr(0, length), "truncated", "length " + std::to_string(length));
    }
}

TEST_F(BundleFile, CorruptFilesAreRefused) {
    const std::string valid = Valid();
    // One kind of damage: the function edits a copy of the valid bytes in place, and the log must
    // then contain the given reason.
    struct Case {
        std::string label, why;
        std::function<void(std::string&)> damage;
    };
    // The first cases leave the checksum stale. Each expects its own message, so the header fields
    // and the file length must be judged before the checksum, or the reason would read "checksum"
    // instead. Bytes 11 and 23 are the last bytes of their little-endian fields, so a small value
    // there makes a huge number.
    const std::vector<Case> cases = {
        {"magic", "bad magic", [](std::string& b) { b[0] = 'X'; }},
        {"version", "version 7", [](std::string& b) { b[4] = 7; }},
        {"data byte", "checksum", [](std::string& b) { b.back() ^= 0x40; }},
        {"extra bytes", "unexpected bytes", [](std::string& b) { b += "zz"; }},
        {"huge entry count", "entry count", [](std::string& b) { b[11] = 0x7f; }},
        {"huge data size", "over the limit", [](std::string& b) { b[23] = 0x01; }},
        // Table edits with a good checksum: the reader must check each entry itself.
        {"entry past the data", "outside the data",
         [](std::string& b) {
             // An entry starts with a 2-byte name length, then the 7 letters of RoleCfg, 1 byte of
             // kind and 8 more bytes before its size. That puts the size at 18 behind the header.
             // It was 7; 100 reaches past the 10 bytes of data the two assets hold.
             b[BundleFormat::kHeaderSize + 2 + 7 + 1 + 8] = 100;  // size of the first entry
             Reseal(b);
         }},
        {"unknown kind", "unknown asset kind",
         [](std::string& b) {
             // The kind follows the name length and the name, at 2 + 7 = 9 behind the header.
             b[BundleFormat::kHeaderSize + 2 + 7] = 99;
             Reseal(b);
         }},
        {"zero name length", "bad name length",
         [](std::string& b) {
             // The low byte of the first name length, 7 before the edit; its high byte is already
             // 0, so the length becomes 0.
             b[BundleFormat::kHeaderSize] = 0;
             Reseal(b);
         }},
    };
    for (const auto& c : cases) {
        // Each case damages a fresh copy, so faults do not pile up.
        std::string bytes = valid;
        c.damage(bytes);
        ExpectRefused(bytes, c.why, c.label);
    }
}

// The checksum the bundles were packed with before the library's came in: one table step a byte.
std::uint32_t ByteTableCrc32(std::string_view bytes) {
    std::uint32_t table[256];
    // Each table entry is the result of eight single-bit steps for one byte value. For 128, seven
    // shifts bring it down to 1, and the eighth finds the low bit set and leaves 0xEDB88320.
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    // The register starts with all bits set and is inverted at the end. With no input the two
    // cancel out, which gives the 0 expected for an empty string.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Bundles packed before keep passing: the checksum is the one they were sealed with, at every length (the
// library reads several bytes a step, and the tail that is left over one at a time).
TEST(BundleChecksum, IsTheChecksumTheBundlesWereSealedWith) {
    EXPECT_EQ(BundleFormat::Crc32(""), 0u);
    EXPECT_EQ(BundleFormat::Crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32 (IEEE)
    std::string bytes;
    std::uint32_t state = 0x12345678u;
    for (int i = 0; i < (1 << 20) + 13; ++i) {
        // The top byte of the state is used because the low bits of such a generator repeat
        // quickly; the lowest one merely alternates. The fixed seed gives the same bytes on each
        // run.
        state = state * 1664525u + 1013904223u;
        bytes.push_back(static_cast<char>(state >> 24));
    }
    // Seen in steps of eight bytes, these lengths leave tails of 1, 7, 0, 7, 0, 1 and 5 bytes.
    for (const std::size_t length : {std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{31}, std::size_t{4096},
                                     std::size_t{65537}, bytes.size()}) {
        const std::string_view part = std::string_view(bytes).substr(0, length);
        EXPECT_EQ(BundleFormat::Crc32(part), ByteTableCrc32(part)) << length << " bytes";
    }
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    EXPECT_EQ(BundleFormat::Crc32(everyByte), ByteTableCrc32(everyByte));
}

// A large bundle (a font's size) damaged by one bit anywhere is refused, the middle of its data included.
TEST_F(BundleFile, ALargeBundleWithOneBitFlippedIsRefused) {
    std::string data(3 * 1024 * 1024 + 5, '\0');
    // The product alone would repeat every 256 bytes; mixing in i >> 9 changes the pattern from
    // one 512-byte block to the next.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 131) ^ (i >> 9));
    BundleWriter w;
    w.Add("font", AssetKind::Font, data);
    const std::string valid = w.Serialize();
    folder_.Write("b.ab", valid);
    // The undamaged bundle must open first, or the refusals below could come from its size and
    // prove nothing about the flipped bit.
    ASSERT_NE(Bundle::Open(folder_.Str("b.ab")), nullptr);
    for (const std::size_t at : {BundleFormat::kHeaderSize + 40, valid.size() / 2, valid.size() - 1}) {
        std::string bytes = valid;
        bytes[at] ^= 0x08;
        ExpectRefused(bytes, "checksum", "bit flipped at " + std::to_string(at));
    }
}

TEST_F(BundleFile, MissingFileIsAnErrorNamingIt) {
    LogCapture log;
    EXPECT_EQ(Bundle::Open(folder_.Str("none.ab")), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "none.ab"));
}

// A bundle that is there but cannot be used says why, not that there is no file.
TEST_F(BundleFile, AFileThatCannotBeUsedSaysWhy) {
    std::filesystem::create_directories(folder_.Path("folder.ab"));
    // The link points to itself, so following it can never reach a file. Creating it works because
    // a link's target need not exist.
    std::filesystem::create_symlink(folder_.Path("loop.ab"), folder_.Path("loop.ab"));
    // Opening a pipe for reading normally waits for a writer, and none comes here. The file type
    // has to be checked before the open, or this test would hang.
    ASSERT_EQ(::mkfifo(folder_.Path("pipe.ab").c_str(), 0600), 0);
    // The reason for the link ends at the colon because the text behind it is left open.
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"none.ab", "no such file"},
        {"folder.ab", "is a folder, not a bundle file"},
        {"loop.ab", "cannot reach the file: "},
        {"pipe.ab", "is not a regular file"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(Bundle::Open(folder_.Str(c.name)), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, folder_.Str(c.name) + ": " + c.why)) << c.name << ": " << log.Errors();
    }
}

class ManifestFile : public BundleFile {
protected:
    // Stores the text as it is, with no check of the JSON, which lets the tests pack broken
    // manifests inside sound bundles.
    void WriteManifest(const std::string& json) {
        BundleWriter w;
        w.Add("AssetBundleManifest", AssetKind::Manifest, json);
        ASSERT_TRUE(w.WriteFile(folder_.Str("AssetBundles")));
    }
};

TEST_F(ManifestFile, FullDependencyListsAreDepthFirstWithoutRepeats) {
    AssetManifest m;
    m.SetBundle("a.ab", {"b.ab", "c.ab"});
    m.SetBundle("b.ab", {"d.ab", "c.ab"});
    m.SetBundle("c.ab", {"a.ab"});  // a cycle back to the start
    m.SetBundle("d.ab", {});
    WriteManifest(m.ToJson());
    const auto read = AssetManifest::Load(folder_.Str("AssetBundles"));
    ASSERT_TRUE(read);
    // The walk takes b.ab, then its d.ab and c.ab. There a.ab is the start and is left out, and
    // the second c.ab, named by a.ab itself, is already listed.
    EXPECT_EQ(read->AllDependencies("a.ab"), (std::vector<std::string>{"b.ab", "d.ab", "c.ab"}));
    EXPECT_EQ(read->AllDependencies("c.ab"), (std::vector<std::string>{"a.ab", "b.ab", "d.ab"}));
    EXPECT_TRUE(read->AllDependencies("unknown.ab").empty());
}

TEST_F(ManifestFile, BrokenManifestsAreRefusedWithTheFileName) {
    // Not JSON, a list at the top, another format number, no bundle list, a name that climbs out
    // of the folder, and a name given twice.
    for (const std::string json : {"{not json", "[]", R"({"format":2,"bundles":[]})", R"({"format":1})",
                                   R"({"format":1,"bundles":[{"name":"../x"}]})",
                                   R"({"format":1,"bundles":[{"name":"a.ab"},{"name":"a.ab"}]})"}) {
        WriteManifest(json);
        LogCapture log;
        EXPECT_FALSE(AssetManifest::Load(folder_.Str("AssetBundles"))) << json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, folder_.Str("AssetBundles"))) << json;
    }
    // The JSON is fine this time and the bundle around it is cut short, so the error has to come
    // up from the bundle reader.
    WriteManifest(R"({"format":1,"bundles":[]})");
    std::string cut = folder_.Read("AssetBundles");
    folder_.Write("AssetBundles", cut.substr(0, cut.size() - 2));
    LogCapture log;
    EXPECT_FALSE(AssetManifest::Load(folder_.Str("AssetBundles")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "truncated"));
}

TEST_F(ManifestFile, UnknownDependencyIsDroppedAndTheRestKept) {
    // The entry for b.ab has no dependency list at all, which is accepted and does not spoil the
    // load.
    WriteManifest(R"({"format":1,"bundles":[{"name":"a.ab","dependencies":["gone.ab","b.ab"]},{"name":"b.ab"}]})");
    LogCapture log;
    const auto read = AssetManifest::Load(folder_.Str("AssetBundles"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->DirectDependencies("a.ab"), (std::vector<std::string>{"b.ab"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "gone.ab"));
}

}  // namespace
}  // namespace quillfen::engine
