#include "tools/DataRuleChecks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
#include "config/KnownClassNames.h"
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
#include "core/ConfigParse.h"
#include "core/ConfigTables.h"

namespace quillfen {

namespace {

std::string Q(std::string_view text) {
    return std::string("\"") + std::string(text) + "\"";
}

template <class T>
bool Loaded() {
    return ConfigTables::LoadByName(T::Name) != nullptr;
}

// True when T's table loaded and holds no row of that id; a table that did not
// load reports its own error, not one per reference into it.
template <class T>
bool Missing(std::string_view id) {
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
            log.AtRow(t, chapter, 17,
                      std::string(kind) + " group " + Q(id) + " has no " + std::string(Group::Name) + " row");
        }
        return std::nullopt;
    }
    if (Loaded<Info>() && used.count(id) == 0) {
        log.AtRow(t, chapter, 17,
                  std::string(kind) + " group " + Q(id) + " is named by no " + std::string(Info::Name) + " row");
    }
    return group->minStage;
}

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

bool IsNone(std::string_view id) {
    return ConfigParse::IsBlank(id) || id == "0";
}

// The set of group ids that FightEnemyInfoCfg rows carry.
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

void CheckProperties(DataProblemLog& log, std::string_view table, const ConfigRow* row, int column,
                     const std::vector<PropertyData>& properties) {
    for (const PropertyData& data : properties) {
        if (!KnownClassNames::IsPropertyId(data.propertyId)) {
            log.AtRow(table, row, column,
                      std::string("modifier property ") + std::to_string(data.propertyId) + " is no PropertyId");
        }
    }
}

}  // namespace

