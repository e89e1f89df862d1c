// The talent kind that changes one run resource by the talent's value each
// time a battle mode starts. Built by the lobby's talent system through the
// talent factory; while active it listens to the mode-start event, which the
// run modes send twice at each battle-scene start (before and after they take
// their run record), so the second change is the one the run keeps.
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "meta/progression/TalentBase.h"

namespace quillfen {

class BattlePropertyTalent : public TalentBase {
public:
    static constexpr std::string_view ClassName = "BattlePropertyTalent";

    ~BattlePropertyTalent() override;
    void Activate() override;
    void Deactivate() override;
    void OnModeStart();
};

}  // namespace quillfen
