/*
 * Checks how a language is chosen from a system language name and how a text key becomes the text
 * shown. The rows are bound statically, through one callback that loads and one that finds a cell,
 * so every Localization object shares them and a test that binds them must unbind them. The
 * fixture does both around its tests, while the plain tests run without rows. Text returns the raw
 * cell; ToMultiline is a separate step that turns the two characters backslash and n into a line
 * feed.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "core/Localization.h"
#include "engine/device/Device.h"

namespace quillfen {
namespace {

// A text table in memory, bound for the test and unbound after it.
class Texts : public ::testing::Test {
protected:
    void SetUp() override {
        // The cells are in the numeric order of TextLanguage, because the lookup below uses the
        // enum value as the index.
        table_["UI_Confirm"] = {"确认", "Confirm", "Подтвердить", "Xác nhận"};
        table_["Guide"] = {"一\\n二\\n三", "One\\nTwo\\nThree", "", ""};
        Localization::SetTextRows({[this] { ++loads_; },
                                   [this](std::string_view key, TextLanguage language) -> const std::string* {
                                       // A null pointer means the key is unknown; a pointer to an
                                       // empty string means the cell exists but is blank. The
                                       // pointer stays good after the return because it refers
                                       // into table_.
                                       const auto row = table_.find(std::string(key));
                                       if (row == table_.end()) return nullptr;
                                       return &row->second[static_cast<std::size_t>(language)];
                                   }});
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they must be unbound before it is destroyed.
        Localization::SetTextRows({});
        engine::Device::ClearOverrides();
    }

    std::map<std::string, std::array<std::string, 4>> table_;
    int loads_ = 0;
};

TEST(TextLanguageChoice, SystemLanguageNamesMapWhole) {
    struct Case {
        std::string_view name;
        TextLanguage language;
    };
    // The match is exact: a lower-case initial or a trailing space already falls through to
    // English, as do languages without a column.
    for (const Case& c :
         {Case{"ChineseSimplified", TextLanguage::cn}, Case{"ChineseTraditional", TextLanguage::cn},
          Case{"Chinese", TextLanguage::cn}, Case{"Russian", TextLanguage::russian},
          Case{"Vietnamese", TextLanguage::vietnamese}, Case{"English", TextLanguage::en},
          Case{"German", TextLanguage::en}, Case{"Japanese", TextLanguage::en}, Case{"Unknown", TextLanguage::en},
          Case{"chinese", TextLanguage::en}, Case{"ChineseSimplified ", TextLanguage::en}}) {
        EXPECT_EQ(Localization::LanguageOf(c.name), c.language) << c.name;
    }
}

TEST(TextLanguageChoice, TheDeviceLanguagePicksItAtConstruction) {
    engine::DeviceOverrides overrides;
    overrides.systemLanguage = "ChineseTraditional";
    engine::Device::SetOverrides(overrides);
    // A fresh object is built after each override, since the device is read in the constructor.
    EXPECT_EQ(Localization().GetLanguage(), TextLanguage::cn);
    overrides.systemLanguage = "Vietnamese";
    engine::Device::SetOverrides(overrides);
    EXPECT_EQ(Localization().GetLanguage(), TextLanguage::vietnamese);
    engine::Device::ClearOverrides();
}

TEST_F(Texts, EachLanguageReadsItsOwnCell) {
    EXPECT_EQ(Localization("ChineseSimplified").Text("UI_Confirm"), "确认");
    EXPECT_EQ(Localization("English").Text("UI_Confirm"), "Confirm");
    EXPECT_EQ(Localization("Russian").Text("UI_Confirm"), "Подтвердить");
    EXPECT_EQ(Localization("Vietnamese").Text("UI_Confirm"), "Xác nhận");
    EXPECT_EQ(Localization("Vietnamese").Text("Guide"), "") << "an empty cell, no fall-back";
}

TEST_F(Texts, MissingKeyShowsAsMissingInEveryLanguage) {
    for (std::string_view language : {"Chinese", "English", "Russian", "Vietnamese"}) {
        EXPECT_EQ(Localization(language).Text("ABC"), "缺少文本:ABC") << language;
    }
    // The key becomes part of the placeholder, so a backslash-n inside a key is converted like any
    // other text.
    EXPECT_EQ(Localization::ToMultiline(Localization("English").Text("A\\nB")), "缺少文本:A\nB");
}

TEST_F(Texts, MultilineTurnsBackslashNIntoLineFeeds) {
    const std::string raw = Localization("English").Text("Guide");
    EXPECT_EQ(raw, "One\\nTwo\\nThree");
    EXPECT_EQ(Localization::ToMultiline(raw), "One\nTwo\nThree");
    // The input is a, two backslashes, n, b, backslash. The second backslash pairs with the n, and
    // the first is kept; a doubled backslash is not an escape.
    EXPECT_EQ(Localization::ToMultiline("a\\\\nb\\"), "a\\\nb\\") << "a lone backslash stays";
}

TEST_F(Texts, InitLoadsTheWholeTable) {
    engine::Node::Ptr host = engine::Node::Create("GameBase");
    Localization("English").Init(*host);
    EXPECT_EQ(loads_, 1);
}

TEST(TextsUnbound, EveryTextShowsAsMissing) {
    // Holds only because the fixture's TearDown has emptied the shared rows if its tests ran
    // earlier in the same process.
    EXPECT_FALSE(Localization::HasTextRows());
    EXPECT_EQ(Localization("English").Text("UI_Confirm"), "缺少文本:UI_Confirm");
}

}  // namespace
}  // namespace quillfen