void DataRuleChecks::Run() {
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

void DataRuleChecks::TextKey(std::string_view table, const ConfigRow* row, int column, std::string_view field,
                             const std::string& key) {
    if (key.empty()) {
        log_.AtRow(table, row, column, std::string(field) + " is an empty text key");
    } else if (Missing<TextCfg>(key)) {
        log_.AtRow(table, row, column, std::string(field) + " " + Q(key) + " has no TextCfg row");
    }
}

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

void DataRuleChecks::RequireBuffModifier(std::string_view table, const ConfigRow* row, int column,
                                         const std::string& buffId) {
    if (Missing<BuffCfg>(buffId)) {
        log_.AtRow(table, row, column, std::string("buff ") + Q(buffId) + " has no BuffCfg row");
        return;
    }
    const BuffCfg* buff = ConfigTables::Get<BuffCfg>(buffId);
    if (buff != nullptr && !buff->properties) {
        log_.AtRow(table, row, column,
                   std::string("buff ") + Q(buffId) + " has no modifier record (cells 13-14), which " +
                       "this row sets the value of");
    }
}

void DataRuleChecks::CheckRoles() {
    constexpr std::string_view t = RoleCfg::Name;
    std::set<std::string> keysSeen;
    for (const RoleCfg* role : Rows<RoleCfg>()) {
        if (role->id != role->className + "_" + std::to_string(role->level)) {
            log_.AtRow(t, role, 0,
                       std::string("id ") + Q(role->id) + " is not className + \"_\" + level (" +
                           Q(role->className + "_" + std::to_string(role->level)) + ")");
        }
        if (role->attackSkillId.empty() || role->attackSkillId == "0") {
            log_.AtRow(t, role, 31, "attackSkillId must name a SkillCfg row");
        } else if (Missing<SkillCfg>(role->attackSkillId)) {
            log_.AtRow(t, role, 31, std::string("attackSkillId ") + Q(role->attackSkillId) + " has no SkillCfg row");
        }
        if (role->activeSkillId.empty()) {
            log_.AtRow(t, role, 32, "activeSkillId is empty; write \"0\" for no active skill");
        } else if (role->activeSkillId != "0" && Missing<SkillCfg>(role->activeSkillId)) {
            log_.AtRow(t, role, 32, std::string("activeSkillId ") + Q(role->activeSkillId) + " has no SkillCfg row");
        }
        if (!role->fateIds || role->fateIds->empty()) {
            log_.AtRow(t, role, 33, "a role needs at least one fate id");
        } else {
            for (const std::string& fate : *role->fateIds) {
                if (fate.empty() || Missing<FateCfg>(fate)) {
                    log_.AtRow(t, role, 33, std::string("fate id ") + Q(fate) + " has no FateCfg row");
                }
            }
        }
        if (role->cost < 1 || role->cost > 5) {
            log_.AtRow(t, role, 14, std::string("cost ") + std::to_string(role->cost) + " is not a tier from 1 to 5");
        }
        if (role->properties) {
            CheckProperties(log_, t, role, 6, *role->properties);
        }
        TextKey(t, role, 3, "name", role->name);
        if (keysSeen.insert(role->className).second) {
            if (Missing<RoleUpgradeCfg>(role->className)) {
                log_.AtRow(t, role, 5, std::string("role key ") + Q(role->className) + " has no RoleUpgradeCfg row");
            }
            if (!ConfigTables::Has<RoleCfg>(role->className + "_1")) {
                log_.AtRow(
                    t, role, 5,
                    std::string("role key ") + Q(role->className) + " has no base row " + Q(role->className + "_1"));
            }
        }
        // The star chain: each next row is one star up of the same role and the chain ends.
        if (!ConfigParse::IsBlank(role->upgradeId)) {
            const RoleCfg* next = ConfigTables::Get<RoleCfg>(role->upgradeId);
            if (next != nullptr && (next->className != role->className || next->level != role->level + 1)) {
                log_.AtRow(t, role, 1,
                           std::string("upgradeId ") + Q(role->upgradeId) + " is not the next star of the same role");
            }
            std::set<const RoleCfg*> visited{role};
            for (const RoleCfg* step = next; step != nullptr; step = ConfigTables::Get<RoleCfg>(step->upgradeId)) {
                if (!visited.insert(step).second) {
                    log_.AtRow(t, role, 1, "the upgradeId chain comes back to a row already in it");
                    break;
                }
            }
        }
    }
}

void DataRuleChecks::CheckSkills() {
    constexpr std::string_view t = SkillCfg::Name;
    std::set<std::string> activeSkills;
    for (const RoleCfg* role : Rows<RoleCfg>()) {
        activeSkills.insert(role->activeSkillId);
    }
    for (const SkillCfg* skill : Rows<SkillCfg>()) {
        if (!KnownClassNames::IsSkill(skill->className)) {
            log_.AtRow(t, skill, 6, std::string("className ") + Q(skill->className) + " is no skill class");
        }
        if (skill->damageType < 0 || skill->damageType > 6) {
            log_.AtRow(t, skill, 13,
                       std::string("damageType ") + std::to_string(skill->damageType) + " is no DamageType");
        }
        const std::pair<int, const std::string*> noneCells[] = {
            {9, &skill->castEffect}, {10, &skill->castSound}, {12, &skill->hitSound}};
        for (const auto& [column, value] : noneCells) {
            if (value->empty()) {
                log_.AtRow(t, skill, column, "empty cell is passed on as a resource name; write \"0\" for none");
            }
        }
        const std::string_view pattern = KnownClassNames::SkillParamPattern(skill->className);
        const std::vector<std::string> entries = SplitParams(skill->params);
        if (entries.size() < pattern.size()) {
            log_.AtRow(t, skill, 14,
                       skill->className + " reads " + std::to_string(pattern.size()) + " parameters, the row has " +
                           std::to_string(entries.size()));
        }
        for (std::size_t i = 0; i < pattern.size() && i < entries.size(); ++i) {
            const std::string& entry = entries[i];
            const std::string where = std::string("parameter ") + std::to_string(i) + " " + Q(entry);
            switch (pattern[i]) {
                case 'f':
                    if (!ConfigParse::TryParseFloat(entry)) {
                        log_.AtRow(t, skill, 14, where + " is not a number");
                    }
                    break;
                case 'i':
                    if (!ConfigParse::TryParseInt(entry)) {
                        log_.AtRow(t, skill, 14, where + " is not a whole number");
                    }
                    break;
                case 's':
                    if (ConfigParse::IsBlank(entry)) {
                        log_.AtRow(t, skill, 14, where + " must name a resource");
                    }
                    break;
                case 'b':
                    if (entry.empty() || Missing<BuffCfg>(entry)) {
                        log_.AtRow(t, skill, 14, where + " has no BuffCfg row");
                    }
                    break;
                case 'k':
                    if (entry.empty() || Missing<SkillCfg>(entry)) {
                        log_.AtRow(t, skill, 14, where + " has no SkillCfg row");
                    }
                    break;
                default:
                    break;
            }
        }
        if (activeSkills.count(skill->id) != 0) {
            TextKey(t, skill, 2, "name", skill->name);
            TextKey(t, skill, 3, "desc", skill->desc);
            TextKey(t, skill, 4, "detail", skill->detail);
        }
    }
}

void DataRuleChecks::CheckBuffs() {
    constexpr std::string_view t = BuffCfg::Name;
    static const std::set<std::string_view> needModifier = {"PropertyDown", "DynamicOverTime", "DynamicUpOverTime",
                                                            "NatureWillBuff"};
    for (const BuffCfg* buff : Rows<BuffCfg>()) {
        if (!KnownClassNames::IsBuff(buff->className)) {
            log_.AtRow(t, buff, 6, std::string("className ") + Q(buff->className) + " is no buff class");
        }
        if (buff->damageType < 0 || buff->damageType > 6) {
            log_.AtRow(t, buff, 11,
                       std::string("damageType ") + std::to_string(buff->damageType) + " is no DamageType");
        }
        if (needModifier.count(buff->className) != 0 && !buff->properties) {
            log_.AtRow(t, buff, 13, buff->className + " needs a modifier record (cells 13-14)");
        }
        if (buff->properties) {
            CheckProperties(log_, t, buff, 13, {*buff->properties});
        }
        const bool insEffect = buff->className == "ObserverInsEffect";
        const bool shoot = buff->className == "ObserverShoot";
        if ((insEffect || shoot) && !buff->observer) {
            log_.AtRow(t, buff, 15, buff->className + " needs an observer record (cells 15-20)");
        }
        if (buff->observer) {
            const ObserverData& observer = *buff->observer;
            if (observer.observerType != ObserverType::Critical && observer.observerType != ObserverType::Dodge) {
                log_.AtRow(t, buff, 15, "observerType must be 20001 or 20002");
            }
            const std::size_t least = shoot ? 3 : (insEffect ? 2 : 0);
            if (observer.floatParams.size() < least) {
                log_.AtRow(t, buff, 19, buff->className + " needs at least " + std::to_string(least) + " numbers");
            }
            if (observer.stringParams.size() < least) {
                log_.AtRow(t, buff, 20, buff->className + " needs at least " + std::to_string(least) + " names");
            }
        }
    }
    if (!Loaded<BuffCfg>()) {
        return;
    }
    for (const KnownClassNames::CodeBuff& code : KnownClassNames::CodeBuffIds()) {
        const BuffCfg* buff = ConfigTables::Get<BuffCfg>(code.id);
        if (buff == nullptr) {
            log_.AtTable(t, std::string("the code's buff id ") + Q(code.id) + " has no row");
        } else if (!code.className.empty() && buff->className != code.className) {
            log_.AtRow(t, buff, 6,
                       std::string("buff ") + Q(code.id) + " must be of class " + std::string(code.className));
        }
    }
}

void DataRuleChecks::CheckDamageTypes() {
    constexpr std::string_view t = DamageTypeCfg::Name;
    if (Loaded<DamageTypeCfg>()) {
        for (std::string_view name : KnownClassNames::DamageTypeNames()) {
            if (!ConfigTables::Has<DamageTypeCfg>(name)) {
                log_.AtTable(t, std::string("damage type ") + Q(name) + " has no row");
            }
        }
    }
    for (const DamageTypeCfg* type : Rows<DamageTypeCfg>()) {
        if (!KnownClassNames::IsPropertyId(type->bonusProperty)) {
            log_.AtRow(t, type, 3,
                       std::string("bonusProperty ") + std::to_string(type->bonusProperty) + " is no PropertyId");
        }
        if (!KnownClassNames::IsPropertyId(type->defenceProperty)) {
            log_.AtRow(t, type, 4,
                       std::string("defenceProperty ") + std::to_string(type->defenceProperty) + " is no PropertyId");
        }
        if (!(type->defenceConstant > 0.0f)) {
            log_.AtRow(t, type, 5, "defenceConstant must be above 0");
        }
        if (!IsNone(type->hitBuffId) && Missing<BuffCfg>(type->hitBuffId)) {
            log_.AtRow(t, type, 6, std::string("hitBuffId ") + Q(type->hitBuffId) + " has no BuffCfg row");
        }
    }
}

void DataRuleChecks::CheckTexts() {
    constexpr std::string_view t = TextCfg::Name;
    for (const TextCfg* text : Rows<TextCfg>()) {
        const std::pair<int, const std::string*> languages[] = {
            {1, &text->cn}, {2, &text->en}, {3, &text->russian}, {4, &text->vietnamese}};
        for (const auto& [column, value] : languages) {
            if (ConfigParse::IsBlank(*value)) {
                log_.AtRow(t, text, column, std::string("text ") + Q(text->id) + " is empty in this language");
            }
        }
    }
    if (Loaded<TextCfg>()) {
        for (std::string_view key : KnownClassNames::CodeTextKeys()) {
            if (!ConfigTables::Has<TextCfg>(key)) {
                log_.AtTable(t, std::string("the code's text key ") + Q(key) + " has no row");
            }
        }
    }
}

void DataRuleChecks::CheckWaves() {
    const std::set<std::string> enemyGroups = EnemyGroups();
    std::set<std::string> chapterWaves;
    for (const ChapterCfg* chapter : Rows<ChapterCfg>()) {
        chapterWaves.insert(chapter->waveCfgId);
    }
    std::set<std::string> coinGroups;  // fight groups that pay explore fight nodes
    for (const WaveCfg* wave : Rows<WaveCfg>()) {
        constexpr std::string_view t = WaveCfg::Name;
        if (wave->fightGroupIds.empty()) {
            log_.AtRow(t, wave, 17, "fightGroupIds is empty");
        }
        if (wave->fightGroupIds.size() < wave->fightGroupWaves.size()) {
            log_.AtRow(t, wave, 16, "fightGroupWaves has more entries than fightGroupIds");
        }
        for (const std::string& id : wave->fightGroupIds) {
            if (Missing<FightGroupCfg>(id)) {
                log_.AtRow(t, wave, 17, std::string("fight group ") + Q(id) + " has no FightGroupCfg row");
            }
            if (chapterWaves.count(wave->id) != 0) {
                coinGroups.insert(id);
            }
        }
        if (wave->teamIds.size() < wave->teamWaves.size()) {
            log_.AtRow(t, wave, 1, "teamWaves has more entries than teamIds");
        }
        for (const std::string& id : wave->teamIds) {
            if (Missing<TeamCfg>(id)) {
                log_.AtRow(t, wave, 1, std::string("team ") + Q(id) + " has no TeamCfg row");
            }
        }
        for (const std::string& id : wave->equipGroupIds) {
            if (Missing<EquipmentGroupCfg>(id)) {
                log_.AtRow(t, wave, 15, std::string("equipment group ") + Q(id) + " has no EquipmentGroupCfg row");
            }
        }
        // The first wave that gives equipment needs an eligible group; later waves only add groups.
        const std::int32_t firstWave = std::max(1, wave->equipStartWave);
        const std::int32_t pieces =
            wave->equipPerWave * (std::min(firstWave, wave->equipEndWave) - wave->equipStartWave + 1);
        if (pieces > 0 && Loaded<EquipmentGroupCfg>()) {
            bool eligible = false;
            for (const std::string& id : wave->equipGroupIds) {
                const EquipmentGroupCfg* group = ConfigTables::Get<EquipmentGroupCfg>(id);
                eligible = eligible || (group != nullptr && group->minStage <= firstWave);
            }
            if (!eligible) {
                log_.AtRow(t, wave, 15,
                           std::string("no equipment group is eligible at wave ") + std::to_string(firstWave) +
                               ", which gives equipment");
            }
        }
    }
    for (const TeamCfg* team : Rows<TeamCfg>()) {
        if (team->members.empty()) {
            log_.AtRow(TeamCfg::Name, team, 1, "the team has no members");
        }
        for (const std::string& key : team->members) {
            if (!RoleKeyExists(key, true)) {
                log_.AtRow(TeamCfg::Name, team, 1,
                           std::string("role key ") + Q(key) + " lacks RoleCfg rows for stars 1 to 3");
            }
        }
    }
    for (const FightGroupCfg* group : Rows<FightGroupCfg>()) {
        constexpr std::string_view t = FightGroupCfg::Name;
        if (group->enemyGroups.empty()) {
            log_.AtRow(t, group, 6, "enemyGroups is empty");
        }
        for (const std::string& id : group->enemyGroups) {
            if (Loaded<FightEnemyInfoCfg>() && enemyGroups.count(id) == 0) {
                log_.AtRow(t, group, 6,
                           std::string("enemy group ") + Q(id) + " is carried by no FightEnemyInfoCfg row");
            }
        }
        if (coinGroups.count(group->id) != 0 &&
            (!group->coinRange || group->coinRange->size() < 2 || (*group->coinRange)[0] >= (*group->coinRange)[1])) {
            log_.AtRow(t, group, 4,
                       "coinRange of an explore fight group needs two numbers, the first below the second");
        }
    }
    for (const FightEnemyInfoCfg* enemy : Rows<FightEnemyInfoCfg>()) {
        if (!RoleKeyExists(enemy->className, true)) {
            log_.AtRow(FightEnemyInfoCfg::Name, enemy, 0,
                       std::string("role key ") + Q(enemy->className) + " lacks RoleCfg rows for stars 1 to 3");
        }
    }
}

void DataRuleChecks::CheckRoleLevels() {
    const auto& levels = Rows<RoleLevelCfg>();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->level != static_cast<std::int32_t>(i + 1)) {
            log_.AtRow(RoleLevelCfg::Name, levels[i], 0,
                       std::string("the row at position ") + std::to_string(i + 1) + " stands for level " +
                           std::to_string(i + 1));
        }
    }
    std::int32_t highest = 0;
    std::size_t spokes = 0;
    for (const RoleUpgradeCfg* upgrade : Rows<RoleUpgradeCfg>()) {
        constexpr std::string_view t = RoleUpgradeCfg::Name;
        highest = std::max(highest, upgrade->maxLevel);
        if (upgrade->maxLevel < 1) {
            log_.AtRow(t, upgrade, 3, "maxLevel must be at least 1");
        }
        if (Missing<RoleCfg>(upgrade->id + "_1")) {
            log_.AtRow(t, upgrade, 0,
                       std::string("role key ") + Q(upgrade->id) + " has no base row " + Q(upgrade->id + "_1"));
        }
        if (upgrade->radarValues.empty()) {
            log_.AtRow(t, upgrade, 4, "radarValues is empty");
        } else if (spokes == 0) {
            spokes = upgrade->radarValues.size();
        } else if (upgrade->radarValues.size() != spokes) {
            log_.AtRow(t, upgrade, 4,
                       std::string("radarValues has ") + std::to_string(upgrade->radarValues.size()) +
                           " values, the first row " + std::to_string(spokes));
        }
    }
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
            log_.AtRow(t, piece, 17, "a piece needs at least one modifier (cells 17-22)");
        } else {
            CheckProperties(log_, t, piece, 17, *piece->properties);
        }
        if (!ConfigParse::IsBlank(piece->upgradeId)) {
            if (Missing<EquipmentCfg>(piece->upgradeId)) {
                log_.AtRow(t, piece, 7, std::string("upgradeId ") + Q(piece->upgradeId) + " has no EquipmentCfg row");
            }
            std::set<const EquipmentCfg*> visited{piece};
            for (const EquipmentCfg* step = ConfigTables::Get<EquipmentCfg>(piece->upgradeId);
                 step != nullptr && !ConfigParse::IsBlank(step->upgradeId);
                 step = ConfigTables::Get<EquipmentCfg>(step->upgradeId)) {
                if (!visited.insert(step).second) {
                    log_.AtRow(t, piece, 7, "the upgradeId chain comes back to a row already in it");
                    break;
                }
            }
        }
        if (piece->shopWeight < 0.0f) {
            log_.AtRow(t, piece, 15, "shopWeight must not be negative");
        }
        TextKey(t, piece, 2, "name", piece->name);
        TextKey(t, piece, 3, "desc", piece->desc);
        TextKey(t, piece, 16, "effectText", piece->effectText);
    }
    if (Loaded<EquipmentCfg>()) {
        constexpr std::int32_t kRunLevels = 10;  // a run's level goes from 1 to 10
        for (std::int32_t level = 1; level <= kRunLevels; ++level) {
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
            log_.AtRow(EquipmentGroupCfg::Name, group, 3, "the group has no equipment ids");
        }
        for (const std::string& id : group->equipmentIds) {
            if (Missing<EquipmentCfg>(id)) {
                log_.AtRow(EquipmentGroupCfg::Name, group, 3,
                           std::string("equipment ") + Q(id) + " has no EquipmentCfg row");
            }
        }
    }
}

