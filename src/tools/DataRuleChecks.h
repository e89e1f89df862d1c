// DataRuleChecks: the rules the game's code requires of the table rows, one
// check per table family: references between tables, "none" values, class
// names against the skill and buff factories and KnownTableValues, and the counts and orders the readers rely
// on. Runs over the tables the store has loaded (a table that failed to load
// is skipped; its load error is reported by DataValidator). Reports into a
// DataProblemLog.
#pragma once

#include <string>
#include <string_view>

#include "tools/DataProblemLog.h"

namespace quillfen {

class DataRuleChecks {
public:
    explicit DataRuleChecks(DataProblemLog& log) : log_(log) {}

    void Run();

private:
    void CheckRoles();
    void CheckSkills();
    void CheckBuffs();
    void CheckDamageTypes();
    void CheckTexts();
    void CheckWaves();
    void CheckRoleLevels();
    void CheckEquipment();
    void CheckFates();
    void CheckBattleItems();
    void CheckChapters();
    void CheckDialogs();
    void CheckTraders();
    void CheckHonors();
    void CheckEndless();
    void CheckPlayerLevelsAndTalents();
    void CheckShop();
    void CheckGlobals();
    void CheckDebugItems();

    // Reports a text key that is empty, has no TextCfg row (the text rows are
    // checked for their four languages once, in CheckTexts); the column's name
    // says which field.
    void TextKey(std::string_view table, const ConfigRow* row, int column, const std::string& key);
    // True when the role key has RoleCfg rows key_1 (and key_2, key_3 when allStars).
    bool RoleKeyExists(const std::string& key, bool allStars);
    // Buff rows that must carry a modifier record because a talent or honor sets one.
    void RequireBuffModifier(std::string_view table, const ConfigRow* row, int column, const std::string& buffId);

    DataProblemLog& log_;
};

}  // namespace quillfen
