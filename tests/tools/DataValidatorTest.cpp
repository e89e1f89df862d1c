/*
 * Tests the data validator by writing small table sets into a temporary folder and comparing the
 * problems it reports with the expected ones. ValidTables builds a set that passes, and the tests
 * change fresh copies of it, so a reported problem can be traced to the change. The fixture's
 * Validate turns a set into files and runs the validator over them, and Describe prints what came
 * back when an expectation fails. The tests address rows by position, so the order and cell count
 * of the valid rows matter as much as their values. Expected lines count from 1 and cells from 0.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "config/GlobalCfg.h"
#include "config/KnownTableValues.h"
#include "core/ConfigTables.h"
#include "support/LogCapture.h"
#include "tools/DataValidator.h"

namespace quillfen {
namespace {

using Tables = std::map<std::string, std::vector<std::string>>;

// Builds one RoleCfg row. Stars 1 and 2 name the next star's id in cell 1, and star 3 leaves it
// empty, which ends the chain. The tests expect problems at fixed cells of this row: the role key
// is cell 5, the attack range 1.6 is cell 17, and the skills Hit and Bolt are cells 31 and 32.
// Adding or removing a cell before one of these shifts the expected columns.
std::string Role(const std::string& key, int star) {
    const std::string next = star < 3 ? key + "_" + std::to_string(star + 1) : "";
    return key + "_" + std::to_string(star) + "|" + next + "|Roles/" + key + "|T|T|" + key + "|40|10|||||1|1|1|" +
           std::to_string(star) + "|Models/" + key + "|1.6|1|2|3|100|10|5|5|0|5|0.5|10|5|0|Hit|Bolt|F1||";
}

// The smallest data set that meets every rule: each test breaks one thing.
Tables ValidTables() {
    // The rows refer to each other by id, so renaming one here means renaming it wherever another
    // table names it. Several tests also pick rows by index, so new rows are best added where they
    // do not move those.
    Tables t;
    const std::vector<std::string>& deck = GlobalCfg::DefaultDeckRoleList();
    for (const std::string& id : deck) {
        // Cuts the two-character star suffix, so "ThunderCaller_1" gives the key "ThunderCaller".
        // This holds only for deck ids that end in an underscore and one digit.
        const std::string key = id.substr(0, id.size() - 2);
        for (int star = 1; star <= 3; ++star) {
            // The three stars of a role stand next to each other in deck order. The "default deck"
            // case relies on this when it erases the first three rows to remove one whole role.
            t["RoleCfg"].push_back(Role(key, star));
        }
        // One upgrade row serves all three stars, because it is looked up by the role key in cell
        // 5 of the role row and not by the role's id.
        t["RoleUpgradeCfg"].push_back(key + "|1|1|5|0.5,0.5,0.5|1");
    }
    const std::string enemy = "Wolf";
    for (int level = 1; level <= 6; ++level) {
        t["RoleLevelCfg"].push_back(std::to_string(level) + "|" + std::to_string(2 * level) + "|100");
    }
    // The keys come from the code's own list, so a key added there gets its row here without an
    // edit. Each row has the key and four language cells.
    for (std::string_view key : KnownTableValues::CodeTextKeys()) {
        t["TextCfg"].push_back(std::string(key) + "|中文|English|Русский|Tiếng Việt");
    }
    // The shared key for every name and description cell written as "T". It has to stay the last
    // row, since the UTF-8 and language cases overwrite back(); they accept any line number
    // because the count of keys before it can change.
    t["TextCfg"].push_back("T|中文|English|Русский|Tiếng Việt");
    t["SkillCfg"] = {"Hit|i|T|T|T|g|MeleeAttack|1|0|0|0|fx|0|0|",
                     "Bolt|i|T|T|T|g|Sniping|1|5|0|0|fx|0|1|Prefab/P;10;1.5"};
    t["BuffCfg"] = {"StunBuff_1|i|n|d|t|stun|StunBuff|1|0|0|0|0|1",
                    "BurnBuff_1|i|n|d|t|burn|BurnBuff|3|0|0|0|1|1",
                    "PoisonBuff_1|i|n|d|t|poison|PoisonBuff|3|0|0|0|3|1",
                    "GhostHitBuff_1|i|n|d|t|ghost|PropertyChange|2|0|0|0|0|1",
                    "GoblinBuffTarget|i|n|d|t|goblin|GoblinBuffTarget|0|0|0|0|0|1",
                    "HealDownBuff|i|n|d|t|heal|PropertyDown|3|0|0|0|0|1|54|0.5",
                    "Up|i|n|d|t|up|PropertyChange|0|0|0|0|0|1|40|5"};
    // One row for each name the code knows, in the code's order. The "damage types" case drops the
    // last one and expects the message to name "Magic".
    for (std::string_view name : KnownTableValues::DamageTypeNames()) {
        t["DamageTypeCfg"].push_back(std::string(name) + "|n|d|0|41|100|0|0|0");
    }
    t["FateCfg"] = {"F1|i|T|T|T|g|c|0|1|Up||||||"};
    t["WaveCfg"] = {"W1|T1|3|1|10|1|0.5|1|0.1|10|20|0.1|5|15|1|EG1|1|FG1|2|5|1|0.5"};
    t["TeamCfg"] = {std::string("T1|") + enemy + "," + enemy};
    t["FightGroupCfg"] = {"FG1|0|1|1|10|20|EN"};
    t["FightEnemyInfoCfg"] = {enemy + "|1|1|1|EN"};
    t["EquipmentGroupCfg"] = {"EG1|0|1|E1_1"};
    // Five pieces are the minimum for the shop. Cell 11 is what counts a piece as a shop piece:
    // the "five shop pieces" case sets it to 0 on E5_1 alone and expects "only 4 shop pieces".
    for (int i = 1; i <= 5; ++i) {
        t["EquipmentCfg"].push_back(std::string("E") + std::to_string(i) + "_1|0|T|T|i|1|c|||0|0|1|5|2|1|1|T|40|5||||");
    }
    t["BattleItemCfg"] = {"BI1|1|n|d|i|0||5|10"};
    t["NewerRewardCfg"] = {"gift|10|1|"};
    // The chapter ties many tables together: the map M1 in cell 4, the wave W1 in cell 26, the
    // trader group TG1 and the dialog group DG1. Its ChapterInfoCfg row is found by the same id,
    // C1, and not through a cell of its own.
    t["ChapterCfg"] = {"C1|T|d|img|M1|5|2|1|1|1|2|1|10|0|0|0|1|0|2||1|1|TG1|2|1|DG1|W1"};
    t["MapCfg"] = {"M1|1|0|0|8|8|0|0|0|0||n|d|i"};
    t["ChapterInfoCfg"] = {"C1|0|1|EN|1,2|10,20|5,6|0||1|50||"};
    t["DialogGroupCfg"] = {"DG1|0|0"};
    t["DialogInfoCfg"] = {"D1|T|T|R1|1|R2,R3|DG1"};
    t["DialogResultCfg"] = {"R1|1|T|T|5|", "R2|31|T|T||H1", "R3|0|T|T||"};
    t["TraderGroupCfg"] = {"TG1|0|0"};
    t["TraderInfoCfg"] = {"TR1|0|T|T|BI1|0.8,1.2|TG1|"};
    t["HonorCfg"] = {"H1|n|desc|2|0,5|Up|0|25|"};
    // Shares the map and the wave with the chapter. Renaming W1 therefore breaks both tables at
    // once, and the "chapter wave" and "endless wave" cases make the same edit but look for
    // different problems.
    t["EndlessCfg"] = {"EC1|M1|W1"};
    t["EndlessRwardsCfg"] = {"ER1|0|EN|3|100|100|0,30|0,0.1"};
    t["PlayerExpCfg"] = {"1|100", "2|300"};
    t["TalentCfg"] = {"TA1|T|T|T|1|3|5|2.5|BuffTalent|0|Up|1|i", "TA2|T|T|T|2|3|1|1|BattlePropertyTalent|1||0|i"};
    t["ShopCfg"] = {"S1|1|T|d|T|s|i|s|0|2|10,20|0|0|CardPack_Middle|s|1"};
    t["ItemCfg"] = {"I1|n|i|d|0|"};
    t["GiftCfg"] = {"G1|n|d|i|||0|0"};
    // The code asks for this pack by name, and the shop row above sells it as well.
    t["CardPackCfg"] = {std::string("CardPack_Middle|") + enemy + "|3|1"};
    t["DebugItemCfg"] = {std::string("r1|1|") + enemy};
    return t;
}

// Owns the temporary folder and the table source for the length of one test. The folder's name is
// taken while the fixture is being constructed, when gtest has already set the current test.
class DataValidatorTest : public ::testing::Test {
protected:
    // One folder per test, so tests may run side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("quillfen_validator_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    test::LogCapture logs;

    void TearDown() override {
        std::filesystem::remove_all(dir);
        // The source is static and outlives the fixture, so it is dropped here; otherwise later
        // tests could go on reading from a folder that has just been deleted.
        ConfigTables::SetSource(nullptr);
    }

    // Writes every table as "data/Config/<Name>.txt": rows joined by LF, none after the last.
    std::vector<DataProblem> Validate(const Tables& tables, const std::map<std::string, std::string>& raw = {}) {
        // EveryRuleFires calls this many times in the same folder. Without the wipe, the "missing
        // file" case would still find the GiftCfg.txt written by the case before it, and its rule
        // would not fire.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Config");
        for (const auto& [name, lines] : tables) {
            std::string text;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                text += (i > 0 ? "\n" : "") + lines[i];
            }
            // Binary mode keeps the line ends exactly as built, which matters because the
            // validator reports stray carriage returns and a final line feed.
            std::ofstream(dir / "Config" / (name + ".txt"), std::ios::binary) << text;
        }
        // Raw texts are written last and replace the joined file of the same name. They serve for
        // faults that a list of rows cannot express, such as a line feed after the last row.
        for (const auto& [name, text] : raw) {
            std::ofstream(dir / "Config" / (name + ".txt"), std::ios::binary) << text;
        }
        return DataValidator(dir).Run();
    }
};

std::string Describe(const std::vector<DataProblem>& problems) {
    std::string text;
    for (const DataProblem& problem : problems) {
        text += problem.ToString() + "\n";
    }
    return text;
}

// The baseline for the other tests: if the valid set already had a problem, a case could match
// that one and pass without its own rule firing.
TEST_F(DataValidatorTest, TheSmallestValidSetHasNoProblem) {
    const auto problems = Validate(ValidTables());
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// One deliberate fault and the problem it must cause. The value -1 means different things in the
// two numbers: as a line it matches any line, as a column it must equal the -1 of a problem that
// covers a whole line or file. The table is where the problem is reported, which is often not the
// table that was changed.
struct BrokenCase {
    const char* name;
    std::function<void(Tables&, std::map<std::string, std::string>&)> breakIt;
    const char* table;
    int line;    // expected 1-based line, 0 for the whole file, -1 for any
    int column;  // expected cell, -1 for the whole line, -2 for any
    const char* message;
};

// Puts the separator between rows only, so with "\r\n" the last row ends without a carriage
// return.
std::string Join(const std::vector<std::string>& lines, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i > 0 ? separator : "") + lines[i];
    }
    return text;
}

// Each case starts from its own valid set and passes when the expected problem is among those
// reported. Further problems are allowed, since one fault often breaks several references.
TEST_F(DataValidatorTest, EveryRuleFires) {
    using Raw = std::map<std::string, std::string>;
    // In the UTF-8 case, the byte C3 opens a two-byte sequence, but 28 cannot continue one. The
    // blank line case uses a single space, so a line of white space counts as blank too.
    const BrokenCase cases[] = {
        {"final line feed", [](Tables& t, Raw& raw) { raw["MapCfg"] = t["MapCfg"][0] + "\n"; }, "MapCfg", 1, -1,
         "line feed after the last row"},
        {"blank line",
         [](Tables& t, Raw& raw) { raw["PlayerExpCfg"] = t["PlayerExpCfg"][0] + "\n \n" + t["PlayerExpCfg"][1]; },
         "PlayerExpCfg", 2, -1, "blank line"},
        {"carriage return", [](Tables& t, Raw& raw) { raw["SkillCfg"] = Join(t["SkillCfg"], "\r\n"); }, "SkillCfg", 1,
         14, "carriage return"},
        {"bad UTF-8", [](Tables& t, Raw&) { t["TextCfg"].back() = "T|\xC3\x28|English|Русский|Tiếng Việt"; }, "TextCfg",
         -1, 1, "invalid UTF-8"},
        {"missing file", [](Tables& t, Raw&) { t.erase("GiftCfg"); }, "GiftCfg", 0, -1, "missing"},
        {"bad lenient number", [](Tables& t, Raw&) { t["MapCfg"][0] = "M1|1|x|0|8|8|0|0|0|0||n|d|i"; }, "MapCfg", 1, 2,
         "\"x\" is not a number"},
        {"bad number in a list", [](Tables& t, Raw&) { t["TraderInfoCfg"][0] = "TR1|0|T|T|BI1|0.8,y|TG1|"; },
         "TraderInfoCfg", 1, 5, "is not a number"},
        {"short line", [](Tables& t, Raw&) { t["EndlessCfg"][0] = "EC1|M1"; }, "EndlessCfg", 1, -1, "does not load"},
        {"bad strict cell", [](Tables& t, Raw&) { t["BattleItemCfg"][0] = "BI1|x|n|d|i|0||5|10"; }, "BattleItemCfg", 1,
         1, "does not load"},
        {"duplicate id", [](Tables& t, Raw&) { t["MapCfg"].push_back(t["MapCfg"][0]); }, "MapCfg", 2, 0,
         "duplicate id"},
        {"missing skill", [](Tables& t, Raw&) { t["SkillCfg"].erase(t["SkillCfg"].begin()); }, "RoleCfg", 1, 31,
         "attackSkillId \"Hit\" has no SkillCfg row"},
        {"empty is not none",
         [](Tables& t, Raw&) {
             // Empties cell 32 but keeps both separators, so the later cells stay in place. The
             // search runs on a second, equal copy of the row, which is why its position fits the
             // first.
             t["RoleCfg"][0] = Role("ThunderCaller", 1).replace(Role("ThunderCaller", 1).find("|Bolt|"), 6, "||");
         },
         "RoleCfg", 1, 32, "write \"0\""},
        {"damage types", [](Tables& t, Raw&) { t["DamageTypeCfg"].pop_back(); }, "DamageTypeCfg", 0, -1,
         "\"Magic\" has no row"},
        {"default deck",
         [](Tables& t, Raw&) {
             auto& roles = t["RoleCfg"];
             // Removes all three stars of the first deck role, and the next statement removes its
             // upgrade row, so that the two tables still agree and the deck's missing role is what
             // stands out.
             roles.erase(roles.begin(), roles.begin() + 3);
             t["RoleUpgradeCfg"].erase(t["RoleUpgradeCfg"].begin());
         },
         "RoleCfg", 0, -1, "default deck's role \"ThunderCaller_1\" has no row"},
        {"melee reaches the diagonal",
         [](Tables& t, Raw&) {
             const std::string row = Role("ThunderCaller", 1);
             // Swaps the range in cell 17 by text: the 5 skipped characters are the length of
             // "|1.6|". A range of 1.5 is refused while the valid set's 1.6 passes, so the limit
             // lies between them.
             t["RoleCfg"][0] = row.substr(0, row.find("|1.6|")) + "|1.5|" + row.substr(row.find("|1.6|") + 5);
         },
         "RoleCfg", 1, 17, "melee role's attackRange 1.5 cannot reach a diagonal neighbour"},
        {"upgrade row per role key", [](Tables& t, Raw&) { t["RoleUpgradeCfg"].erase(t["RoleUpgradeCfg"].begin()); },
         "RoleCfg", 1, 5, "has no RoleUpgradeCfg row"},
        {"enough role levels", [](Tables& t, Raw&) { t["RoleLevelCfg"].pop_back(); }, "RoleLevelCfg", 0, -1,
         "needs 6 rows"},
        {"role levels in order", [](Tables& t, Raw&) { t["RoleLevelCfg"][1] = "3|4|100"; }, "RoleLevelCfg", 2, 0,
         "stands for level 2"},
        {"five shop pieces",
         [](Tables& t, Raw&) { t["EquipmentCfg"][4] = "E5_1|0|T|T|i|1|c|||0|0|0|5|2|1|1|T|40|5||||"; }, "EquipmentCfg",
         0, -1, "only 4 shop pieces"},
        {"chapter info", [](Tables& t, Raw&) { t["ChapterInfoCfg"][0].replace(0, 2, "C9"); }, "ChapterCfg", 1, 0,
         "has no ChapterInfoCfg row"},
        {"chapter map", [](Tables& t, Raw&) { t["MapCfg"][0].replace(0, 2, "M9"); }, "ChapterCfg", 1, 4,
         "has no MapCfg row"},
        {"chapter wave", [](Tables& t, Raw&) { t["WaveCfg"][0].replace(0, 2, "W9"); }, "ChapterCfg", 1, 26,
         "has no WaveCfg row"},
        {"endless wave", [](Tables& t, Raw&) { t["WaveCfg"][0].replace(0, 2, "W9"); }, "EndlessCfg", 1, 2,
         "has no WaveCfg row"},
        {"pool group", [](Tables& t, Raw&) { t["DialogGroupCfg"][0] = "DG9|0|0"; }, "ChapterCfg", 1, 17,
         "\"DG1\" has no DialogGroupCfg row"},
        {"enemy group", [](Tables& t, Raw&) { t["FightGroupCfg"][0] = "FG1|0|1|1|10|20|EN,XX"; }, "FightGroupCfg", 1, 6,
         "\"XX\" is carried by no FightEnemyInfoCfg row"},
        {"lobby ad pack",
         [](Tables& t, Raw&) {
             // The pack is renamed in both tables. The shop's reference still resolves, which
             // leaves the fixed name the code asks for as the thing that is missing.
             t["CardPackCfg"][0] = "Other|Wolf|3|1";
             t["ShopCfg"][0] = "S1|1|T|d|T|s|i|s|0|2|10,20|0|0|Other|s|1";
         },
         "CardPackCfg", 0, -1, "\"CardPack_Middle\" has no row"},
        {"code text key", [](Tables& t, Raw&) { t["TextCfg"].erase(t["TextCfg"].begin()); }, "TextCfg", 0, -1,
         "\"UI_NoGold\" has no row"},
        {"text key of a row", [](Tables& t, Raw&) { t["FateCfg"][0] = "F1|i|Nope|T|T|g|c|0|1|Up||||||"; }, "FateCfg", 1,
         2, "name \"Nope\" has no TextCfg row"},
        {"four languages", [](Tables& t, Raw&) { t["TextCfg"].back() = "T|中文|English||Tiếng Việt"; }, "TextCfg", -1,
         3, "empty in this language"},
        {"skill class", [](Tables& t, Raw&) { t["SkillCfg"][0] = "Hit|i|T|T|T|g|Punch|1|0|0|0|fx|0|0|"; }, "SkillCfg",
         1, 6, "is no skill class"},
        {"buff class", [](Tables& t, Raw&) { t["BuffCfg"][6] = "Up|i|n|d|t|up|Glow|0|0|0|0|0|1|40|5"; }, "BuffCfg", 7,
         6, "is no buff class"},
        {"talent class", [](Tables& t, Raw&) { t["TalentCfg"][1] = "TA2|T|T|T|2|3|1|1|Lucky|1||0|i"; }, "TalentCfg", 2,
         8, "is no talent class"},
        {"fate kind", [](Tables& t, Raw&) { t["FateCfg"][0] = "F1|i|T|T|T|g|c|7|1|Up||||||"; }, "FateCfg", 1, 7,
         "is no FateEffectType"},
        {"honor kind", [](Tables& t, Raw&) { t["HonorCfg"][0] = "H1|n|desc|5|0,5|Up|0|25|"; }, "HonorCfg", 1, 3,
         "is no HonorType"},
        {"dialog result kind", [](Tables& t, Raw&) { t["DialogResultCfg"][2] = "R3|7|T|T||"; }, "DialogResultCfg", 3, 1,
         "is no DialogResTypes"},
        {"trader kind", [](Tables& t, Raw&) { t["TraderInfoCfg"][0] = "TR1|3|T|T|BI1|0.8,1.2|TG1|"; }, "TraderInfoCfg",
         1, 1, "type must be 0, 1 or 2"},
        {"role trader selling other goods", [](Tables& t, Raw&) { t["TraderInfoCfg"][0] = "TR1|2|T|T|BI1|0.8,1.2|TG1|"; },
         "TraderInfoCfg", 1, 1, "a trader of type 2 sells only roles"},
        {"trader of roles of another type", [](Tables& t, Raw&) { t["BattleItemCfg"][0] = "BI1|11|n|d|i|0||5|10"; },
         "TraderInfoCfg", 1, 1, "a trader of roles must be of type 2"},
        {"skill parameters", [](Tables& t, Raw&) { t["SkillCfg"][1] = "Bolt|i|T|T|T|g|Sniping|1|5|0|0|fx|0|1|P;x"; },
         "SkillCfg", 2, 14, "reads 3 parameters"},
        {"observer record", [](Tables& t, Raw&) { t["BuffCfg"][6] = "Up|i|n|d|t|up|ObserverShoot|0|0|0|0|0|1|40|5"; },
         "BuffCfg", 7, 15, "needs an observer record"},
        {"equipment modifier", [](Tables& t, Raw&) { t["EquipmentCfg"][0] = "E1_1|0|T|T|i|1|c|||0|0|1|5|2|1|1|T"; },
         "EquipmentCfg", 1, 17, "at least one modifier"},
        {"talent buff modifier", [](Tables& t, Raw&) { t["BuffCfg"][6] = "Up|i|n|d|t|up|PropertyChange|0|0|0|0|0|1"; },
         "TalentCfg", 1, 10, "has no modifier record"},
        {"dialog option", [](Tables& t, Raw&) { t["DialogInfoCfg"][0] = "D1|T|T|R1|1|R2,R9|DG1"; }, "DialogInfoCfg", 1,
         5, "\"R9\" has no DialogResultCfg row"},
        {"endless thresholds", [](Tables& t, Raw&) { t["EndlessRwardsCfg"][0] = "ER1|0|EN|3|100|100|5,30|0,0.1"; },
         "EndlessRwardsCfg", 1, 6, "must start at 0"},
        // Cells that become file paths must stay inside the data.
        {"path leaving the data", [](Tables& t, Raw&) { t["ChapterCfg"][0].replace(t["ChapterCfg"][0].find("img"), 3, "../../etc/img"); },
         "ChapterCfg", 1, 3, "is not a safe resource path"},
        {"absolute path", [](Tables& t, Raw&) { t["MapCfg"][0] = "M1|1|0|0|8|8|0|0|0|0||n|d|/etc/passwd"; }, "MapCfg",
         1, 13, "is not a safe resource path"},
        {"backslash path", [](Tables& t, Raw&) { t["MapCfg"][0] = "M1|1|0|0|8|8|0|0|0|0||n|d|a\\b"; }, "MapCfg", 1, 13,
         "is not a safe resource path"},
    };
    for (const BrokenCase& c : cases) {
        Tables tables = ValidTables();
        std::map<std::string, std::string> raw;
        // The case may change the tables, add raw text or read the rows to build that text, so
        // both are passed to it.
        c.breakIt(tables, raw);
        const auto problems = Validate(tables, raw);
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            const std::string file = std::string(c.table) + ".txt";
            // The reported name includes the folder, so only its end is compared. The length is
            // checked first because the subtraction is unsigned: for a shorter name it would wrap
            // around, and compare would throw.
            return p.file.size() >= file.size() &&
                   p.file.compare(p.file.size() - file.size(), file.size(), file) == 0 &&
                   (c.line < 0 || p.line == c.line) && (c.column == -2 || p.column == c.column) &&
                   p.message.find(c.message) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.name << ": expected " << c.table << ":" << c.line << ":" << c.column << " \""
                           << c.message << "\", got:\n"
                           << Describe(problems);
    }
}

// A problem in a cell carries the cell's name from the row class: plain
// columns, cells of a record list and of a single record, and none for a
// problem of the whole line.
// A table that is a device or a pipe is a problem naming the file: the validator
// reads through the table store's checks, so it neither reads a device without end
// nor waits on a pipe that nobody writes.
TEST_F(DataValidatorTest, ATableThatIsNoPlainFileIsAProblem) {
    // Called only to write the files; its result is not needed. The folder is then altered by hand
    // and a second validator reads it, because another Validate call would wipe these changes.
    Validate(ValidTables());
    const std::filesystem::path config = dir / "Config";
    // The plain file has to go first, since neither a symbolic link nor a pipe can be created over
    // an existing path.
    std::filesystem::remove(config / "GiftCfg.txt");
    std::filesystem::create_symlink("/dev/zero", config / "GiftCfg.txt");
    std::filesystem::remove(config / "ItemCfg.txt");
    // Opening a pipe for reading normally blocks until someone opens it for writing. A validator
    // that simply opened the table would hang here instead of failing.
    ASSERT_EQ(::mkfifo((config / "ItemCfg.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", config / "Stray.txt");  // no table: the sprite checks skip it

    const auto problems = DataValidator(dir).Run();
    for (const char* table : {"GiftCfg", "ItemCfg"}) {
        const std::string file = (config / (std::string(table) + ".txt")).string();
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            return p.file == file && p.message.find("cannot be read") != std::string::npos &&
                   p.message.find("not a regular file") != std::string::npos;
        });
        EXPECT_TRUE(found) << table << ":\n" << Describe(problems);
    }
}

// Problems quote the data: a control byte in a cell is shown escaped, never sent to the terminal as itself.
TEST_F(DataValidatorTest, ControlBytesInProblemsAreEscaped) {
    Tables tables = ValidTables();
    // The cell is not a number, so the validator quotes it in its message, which brings the escape
    // byte into the output. The hex escape in the literal ends at "[", which is no hex digit.
    tables["MapCfg"][0] = "M1|1|x\x1b[2J|0|8|8|0|0|0|0||n|d|i";
    const auto problems = Validate(tables);
    // With no problems at all, the loop below would pass without checking anything.
    ASSERT_FALSE(problems.empty());
    for (const DataProblem& p : problems) {
        const std::string text = p.ToString();
        EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    }
    // The loop shows that the raw byte is gone; this shows that it was written out as a backslash
    // and "x1b" and not just dropped.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const DataProblem& p) {
        return p.ToString().find("x\\x1b[2J") != std::string::npos;
    })) << Describe(problems);
}

// Compares the printed form of a problem: file, line, cell, the column's name in brackets and the
// message. In the record list case, the modifiers are pairs that start at cell 17, so cell 20 is
// the value of the second pair, "properties[1].value". A problem of the whole line prints "*" for
// the cell and has no name.
TEST_F(DataValidatorTest, ProblemsNameTheirColumn) {
    const struct {
        const char* name;
        std::function<void(Tables&)> breakIt;
        const char* expected;  // the end of the problem's file name, its place and the column's name
    } cases[] = {
        {"plain column", [](Tables& t) { t["MapCfg"][0] = "M1|1|x|0|8|8|0|0|0|0||n|d|i"; },
         "MapCfg.txt:1:2 (mapParam1): \"x\" is not a number"},
        {"record list", [](Tables& t) { t["EquipmentCfg"][0] = "E1_1|0|T|T|i|1|c|||0|0|1|5|2|1|1|T|40|5|41|y||"; },
         "EquipmentCfg.txt:1:20 (properties[1].value): \"y\" is not a number"},
        {"single record",
         [](Tables& t) { t["BuffCfg"][6] = "Up|i|n|d|t|up|ObserverShoot|0|0|0|0|0|1|40|5|20001|0|0|0|1,z|a"; },
         "BuffCfg.txt:7:19 (observer.floatParams): \"1,z\" is not a number"},
        {"whole line", [](Tables& t) { t["EndlessCfg"][0] = "EC1|M1"; }, "EndlessCfg.txt:1:*: the table does not load"},
    };
    for (const auto& c : cases) {
        Tables tables = ValidTables();
        c.breakIt(tables);
        const auto problems = Validate(tables);
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            // The expected text may stand anywhere in the printed problem, so the temporary
            // folder's path in front of the file name does not matter.
            return p.ToString().find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.name << ": expected " << c.expected << ", got:\n" << Describe(problems);
    }
}

}  // namespace
}  // namespace quillfen
