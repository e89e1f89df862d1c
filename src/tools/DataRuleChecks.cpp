/*
 * Tests the loaded config tables against each other and against what the code itself expects, and
 * writes each broken rule to the shared log. Run first registers the classes that rows may name,
 * then goes through the tables one family at a time; the checks pass nothing to one another and
 * meet in `log_` alone. A reference is tested through Missing, which stays silent when the target
 * table did not load, so one failed table does not flood the log. Column numbers come from Col,
 * and AtRow turns a row pointer into its line.
 */
#include "tools/DataRuleChecks.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/role/BuffBase.h"
#include "battle/role/SkillBase.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/skills/core/MeleeAttack.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "battle/world/BattleModeSystem.h"
#include "config/BattleItemCfg.h"
#include "config/BuffCfg.h"
#include "config/CardPackCfg.h"
#include "config/ChapterCfg.h"
#include "config/ChapterInfoCfg.h"
#include "config/DamageTypeCfg.h"
#include "config/DebugItemCfg.h"
#include "config/DialogGroupCfg.h"
#include "config/DialogInfoCfg.h"
#include "config/DialogResultCfg.h"
#include "config/EndlessCfg.h"
#include "config/EndlessRwardsCfg.h"
#include "config/EquipmentCfg.h"
#include "config/EquipmentGroupCfg.h"
#include "config/FateCfg.h"
#include "config/FightEnemyInfoCfg.h"
#include "config/FightGroupCfg.h"
#include "config/GlobalCfg.h"
#include "config/HonorCfg.h"
#include "config/KnownTableValues.h"
#include "config/MapCfg.h"
#include "config/NewerRewardCfg.h"
#include "config/PlayerExpCfg.h"
#include "config/RoleCfg.h"
#include "config/RoleLevelCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "config/ShopCfg.h"
#include "config/SkillCfg.h"
#include "config/TalentCfg.h"
#include "config/TeamCfg.h"
#include "config/TextCfg.h"
#include "config/TraderGroupCfg.h"
#include "config/TraderInfoCfg.h"
#include "config/WaveCfg.h"
#include "core/ConfigColumns.h"
#include "core/ConfigParse.h"
#include "core/ConfigRowRegistry.h"
#include "core/ConfigTables.h"
#include "meta/progression/TalentFactory.h"

namespace quillfen {

namespace {

// The cell of a column of T's row class, by its name; an unknown name does not compile.
template <class T>
consteval int Col(std::string_view name) {
    // The name must match the column list letter by letter. Nested cells have names of their own,
    // such as "observer.floatParams" or "pools[0].weight", so a problem can point at the very cell
    // inside a record.
    return ConfigColumns::IndexOf(T::Columns.All(), name);
}

// The quotes make an empty or space-padded id visible in a message: a missing id prints as "" and
// not as a gap between two words.
std::string Q(std::string_view text) {
    return std::string("\"") + std::string(text) + "\"";
}

// Separates a table that failed to load from one that loaded without the wanted rows. Rules about
// absent rows ask this first, as otherwise a single load failure would be reported once more for
// each id that is looked for.
template <class T>
bool Loaded() {
    return ConfigTables::LoadByName(T::Name) != nullptr;
}

// True when T's table loaded and holds no row of that id; a table that did not
// load reports its own error, not one per reference into it.
template <class T>
bool Missing(std::string_view id) {
    // An empty id gets no special treatment here. A caller whose column may be blank has to test
    // that first, as CheckEquipment does for upgradeId; a caller that forbids blanks tests
    // `empty()` as well, so that the blank is reported even when the target table did not load.
    return Loaded<T>() && !ConfigTables::Has<T>(id);
}

template <class T>
std::vector<T*>& Rows() {
    return ConfigTables::GetAll<T>();
}

// The stage from which a chapter pool's event group can be drawn, or nothing for
// a group without its row (reported once its table loaded); a group that no info
// row names is reported as well. `kind` is "dialog" or "trader".
template <class Group, class Info>
std::optional<std::int32_t> GroupStage(DataProblemLog& log, std::string_view kind, const std::set<std::string>& used,
                                       const ChapterCfg* chapter, const std::string& id) {
    constexpr std::string_view t = ChapterCfg::Name;
    const Group* group = ConfigTables::Get<Group>(id);
    if (group == nullptr) {
        if (Loaded<Group>()) {
            log.AtRow(t, chapter, Col<ChapterCfg>("pools"),
                      std::string(kind) + " group " + Q(id) + " has no " + std::string(Group::Name) + " row");
        }
        // An empty result keeps this group out of the caller's search for the lowest stage, so a
        // missing row cannot pass for a group that can be drawn.
        return std::nullopt;
    }
    // `used` was gathered from the Info rows, so it says nothing when that table did not load; the
    // guard keeps each group from being reported in that case. The group's stage is still returned
    // after this report.
    if (Loaded<Info>() && used.count(id) == 0) {
        log.AtRow(t, chapter, Col<ChapterCfg>("pools"),
                  std::string(kind) + " group " + Q(id) + " is named by no " + std::string(Info::Name) + " row");
    }
    return group->minStage;
}

// Splits at each ';' and keeps empty entries, because the position of an entry is its meaning:
// "a;;b" gives "a", "" and "b", and "a;" gives "a" and "". An empty cell gives one empty entry,
// not none, so a class with one parameter passes the count test in CheckSkills and the entry is
// then judged by its pattern letter.
std::vector<std::string> SplitParams(std::string_view params) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t semi = params.find(';', start);
        entries.emplace_back(
            params.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos) {
            return entries;
        }
        start = semi + 1;
    }
}

// For columns where both a blank cell and "0" stand for no reference. Not every column is so
// lenient: CheckRoles reports an empty activeSkillId and accepts just "0" there.
bool IsNone(std::string_view id) {
    return ConfigParse::IsBlank(id) || id == "0";
}

// The set of group ids that FightEnemyInfoCfg rows carry.
// A melee role must strike a diagonal neighbour from the fight's first step: cells are 1 apart, and a role
// stands 0.5 above its cell (the board slots' spawn offset) until its first action, so that neighbour is
// sqrt(1 + 1 + 0.25) = 1.5 away; the target search needs the distance strictly below the range, and 0.1 more
// keeps float rounding and small pushes out of it. A cell two away (2.0) stays out of a range of 1.6.
constexpr float kMeleeReach = 1.6f;

// "%g" drops trailing zeros, so the reach prints as 1.6 where std::to_string would give 1.600000.
std::string Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// One row can carry several groups, so the names are gathered once into a set, and CheckWaves and
// CheckChapters can then ask whether a group has any enemy row. Empty names are left out; a blank
// group id in another table therefore never counts as carried.
std::set<std::string> EnemyGroups() {
    std::set<std::string> groups;
    for (const FightEnemyInfoCfg* row : Rows<FightEnemyInfoCfg>()) {
        for (const std::string& group : row->group) {
            if (!group.empty()) {
                groups.insert(group);
            }
        }
    }
    return groups;
}

// Takes a span so that one loop serves both shapes of column: roles and equipment pass their whole
// list, while a buff, which holds a single record, passes a span of length 1. Each unknown
// property id gives its own problem on the same column.
void CheckProperties(DataProblemLog& log, std::string_view table, const ConfigRow* row, int column,
                     std::span<const PropertyData> properties) {
    for (const PropertyData& data : properties) {
        if (!KnownTableValues::IsPropertyId(data.propertyId)) {
            log.AtRow(table, row, column,
                      std::string("modifier property ") + std::to_string(data.propertyId) + " is no PropertyId");
        }
    }
}

}  // namespace

// The registrations must stay ahead of the checks: CheckSkills, CheckBuffs and
// CheckPlayerLevelsAndTalents ask the factories whether a className exists, and an unfilled
// factory would turn every row into a problem. The order of the checks themselves decides nothing
// but the order of the problems, since none reads what another found.
void DataRuleChecks::Run() {
    // The factories are the list of the classes rows may name.
    RegisterSkillClasses();
    RegisterBuffClasses();
    RegisterTalentKinds();
    CheckRoles();
    CheckSkills();
    CheckBuffs();
    CheckDamageTypes();
    CheckTexts();
    CheckWaves();
    CheckRoleLevels();
    CheckEquipment();
    CheckFates();
    CheckBattleItems();
    CheckChapters();
    CheckDialogs();
    CheckTraders();
    CheckHonors();
    CheckEndless();
    CheckPlayerLevelsAndTalents();
    CheckShop();
    CheckGlobals();
    CheckDebugItems();
}

// Shared by the checks whose tables show text to the player. The field's name is looked up from
// the column number so that the message can name it; a table without a registered kind falls back
// to "text key". An empty key is reported even when TextCfg did not load, an unknown key just when
// it did.
void DataRuleChecks::TextKey(std::string_view table, const ConfigRow* row, int column, const std::string& key) {
    const ConfigTableKind* kind = ConfigRowRegistry::Find(table);
    const std::string field = kind != nullptr ? ConfigColumns::NameOf(kind->columns, column) : std::string("text key");
    if (key.empty()) {
        log_.AtRow(table, row, column, std::string(field) + " is an empty text key");
    } else if (Missing<TextCfg>(key)) {
        log_.AtRow(table, row, column, std::string(field) + " " + Q(key) + " has no TextCfg row");
    }
}

