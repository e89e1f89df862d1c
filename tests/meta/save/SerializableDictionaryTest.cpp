/*
 * Checks that a keyed collection survives the trip to XML text and back through the codec, and
 * that bad input is refused as a whole. A small record with two dictionaries, one keyed by string
 * and one by integer, is what the codec reads and writes. One test goes from record to text and
 * back, the others feed hand-written XML straight to the reader or use the container alone.
 * Failures while reading are expected as SaveFileError, not as a partly filled record.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "meta/save/RoleLevelData.h"
#include "meta/save/SaveFileCodec.h"
#include "meta/save/SerializableDictionary.h"

namespace quillfen {
namespace {

constexpr const char* kKey = "01234567890123456789012345678901";

// A record that holds two dictionaries, as a save record would.
struct DictionaryRecord {
    // This is the root element's name, so it must stay equal to the tag that Body writes.
    static constexpr std::string_view ClassName = "DictionaryRecord";
    SerializableDictionary<std::string, RoleLevelData> roles;
    SerializableDictionary<std::int32_t, std::string> names;

    // Self is deduced, so the same field list can serve a const record and one being filled. The
    // quoted names become the element names that the tests spell out in their XML.
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Nested("roles", self.roles);
        v.Nested("names", self.names);
    }
};

std::string Body(std::string_view inner) {
    return "<DictionaryRecord>" + std::string(inner) + "</DictionaryRecord>";
}

TEST(SerializableDictionaryTest, WritesEachEntryAsKeyAndValueInTheOrderAdded) {
    DictionaryRecord record;
    ASSERT_TRUE(record.roles.Add("Knight", RoleLevelData{"Knight", 3, 12}));
    ASSERT_TRUE(record.roles.Add("Darkelf", RoleLevelData{"Darkelf", 1, 0}));
    ASSERT_TRUE(record.names.Add(7, "seven"));
    // The angle brackets and ampersand would read as markup if written raw; the round trip below
    // shows that they come back unchanged.
    ASSERT_TRUE(record.names.Add(-2, "minus <two> & more"));

    const SaveFileCodec codec{kKey};
    const std::string text = codec.Serialize(record);
    // The searched text runs on into the second entry's key, so it matches only if Knight is
    // directly followed by Darkelf.
    EXPECT_NE(text.find("<roles><SerializableDictionary><key><string>Knight</string></key><value><RoleLevelData>"
                        "<roleID>Knight</roleID><level>3</level><count>12</count></RoleLevelData></value>"
                        "</SerializableDictionary><SerializableDictionary><key><string>Darkelf</string></key>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<names><SerializableDictionary><key><int>7</int></key><value><string>seven</string>"
                        "</value></SerializableDictionary><SerializableDictionary><key><int>-2</int></key>"),
              std::string::npos)
        << text;

    const DictionaryRecord read = codec.Deserialize<DictionaryRecord>(text);
    EXPECT_EQ(read.roles, record.roles);
    EXPECT_EQ(read.names, record.names);
    // The order of the file is the order of the dictionary.
    ASSERT_EQ(read.roles.Count(), 2u);
    EXPECT_EQ(read.roles.begin()->first, "Knight");
    // An ASSERT, because the next line dereferences the pointer and Find gives null for a missing
    // key.
    ASSERT_NE(read.names.Find(-2), nullptr);
    EXPECT_EQ(*read.names.Find(-2), "minus <two> & more");
}

TEST(SerializableDictionaryTest, AKeyIsAddedOnce) {
    SerializableDictionary<std::int32_t, std::int32_t> counts;
    EXPECT_TRUE(counts.Add(1, 10));
    EXPECT_FALSE(counts.Add(1, 20));
    ASSERT_NE(counts.Find(1), nullptr);
    EXPECT_EQ(*counts.Find(1), 10) << "a refused entry changes nothing";
    EXPECT_EQ(counts.Count(), 1u);
    EXPECT_EQ(counts.Find(2), nullptr);
    counts.Clear();
    EXPECT_FALSE(counts.ContainsKey(1));
    EXPECT_TRUE(counts.Add(1, 30)) << "a cleared key can be added again";
}

TEST(SerializableDictionaryTest, ReadsAnAbsentOrEmptyDictionaryAsEmpty) {
    const SaveFileCodec codec{kKey};
    EXPECT_EQ(codec.Deserialize<DictionaryRecord>(Body("")).roles.Count(), 0u);
    // Two forms of empty: a self-closed element, and one whose only child has an unknown name,
    // which is skipped without an error.
    const DictionaryRecord empty = codec.Deserialize<DictionaryRecord>(Body("<names/><roles><other/></roles>"));
    EXPECT_EQ(empty.names.Count(), 0u);
    EXPECT_EQ(empty.roles.Count(), 0u) << "other elements are not entries";
}

TEST(SerializableDictionaryTest, ADamagedDictionaryIsAnErrorNotHalfADictionary) {
    const SaveFileCodec codec{kKey};
    // Valid by itself, so joining it to itself below leaves the repeated key 1 as the only defect,
    // even though both values agree.
    const char* entry = "<SerializableDictionary><key><int>1</int></key><value><string>a</string></value>"
                        "</SerializableDictionary>";
    const struct {
        const char* why;
        std::string names;
    } cases[] = {
        {"a key met twice", std::string(entry) + entry},
        {"no key", "<SerializableDictionary><value><string>a</string></value></SerializableDictionary>"},
        {"no value", "<SerializableDictionary><key><int>1</int></key></SerializableDictionary>"},
        {"two keys", "<SerializableDictionary><key><int>1</int><int>2</int></key><value><string>a</string></value>"
                     "</SerializableDictionary>"},
        {"a key that is no number", "<SerializableDictionary><key><int>one</int></key><value><string>a</string>"
                                    "</value></SerializableDictionary>"},
    };
    for (const auto& c : cases)
        EXPECT_THROW((void)codec.Deserialize<DictionaryRecord>(Body("<names>" + c.names + "</names>")),
                     SaveFileError)
            << c.why;
}

TEST(SerializableDictionaryTest, EntriesStopAtTheListBound) {
    std::string names;
    // The loop includes the bound itself, so it writes MaxItems + 1 entries: a bound of 3 would
    // give keys 0 to 3, four entries. Each key is different, so the error cannot come from the
    // duplicate check.
    for (std::size_t i = 0; i <= SaveXmlReader::MaxItems; ++i)
        names += "<SerializableDictionary><key><int>" + std::to_string(i) +
                 "</int></key><value><string/></value></SerializableDictionary>";
    const SaveFileCodec codec{kKey};
    EXPECT_THROW((void)codec.Deserialize<DictionaryRecord>(Body("<names>" + names + "</names>")), SaveFileError);
}

}  // namespace
}  // namespace quillfen
