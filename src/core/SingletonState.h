// Base of every state: one instance per state class for the whole process
// (TSelf::Instance()), with every operation doing nothing until overridden.
// Use: class IdleState : public SingletonState<Owner, IdleState>.
#pragma once

#include "core/IState.h"
#include "core/Singleton.h"

namespace quillfen {

template <class TOwner, class TSelf>
class SingletonState : public Singleton<TSelf>, public IState<TOwner> {
public:
    void Enter(TOwner& /*owner*/) override {}
    bool OnMessage(TOwner& /*owner*/, const Telegram& /*telegram*/) override { return false; }
    void Exit(TOwner& /*owner*/) override {}
    void FrameExecute(TOwner& /*owner*/, float /*seconds*/) override {}
    void Execute(TOwner& /*owner*/, int /*ms*/) override {}
};

}  // namespace quillfen