// A role key is a RoleCfg id without its star. With `allStars`, the key "Foo" needs the rows
// Foo_1, Foo_2 and Foo_3; without it, Foo_1 is enough. When RoleCfg did not load the answer is
// true, so callers can report a false result directly without asking Loaded themselves.
bool DataRuleChecks::RoleKeyExists(const std::string& key, bool allStars) {
    if (!Loaded<RoleCfg>()) {
        return true;
    }
    const int stars = allStars ? 3 : 1;
    for (int star = 1; star <= stars; ++star) {
        if (!ConfigTables::Has<RoleCfg>(key + "_" + std::to_string(star))) {
            return false;
        }
    }
    return true;
}

// For rows that bring their own value for a buff's modifier: the buff must exist and must also
// have a modifier record to put that value in.
void DataRuleChecks::RequireBuffModifier(std::string_view table, const ConfigRow* row, int column,
                                         const std::string& buffId) {
    if (Missing<BuffCfg>(buffId)) {
        log_.AtRow(table, row, column, std::string("buff ") + Q(buffId) + " has no BuffCfg row");
        // Stops here so that a missing buff gives one problem and not two.
        return;
    }
    const BuffCfg* buff = ConfigTables::Get<BuffCfg>(buffId);
    // The pointer can still be null at this point, since Missing also answers false when BuffCfg
    // did not load at all.
    if (buff != nullptr && !buff->properties) {
        log_.AtRow(table, row, column,
                   std::string("buff ") + Q(buffId) + " has no modifier record (its properties), which " +
                       "this row sets the value of");
    }
}

void DataRuleChecks::CheckRoles() {
    constexpr std::string_view t = RoleCfg::Name;
    // The star rows of a role share one className. Rules about the key, not the row, run just for
    // the first row seen with it, so a role with three stars gives one problem for a missing
    // RoleUpgradeCfg row instead of three.
    std::set<std::string> keysSeen;
    for (const RoleCfg* role : Rows<RoleCfg>()) {
        // Other tables name a role by key and build the id from it, as RoleKeyExists does. A row
        // with className "Foo" and level 2 must therefore be "Foo_2", or those lookups would miss
        // it although the row is there.
        if (role->id != role->className + "_" + std::to_string(role->level)) {
            log_.AtRow(t, role, Col<RoleCfg>("id"),
                       std::string("id ") + Q(role->id) + " is not className + \"_\" + level (" +
                           Q(role->className + "_" + std::to_string(role->level)) + ")");
        }
        // The attack skill is required, so "0" is an error here, while the active skill below may
        // be "0" for none. The blank and "0" cases come first so they get the clearer message and
        // are caught without SkillCfg.
        if (role->attackSkillId.empty() || role->attackSkillId == "0") {
            log_.AtRow(t, role, Col<RoleCfg>("attackSkillId"), "attackSkillId must name a SkillCfg row");
        } else if (Missing<SkillCfg>(role->attackSkillId)) {
            log_.AtRow(t, role, Col<RoleCfg>("attackSkillId"),
                       std::string("attackSkillId ") + Q(role->attackSkillId) + " has no SkillCfg row");
        }
        if (role->activeSkillId.empty()) {
            log_.AtRow(t, role, Col<RoleCfg>("activeSkillId"),
                       "activeSkillId is empty; write \"0\" for no active skill");
        } else if (role->activeSkillId != "0" && Missing<SkillCfg>(role->activeSkillId)) {
            log_.AtRow(t, role, Col<RoleCfg>("activeSkillId"),
                       std::string("activeSkillId ") + Q(role->activeSkillId) + " has no SkillCfg row");
        }
        // The list may be absent or present with no entries; both count as having no fate. The
        // absence test has to come first, as the second half dereferences the optional.
        if (!role->fateIds || role->fateIds->empty()) {
            log_.AtRow(t, role, Col<RoleCfg>("fateIds"), "a role needs at least one fate id");
        } else {
            for (const ConfigString& fate : *role->fateIds) {
                if (fate.empty() || Missing<FateCfg>(fate)) {
                    log_.AtRow(t, role, Col<RoleCfg>("fateIds"),
                               std::string("fate id ") + Q(fate) + " has no FateCfg row");
                }
            }
        }
        // A range equal to kMeleeReach passes because the test is strict, while 1.5 is reported:
        // that is exactly the distance to the diagonal neighbour, and the target search wants the
        // distance below the range. Roles that are not melee may have any range.
        if (MeleeAttack::IsMeleeRole(*role) && role->attackRange < kMeleeReach) {
            log_.AtRow(t, role, Col<RoleCfg>("attackRange"),
                       std::string("melee role's attackRange ") + Decimal(role->attackRange) +
                           " cannot reach a diagonal neighbour from the fight's first step (needs at least " +
                           Decimal(kMeleeReach) + ")");
        }
        if (role->cost < 1 || role->cost > 5) {
            log_.AtRow(t, role, Col<RoleCfg>("cost"),
                       std::string("cost ") + std::to_string(role->cost) + " is not a tier from 1 to 5");
        }
        if (role->properties) {
            CheckProperties(log_, t, role, Col<RoleCfg>("properties"), *role->properties);
        }
        TextKey(t, role, Col<RoleCfg>("name"), role->name.str());
        // The insert both records the key and tells whether it is new, so the block runs at the
        // key's first row. That row need not be star 1, which is why the base row is looked up by
        // its id.
        if (keysSeen.insert(role->className.str()).second) {
            if (Missing<RoleUpgradeCfg>(role->className)) {
                log_.AtRow(t, role, Col<RoleCfg>("className"),
                           std::string("role key ") + Q(role->className) + " has no RoleUpgradeCfg row");
            }
            if (!ConfigTables::Has<RoleCfg>(role->className + "_1")) {
                log_.AtRow(
                    t, role, Col<RoleCfg>("className"),
                    std::string("role key ") + Q(role->className) + " has no base row " + Q(role->className + "_1"));
            }
        }
        // The star chain: each next row is one star up of the same role and the chain ends.
        if (!ConfigParse::IsBlank(role->upgradeId)) {
            const RoleCfg* next = ConfigTables::Get<RoleCfg>(role->upgradeId);
            // One step of the chain must stay in the same role and rise by exactly one star: from
            // Foo_1 the next row must have className Foo and level 2. A step to Foo_3 or to
            // another role is reported.
            if (next != nullptr && (next->className != role->className || next->level != role->level + 1)) {
                log_.AtRow(t, role, Col<RoleCfg>("upgradeId"),
                           std::string("upgradeId ") + Q(role->upgradeId) + " is not the next star of the same role");
            }
            // Starts with the row itself, so a chain that leads A to B and back to A is caught at
            // its second step. Loops further along are caught as well, such as A to B to C to B.
            // Without the break the walk would never end, because a loop never reaches a row
            // without a next one.
            std::set<const RoleCfg*> visited{role};
            for (const RoleCfg* step = next; step != nullptr; step = ConfigTables::Get<RoleCfg>(step->upgradeId)) {
                if (!visited.insert(step).second) {
                    log_.AtRow(t, role, Col<RoleCfg>("upgradeId"),
                               "the upgradeId chain comes back to a row already in it");
                    break;
                }
            }
        }
    }
}

void DataRuleChecks::CheckSkills() {
    constexpr std::string_view t = SkillCfg::Name;
    // Which skills serve as an active skill is known from the roles alone, so it is gathered
    // first. Only these skills need a name, a description and a detail text; the last test of the
    // loop uses the set for that.
    std::set<std::string> activeSkills;
    for (const RoleCfg* role : Rows<RoleCfg>()) {
        activeSkills.insert(role->activeSkillId.str());
    }
    for (const SkillCfg* skill : Rows<SkillCfg>()) {
        if (!SkillBase::Factory().IsRegistered(skill->className)) {
            log_.AtRow(t, skill, Col<SkillCfg>("className"),
                       std::string("className ") + Q(skill->className) + " is no skill class");
        }
        if (skill->damageType < 0 || skill->damageType > 6) {
            log_.AtRow(t, skill, Col<SkillCfg>("damageType"),
                       std::string("damageType ") + std::to_string(skill->damageType) + " is no DamageType");
        }
        // Pairs each column number with a pointer to its cell, so that the three cells share one
        // test and the problem still lands on the right column. "0" is the way to write none; an
        // empty cell would go on as a name.
        const std::pair<int, const std::string*> noneCells[] = {{Col<SkillCfg>("castEffect"), &skill->castEffect},
                                                                {Col<SkillCfg>("castSound"), &skill->castSound},
                                                                {Col<SkillCfg>("hitSound"), &skill->hitSound}};
        for (const auto& [column, value] : noneCells) {
            if (value->empty()) {
                log_.AtRow(t, skill, column, "empty cell is passed on as a resource name; write \"0\" for none");
            }
        }
        // The factory gives one letter per parameter, in the order of the cell's entries: f a
        // number, i a whole number, s a resource name, b a buff id, k a skill id. A row with more
        // entries than letters is accepted, and the surplus is not looked at.
        const std::string_view pattern = SkillBase::Factory().ParamPattern(skill->className);
        const std::vector<std::string> entries = SplitParams(skill->params);
        if (entries.size() < pattern.size()) {
            log_.AtRow(t, skill, Col<SkillCfg>("params"),
                       skill->className + " reads " + std::to_string(pattern.size()) + " parameters, the row has " +
                           std::to_string(entries.size()));
        }
        // Bounded by both lengths, so a short row still has the entries it holds checked. With
        // three letters and the cell "1.5;3", the count is reported first and then entries 0 and 1
        // are tested against their letters.
        for (std::size_t i = 0; i < pattern.size() && i < entries.size(); ++i) {
            const std::string& entry = entries[i];
            // The parameter number counts from 0, like the index in the pattern, so the first
            // entry of the cell is parameter 0 in the message.
            const std::string where = std::string("parameter ") + std::to_string(i) + " " + Q(entry);
            switch (pattern[i]) {
                case 'f':
                    if (!ConfigParse::TryParseFloat(entry)) {
                        log_.AtRow(t, skill, Col<SkillCfg>("params"), where + " is not a number");
                    }
                    break;
                case 'i':
                    if (!ConfigParse::TryParseInt(entry)) {
                        log_.AtRow(t, skill, Col<SkillCfg>("params"), where + " is not a whole number");
                    }
                    break;
                case 's':
                    if (ConfigParse::IsBlank(entry)) {
                        log_.AtRow(t, skill, Col<SkillCfg>("params"), where + " must name a resource");
                    }
                    break;
                case 'b':
                    // The empty test stands apart from Missing so that a blank buff id is reported
                    // even when BuffCfg did not load. The skill id case below works the same way.
                    if (entry.empty() || Missing<BuffCfg>(entry)) {
                        log_.AtRow(t, skill, Col<SkillCfg>("params"), where + " has no BuffCfg row");
                    }
                    break;
                case 'k':
                    if (entry.empty() || Missing<SkillCfg>(entry)) {
                        log_.AtRow(t, skill, Col<SkillCfg>("params"), where + " has no SkillCfg row");
                    }
                    break;
                // A letter without a case here puts no demand on its entry, so a new letter in a
                // pattern goes unchecked until it gets a case of its own.
                default:
                    break;
            }
        }
        if (activeSkills.count(skill->id) != 0) {
            TextKey(t, skill, Col<SkillCfg>("name"), skill->name);
            TextKey(t, skill, Col<SkillCfg>("desc"), skill->desc);
            TextKey(t, skill, Col<SkillCfg>("detail"), skill->detail);
        }
    }
}

