/*
 * Checks the way of a save from record to XML text, to enciphered Base64, to a file, and back
 * again. Tests of the text use Serialize and Deserialize alone, while tests of the file go through
 * WriteFile and ReadFile or plant a file of their own for ReadFile to meet. Bad saves must end in
 * a SaveFileError, whose kind tells a failure before there is readable text (Cipher) from one in
 * the XML or its values (Format). Each fixture test has its own codec and folder, so the tests
 * need no order.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include <string>

#include "meta/save/Base64.h"
#include "meta/save/BaseGameData.h"
#include "meta/save/ExploreMapData.h"
#include "meta/save/PlayerData.h"
#include "meta/save/SaveFileCodec.h"
#include "support/AssetTestFolder.h"

namespace quillfen {
namespace {

// Thirty-two digits, the only form the codec's constructor takes. The known answers in
// EnciphersToTheFileFormat hold for this key alone, so a change here means new answers there.
constexpr const char* kKey = "01234567890123456789012345678901";

class SaveFileCodecTest : public ::testing::Test {
protected:
    SaveFileCodec codec{kKey};
    test::AssetTestFolder folder;
};

// Fills the lists and a range of plain fields, so a round trip has something to lose in each.
// Every call returns an equal record, which lets a test compare against a fresh call instead of
// keeping a copy.
PlayerData FilledPlayer() {
    PlayerData player;
    player.gem = 250;
    player.level = 7;
    player.exp = 1234;
    player.chapterStates = std::vector<std::int32_t>{6, 1, 7};
    // Far beyond 32 bits, so a reader that narrows the number would be noticed.
    player.lastWatchLobbyADDay = 638000000000000000LL;
    player.roleLevelData = std::vector<RoleLevelData>{{"Knight", 3, 12}, {"Darkelf", 1, 0}};
    CardPackData pack;
    pack.uid = 42;
    pack.cardPackID = "CardPack_Middle";
    pack.packItems = std::vector<std::string>{"Knight", "Darkelf"};
    player.cardPackData = std::vector<CardPackData>{pack};
    player.shopPurchaseData = std::vector<ShopPurchaseData>{{"Gift_1", 99, 2}};
    player.talentData = std::vector<TalentData>{{"Talent_1", 2, true}};
    // The name holds the characters that XML gives a meaning to; they must be escaped on writing
    // and come back as they were.
    player.deckData = std::vector<DeckData>{{"Deck <1> & \"me\"", 3, std::vector<std::string>{"ThunderCaller_1"}}};
    player.isGiftUsedForBug_1_37 = true;
    return player;
}

// Known answers from an independent AES-256-ECB/PKCS #7 implementation, so files stay readable across builds.
TEST_F(SaveFileCodecTest, EnciphersToTheFileFormat) {
    // 10 bytes and 6 of padding fill one block of 16, which is 24 characters of Base64.
    EXPECT_EQ(codec.Encipher("hello save"), "hZgluxN26dSnHx8Obj2NFg==");
    // Text that fills a block exactly still gets a whole block of padding: 32 bytes, 44
    // characters.
    EXPECT_EQ(codec.Encipher("0123456789abcdef"), "j3myvNmHdUps/A8QfA0wn2bRJlRRJd5ouCGiZ3c7nnM=");
    EXPECT_EQ(codec.Decipher("j3myvNmHdUps/A8QfA0wn2bRJlRRJd5ouCGiZ3c7nnM="), "0123456789abcdef");
}

TEST_F(SaveFileCodecTest, PaddingAlwaysAddsOneToSixteenBytes) {
    const struct {
        std::size_t plain;
        // The size is (plain / 16 + 1) * 16, with the division rounded down: 15 gives 16, but 16
        // gives 32. An empty text therefore still has one block, and a file of no bytes can't be a
        // valid save.
        std::size_t cipher;
    } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {32, 48}};
    for (const auto& c : cases) {
        // The Base64 is taken off first, so the size counted is that of the cipher bytes.
        const std::string cipher = Base64::Decode(codec.Encipher(std::string(c.plain, 'x')));
        EXPECT_EQ(cipher.size(), c.cipher) << c.plain;
    }
}

TEST_F(SaveFileCodecTest, FileRoundTripKeepsTheTextAndTheRecord) {
    const PlayerData player = FilledPlayer();
    const std::string text = codec.Serialize(player);
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><PlayerData "));
    const auto path = folder.Path("p.save");
    codec.WriteFile(path, text);
    // Read without the codec, to see the characters on disk: Base64 only, with no line end and no
    // byte order mark in front.
    const std::string fileText = folder.Read("p.save");
    EXPECT_EQ(fileText.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    const std::string back = codec.ReadFile(path);
    EXPECT_EQ(back, text);
    EXPECT_EQ(codec.Deserialize<PlayerData>(back), player);
    EXPECT_FALSE(SaveFileCodec::FileExists(folder.Path("p.save.tmp")));
}

// The text's own U+FEFF is its three bytes EF BB BF both ways: neither conversion adds or drops one, so a
// save text of an older build turned to bytes and back reads as the same record.
TEST_F(SaveFileCodecTest, Utf8ConversionsKeepTheByteOrderMarkAsItStands) {
    const std::string text = codec.Serialize(FilledPlayer());
    const std::string bytes = SaveFileCodec::GetUtf8Bytes(text);
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF<?xml"));
    // The text is held as UTF-8 already, so the conversion changes no length.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(SaveFileCodec::GetUtf8String(bytes), text);
    EXPECT_EQ(codec.Deserialize<PlayerData>(SaveFileCodec::GetUtf8String(bytes)), FilledPlayer());
    // A text without the mark, and with a two-byte character, must not gain one either way.
    const std::string withoutMark = "<a>\xC3\xA9</a>";
    EXPECT_EQ(SaveFileCodec::GetUtf8Bytes(withoutMark), withoutMark);
    EXPECT_EQ(SaveFileCodec::GetUtf8String(withoutMark), withoutMark);
}

TEST_F(SaveFileCodecTest, WritesElementsInFieldOrderWithNullsLeftOut) {
    BaseGameData data;
    data.key = "dev-1";
    // The whole text is compared, so a change of field order, of a default, of the namespaces or
    // of the spacing fails here. Fields left at their defaults are written too.
    EXPECT_EQ(codec.Serialize(data),
              "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"
              "<BaseGameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><dataVersion>0</dataVersion><key>dev-1</key>"
              "<build>0</build><endlessMaxLevel>15</endlessMaxLevel><endlessBestLevel>0</endlessBestLevel>"
              "<open>false</open></BaseGameData>");
}

TEST_F(SaveFileCodecTest, FreshPlayerHasNoListsAndReadsBackWithEmptyListsAndNullArray) {
    const std::string text = codec.Serialize(PlayerData{});
    // The bare name is searched for, so an empty element such as <talentData/> would also be
    // found.
    for (const char* name :
         {"chapterStates", "roleLevelData", "cardPackData", "shopPurchaseData", "talentData", "deckData"})
        EXPECT_EQ(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find("<version>Version_1</version>"), std::string::npos);
    const PlayerData back = codec.Deserialize<PlayerData>(text);
    EXPECT_EQ(back.gem, 100);
    EXPECT_EQ(back.level, 1);
    EXPECT_EQ(back.endlessMaxLevel, 15);
    // The two kinds of missing element differ: chapterStates, an array, stays null, while the
    // lists below come back present and empty.
    EXPECT_FALSE(back.chapterStates.has_value());
    // Each value is true only if the list is present and empty; a null list gives false and fails.
    for (bool empty :
         {back.roleLevelData && back.roleLevelData->empty(), back.cardPackData && back.cardPackData->empty(),
          back.shopPurchaseData && back.shopPurchaseData->empty(), back.talentData && back.talentData->empty(),
          back.deckData && back.deckData->empty()})
        EXPECT_TRUE(empty);
}

TEST_F(SaveFileCodecTest, EmptyListsAndArraysStayEmptyAndNullItemArraysStayNull) {
    ExploreMapData map;
    // emplace() makes a list that is present but empty, which is written as an empty element. Null
    // would write nothing.
    map.nodes.emplace();
    map.edges.emplace();
    const std::string text = codec.Serialize(map);
    EXPECT_NE(text.find("<nodes/><edges/>"), std::string::npos);
    const ExploreMapData back = codec.Deserialize<ExploreMapData>(text);
    ASSERT_TRUE(back.nodes && back.edges);
    EXPECT_TRUE(back.nodes->empty() && back.edges->empty());

    PlayerData player;
    // Present and empty, it must not turn into the null that a fresh player's chapterStates reads
    // back as.
    player.chapterStates.emplace();
    DeckData deck;  // its ids stay null
    player.deckData = std::vector<DeckData>{deck};
    const PlayerData read = codec.Deserialize<PlayerData>(codec.Serialize(player));
    ASSERT_TRUE(read.chapterStates.has_value());
    EXPECT_TRUE(read.chapterStates->empty());
    EXPECT_FALSE(read.deckData->at(0).ids.has_value());
    EXPECT_FALSE(read.deckData->at(0).name.has_value());
}

TEST_F(SaveFileCodecTest, FloatsAndStringsReadBackExactly) {
    ExploreMapData map;
    // Written as "0.1", short but still enough to give the same float again.
    map.x_offset = 0.1f;
    map.y_offset = -1234.567f;
    ExploreMapNodeRecord node;
    // No finite decimal equals this value, so it shows whether enough digits are written.
    node.weight = 1.0f / 3.0f;
    node.eventType = ExploreEventTypes::Trader;
    node.eventText = "T1|a|b|c|a|b";
    // XML readers turn a raw "\r\n" into "\n", so the carriage return only survives if it is
    // written in an escaped form. The spaces at both ends must stay too.
    node.extraText = " spaced \r\n\t<&> 中文 ";
    map.nodes = std::vector<ExploreMapNodeRecord>{node};
    map.edges = std::vector<ExploreMapEdgeRecord>{{4, 1, 2}};
    const std::string text = codec.Serialize(map);
    EXPECT_NE(text.find("<x_offset>0.1</x_offset>"), std::string::npos);
    EXPECT_NE(text.find("<eventType>Trader</eventType>"), std::string::npos);
    // The comparison is exact, floats included; there is no tolerance.
    EXPECT_EQ(codec.Deserialize<ExploreMapData>(text), map);
}

// A string of white space alone is a value like any other; the white space between
// the elements of an indented file is still none.
TEST_F(SaveFileCodecTest, AValueOfWhiteSpaceAloneReadsBackAsWritten) {
    // Each value is tried in a field of the record itself and in one of a list item, two depths at
    // which white space could be dropped.
    for (const char* value : {" ", "\t", "\r\n", "  \n "}) {
        ExploreMapData map;
        map.chapterID = value;
        ExploreMapNodeRecord node;
        node.eventText = value;
        map.nodes = std::vector<ExploreMapNodeRecord>{node};
        map.edges.emplace();
        EXPECT_EQ(codec.Deserialize<ExploreMapData>(codec.Serialize(map)), map) << "\"" << value << "\"";
    }
    // The indentation must add no items to chapterStates or deckData, while the single space
    // inside <name> is kept as its value.
    const PlayerData read = codec.Deserialize<PlayerData>(
        "<PlayerData>\n  <chapterStates>\n    <int>1</int>\n    <int>2</int>\n  </chapterStates>\n"
        "  <deckData>\n    <DeckData>\n      <name> </name>\n    </DeckData>\n  </deckData>\n</PlayerData>");
    EXPECT_EQ(read.chapterStates, (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(read.deckData->size(), 1u);
    EXPECT_EQ(read.deckData->front().name, " ");
}

TEST_F(SaveFileCodecTest, AcceptsHandEditedTextAndBase64WithALineEnd) {
    // There is no byte order mark and no namespace, the number has spaces around it, and an
    // unknown element with an attribute and a child must be skipped whole. The missing level keeps
    // its default of 1.
    const PlayerData read = codec.Deserialize<PlayerData>(
        "<?xml version=\"1.0\"?>\n<PlayerData>\n  <gem> 7 </gem>\n  <unknown a=\"1\"><x/></unknown>\n</PlayerData>\n");
    EXPECT_EQ(read.gem, 7);
    EXPECT_EQ(read.level, 1);
    const std::string text = codec.Serialize(FilledPlayer());
    // Editors and tools often add a line end; ReadFile must give the same text with it.
    folder.Write("p.save", codec.Encipher(text) + "\r\n");
    EXPECT_EQ(codec.ReadFile(folder.Path("p.save")), text);
}

TEST_F(SaveFileCodecTest, RefusesBadInputWithAClearError) {
    const std::string goodBase64 = codec.Encipher(codec.Serialize(PlayerData{}));
    // "truncated" loses 4 characters and is still whole quads, but its bytes no longer fill blocks
    // of 16; "cut mid-quad" fails earlier, as Base64. "overflow" is beyond the 2147483647 of a
    // 32-bit number. The kind follows the first step that fails, so bad UTF-8 is Cipher though the
    // deciphering itself worked.
    const struct {
        const char* name;
        std::string fileText;
        SaveFileError::Kind kind;
    } cases[] = {
        {"not base64", "!!!notbase64!!!", SaveFileError::Kind::Cipher},
        {"truncated", goodBase64.substr(0, goodBase64.size() - 4), SaveFileError::Kind::Cipher},
        {"cut mid-quad", goodBase64.substr(0, goodBase64.size() - 3), SaveFileError::Kind::Cipher},
        {"fifteen bytes", Base64::Encode(std::string(15, 'a')), SaveFileError::Kind::Cipher},
        {"empty", "", SaveFileError::Kind::Cipher},
        {"other key", SaveFileCodec("99999999999999999999999999999999").Encipher("hello"), SaveFileError::Kind::Cipher},
        {"not utf-8", codec.Encipher("\xFF\xFE bytes"), SaveFileError::Kind::Cipher},
        {"not xml", codec.Encipher("just words"), SaveFileError::Kind::Format},
        {"other record", codec.Encipher(codec.Serialize(BaseGameData{})), SaveFileError::Kind::Format},
        {"bad number", codec.Encipher("<PlayerData><gem>12x</gem></PlayerData>"), SaveFileError::Kind::Format},
        {"overflow", codec.Encipher("<PlayerData><gem>99999999999</gem></PlayerData>"), SaveFileError::Kind::Format},
        {"bad enum", codec.Encipher("<PlayerData><version>Version_9</version></PlayerData>"),
         SaveFileError::Kind::Format},
        {"bad item", codec.Encipher("<PlayerData><chapterStates><int>a</int></chapterStates></PlayerData>"),
         SaveFileError::Kind::Format},
        {"bad bool", codec.Encipher("<PlayerData><isGiftUsedForBug_1_37>yes</isGiftUsedForBug_1_37></PlayerData>"),
         SaveFileError::Kind::Format},
    };
    for (const auto& c : cases) {
        folder.Write("bad.save", c.fileText);
        try {
            (void)codec.Deserialize<PlayerData>(codec.ReadFile(folder.Path("bad.save")));
            // Adds a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const SaveFileError& error) {
            EXPECT_EQ(error.GetKind(), c.kind) << c.name << ": " << error.what();
        }
    }
}

TEST_F(SaveFileCodecTest, RefusesMissingAndOversizedFiles) {
    EXPECT_THROW((void)codec.ReadFile(folder.Path("none.save")), SaveFileError);
    // One byte over the limit. The letters are valid Base64, so the content gives no earlier
    // reason at the first character.
    folder.Write("big.save", std::string(SaveFileCodec::MaxFileBytes + 1, 'A'));
    EXPECT_THROW((void)codec.ReadFile(folder.Path("big.save")), SaveFileError);
}

TEST_F(SaveFileCodecTest, RefusesToWriteAStringThatWouldNotReadBack) {
    BaseGameData data;
    // The first holds a control character that XML 1.0 does not allow even when escaped; the
    // second ends in the first byte of a two-byte UTF-8 character.
    for (const char* key : {"bell\x07", "broken \xC3"}) {
        data.key = key;
        EXPECT_THROW((void)codec.Serialize(data), SaveFileError) << key;
    }
}

// What loads must save again: characters the writer refuses, escaped into a save by hand or by an older
// build, are dropped on reading with a warning, so every later save still reaches disk.
TEST_F(SaveFileCodecTest, TextTheWriterRefusesIsCleanedOnLoad) {
    test::LogCapture logs;
    const PlayerData read = codec.Deserialize<PlayerData>(
        "<PlayerData><deckData><DeckData><name>My&#1; deck&#x1F;</name><ids><string>Role&#2;1</string></ids>"
        "</DeckData></deckData></PlayerData>");
    ASSERT_EQ(read.deckData->size(), 1u);
    EXPECT_EQ(read.deckData->front().name, "My deck");
    EXPECT_EQ(read.deckData->front().ids->front(), "Role1");
    // Three characters are dropped but two warnings are given: one for each string cleaned, not
    // for each character.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2u);
    // The cleaned record can be serialized again, where the uncleaned one would throw.
    EXPECT_EQ(codec.Deserialize<PlayerData>(codec.Serialize(read)), read);
    // Tab, line feed and the three-byte euro sign stay; the bell and the unfinished last byte go,
    // and the space between them is kept.
    EXPECT_EQ(SaveXmlText::Writable("tab\tline\nok \xE2\x82\xAC\x07 \xC3"), "tab\tline\nok \xE2\x82\xAC ");
}

TEST_F(SaveFileCodecTest, ListsStopAtTheBound) {
    std::string text = "<PlayerData><chapterStates>";
    // The <= makes MaxItems + 1 items, the first count that must be refused.
    for (std::size_t i = 0; i <= SaveXmlReader::MaxItems; ++i) text += "<int>1</int>";
    text += "</chapterStates></PlayerData>";
    EXPECT_THROW((void)codec.Deserialize<PlayerData>(text), SaveFileError);
}

TEST(SaveFileKeyTest, KeyMustBeThirtyTwoDigits) {
    EXPECT_TRUE(SaveFileKey::IsWellFormed(SaveFileKey::Value()));
    // No digits, 31 digits, 32 characters of which the last is a letter, and 33 digits. A bad key
    // is reported as std::invalid_argument when the codec is made, before any save is touched.
    for (const char* key : {"", "0123456789012345678901234567890", "0123456789012345678901234567890a",
                            "012345678901234567890123456789012"})
        EXPECT_THROW(SaveFileCodec{key}, std::invalid_argument) << key;
}

}  // namespace
}  // namespace quillfen
