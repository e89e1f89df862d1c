// One state of a StateMachine<T>. States are process-wide singletons shared by
// every owner (see SingletonState), so they keep nothing about an owner: what a
// state must remember lives on the owner.
#pragma once

#include "core/Telegram.h"

namespace quillfen {

template <class T>
class IState {
public:
    virtual ~IState() = default;
    // Once per rendered frame, with the frame time in seconds.
    virtual void FrameExecute(T& owner, float seconds) = 0;
    // Once per logic step, with the step in milliseconds.
    virtual void Execute(T& owner, int ms) = 0;
    virtual void Enter(T& owner) = 0;
    virtual void Exit(T& owner) = 0;
    // A telegram for the owner; true when consumed.
    virtual bool OnMessage(T& owner, const Telegram& telegram) = 0;
};

}  // namespace quillfen
