// StateRoutine: a resumable routine of one role that the battle-start and the
// dead states make on entry and advance once per logic step. Owned by the role
// (RoleEntity::stateRoutine) until it finishes or is replaced.
#pragma once

namespace quillfen {

class StateRoutine {
public:
    virtual ~StateRoutine() = default;
    // True: suspended, to be advanced again later; false: finished.
    virtual bool Advance() = 0;
};

}  // namespace quillfen
