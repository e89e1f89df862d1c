// Sprites named by table cells must be in their atlas.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/ConfigRowTypes.h"
#include "tools/SpriteChecks.h"

namespace quillfen {
namespace {

class SpriteChecksTest : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("quillfen_sprites_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // The problems name their columns from the row classes' layouts.
        ConfigRowTypes::RegisterAll();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Config");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative, std::ios::binary) << text;
    }
    std::vector<DataProblem> Check() const {
        DataProblemLog log((dir / "Config").string());
        SpriteChecks(dir, log).Run();
        return log.Problems();
    }
};

TEST_F(SpriteChecksTest, EverySpriteOfAKnownAtlasMustBeInIt) {
    Write("Atlases/Role.atlas.json", R"({"sprites": [{"name": "icon_A", "x": 0, "y": 0, "width": 8, "height": 8},)"
                                     R"( {"name": "icon B", "x": 8, "y": 0, "width": 8, "height": 8}]})");
    Write("Config/RoleCfg.txt",
          "r1|Role/icon_A|Prefab/Models/A\n"   // in the atlas; prefabs are no sprites
          "r2|Role/icon_Z|\n"                  // missing
          "r3|Role/icon_A,Role/icon_Q\n"       // missing inside a list
          "r4|Other/icon_Z|2/4/5 Assassins\n"  // no such atlas: a path or a text, not a sprite
          "r5|Role/icon B\n"                   // names may hold spaces
          "r6|Role/a/b");                      // not <Atlas>/<sprite>
    const auto problems = Check();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].ToString(),
              (dir / "Config").string() + "/RoleCfg.txt:2:1 (upgradeId): sprite Role/icon_Z is not in the atlas Atlases/Role");
    EXPECT_EQ(problems[1].line, 3);
    EXPECT_EQ(problems[1].column, 1);
    EXPECT_NE(problems[1].message.find("Role/icon_Q"), std::string::npos);
}

// An atlas that is a device or a pipe is a problem naming it, not an endless read or a wait.
TEST_F(SpriteChecksTest, AnAtlasThatIsNoPlainFileIsAProblem) {
    Write("Atlases/Role.atlas.json", R"({"sprites": [{"name": "icon_A", "x": 0, "y": 0, "width": 8, "height": 8}]})");
    std::filesystem::create_symlink("/dev/zero", dir / "Atlases" / "Zero.atlas.json");
    ASSERT_EQ(::mkfifo((dir / "Atlases" / "Pipe.atlas.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "Config" / "Zero.txt");
    Write("Config/RoleCfg.txt", "r1|Role/icon_A");
    const auto problems = Check();
    ASSERT_EQ(problems.size(), 2u);
    for (const DataProblem& problem : problems) {
        EXPECT_NE(problem.message.find("the atlas cannot be read"), std::string::npos) << problem.ToString();
        EXPECT_NE(problem.message.find("not a regular file"), std::string::npos) << problem.ToString();
    }
}

TEST_F(SpriteChecksTest, WithoutAtlasesNothingIsChecked) {
    Write("Config/RoleCfg.txt", "r1|Role/icon_Z");
    EXPECT_TRUE(Check().empty());
}

}  // namespace
}  // namespace quillfen