void DataRuleChecks::CheckBuffs() {
    constexpr std::string_view t = BuffCfg::Name;
    // The classes, by className, whose rows must carry a modifier record. For any other class the
    // record may be absent, and when it is there its property id is still checked below. A new
    // class that reads the record has to be added here to be covered.
    static const std::set<std::string_view> needModifier = {"PropertyDown", "DynamicOverTime", "DynamicUpOverTime",
                                                            "NatureWillBuff"};
    for (const BuffCfg* buff : Rows<BuffCfg>()) {
        if (!BuffBase::Factory().IsRegistered(buff->className)) {
            log_.AtRow(t, buff, Col<BuffCfg>("className"),
                       std::string("className ") + Q(buff->className) + " is no buff class");
        }
        if (buff->damageType < 0 || buff->damageType > 6) {
            log_.AtRow(t, buff, Col<BuffCfg>("damageType"),
                       std::string("damageType ") + std::to_string(buff->damageType) + " is no DamageType");
        }
        if (needModifier.count(buff->className) != 0 && !buff->properties) {
            log_.AtRow(t, buff, Col<BuffCfg>("properties"), buff->className + " needs a modifier record");
        }
        if (buff->properties) {
            // A buff has one optional record, not a list; the span of length 1 lets it go through
            // the same check as the lists of roles and equipment. The surrounding test guarantees
            // there is a record to point at.
            CheckProperties(log_, t, buff, Col<BuffCfg>("properties"), std::span(&*buff->properties, 1));
        }
        // These two classes cannot do without an observer record, and they also set how many
        // parameters it needs. Other classes may have a record, and then its type is checked but
        // no parameter count is asked.
        const bool insEffect = buff->className == "ObserverInsEffect";
        const bool shoot = buff->className == "ObserverShoot";
        if ((insEffect || shoot) && !buff->observer) {
            log_.AtRow(t, buff, Col<BuffCfg>("observer"), buff->className + " needs an observer record");
        }
        if (buff->observer) {
            const ObserverData& observer = *buff->observer;
            if (observer.observerType != ObserverType::Critical && observer.observerType != ObserverType::Dodge) {
                log_.AtRow(t, buff, Col<BuffCfg>("observer"), "observerType must be 20001 or 20002");
            }
            // The same minimum holds for the numbers and the names: 3 for ObserverShoot, 2 for
            // ObserverInsEffect, 0 for the rest. An ObserverShoot row with three numbers and two
            // names thus gets one problem, on stringParams.
            const std::size_t least = shoot ? 3 : (insEffect ? 2 : 0);
            if (observer.floatParams.size() < least) {
                log_.AtRow(t, buff, Col<BuffCfg>("observer.floatParams"),
                           buff->className + " needs at least " + std::to_string(least) + " numbers");
            }
            if (observer.stringParams.size() < least) {
                log_.AtRow(t, buff, Col<BuffCfg>("observer.stringParams"),
                           buff->className + " needs at least " + std::to_string(least) + " names");
            }
        }
    }
    // The loop below asks for rows by id, so with an unloaded table it would report each of the
    // code's buffs as missing on top of the load error.
    if (!Loaded<BuffCfg>()) {
        return;
    }
    // The check in the other direction: not whether a row is valid, but whether the ids that the
    // code names have rows. Removing or renaming such a row is reported here, even if no other
    // table refers to it.
    for (const KnownTableValues::CodeBuff& code : KnownTableValues::CodeBuffIds()) {
        const BuffCfg* buff = ConfigTables::Get<BuffCfg>(code.id);
        if (buff == nullptr) {
            // There is no row to point at, so the problem goes to the table as a whole and prints
            // "*" for line and column.
            log_.AtTable(t, std::string("the code's buff id ") + Q(code.id) + " has no row");
        } else if (!code.className.empty() && buff->className != code.className) {
            log_.AtRow(t, buff, Col<BuffCfg>("className"),
                       std::string("buff ") + Q(code.id) + " must be of class " + std::string(code.className));
        }
    }
}

void DataRuleChecks::CheckDamageTypes() {
    constexpr std::string_view t = DamageTypeCfg::Name;
    // First the names the code knows must each have a row, then each row there is gets checked.
    // The guard covers the first part, where an unloaded table would make all names look missing.
    if (Loaded<DamageTypeCfg>()) {
        for (std::string_view name : KnownTableValues::DamageTypeNames()) {
            if (!ConfigTables::Has<DamageTypeCfg>(name)) {
                log_.AtTable(t, std::string("damage type ") + Q(name) + " has no row");
            }
        }
    }
    for (const DamageTypeCfg* type : Rows<DamageTypeCfg>()) {
        if (!KnownTableValues::IsPropertyId(type->bonusProperty)) {
            log_.AtRow(t, type, Col<DamageTypeCfg>("bonusProperty"),
                       std::string("bonusProperty ") + std::to_string(type->bonusProperty) + " is no PropertyId");
        }
        if (!KnownTableValues::IsPropertyId(type->defenceProperty)) {
            log_.AtRow(t, type, Col<DamageTypeCfg>("defenceProperty"),
                       std::string("defenceProperty ") + std::to_string(type->defenceProperty) + " is no PropertyId");
        }
        // Written as a negated comparison so that a NaN is reported along with 0 and negative
        // values; `<= 0.0f` would let a NaN pass, since any ordered comparison with it is false.
        if (!(type->defenceConstant > 0.0f)) {
            log_.AtRow(t, type, Col<DamageTypeCfg>("defenceConstant"), "defenceConstant must be above 0");
        }
        // A damage type may have no hit buff, written as a blank cell or "0"; IsNone has to come
        // first, or "0" would be looked up as an id.
        if (!IsNone(type->hitBuffId) && Missing<BuffCfg>(type->hitBuffId)) {
            log_.AtRow(t, type, Col<DamageTypeCfg>("hitBuffId"),
                       std::string("hitBuffId ") + Q(type->hitBuffId) + " has no BuffCfg row");
        }
    }
}

void DataRuleChecks::CheckTexts() {
    constexpr std::string_view t = TextCfg::Name;
    for (const TextCfg* text : Rows<TextCfg>()) {
        // The languages are listed as pairs of column and cell, so each blank text gets its own
        // problem on its own column. A further language column needs an entry here to be checked.
        const std::pair<int, const std::string*> languages[] = {{Col<TextCfg>("cn"), &text->cn},
                                                                {Col<TextCfg>("en"), &text->en},
                                                                {Col<TextCfg>("russian"), &text->russian},
                                                                {Col<TextCfg>("vietnamese"), &text->vietnamese}};
        for (const auto& [column, value] : languages) {
            if (ConfigParse::IsBlank(*value)) {
                log_.AtRow(t, text, column, std::string("text ") + Q(text->id) + " is empty in this language");
            }
        }
    }
    if (Loaded<TextCfg>()) {
        // Keys the code asks for by name do not appear in any table's text columns, so TextKey
        // never sees them; they are checked against TextCfg here.
        for (std::string_view key : KnownTableValues::CodeTextKeys()) {
            if (!ConfigTables::Has<TextCfg>(key)) {
                log_.AtTable(t, std::string("the code's text key ") + Q(key) + " has no row");
            }
        }
    }
}

