// UnitStates: hands the role entity the behaviour states it switches to by
// itself (global, standby, battle start, dead). The battle calls Install once
// before the first role is spawned; calling it again changes nothing.
#pragma once

namespace quillfen {

class UnitStates {
public:
    UnitStates() = delete;
    static void Install();
};

}  // namespace quillfen
