// GoblinBuffTarget: the goblins' hit count on one target. It sits on the
// target (put there by the first counted hit of any role carrying a
// GoblinBuff, found again by its class name) and is shared by every such
// attacker: every fourth counted hit completes the count, after which hits
// are not counted for 5000 ms.
//
// Built by the buff factory under its class name from the row
// "GoblinBuffTarget"; owned by the target's buff list. GoblinBuff calls
// RegisterHit; the target's abilities tick it.
#pragma once

#include <memory>
#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class GoblinBuffTarget : public BuffBase {
public:
    static constexpr std::string_view ClassName = "GoblinBuffTarget";
    // The row every goblin creates the count from.
    static constexpr std::string_view RowId = "GoblinBuffTarget";
    static constexpr int HitsPerBurst = 4;
    static constexpr int ImmuneMs = 5000;

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // The row's time, then the immunity runs down.
    void Tick(int ms) override;
    // Counts one hit; true when it completes the count (the count then starts
    // over with the immunity). Hits during the immunity are not counted.
    bool RegisterHit();

    // Test seam: the goblin buff's tests read the count and the immunity between hits.
    int GetHitsLeft() const { return hitsLeft; }
    int GetImmuneMs() const { return immuneMs; }

private:
    int hitsLeft = HitsPerBurst;
    // Counting at 0 or below.
    int immuneMs = 0;
};

}  // namespace quillfen
