// Localization over the real text rows: TextCfg bound through the table store.
#include <gtest/gtest.h>

#include <memory>

#include "config/TextCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "core/Localization.h"
#include "support/AssetTestFolder.h"

namespace quillfen {
namespace {

// Binds the static table store and text rows to a temporary folder, so the tests read a real file
// without touching the shipped tables.
class LocalizedTextCfg : public ::testing::Test {
protected:
    void SetUp() override {
        // Cells are the id, then Chinese, English, Russian and Vietnamese. The doubled backslash
        // puts a backslash and an n into the cell, since a real line feed would start a new row.
        folder_.Write("Config/TextCfg.txt",
                      "UI_Confirm|确认|Confirm|Подтвердить|Xác nhận\n"
                      "Guide_1|一\\n二|One\\nTwo|Один\\nДва|");
        ConfigTables::SetSource(std::make_shared<FolderTextSource>(folder_.Path()));
        Localization::UseTextRows<TextCfg>();
    }
    // Both settings are static and would outlive the fixture's folder, so they are reset here.
    void TearDown() override {
        Localization::SetTextRows({});
        ConfigTables::SetSource(nullptr);
    }
    test::AssetTestFolder folder_;
};

TEST_F(LocalizedTextCfg, TextsComeFromTheRowsCellOfTheLanguage) {
    EXPECT_EQ(Localization("ChineseSimplified").Text("UI_Confirm"), "确认");
    EXPECT_EQ(Localization("English").Text("UI_Confirm"), "Confirm");
    EXPECT_EQ(Localization("Russian").Text("UI_Confirm"), "Подтвердить");
    EXPECT_EQ(Localization("Vietnamese").Text("UI_Confirm"), "Xác nhận");
    EXPECT_EQ(Localization("Vietnamese").Text("Guide_1"), "");
    EXPECT_EQ(Localization::ToMultiline(Localization("Russian").Text("Guide_1")), "Один\nДва");
    // An unknown id gives a visible notice containing that id.
    EXPECT_EQ(Localization("German").Text("UI_Missing"), "缺少文本:UI_Missing");
}

TEST_F(LocalizedTextCfg, InitLoadsTheTextTableAtOnce) {
    engine::Node::Ptr host = engine::Node::Create("GameBase");
    Localization localization("English");
    localization.Init(*host);
    // Read at Init: a row added to the file afterwards is never seen.
    folder_.Write("Config/TextCfg.txt", "A|a|a|a|a\nB|b|b|b|b\nC|c|c|c|c");
    // The rewritten file has three rows, so a count of 2 proves the table was loaded before the
    // rewrite.
    EXPECT_EQ(ConfigTables::GetAll<TextCfg>().size(), 2u);
}

}  // namespace
}  // namespace quillfen