void DataRuleChecks::CheckWaves() {
    const std::set<std::string> enemyGroups = EnemyGroups();
    // Waves that a chapter plays, as opposed to those used elsewhere. Together with the loop over
    // the waves this follows chapter to wave to fight group and fills `coinGroups`, which the loop
    // over the fight groups reads; that loop must therefore stay behind the wave loop.
    std::set<std::string> chapterWaves;
    for (const ChapterCfg* chapter : Rows<ChapterCfg>()) {
        chapterWaves.insert(chapter->waveCfgId);
    }
    std::set<std::string> coinGroups;  // fight groups that pay explore fight nodes
    for (const WaveCfg* wave : Rows<WaveCfg>()) {
        constexpr std::string_view t = WaveCfg::Name;
        if (wave->fightGroupIds.empty()) {
            log_.AtRow(t, wave, Col<WaveCfg>("fightGroupIds"), "fightGroupIds is empty");
        }
        // The ids may outnumber the waves but not the reverse: two waves with three ids pass,
        // three waves with two ids are reported, as the last wave entry would have no group. The
        // teams below follow the same rule.
        if (wave->fightGroupIds.size() < wave->fightGroupWaves.size()) {
            log_.AtRow(t, wave, Col<WaveCfg>("fightGroupWaves"), "fightGroupWaves has more entries than fightGroupIds");
        }
        for (const std::string& id : wave->fightGroupIds) {
            if (Missing<FightGroupCfg>(id)) {
                log_.AtRow(t, wave, Col<WaveCfg>("fightGroupIds"),
                           std::string("fight group ") + Q(id) + " has no FightGroupCfg row");
            }
            // The group is recorded even if it has no row; that is harmless, since the set is
            // later compared only with rows that exist.
            if (chapterWaves.count(wave->id) != 0) {
                coinGroups.insert(id);
            }
        }
        if (wave->teamIds.size() < wave->teamWaves.size()) {
            log_.AtRow(t, wave, Col<WaveCfg>("teamIds"), "teamWaves has more entries than teamIds");
        }
        for (const std::string& id : wave->teamIds) {
            if (Missing<TeamCfg>(id)) {
                log_.AtRow(t, wave, Col<WaveCfg>("teamIds"), std::string("team ") + Q(id) + " has no TeamCfg row");
            }
        }
        for (const std::string& id : wave->equipGroupIds) {
            if (Missing<EquipmentGroupCfg>(id)) {
                log_.AtRow(t, wave, Col<WaveCfg>("equipGroupIds"),
                           std::string("equipment group ") + Q(id) + " has no EquipmentGroupCfg row");
            }
        }
        // The first wave that gives equipment needs an eligible group; later waves only add groups.
        const std::int32_t firstWave = std::max(1, wave->equipStartWave);
        // Counts the pieces given up to the first wave with equipment. With start 3, end 10 and 2
        // per wave, firstWave is 3 and the result is 2 * (3 - 3 + 1) = 2. With end 2 it is 2 * (2
        // - 3 + 1) = 0: the span is empty, and no group is asked for. A start of 0 counts from
        // there although firstWave is 1, so 1 per wave gives 2.
        const std::int32_t pieces =
            wave->equipPerWave * (std::min(firstWave, wave->equipEndWave) - wave->equipStartWave + 1);
        if (pieces > 0 && Loaded<EquipmentGroupCfg>()) {
            bool eligible = false;
            for (const std::string& id : wave->equipGroupIds) {
                const EquipmentGroupCfg* group = ConfigTables::Get<EquipmentGroupCfg>(id);
                // One group that may appear by the first wave is enough. With a first wave of 3,
                // groups with minStage 5 and 3 pass because of the second, while 4 and 5 are
                // reported. A group without a row does not count, and its absence was already
                // reported above.
                eligible = eligible || (group != nullptr && group->minStage <= firstWave);
            }
            if (!eligible) {
                log_.AtRow(t, wave, Col<WaveCfg>("equipGroupIds"),
                           std::string("no equipment group is eligible at wave ") + std::to_string(firstWave) +
                               ", which gives equipment");
            }
        }
    }
    for (const TeamCfg* team : Rows<TeamCfg>()) {
        if (team->members.empty()) {
            log_.AtRow(TeamCfg::Name, team, Col<TeamCfg>("members"), "the team has no members");
        }
        for (const std::string& key : team->members) {
            // Team members are role keys, not row ids, and need all three star rows; a key that
            // lacks just one of them is reported the same way as an unknown key.
            if (!RoleKeyExists(key, true)) {
                log_.AtRow(TeamCfg::Name, team, Col<TeamCfg>("members"),
                           std::string("role key ") + Q(key) + " lacks RoleCfg rows for stars 1 to 3");
            }
        }
    }
    for (const FightGroupCfg* group : Rows<FightGroupCfg>()) {
        constexpr std::string_view t = FightGroupCfg::Name;
        if (group->enemyGroups.empty()) {
            log_.AtRow(t, group, Col<FightGroupCfg>("enemyGroups"), "enemyGroups is empty");
        }
        for (const std::string& id : group->enemyGroups) {
            // The set is built from the rows of FightEnemyInfoCfg, so the Loaded test has to guard
            // it; Missing cannot be used, because a group is a value carried by those rows and not
            // a row id.
            if (Loaded<FightEnemyInfoCfg>() && enemyGroups.count(id) == 0) {
                log_.AtRow(t, group, Col<FightGroupCfg>("enemyGroups"),
                           std::string("enemy group ") + Q(id) + " is carried by no FightEnemyInfoCfg row");
            }
        }
        // Only groups that chapters reach need a coin range. The size is tested before the two
        // numbers are read, and equal numbers are an error too: 5,5 is reported, 5,6 passes.
        // Entries after the second are not looked at.
        if (coinGroups.count(group->id) != 0 &&
            (!group->coinRange || group->coinRange->size() < 2 || (*group->coinRange)[0] >= (*group->coinRange)[1])) {
            log_.AtRow(t, group, Col<FightGroupCfg>("coinRange"),
                       "coinRange of an explore fight group needs two numbers, the first below the second");
        }
    }
    for (const FightEnemyInfoCfg* enemy : Rows<FightEnemyInfoCfg>()) {
        if (!RoleKeyExists(enemy->className, true)) {
            log_.AtRow(FightEnemyInfoCfg::Name, enemy, Col<FightEnemyInfoCfg>("className"),
                       std::string("role key ") + Q(enemy->className) + " lacks RoleCfg rows for stars 1 to 3");
        }
    }
}

void DataRuleChecks::CheckRoleLevels() {
    const auto& levels = Rows<RoleLevelCfg>();
    // The table is held to its row order: the row at index 0 must say level 1, index 1 level 2,
    // and so on. One row left out in the middle therefore shows as a problem on each row after it.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->level != static_cast<std::int32_t>(i + 1)) {
            log_.AtRow(RoleLevelCfg::Name, levels[i], Col<RoleLevelCfg>("level"),
                       std::string("the row at position ") + std::to_string(i + 1) + " stands for level " +
                           std::to_string(i + 1));
        }
    }
    // Both are gathered across the loop: `highest` is needed for the size test after it, and
    // `spokes` takes the length of the first radar list that is not empty, which the later ones
    // must equal. A value of 0 means no such list was seen yet.
    std::int32_t highest = 0;
    std::size_t spokes = 0;
    for (const RoleUpgradeCfg* upgrade : Rows<RoleUpgradeCfg>()) {
        constexpr std::string_view t = RoleUpgradeCfg::Name;
        highest = std::max(highest, upgrade->maxLevel);
        if (upgrade->maxLevel < 1) {
            log_.AtRow(t, upgrade, Col<RoleUpgradeCfg>("maxLevel"), "maxLevel must be at least 1");
        }
        if (Missing<RoleCfg>(upgrade->id + "_1")) {
            log_.AtRow(t, upgrade, Col<RoleUpgradeCfg>("id"),
                       std::string("role key ") + Q(upgrade->id) + " has no base row " + Q(upgrade->id + "_1"));
        }
        if (upgrade->radarValues.empty()) {
            log_.AtRow(t, upgrade, Col<RoleUpgradeCfg>("radarValues"), "radarValues is empty");
        } else if (spokes == 0) {
            spokes = upgrade->radarValues.size();
        } else if (upgrade->radarValues.size() != spokes) {
            log_.AtRow(t, upgrade, Col<RoleUpgradeCfg>("radarValues"),
                       std::string("radarValues has ") + std::to_string(upgrade->radarValues.size()) +
                           " values, the first row " + std::to_string(spokes));
        }
    }
    // The level table needs one row more than the largest maxLevel: a maximum of 10 needs 11 rows.
    // More rows are fine. Both tables must have loaded, as otherwise the size or the maximum would
    // mean nothing.
    if (Loaded<RoleLevelCfg>() && Loaded<RoleUpgradeCfg>() && levels.size() < static_cast<std::size_t>(highest) + 1) {
        log_.AtTable(RoleLevelCfg::Name, std::string("needs ") + std::to_string(highest + 1) +
                                             " rows for the largest maxLevel " + std::to_string(highest) +
                                             " (one more for the top level), has " + std::to_string(levels.size()));
    }
}

