// The talent kind that gives a buff to every living role of one side when a
// fight starts, with the talent's value in place of the buff row's own
// modifier value. Built by the lobby's talent system through the talent
// factory; while active it listens to the fight-start event, which the round
// flow sends before any role's battle start, so the roles start the fight with
// the buff in place. Buffs already given stay when it is switched off.
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "meta/progression/TalentBase.h"

namespace quillfen {

class BuffTalent : public TalentBase {
public:
    static constexpr std::string_view ClassName = "BuffTalent";

    ~BuffTalent() override;
    void Activate() override;
    void Deactivate() override;
    void OnFightStart();
};

}  // namespace quillfen
