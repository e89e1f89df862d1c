/*
 * Runs a body's lying and sinking phases as a resumable sequence: step holds the point where the
 * next Advance picks up, and one countdown slot serves both phases in turn.
 */
#include "battle/states/DeathRoutine.h"

#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitDeadState.h"

namespace quillfen {

bool DeathRoutine::Advance() {
    const int resume = step;
    // Cleared before the switch, so Wait or Sink must store a resume point to suspend; after the
    // last sinking step it stays -1 and later calls return false.
    step = -1;
    switch (resume) {
        case 0:
            countdown.emplace(LieSteps);
            return Wait();
        case 1:
            return Wait();
        case 2:
            return Sink();
        default:
            return false;
    }
}

bool DeathRoutine::Wait() {
    if (countdown->Tick()) {
        step = 1;
        return true;
    }
    countdown.emplace(SinkSteps);
    return Sink();
}

bool DeathRoutine::Sink() {
    if (!countdown->Tick()) {
        role->SetDeathDone(true);
        return false;
    }
    if (IRoleView* view = role->GetLogicGameObject()) {
        LogicTransformLerp& transform = view->GetTransform();
        // By the logic step, so the fall is the same at every frame rate; the view interpolates it.
        const float drop = UnitDeadState::SinkSpeed * RoleStateSupport::LogicStepSeconds;
        // 0.5 units per second times 0.033 s lowers the body 0.0165 units per step.
        transform.SetPosition(transform.GetPosition() + engine::Vector3{0.0f, -1.0f, 0.0f} * drop);
    }
    step = 2;
    return true;
}

}  // namespace quillfen