void DataRuleChecks::CheckEquipment() {
    constexpr std::string_view t = EquipmentCfg::Name;
    const auto& rows = Rows<EquipmentCfg>();
    for (const EquipmentCfg* piece : rows) {
        if (!piece->properties) {
            log_.AtRow(t, piece, Col<EquipmentCfg>("properties"), "a piece needs at least one modifier");
        } else {
            CheckProperties(log_, t, piece, Col<EquipmentCfg>("properties"), *piece->properties);
        }
        // A blank upgradeId marks a piece without a next level, so both the reference test and the
        // walk along the chain are skipped for it.
        if (!ConfigParse::IsBlank(piece->upgradeId)) {
            if (Missing<EquipmentCfg>(piece->upgradeId)) {
                log_.AtRow(t, piece, Col<EquipmentCfg>("upgradeId"),
                           std::string("upgradeId ") + Q(piece->upgradeId) + " has no EquipmentCfg row");
            }
            // Follows the upgrades until a piece has no next one or the next has no row. The set
            // already holds the starting piece, so a chain that returns to it is caught as well as
            // one that loops later on; the break is what ends the walk in those cases.
            std::set<const EquipmentCfg*> visited{piece};
            for (const EquipmentCfg* step = ConfigTables::Get<EquipmentCfg>(piece->upgradeId);
                 step != nullptr && !ConfigParse::IsBlank(step->upgradeId);
                 step = ConfigTables::Get<EquipmentCfg>(step->upgradeId)) {
                if (!visited.insert(step).second) {
                    log_.AtRow(t, piece, Col<EquipmentCfg>("upgradeId"),
                               "the upgradeId chain comes back to a row already in it");
                    break;
                }
            }
        }
        if (piece->shopWeight < 0.0f) {
            log_.AtRow(t, piece, Col<EquipmentCfg>("shopWeight"), "shopWeight must not be negative");
        }
        TextKey(t, piece, Col<EquipmentCfg>("name"), piece->name);
        TextKey(t, piece, Col<EquipmentCfg>("desc"), piece->desc);
        TextKey(t, piece, Col<EquipmentCfg>("effectText"), piece->effectText);
    }
    if (Loaded<EquipmentCfg>()) {
        // Counts the shop pieces open at each run level. The count cannot fall as the level rises,
        // because a piece stays eligible once shopMinLevel is reached. With four pieces open at
        // level 1 the problem is reported there and the loop stops, so that one shortage does not
        // repeat for later levels.
        for (std::int32_t level = 1; level <= BattleModeSystem::MaxLevel; ++level) {
            const auto eligible = std::count_if(rows.begin(), rows.end(), [&](const EquipmentCfg* piece) {
                return piece->inShop && piece->shopMinLevel <= level;
            });
            if (eligible < 5) {
                log_.AtTable(t, std::string("only ") + std::to_string(eligible) +
                                    " shop pieces are eligible at run level " + std::to_string(level) +
                                    "; the shop draws five");
                break;
            }
        }
    }
    for (const EquipmentGroupCfg* group : Rows<EquipmentGroupCfg>()) {
        if (group->equipmentIds.empty()) {
            log_.AtRow(EquipmentGroupCfg::Name, group, Col<EquipmentGroupCfg>("equipmentIds"),
                       "the group has no equipment ids");
        }
        for (const std::string& id : group->equipmentIds) {
            if (Missing<EquipmentCfg>(id)) {
                log_.AtRow(EquipmentGroupCfg::Name, group, Col<EquipmentGroupCfg>("equipmentIds"),
                           std::string("equipment ") + Q(id) + " has no EquipmentCfg row");
            }
        }
    }
}

void DataRuleChecks::CheckFates() {
    constexpr std::string_view t = FateCfg::Name;
    for (const FateCfg* fate : Rows<FateCfg>()) {
        TextKey(t, fate, Col<FateCfg>("name"), fate->name);
        TextKey(t, fate, Col<FateCfg>("desc"), fate->desc);
        TextKey(t, fate, Col<FateCfg>("detail"), fate->detail);
        if (!fate->effects) {
            log_.AtRow(t, fate, Col<FateCfg>("effects"), "a fate needs at least one step");
            // The steps are dereferenced below, so a fate without any is left after its report.
            continue;
        }
        // The smallest 32-bit value, written as a sum because 2147483648 does not fit an int
        // before the minus is applied. It lets the first step pass the rising test with any
        // ordinary count.
        std::int32_t previous = -2147483647 - 1;
        for (const FateEffectData& step : *fate->effects) {
            // Equal counts are an error as well, so 2, 4, 4 is reported at the third step. Because
            // `previous` moves on even after a report, each step is compared with its neighbour
            // alone: in 2, 6, 4, 5 just the 4 is reported.
            if (step.requiredCount <= previous) {
                log_.AtRow(t, fate, Col<FateCfg>("effects"), "steps must rise in requiredCount");
            }
            previous = step.requiredCount;
            const std::int32_t type = static_cast<std::int32_t>(step.effectType);
            if (!KnownTableValues::IsFateEffectType(type)) {
                log_.AtRow(t, fate, Col<FateCfg>("effects"),
                           std::string("effect type ") + std::to_string(type) + " is no FateEffectType");
                // How `param` is read depends on the type, so nothing more can be said about a
                // step of an unknown one.
                continue;
            }
            // Types up to 2 read `param` as a single buff id; the higher ones read it as a list
            // joined by commas. A new effect type has to fall on the right side of this limit or
            // be given its own branch.
            if (type <= 2) {
                if (step.param.empty() || Missing<BuffCfg>(step.param)) {
                    log_.AtRow(t, fate, Col<FateCfg>("effects"),
                               std::string("buff step parameter ") + Q(step.param) + " has no BuffCfg row");
                }
            } else {
                const std::vector<std::string> parts = ConfigParse::ParseArray<std::string>(step.param);
                const bool magic = step.effectType == FateEffectType::MaigcEffect;
                // MaigcEffect takes exactly two entries, the other types two or three: "1,50"
                // passes for both, "1,50,7" just for a reward. The third entry, the id, is not
                // checked here.
                const bool sizeOk = magic ? parts.size() == 2 : (parts.size() == 2 || parts.size() == 3);
                const bool numbersOk =
                    sizeOk && ConfigParse::TryParseInt(parts[0]) && ConfigParse::TryParseInt(parts[1]);
                if (!numbersOk) {
                    log_.AtRow(t, fate, Col<FateCfg>("effects"),
                               Q(step.param) + (magic ? " must be two whole numbers joined by \",\""
                                                      : " must be a reward item: type,count[,id]"));
                }
            }
        }
    }
}

void DataRuleChecks::CheckBattleItems() {
    for (const BattleItemCfg* item : Rows<BattleItemCfg>()) {
        constexpr std::string_view t = BattleItemCfg::Name;
        // The cell is compared as a plain number first, because a cast enum can hold a value that
        // names no type. What refId must name depends on the type, so it is looked up just for
        // roles and equipment; for other types it is left alone. A role's refId is a full RoleCfg
        // id with its star, not a role key.
        const std::int32_t type = static_cast<std::int32_t>(item->type);
        if (!KnownTableValues::IsBattleItemType(type)) {
            log_.AtRow(t, item, Col<BattleItemCfg>("type"),
                       std::string("type ") + std::to_string(type) + " is no BattleItemType");
        } else if (item->type == BattleItemType::Role && Missing<RoleCfg>(item->refId)) {
            log_.AtRow(t, item, Col<BattleItemCfg>("refId"),
                       std::string("refId ") + Q(item->refId) + " has no RoleCfg row");
        } else if (item->type == BattleItemType::Equipment && Missing<EquipmentCfg>(item->refId)) {
            log_.AtRow(t, item, Col<BattleItemCfg>("refId"),
                       std::string("refId ") + Q(item->refId) + " has no EquipmentCfg row");
        }
    }
    // The same rules as for the battle items, read from `rewardId`; a new item type with a
    // reference has to be added to both loops.
    for (const NewerRewardCfg* reward : Rows<NewerRewardCfg>()) {
        constexpr std::string_view t = NewerRewardCfg::Name;
        const std::int32_t type = static_cast<std::int32_t>(reward->type);
        if (!KnownTableValues::IsBattleItemType(type)) {
            log_.AtRow(t, reward, Col<NewerRewardCfg>("type"),
                       std::string("type ") + std::to_string(type) + " is no BattleItemType");
        } else if (reward->type == BattleItemType::Role && Missing<RoleCfg>(reward->rewardId)) {
            log_.AtRow(t, reward, Col<NewerRewardCfg>("rewardId"),
                       std::string("rewardId ") + Q(reward->rewardId) + " has no RoleCfg row");
        } else if (reward->type == BattleItemType::Equipment && Missing<EquipmentCfg>(reward->rewardId)) {
            log_.AtRow(t, reward, Col<NewerRewardCfg>("rewardId"),
                       std::string("rewardId ") + Q(reward->rewardId) + " has no EquipmentCfg row");
        }
    }
}

