/*
 * Holds a talent's level and derives its value from the table row looked up in Init.
 */
#include "meta/progression/TalentBase.h"

#include <algorithm>

#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "meta/player/TalentRecord.h"

namespace quillfen {

void TalentBase::Init(const TalentRecord& record) {
    id_ = record.id;
    level_ = record.level;
    cfg_ = ConfigTables::Get<TalentCfg>(id_);
}

void TalentBase::LowerLevel(std::int32_t levels) {
    level_ = std::max(0, level_ - levels);
}

float TalentBase::GetValue() const {
    if (!cfg_) return 0.0f;
    // Level 1 adds nothing: with value 10 and valuePerLevel 5, level 3 gives 10 + 5 x 2 = 20.
    const float steps = static_cast<float>(level_ - 1);
    const float added = cfg_->valuePerLevel * steps;
    return cfg_->value + added;
}

}  // namespace quillfen