void DataRuleChecks::CheckFates() {
    constexpr std::string_view t = FateCfg::Name;
    for (const FateCfg* fate : Rows<FateCfg>()) {
        TextKey(t, fate, 2, "name", fate->name);
        TextKey(t, fate, 3, "desc", fate->desc);
        TextKey(t, fate, 4, "detail", fate->detail);
        if (!fate->effects) {
            log_.AtRow(t, fate, 7, "a fate needs at least one step (cells 7-15)");
            continue;
        }
        std::int32_t previous = -2147483647 - 1;
        for (const FateEffectData& step : *fate->effects) {
            if (step.requiredCount <= previous) {
                log_.AtRow(t, fate, 7, "steps must rise in requiredCount");
            }
            previous = step.requiredCount;
            const std::int32_t type = static_cast<std::int32_t>(step.effectType);
            if (!KnownClassNames::IsFateEffectType(type)) {
                log_.AtRow(t, fate, 7, std::string("effect type ") + std::to_string(type) + " is no FateEffectType");
                continue;
            }
            if (type <= 2) {
                if (step.param.empty() || Missing<BuffCfg>(step.param)) {
                    log_.AtRow(t, fate, 7, std::string("buff step parameter ") + Q(step.param) + " has no BuffCfg row");
                }
            } else {
                const std::vector<std::string> parts = ConfigParse::ParseStringArray(step.param);
                const bool magic = step.effectType == FateEffectType::MaigcEffect;
                const bool sizeOk = magic ? parts.size() == 2 : (parts.size() == 2 || parts.size() == 3);
                const bool numbersOk =
                    sizeOk && ConfigParse::TryParseInt(parts[0]) && ConfigParse::TryParseInt(parts[1]);
                if (!numbersOk) {
                    log_.AtRow(t, fate, 7,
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
        const std::int32_t type = static_cast<std::int32_t>(item->type);
        if (!KnownClassNames::IsBattleItemType(type)) {
            log_.AtRow(t, item, 1, std::string("type ") + std::to_string(type) + " is no BattleItemType");
        } else if (item->type == BattleItemType::Role && Missing<RoleCfg>(item->refId)) {
            log_.AtRow(t, item, 6, std::string("refId ") + Q(item->refId) + " has no RoleCfg row");
        } else if (item->type == BattleItemType::Equipment && Missing<EquipmentCfg>(item->refId)) {
            log_.AtRow(t, item, 6, std::string("refId ") + Q(item->refId) + " has no EquipmentCfg row");
        }
    }
    for (const NewerRewardCfg* reward : Rows<NewerRewardCfg>()) {
        constexpr std::string_view t = NewerRewardCfg::Name;
        const std::int32_t type = static_cast<std::int32_t>(reward->type);
        if (!KnownClassNames::IsBattleItemType(type)) {
            log_.AtRow(t, reward, 2, std::string("type ") + std::to_string(type) + " is no BattleItemType");
        } else if (reward->type == BattleItemType::Role && Missing<RoleCfg>(reward->rewardId)) {
            log_.AtRow(t, reward, 3, std::string("rewardId ") + Q(reward->rewardId) + " has no RoleCfg row");
        } else if (reward->type == BattleItemType::Equipment && Missing<EquipmentCfg>(reward->rewardId)) {
            log_.AtRow(t, reward, 3, std::string("rewardId ") + Q(reward->rewardId) + " has no EquipmentCfg row");
        }
    }
}

void DataRuleChecks::CheckChapters() {
    constexpr std::string_view t = ChapterCfg::Name;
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
            log_.AtRow(t, chapter, 0, "a chapter id must not be blank");
        }
        if (Missing<ChapterInfoCfg>(chapter->id)) {
            log_.AtRow(t, chapter, 0, std::string("chapter ") + Q(chapter->id) + " has no ChapterInfoCfg row");
        }
        if (Missing<MapCfg>(chapter->mapId)) {
            log_.AtRow(t, chapter, 4, std::string("mapId ") + Q(chapter->mapId) + " has no MapCfg row");
        }
        if (Missing<WaveCfg>(chapter->waveCfgId)) {
            log_.AtRow(t, chapter, 26, std::string("waveCfgId ") + Q(chapter->waveCfgId) + " has no WaveCfg row");
        }
        if (chapter->layerCount < 1) {
            log_.AtRow(t, chapter, 5, "layerCount must be at least 1");
        }
        if (chapter->laneCount < 1 || (chapter->maxMerges > 0 && chapter->laneCount < 2)) {
            log_.AtRow(t, chapter, 6, "laneCount must be at least 1, and 2 when maxMerges is above 0");
        }
        TextKey(t, chapter, 1, "name", chapter->name);
        if (!chapter->pools) {
            log_.AtRow(t, chapter, 17, "a chapter needs event pools (cells 17-25)");
            continue;
        }
        bool fight = false;
        std::int64_t weights = 0;
        const bool hasEventLayers = chapter->layerCount > chapter->openingLayer + 1;
        for (const ExploreMapEventPool& pool : *chapter->pools) {
            weights += pool.weight;
            if (pool.kind == ExploreEventTypes::Fight) {
                fight = true;
                continue;
            }
            const bool dialog = pool.kind == ExploreEventTypes::Dialog;
            if (!dialog && pool.kind != ExploreEventTypes::Trader) {
                log_.AtRow(t, chapter, 17,
                           std::string("pool kind ") + std::to_string(static_cast<int>(pool.kind)) +
                               " is no ExploreEventTypes");
                continue;
            }
            if (pool.eventGroupIds.empty()) {
                log_.AtRow(t, chapter, 17, std::string(dialog ? "a dialog" : "a trader") + " pool has no groups");
            }
            std::int32_t lowest = 2147483647;
            for (const std::string& id : pool.eventGroupIds) {
                const std::optional<std::int32_t> minStage =
                    dialog ? GroupStage<DialogGroupCfg, DialogInfoCfg>(log_, "dialog", dialogGroupsUsed, chapter, id)
                           : GroupStage<TraderGroupCfg, TraderInfoCfg>(log_, "trader", traderGroupsUsed, chapter, id);
                if (minStage) lowest = std::min(lowest, *minStage);
            }
            if (hasEventLayers && !pool.eventGroupIds.empty() && lowest != 2147483647 &&
                lowest > chapter->openingLayer + 1) {
                log_.AtRow(t, chapter, 17,
                           std::string("no group of the pool can be drawn at layer ") +
                               std::to_string(chapter->openingLayer + 1));
            }
        }
        if (!fight) {
            log_.AtRow(t, chapter, 17, "a chapter needs a Fight pool");
        }
        if (weights <= 0) {
            log_.AtRow(t, chapter, 18, "the pool weights must add up to more than 0");
        }
    }

    constexpr std::string_view ti = ChapterInfoCfg::Name;
    const std::set<std::string> enemyGroups = EnemyGroups();
    const auto& infos = Rows<ChapterInfoCfg>();
    std::set<std::int32_t> indexes;
    for (const ChapterInfoCfg* info : infos) {
        if (Missing<ChapterCfg>(info->id)) {
            log_.AtRow(ti, info, 0, std::string("chapter info ") + Q(info->id) + " has no ChapterCfg row");
        }
        if (!indexes.insert(info->chapterIndex).second || info->chapterIndex < 0 ||
            info->chapterIndex >= static_cast<std::int32_t>(infos.size())) {
            log_.AtRow(ti, info, 1,
                       std::string("chapterIndex ") + std::to_string(info->chapterIndex) +
                           " must be distinct and from 0 below the number of rows");
        }
        if (!info->rewardConditions) {
            log_.AtRow(ti, info, 7, "a chapter needs at least one reward condition (cells 7-12)");
            continue;
        }
        const std::size_t conditions = info->rewardConditions->size();
        if (info->rewardGems.size() < conditions) {
            log_.AtRow(ti, info, 5, "rewardGems needs an entry per condition");
        }
        if (info->rewardExp.size() < conditions) {
            log_.AtRow(ti, info, 6, "rewardExp needs an entry per condition");
        }
        const bool rolesMatch = std::any_of(info->rewardRoleGroups.begin(), info->rewardRoleGroups.end(),
                                            [&](const std::string& id) { return enemyGroups.count(id) != 0; });
        if (rolesMatch && info->rewardCardCounts.size() < conditions) {
            log_.AtRow(ti, info, 4, "rewardCardCounts needs an entry per condition");
        }
        for (const ChapterRewardCondition& condition : *info->rewardConditions) {
            if (condition.conditionType == ChapterRewardConditionType::HpLargerThan) {
                if (condition.intParams.empty()) {
                    log_.AtRow(ti, info, 7, "an HpLargerThan condition needs a parameter");
                }
            } else if (condition.conditionType != ChapterRewardConditionType::BossClean) {
                log_.AtRow(ti, info, 7,
                           std::string("condition type ") + std::to_string(static_cast<int>(condition.conditionType)) +
                               " is no ChapterRewardConditionType");
            }
        }
    }
}

void DataRuleChecks::CheckDialogs() {
    constexpr std::string_view t = DialogInfoCfg::Name;
    for (const DialogInfoCfg* dialog : Rows<DialogInfoCfg>()) {
        TextKey(t, dialog, 1, "name", dialog->name);
        TextKey(t, dialog, 2, "content", dialog->content);
        for (const auto& [column, list] : {std::pair{3, &dialog->fixedOptions}, std::pair{5, &dialog->optionPool}}) {
            for (const std::string& id : *list) {
                if (Missing<DialogResultCfg>(id)) {
                    log_.AtRow(t, dialog, column, std::string("option ") + Q(id) + " has no DialogResultCfg row");
                }
            }
        }
        if (!dialog->optionPool.empty() && dialog->count > static_cast<std::int32_t>(dialog->optionPool.size())) {
            log_.AtRow(t, dialog, 4, "count is above the number of optionPool entries");
        }
        for (const std::string& id : dialog->groupIds) {
            if (!id.empty() && Missing<DialogGroupCfg>(id)) {
                log_.AtRow(t, dialog, 6, std::string("group ") + Q(id) + " has no DialogGroupCfg row");
            }
        }
    }
    constexpr std::string_view tr = DialogResultCfg::Name;
    for (const DialogResultCfg* result : Rows<DialogResultCfg>()) {
        TextKey(tr, result, 2, "desc", result->desc);
        TextKey(tr, result, 3, "optionText", result->optionText);
        const std::int32_t type = static_cast<std::int32_t>(result->type);
        if (!KnownClassNames::IsDialogResType(type)) {
            log_.AtRow(tr, result, 1, std::string("type ") + std::to_string(type) + " is no DialogResTypes");
            continue;
        }
        std::size_t needed = 0;
        if (type >= 1 && type <= 5) {
            needed = 1;
        } else if ((type >= 15 && type <= 18) || type == 201) {
            needed = 3;
        } else if (type == 19 || type == 20) {
            needed = 6;
        }
        if (result->intParams.size() < needed) {
            log_.AtRow(tr, result, 4,
                       std::string("type ") + std::to_string(type) + " reads " + std::to_string(needed) + " intParams");
        }
        if (result->type == DialogResTypes::AddHonor && result->idParams.empty()) {
            log_.AtRow(tr, result, 5, "AddHonor needs an honor id");
        }
        for (const std::string& id : result->idParams) {
            const bool missing = (result->type == DialogResTypes::SelectGainRole && Missing<RoleCfg>(id)) ||
                                 (result->type == DialogResTypes::AddHonor && Missing<HonorCfg>(id)) ||
                                 (result->type == DialogResTypes::SelectGainEquipment && Missing<EquipmentCfg>(id));
            if (missing) {
                log_.AtRow(tr, result, 5, std::string("id ") + Q(id) + " names no row of the table this type reads");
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
        TextKey(t, trader, 2, "name", trader->name);
        TextKey(t, trader, 3, "desc", trader->desc);
        if (!KnownClassNames::IsTraderType(static_cast<std::int32_t>(trader->type))) {
            log_.AtRow(t, trader, 1, "type must be 0 or 1");
        }
        if (trader->itemIds.empty()) {
            log_.AtRow(t, trader, 4, "a trader needs goods");
        }
        for (const std::string& id : trader->itemIds) {
            if (Missing<BattleItemCfg>(id)) {
                log_.AtRow(t, trader, 4, std::string("good ") + Q(id) + " has no BattleItemCfg row");
            }
        }
        if (trader->priceFactorRange.size() < 2) {
            log_.AtRow(t, trader, 5, "priceFactorRange needs two entries");
        }
        if (trader->group) {
            for (const std::string& id : *trader->group) {
                if (!id.empty() && Missing<TraderGroupCfg>(id)) {
                    log_.AtRow(t, trader, 6, std::string("group ") + Q(id) + " has no TraderGroupCfg row");
                }
            }
        }
    }
}

void DataRuleChecks::CheckHonors() {
    constexpr std::string_view t = HonorCfg::Name;
    for (const HonorCfg* honor : Rows<HonorCfg>()) {
        const std::int32_t type = static_cast<std::int32_t>(honor->honorType);
        if (!KnownClassNames::IsHonorType(type)) {
            log_.AtRow(t, honor, 3, std::string("honorType ") + std::to_string(type) + " is no HonorType");
        } else if (honor->honorType == HonorType::ExtraEquip) {
            if (honor->effectIds.empty()) {
                log_.AtRow(t, honor, 5, "ExtraEquip needs equipment ids");
            }
            for (const std::string& id : honor->effectIds) {
                if (Missing<EquipmentCfg>(id)) {
                    log_.AtRow(t, honor, 5, std::string("equipment ") + Q(id) + " has no EquipmentCfg row");
                }
            }
        } else if (honor->effectIds.empty()) {
            log_.AtRow(t, honor, 5, "the honor's effect needs an id");
        } else if (honor->honorType == HonorType::ExtraEnemy) {
            if (Missing<RoleCfg>(honor->effectIds[0])) {
                log_.AtRow(t, honor, 5, std::string("role ") + Q(honor->effectIds[0]) + " has no RoleCfg row");
            }
        } else {
            RequireBuffModifier(t, honor, 5, honor->effectIds[0]);
            if (honor->effectValues.size() < 2) {
                log_.AtRow(t, honor, 4, "ExtraBuff needs two effect values");
            }
        }
        const std::int32_t reward = static_cast<std::int32_t>(honor->rewardType);
        if (!KnownClassNames::IsRewardType(reward)) {
            log_.AtRow(t, honor, 6, std::string("rewardType ") + std::to_string(reward) + " is no RewardType");
        } else if (honor->rewardType == RewardType::ExtraCard) {
            if (honor->rewardValues.size() < honor->rewardIds.size()) {
                log_.AtRow(t, honor, 7, "ExtraCard needs a card count per role key");
            }
            for (const std::string& key : honor->rewardIds) {
                if (!RoleKeyExists(key, false)) {
                    log_.AtRow(t, honor, 8, std::string("role key ") + Q(key) + " has no base row " + Q(key + "_1"));
                }
            }
        } else if (honor->rewardValues.empty()) {
            log_.AtRow(t, honor, 7, "the reward needs a percentage");
        }
    }
}

void DataRuleChecks::CheckEndless() {
    if (Loaded<EndlessCfg>() && Rows<EndlessCfg>().empty()) {
        log_.AtTable(EndlessCfg::Name, "an endless run needs at least one row");
    }
    for (const EndlessCfg* endless : Rows<EndlessCfg>()) {
        if (Missing<MapCfg>(endless->mapCfgId)) {
            log_.AtRow(EndlessCfg::Name, endless, 1,
                       std::string("mapCfgId ") + Q(endless->mapCfgId) + " has no MapCfg row");
        }
        if (Missing<WaveCfg>(endless->waveCfgId)) {
            log_.AtRow(EndlessCfg::Name, endless, 2,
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
        if (i == 0 && row->fromWave > 1) {
            log_.AtRow(t, row, 1, "the first row's fromWave must not be above wave 1");
        }
        if (i > 0 && row->fromWave < rewards[i - 1]->fromWave) {
            log_.AtRow(t, row, 1, "rows must ascend by fromWave");
        }
        if (row->starThresholds.empty() || row->starThresholds.front() > 0) {
            log_.AtRow(t, row, 6, "starThresholds must start at 0 or below");
        }
        if (!std::is_sorted(row->starThresholds.begin(), row->starThresholds.end())) {
            log_.AtRow(t, row, 6, "starThresholds must ascend");
        }
        if (row->gemBonuses.size() < row->starThresholds.size()) {
            log_.AtRow(t, row, 7, "gemBonuses needs an entry per star threshold");
        }
    }
}

void DataRuleChecks::CheckPlayerLevelsAndTalents() {
    const auto& curve = Rows<PlayerExpCfg>();
    if (Loaded<PlayerExpCfg>() && curve.empty()) {
        log_.AtTable(PlayerExpCfg::Name, "the level curve has no rows");
    }
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i]->level != static_cast<std::int32_t>(i + 1)) {
            log_.AtRow(PlayerExpCfg::Name, curve[i], 0, "levels must run from 1 without gaps");
        }
        if (i > 0 && curve[i]->exp <= curve[i - 1]->exp) {
            log_.AtRow(PlayerExpCfg::Name, curve[i], 1, "exp must rise from row to row");
        }
    }
    constexpr std::string_view t = TalentCfg::Name;
    const auto tiers = static_cast<std::int32_t>(GlobalCfg::TalentTierThresholdList().size());
    for (const TalentCfg* talent : Rows<TalentCfg>()) {
        TextKey(t, talent, 1, "name", talent->name);
        TextKey(t, talent, 2, "desc", talent->desc);
        TextKey(t, talent, 3, "detail", talent->detail);
        if (talent->tier < 1 || talent->tier > tiers) {
            log_.AtRow(t, talent, 4, std::string("tier must be from 1 to ") + std::to_string(tiers));
        }
        if (talent->maxLevel < 1) {
            log_.AtRow(t, talent, 5, "maxLevel must be at least 1");
        }
        if (!KnownClassNames::IsTalent(talent->className)) {
            log_.AtRow(t, talent, 8, std::string("className ") + Q(talent->className) + " is no talent class");
        } else if (talent->className == "BuffTalent") {
            RequireBuffModifier(t, talent, 10, talent->buffId);
            if (talent->camp != 1 && talent->camp != 2) {
                log_.AtRow(t, talent, 11, "a BuffTalent's camp must be 1 (Player) or 2 (Monster)");
            }
        } else if (talent->runResource < 1 || talent->runResource > 17) {
            log_.AtRow(t, talent, 9,
                       std::string("runResource ") + std::to_string(talent->runResource) + " is no RunResource");
        }
    }
}

void DataRuleChecks::CheckShop() {
    constexpr std::string_view t = ShopCfg::Name;
    for (const ShopCfg* good : Rows<ShopCfg>()) {
        const std::int32_t type = static_cast<std::int32_t>(good->type);
        const std::int32_t currency = static_cast<std::int32_t>(good->currency);
        if (type < 0 || type > 5) {
            log_.AtRow(t, good, 8, std::string("type ") + std::to_string(type) + " is no ShopGoodType");
        }
        if (currency < 0 || currency > 3) {
            log_.AtRow(t, good, 9, std::string("currency ") + std::to_string(currency) + " is no CurrencyType");
        }
        const bool listed = good->type == ShopGoodType::CardPack || good->type == ShopGoodType::Specific ||
                            good->type == ShopGoodType::CoinPack;
        if (listed) {
            if (good->price.empty()) {
                log_.AtRow(t, good, 10, "a listed good needs a price");
            }
            TextKey(t, good, 2, "name", good->name);
            TextKey(t, good, 4, "confirmText", good->confirmText);
        }
        if (good->type == ShopGoodType::CardPack && good->currency == CurrencyType::Gold &&
            Missing<CardPackCfg>(good->contentId)) {
            log_.AtRow(t, good, 13, std::string("contentId ") + Q(good->contentId) + " has no CardPackCfg row");
        }
    }
    constexpr std::string_view tc = CardPackCfg::Name;
    if (Loaded<CardPackCfg>() && !ConfigTables::Has<CardPackCfg>(GlobalCfg::LobbyAdCardPack)) {
        log_.AtTable(tc, std::string("the lobby ad's pack ") + Q(GlobalCfg::LobbyAdCardPack) + " has no row");
    }
    for (const CardPackCfg* pack : Rows<CardPackCfg>()) {
        if (pack->cardCount > 0 && pack->roleKeys.empty()) {
            log_.AtRow(tc, pack, 1, "a pack that draws cards needs role keys");
        }
        for (const std::string& key : pack->roleKeys) {
            if (!RoleKeyExists(key, false)) {
                log_.AtRow(tc, pack, 1, std::string("role key ") + Q(key) + " has no base row " + Q(key + "_1"));
            }
        }
        if (pack->keepCount < 0) {
            log_.AtRow(tc, pack, 3, "keepCount must not be negative");
        }
    }
}

void DataRuleChecks::CheckGlobals() {
    if (!Loaded<RoleCfg>()) {
        return;
    }
    const auto& deck = GlobalCfg::DefaultDeckRoleList();
    for (const std::string& id : deck) {
        const RoleCfg* role = ConfigTables::Get<RoleCfg>(id);
        if (role == nullptr) {
            log_.AtTable(RoleCfg::Name, std::string("the default deck's role ") + Q(id) + " has no row");
        } else if (role->level != 1) {
            log_.AtRow(RoleCfg::Name, role, 15,
                       std::string("the default deck's role ") + Q(id) + " must be a star 1 row");
        }
    }
}

void DataRuleChecks::CheckDebugItems() {
    constexpr std::string_view t = DebugItemCfg::Name;
    for (const DebugItemCfg* item : Rows<DebugItemCfg>()) {
        if (item->kind == 1) {
            if (!RoleKeyExists(item->itemKey, true)) {
                log_.AtRow(t, item, 2,
                           std::string("role key ") + Q(item->itemKey) + " lacks RoleCfg rows for stars 1 to 3");
            }
        } else if (item->kind == 2) {
            for (int level = 1; level <= 4; ++level) {
                const std::string id = item->itemKey + "_" + std::to_string(level);
                if (Missing<EquipmentCfg>(id)) {
                    log_.AtRow(t, item, 2, std::string("equipment ") + Q(id) + " has no EquipmentCfg row");
                }
            }
        } else {
            log_.AtRow(t, item, 1, "kind must be 1 (role card) or 2 (equipment)");
        }
    }
}

}  // namespace quillfen