void DataRuleChecks::CheckChapters() {
    constexpr std::string_view t = ChapterCfg::Name;
    // Gathered ahead of the chapters, so that GroupStage can tell whether any dialog or trader
    // would be found in a group that a chapter's pool draws from.
    std::set<std::string> dialogGroupsUsed;
    for (const DialogInfoCfg* dialog : Rows<DialogInfoCfg>()) {
        dialogGroupsUsed.insert(dialog->groupIds.begin(), dialog->groupIds.end());
    }
    std::set<std::string> traderGroupsUsed;
    for (const TraderInfoCfg* trader : Rows<TraderInfoCfg>()) {
        if (trader->group) {
            traderGroupsUsed.insert(trader->group->begin(), trader->group->end());
        }
    }
    for (const ChapterCfg* chapter : Rows<ChapterCfg>()) {
        if (ConfigParse::IsBlank(chapter->id)) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("id"), "a chapter id must not be blank");
        }
        if (Missing<ChapterInfoCfg>(chapter->id)) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("id"),
                       std::string("chapter ") + Q(chapter->id) + " has no ChapterInfoCfg row");
        }
        if (Missing<MapCfg>(chapter->mapId)) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("mapId"),
                       std::string("mapId ") + Q(chapter->mapId) + " has no MapCfg row");
        }
        if (Missing<WaveCfg>(chapter->waveCfgId)) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("waveCfgId"),
                       std::string("waveCfgId ") + Q(chapter->waveCfgId) + " has no WaveCfg row");
        }
        if (chapter->layerCount < 1) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("layerCount"), "layerCount must be at least 1");
        }
        // Lanes can merge only if there are two, so a maxMerges of 1 with a single lane is
        // reported, while a single lane with maxMerges 0 is fine.
        if (chapter->laneCount < 1 || (chapter->maxMerges > 0 && chapter->laneCount < 2)) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("laneCount"),
                       "laneCount must be at least 1, and 2 when maxMerges is above 0");
        }
        TextKey(t, chapter, Col<ChapterCfg>("name"), chapter->name);
        if (!chapter->pools) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("pools"), "a chapter needs event pools");
            // Everything after this point reads the pools, so a chapter without them is done.
            continue;
        }
        bool fight = false;
        std::int64_t weights = 0;
        // Layers up to openingLayer are not covered by this rule; the first one tested is
        // openingLayer + 1. With openingLayer 2, a chapter of 3 layers has none to test, one of 4
        // or more does.
        const bool hasEventLayers = chapter->layerCount > chapter->openingLayer + 1;
        for (const ExploreMapEventPool& pool : *chapter->pools) {
            // Added before the kind is looked at, so Fight pools and pools of an unknown kind
            // count towards the total too.
            weights += pool.weight;
            if (pool.kind == ExploreEventTypes::Fight) {
                fight = true;
                continue;
            }
            const bool dialog = pool.kind == ExploreEventTypes::Dialog;
            if (!dialog && pool.kind != ExploreEventTypes::Trader) {
                log_.AtRow(t, chapter, Col<ChapterCfg>("pools"),
                           std::string("pool kind ") + std::to_string(static_cast<int>(pool.kind)) +
                               " is no ExploreEventTypes");
                continue;
            }
            if (pool.eventGroupIds.empty()) {
                log_.AtRow(t, chapter, Col<ChapterCfg>("pools"),
                           std::string(dialog ? "a dialog" : "a trader") + " pool has no groups");
            }
            // Starts at the largest 32-bit value, which stands for no group with a row found; min
            // then takes any real stage.
            std::int32_t lowest = 2147483647;
            for (const std::string& id : pool.eventGroupIds) {
                const std::optional<std::int32_t> minStage =
                    dialog ? GroupStage<DialogGroupCfg, DialogInfoCfg>(log_, "dialog", dialogGroupsUsed, chapter, id)
                           : GroupStage<TraderGroupCfg, TraderInfoCfg>(log_, "trader", traderGroupsUsed, chapter, id);
                if (minStage) lowest = std::min(lowest, *minStage);
            }
            // Looks for a pool that cannot give anything at its first layer. With openingLayer 2
            // the layer is 3: groups from stages 3 and 6 pass, groups from stages 4 and 6 are
            // reported. If no group had a row, `lowest` still has its starting value and the pool
            // is skipped, as GroupStage has reported those groups.
            if (hasEventLayers && !pool.eventGroupIds.empty() && lowest != 2147483647 &&
                lowest > chapter->openingLayer + 1) {
                log_.AtRow(t, chapter, Col<ChapterCfg>("pools"),
                           std::string("no group of the pool can be drawn at layer ") +
                               std::to_string(chapter->openingLayer + 1));
            }
        }
        if (!fight) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("pools"), "a chapter needs a Fight pool");
        }
        // The total belongs to all pools and has no cell of its own, so the problem is placed at
        // the first pool's weight.
        if (weights <= 0) {
            log_.AtRow(t, chapter, Col<ChapterCfg>("pools[0].weight"), "the pool weights must add up to more than 0");
        }
    }

    constexpr std::string_view ti = ChapterInfoCfg::Name;
    const std::set<std::string> enemyGroups = EnemyGroups();
    const auto& infos = Rows<ChapterInfoCfg>();
    std::set<std::int32_t> indexes;
    for (const ChapterInfoCfg* info : infos) {
        if (Missing<ChapterCfg>(info->id)) {
            log_.AtRow(ti, info, Col<ChapterInfoCfg>("id"),
                       std::string("chapter info ") + Q(info->id) + " has no ChapterCfg row");
        }
        // Distinct indexes from 0 below the row count form a full run without gaps: three rows
        // must hold 0, 1 and 2 in some order. Removing a row can therefore make the highest index
        // of another row invalid. The insert stands first so that the index is recorded in each
        // case.
        if (!indexes.insert(info->chapterIndex).second || info->chapterIndex < 0 ||
            info->chapterIndex >= static_cast<std::int32_t>(infos.size())) {
            log_.AtRow(ti, info, Col<ChapterInfoCfg>("chapterIndex"),
                       std::string("chapterIndex ") + std::to_string(info->chapterIndex) +
                           " must be distinct and from 0 below the number of rows");
        }
        if (!info->rewardConditions) {
            log_.AtRow(ti, info, Col<ChapterInfoCfg>("rewardConditions"),
                       "a chapter needs at least one reward condition");
            continue;
        }
        // The reward lists run parallel to the conditions, so each must be at least as long: three
        // conditions with two gem entries are reported. Longer lists pass.
        const std::size_t conditions = info->rewardConditions->size();
        if (info->rewardGems.size() < conditions) {
            log_.AtRow(ti, info, Col<ChapterInfoCfg>("rewardGems"), "rewardGems needs an entry per condition");
        }
        if (info->rewardExp.size() < conditions) {
            log_.AtRow(ti, info, Col<ChapterInfoCfg>("rewardExp"), "rewardExp needs an entry per condition");
        }
        // The card counts matter only if some reward group is carried by an enemy row; without a
        // match there is no role to give cards for, and the list may be short.
        const bool rolesMatch = std::any_of(info->rewardRoleGroups.begin(), info->rewardRoleGroups.end(),
                                            [&](const std::string& id) { return enemyGroups.count(id) != 0; });
        if (rolesMatch && info->rewardCardCounts.size() < conditions) {
            log_.AtRow(ti, info, Col<ChapterInfoCfg>("rewardCardCounts"),
                       "rewardCardCounts needs an entry per condition");
        }
        for (const ChapterRewardCondition& condition : *info->rewardConditions) {
            // HpLargerThan compares with a parameter and needs one; BossClean needs none. Any
            // other type ends in the last branch, so a new condition type has to be added here
            // too.
            if (condition.conditionType == ChapterRewardConditionType::HpLargerThan) {
                if (condition.intParams.empty()) {
                    log_.AtRow(ti, info, Col<ChapterInfoCfg>("rewardConditions"),
                               "an HpLargerThan condition needs a parameter");
                }
            } else if (condition.conditionType != ChapterRewardConditionType::BossClean) {
                log_.AtRow(ti, info, Col<ChapterInfoCfg>("rewardConditions"),
                           std::string("condition type ") + std::to_string(static_cast<int>(condition.conditionType)) +
                               " is no ChapterRewardConditionType");
            }
        }
    }
}

void DataRuleChecks::CheckDialogs() {
    constexpr std::string_view t = DialogInfoCfg::Name;
    for (const DialogInfoCfg* dialog : Rows<DialogInfoCfg>()) {
        TextKey(t, dialog, Col<DialogInfoCfg>("name"), dialog->name);
        TextKey(t, dialog, Col<DialogInfoCfg>("content"), dialog->content);
        // Pairs each option column with its list, so both go through one lookup and the problem
        // still names the right column.
        for (const auto& [column, list] : {std::pair{Col<DialogInfoCfg>("fixedOptions"), &dialog->fixedOptions},
                                           std::pair{Col<DialogInfoCfg>("optionPool"), &dialog->optionPool}}) {
            for (const std::string& id : *list) {
                if (Missing<DialogResultCfg>(id)) {
                    log_.AtRow(t, dialog, column, std::string("option ") + Q(id) + " has no DialogResultCfg row");
                }
            }
        }
        // The count concerns the random pool alone: 3 options from a pool of 2 are reported, while
        // a dialog that has just fixed options may hold any count.
        if (!dialog->optionPool.empty() && dialog->count > static_cast<std::int32_t>(dialog->optionPool.size())) {
            log_.AtRow(t, dialog, Col<DialogInfoCfg>("count"), "count is above the number of optionPool entries");
        }
        for (const std::string& id : dialog->groupIds) {
            if (!id.empty() && Missing<DialogGroupCfg>(id)) {
                log_.AtRow(t, dialog, Col<DialogInfoCfg>("groupIds"),
                           std::string("group ") + Q(id) + " has no DialogGroupCfg row");
            }
        }
    }
    constexpr std::string_view tr = DialogResultCfg::Name;
    for (const DialogResultCfg* result : Rows<DialogResultCfg>()) {
        TextKey(tr, result, Col<DialogResultCfg>("desc"), result->desc);
        TextKey(tr, result, Col<DialogResultCfg>("optionText"), result->optionText);
        const std::int32_t type = static_cast<std::int32_t>(result->type);
        if (!KnownTableValues::IsDialogResType(type)) {
            log_.AtRow(tr, result, Col<DialogResultCfg>("type"),
                       std::string("type ") + std::to_string(type) + " is no DialogResTypes");
            // The demands below follow from the type, so a result of an unknown type gets no
            // further problems.
            continue;
        }
        // How many numbers each group of types reads: types 1 to 5 one, types 15 to 18 and 201
        // three, types 19 and 20 six, the rest none. A row of type 16 with two numbers is
        // reported; extra numbers are accepted. A new type that reads numbers must be added here,
        // or its rows pass with too few.
        std::size_t needed = 0;
        if (type >= 1 && type <= 5) {
            needed = 1;
        } else if ((type >= 15 && type <= 18) || type == 201) {
            needed = 3;
        } else if (type == 19 || type == 20) {
            needed = 6;
        }
        if (result->intParams.size() < needed) {
            log_.AtRow(tr, result, Col<DialogResultCfg>("intParams"),
                       std::string("type ") + std::to_string(type) + " reads " + std::to_string(needed) + " intParams");
        }
        if (result->type == DialogResTypes::AddHonor && result->idParams.empty()) {
            log_.AtRow(tr, result, Col<DialogResultCfg>("idParams"), "AddHonor needs an honor id");
        }
        for (const std::string& id : result->idParams) {
            // The same column names rows of different tables depending on the type: roles, honors
            // or equipment. For other types `missing` stays false and the ids are not looked at.
            // The role and equipment lists may be empty, while AddHonor was required above to have
            // an id.
            const bool missing = (result->type == DialogResTypes::SelectGainRole && Missing<RoleCfg>(id)) ||
                                 (result->type == DialogResTypes::AddHonor && Missing<HonorCfg>(id)) ||
                                 (result->type == DialogResTypes::SelectGainEquipment && Missing<EquipmentCfg>(id));
            if (missing) {
                log_.AtRow(tr, result, Col<DialogResultCfg>("idParams"),
                           std::string("id ") + Q(id) + " names no row of the table this type reads");
            }
            if (result->type == DialogResTypes::AddHonor) {
                break;  // only the first entry is read
            }
        }
    }
}

