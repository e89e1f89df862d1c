// The finite state machine of one owner: a current state, an optional global
// state that runs before it every step, and the state the last change left.
// The owner owns its machine; the states are shared singletons the machine
// only points to. Roles run one (ticked, and fed their telegrams), and so does
// the battle world for its round flow (ticked and frame-updated).
#pragma once

#include "core/IState.h"

namespace quillfen {

template <class T>
class StateMachine {
public:
    explicit StateMachine(T& owner) : owner_(&owner) {}

    // Exits the current state (if any), remembers it as the previous one, and
    // enters the new one (if any). Changing to the current state exits and
    // re-enters it. Enter may itself change state; the inner change then wins.
    void ChangeState(IState<T>* state) {
        SetPreviousState(currentState_);
        if (previousState_) previousState_->Exit(*owner_);
        currentState_ = state;
        if (currentState_) currentState_->Enter(*owner_);
    }

    // The global state first; the current state is read after it, so a change
    // the global state makes executes in the same step.
    void Tick(int ms) {
        if (globalState_) globalState_->Execute(*owner_, ms);
        if (currentState_) currentState_->Execute(*owner_, ms);
    }

    void FrameUpdate(float seconds) {
        if (globalState_) globalState_->FrameExecute(*owner_, seconds);
        if (currentState_) currentState_->FrameExecute(*owner_, seconds);
    }

    // The current state first; when it does not consume the telegram, the
    // global state. A missing state consumes nothing.
    bool HandleMessage(const Telegram& telegram) {
        if (currentState_ && currentState_->OnMessage(*owner_, telegram)) return true;
        // Read anew: the current state may have set a global state meanwhile.
        return globalState_ ? globalState_->OnMessage(*owner_, telegram) : false;
    }

    IState<T>* GetCurrentState() const { return currentState_; }
    IState<T>* GetGlobalState() const { return globalState_; }
    // Sets the global state without entering it.
    void SetGlobalState(IState<T>* state) { globalState_ = state; }
    IState<T>* GetPreviousState() const { return previousState_; }
    // Records the state left; ChangeState writes it, and nothing is exited or entered.
    void SetPreviousState(IState<T>* state) { previousState_ = state; }

    // True when the current state is the singleton of class S.
    template <class S>
    bool IsInState() const {
        return currentState_ == static_cast<IState<T>*>(&S::Instance());
    }

private:
    T* owner_;
    IState<T>* currentState_ = nullptr;
    IState<T>* globalState_ = nullptr;
    IState<T>* previousState_ = nullptr;
};

}  // namespace quillfen