void DataRuleChecks::CheckTraders() {
    constexpr std::string_view t = TraderInfoCfg::Name;
    for (const TraderInfoCfg* trader : Rows<TraderInfoCfg>()) {
        TextKey(t, trader, Col<TraderInfoCfg>("name"), trader->name);
        TextKey(t, trader, Col<TraderInfoCfg>("desc"), trader->desc);
        if (!KnownTableValues::IsTraderType(static_cast<std::int32_t>(trader->type))) {
            log_.AtRow(t, trader, Col<TraderInfoCfg>("type"), "type must be 0, 1 or 2");
        }
        // The map names a trader node by its type: a trader of roles must be of the role type, and only it.
        bool allRoles = !trader->itemIds.empty();
        for (const std::string& id : trader->itemIds) {
            const BattleItemCfg* good = ConfigTables::Get<BattleItemCfg>(id);
            // A good without a row counts as not a role. A trader of type 2 with such a good is
            // therefore reported twice, here for its type and below for the missing row.
            allRoles = allRoles && good && good->type == BattleItemType::Role;
        }
        // Compares two truths, so it catches both directions: goods that are all roles under
        // another type, and type 2 with a piece of equipment among its goods. A trader of type 2
        // without goods is caught too, because `allRoles` starts as false for an empty list.
        if (allRoles != (trader->type == TraderTypes::Role)) {
            log_.AtRow(t, trader, Col<TraderInfoCfg>("type"),
                       allRoles ? "a trader of roles must be of type 2" : "a trader of type 2 sells only roles");
        }
        if (trader->itemIds.empty()) {
            log_.AtRow(t, trader, Col<TraderInfoCfg>("itemIds"), "a trader needs goods");
        }
        for (const std::string& id : trader->itemIds) {
            if (Missing<BattleItemCfg>(id)) {
                log_.AtRow(t, trader, Col<TraderInfoCfg>("itemIds"),
                           std::string("good ") + Q(id) + " has no BattleItemCfg row");
            }
        }
        if (trader->priceFactorRange.size() < 2) {
            log_.AtRow(t, trader, Col<TraderInfoCfg>("priceFactorRange"), "priceFactorRange needs two entries");
        }
        if (trader->group) {
            for (const std::string& id : *trader->group) {
                // An empty group name is passed over as no group; others must have a row. The
                // column itself is optional, hence the test around the loop.
                if (!id.empty() && Missing<TraderGroupCfg>(id)) {
                    log_.AtRow(t, trader, Col<TraderInfoCfg>("group"),
                               std::string("group ") + Q(id) + " has no TraderGroupCfg row");
                }
            }
        }
    }
}

void DataRuleChecks::CheckHonors() {
    constexpr std::string_view t = HonorCfg::Name;
    for (const HonorCfg* honor : Rows<HonorCfg>()) {
        const std::int32_t type = static_cast<std::int32_t>(honor->honorType);
        // The branches from here on depend on each other's order: unknown types go first, then
        // ExtraEquip, which reads all its ids, then the empty test that lets the remaining
        // branches read effectIds[0].
        if (!KnownTableValues::IsHonorType(type)) {
            log_.AtRow(t, honor, Col<HonorCfg>("honorType"),
                       std::string("honorType ") + std::to_string(type) + " is no HonorType");
        } else if (honor->honorType == HonorType::ExtraEquip) {
            if (honor->effectIds.empty()) {
                log_.AtRow(t, honor, Col<HonorCfg>("effectIds"), "ExtraEquip needs equipment ids");
            }
            for (const std::string& id : honor->effectIds) {
                if (Missing<EquipmentCfg>(id)) {
                    log_.AtRow(t, honor, Col<HonorCfg>("effectIds"),
                               std::string("equipment ") + Q(id) + " has no EquipmentCfg row");
                }
            }
        } else if (honor->effectIds.empty()) {
            log_.AtRow(t, honor, Col<HonorCfg>("effectIds"), "the honor's effect needs an id");
        } else if (honor->honorType == HonorType::ExtraEnemy) {
            // The id is looked up as a whole RoleCfg row, so it must include the star; further
            // entries are not checked.
            if (Missing<RoleCfg>(honor->effectIds[0])) {
                log_.AtRow(t, honor, Col<HonorCfg>("effectIds"),
                           std::string("role ") + Q(honor->effectIds[0]) + " has no RoleCfg row");
            }
        } else {
            // The honor sets the value of the buff's modifier itself, so the buff needs a record
            // to receive it, and the two effect values must be there as well.
            RequireBuffModifier(t, honor, Col<HonorCfg>("effectIds"), honor->effectIds[0]);
            if (honor->effectValues.size() < 2) {
                log_.AtRow(t, honor, Col<HonorCfg>("effectValues"), "ExtraBuff needs two effect values");
            }
        }
        const std::int32_t reward = static_cast<std::int32_t>(honor->rewardType);
        if (!KnownTableValues::IsRewardType(reward)) {
            log_.AtRow(t, honor, Col<HonorCfg>("rewardType"),
                       std::string("rewardType ") + std::to_string(reward) + " is no RewardType");
        } else if (honor->rewardType == RewardType::ExtraCard) {
            // Counts are paired with role keys by position, so three keys with two counts are
            // reported. Each key needs just its star 1 row here, since the reward is cards of a
            // role and not a role of some star.
            if (honor->rewardValues.size() < honor->rewardIds.size()) {
                log_.AtRow(t, honor, Col<HonorCfg>("rewardValues"), "ExtraCard needs a card count per role key");
            }
            for (const std::string& key : honor->rewardIds) {
                if (!RoleKeyExists(key, false)) {
                    log_.AtRow(t, honor, Col<HonorCfg>("rewardIds"),
                               std::string("role key ") + Q(key) + " has no base row " + Q(key + "_1"));
                }
            }
        } else if (honor->rewardValues.empty()) {
            log_.AtRow(t, honor, Col<HonorCfg>("rewardValues"), "the reward needs a percentage");
        }
    }
}

void DataRuleChecks::CheckEndless() {
    // An empty table passes each loop over rows without a word, so emptiness needs a rule of its
    // own; the Loaded test keeps it apart from a load failure.
    if (Loaded<EndlessCfg>() && Rows<EndlessCfg>().empty()) {
        log_.AtTable(EndlessCfg::Name, "an endless run needs at least one row");
    }
    for (const EndlessCfg* endless : Rows<EndlessCfg>()) {
        if (Missing<MapCfg>(endless->mapCfgId)) {
            log_.AtRow(EndlessCfg::Name, endless, Col<EndlessCfg>("mapCfgId"),
                       std::string("mapCfgId ") + Q(endless->mapCfgId) + " has no MapCfg row");
        }
        if (Missing<WaveCfg>(endless->waveCfgId)) {
            log_.AtRow(EndlessCfg::Name, endless, Col<EndlessCfg>("waveCfgId"),
                       std::string("waveCfgId ") + Q(endless->waveCfgId) + " has no WaveCfg row");
        }
    }
    constexpr std::string_view t = EndlessRwardsCfg::Name;
    const auto& rewards = Rows<EndlessRwardsCfg>();
    if (Loaded<EndlessRwardsCfg>() && rewards.empty()) {
        log_.AtTable(t, "an endless run needs at least one reward row");
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const EndlessRwardsCfg* row = rewards[i];
        // Rows cover the waves from fromWave on, so the first must begin at wave 1 or lower, or
        // the early waves would have no row.
        if (i == 0 && row->fromWave > 1) {
            log_.AtRow(t, row, Col<EndlessRwardsCfg>("fromWave"), "the first row's fromWave must not be above wave 1");
        }
        // Each row is compared with the one before it. Equal waves are accepted: 1, 10, 10 passes,
        // while 1, 10, 5 is reported at the third row.
        if (i > 0 && row->fromWave < rewards[i - 1]->fromWave) {
            log_.AtRow(t, row, Col<EndlessRwardsCfg>("fromWave"), "rows must ascend by fromWave");
        }
        // The first threshold must be reached even with 0 stars, so that each result falls on some
        // entry. The empty test comes first because `front()` on an empty list is undefined.
        if (row->starThresholds.empty() || row->starThresholds.front() > 0) {
            log_.AtRow(t, row, Col<EndlessRwardsCfg>("starThresholds"), "starThresholds must start at 0 or below");
        }
        // Equal neighbours count as sorted, so 0, 3, 3 passes and 0, 5, 3 does not. The order
        // matters together with gemBonuses, whose entries belong to the thresholds by position.
        if (!std::is_sorted(row->starThresholds.begin(), row->starThresholds.end())) {
            log_.AtRow(t, row, Col<EndlessRwardsCfg>("starThresholds"), "starThresholds must ascend");
        }
        if (row->gemBonuses.size() < row->starThresholds.size()) {
            log_.AtRow(t, row, Col<EndlessRwardsCfg>("gemBonuses"), "gemBonuses needs an entry per star threshold");
        }
    }
}

void DataRuleChecks::CheckPlayerLevelsAndTalents() {
    const auto& curve = Rows<PlayerExpCfg>();
    if (Loaded<PlayerExpCfg>() && curve.empty()) {
        log_.AtTable(PlayerExpCfg::Name, "the level curve has no rows");
    }
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // Ties a level to its row position, as for the role levels: index 0 is level 1. A gap thus
        // shows on each row behind it.
        if (curve[i]->level != static_cast<std::int32_t>(i + 1)) {
            log_.AtRow(PlayerExpCfg::Name, curve[i], Col<PlayerExpCfg>("level"), "levels must run from 1 without gaps");
        }
        // Strictly rising, so 100, 100 is reported too: two levels with the same experience would
        // leave no way to stand on the lower one.
        if (i > 0 && curve[i]->exp <= curve[i - 1]->exp) {
            log_.AtRow(PlayerExpCfg::Name, curve[i], Col<PlayerExpCfg>("exp"), "exp must rise from row to row");
        }
    }
    constexpr std::string_view t = TalentCfg::Name;
    // The number of tiers is not written down here but follows the list of thresholds: with four
    // thresholds, tiers 1 to 4 are accepted. Adding a threshold opens the next tier without a
    // change to this check.
    const auto tiers = static_cast<std::int32_t>(GlobalCfg::TalentTierThresholdList().size());
    for (const TalentCfg* talent : Rows<TalentCfg>()) {
        TextKey(t, talent, Col<TalentCfg>("name"), talent->name);
        TextKey(t, talent, Col<TalentCfg>("desc"), talent->desc);
        TextKey(t, talent, Col<TalentCfg>("detail"), talent->detail);
        if (talent->tier < 1 || talent->tier > tiers) {
            log_.AtRow(t, talent, Col<TalentCfg>("tier"),
                       std::string("tier must be from 1 to ") + std::to_string(tiers));
        }
        if (talent->maxLevel < 1) {
            log_.AtRow(t, talent, Col<TalentCfg>("maxLevel"), "maxLevel must be at least 1");
        }
        // Decides which columns matter: a BuffTalent needs a buff with a modifier record and a
        // camp, any other known class needs a runResource from 1 to 17. An unknown class gets just
        // the className problem, as its other cells cannot be judged.
        if (!TalentFactory::Instance().Has(talent->className)) {
            log_.AtRow(t, talent, Col<TalentCfg>("className"),
                       std::string("className ") + Q(talent->className) + " is no talent class");
        } else if (talent->className == "BuffTalent") {
            RequireBuffModifier(t, talent, Col<TalentCfg>("buffId"), talent->buffId);
            if (talent->camp != 1 && talent->camp != 2) {
                log_.AtRow(t, talent, Col<TalentCfg>("camp"), "a BuffTalent's camp must be 1 (Player) or 2 (Monster)");
            }
        } else if (talent->runResource < 1 || talent->runResource > 17) {
            log_.AtRow(t, talent, Col<TalentCfg>("runResource"),
                       std::string("runResource ") + std::to_string(talent->runResource) + " is no RunResource");
        }
    }
}

void DataRuleChecks::CheckShop() {
    constexpr std::string_view t = ShopCfg::Name;
    for (const ShopCfg* good : Rows<ShopCfg>()) {
        // Both cells are tested as numbers, because an enum read from a table can hold a value
        // without a name. The limits are written out, so a new good type or currency needs them
        // raised.
        const std::int32_t type = static_cast<std::int32_t>(good->type);
        const std::int32_t currency = static_cast<std::int32_t>(good->currency);
        if (type < 0 || type > 5) {
            log_.AtRow(t, good, Col<ShopCfg>("type"),
                       std::string("type ") + std::to_string(type) + " is no ShopGoodType");
        }
        if (currency < 0 || currency > 3) {
            log_.AtRow(t, good, Col<ShopCfg>("currency"),
                       std::string("currency ") + std::to_string(currency) + " is no CurrencyType");
        }
        // These three types need a price, a name and a confirm text; rows of the other types may
        // leave them empty.
        const bool listed = good->type == ShopGoodType::CardPack || good->type == ShopGoodType::Specific ||
                            good->type == ShopGoodType::CoinPack;
        if (listed) {
            if (good->price.empty()) {
                log_.AtRow(t, good, Col<ShopCfg>("price"), "a listed good needs a price");
            }
            TextKey(t, good, Col<ShopCfg>("name"), good->name);
            TextKey(t, good, Col<ShopCfg>("confirmText"), good->confirmText);
        }
        // The content is looked up as a card pack just when both hold, a CardPack good and a price
        // in gold. With another currency contentId is not checked here.
        if (good->type == ShopGoodType::CardPack && good->currency == CurrencyType::Gold &&
            Missing<CardPackCfg>(good->contentId)) {
            log_.AtRow(t, good, Col<ShopCfg>("contentId"),
                       std::string("contentId ") + Q(good->contentId) + " has no CardPackCfg row");
        }
    }
    constexpr std::string_view tc = CardPackCfg::Name;
    // The lobby's pack is named by the code and not by a shop row, so no reference in a table
    // would reveal its absence.
    if (Loaded<CardPackCfg>() && !ConfigTables::Has<CardPackCfg>(GlobalCfg::LobbyAdCardPack)) {
        log_.AtTable(tc, std::string("the lobby ad's pack ") + Q(GlobalCfg::LobbyAdCardPack) + " has no row");
    }
    for (const CardPackCfg* pack : Rows<CardPackCfg>()) {
        // A pack with cardCount 0 draws nothing and may leave its role keys empty. The keys that
        // are given are checked in either case, for their star 1 row alone.
        if (pack->cardCount > 0 && pack->roleKeys.empty()) {
            log_.AtRow(tc, pack, Col<CardPackCfg>("roleKeys"), "a pack that draws cards needs role keys");
        }
        for (const std::string& key : pack->roleKeys) {
            if (!RoleKeyExists(key, false)) {
                log_.AtRow(tc, pack, Col<CardPackCfg>("roleKeys"),
                           std::string("role key ") + Q(key) + " has no base row " + Q(key + "_1"));
            }
        }
        if (pack->keepCount < 0) {
            log_.AtRow(tc, pack, Col<CardPackCfg>("keepCount"), "keepCount must not be negative");
        }
    }
}

void DataRuleChecks::CheckGlobals() {
    // A failed lookup below means a missing row only if the table loaded; without this return each
    // deck entry would be reported after a load failure.
    if (!Loaded<RoleCfg>()) {
        return;
    }
    const auto& deck = GlobalCfg::DefaultDeckRoleList();
    for (const std::string& id : deck) {
        // Deck entries are full row ids such as Foo_1, not role keys, so they are looked up
        // directly. An entry like Foo_2 exists but is still wrong, which the second branch reports
        // on the role's own row.
        const RoleCfg* role = ConfigTables::Get<RoleCfg>(id);
        if (role == nullptr) {
            log_.AtTable(RoleCfg::Name, std::string("the default deck's role ") + Q(id) + " has no row");
        } else if (role->level != 1) {
            log_.AtRow(RoleCfg::Name, role, Col<RoleCfg>("level"),
                       std::string("the default deck's role ") + Q(id) + " must be a star 1 row");
        }
    }
}

void DataRuleChecks::CheckDebugItems() {
    constexpr std::string_view t = DebugItemCfg::Name;
    for (const DebugItemCfg* item : Rows<DebugItemCfg>()) {
        // The kind decides how itemKey is completed: as a role it needs the stars _1 to _3, as
        // equipment the levels _1 to _4.
        if (item->kind == 1) {
            if (!RoleKeyExists(item->itemKey, true)) {
                log_.AtRow(t, item, Col<DebugItemCfg>("itemKey"),
                           std::string("role key ") + Q(item->itemKey) + " lacks RoleCfg rows for stars 1 to 3");
            }
        } else if (item->kind == 2) {
            // Each level is looked up and reported by itself, so a key "Foo" without Foo_3 and
            // Foo_4 gives two problems, whereas a role key above gives one for all its stars.
            for (int level = 1; level <= 4; ++level) {
                const std::string id = item->itemKey + "_" + std::to_string(level);
                if (Missing<EquipmentCfg>(id)) {
                    log_.AtRow(t, item, Col<DebugItemCfg>("itemKey"),
                               std::string("equipment ") + Q(id) + " has no EquipmentCfg row");
                }
            }
        } else {
            log_.AtRow(t, item, Col<DebugItemCfg>("kind"), "kind must be 1 (role card) or 2 (equipment)");
        }
    }
}

}  // namespace quillfen
