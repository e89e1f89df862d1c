// BuffHandlerGuard: runs one triggered buff's answer to a hook and stops it,
// logged on channel "Buff", when it throws. The answers run inside other
// roles' hits and damage steps (a hit check, a Health loss, an event
// delivery); a data error escaping from there (a damage type without a row)
// would cut that step short, for instance leave a role at 0 Health not yet
// marked dead. Stateless; used by the buffs of this folder.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "battle/role/BuffBase.h"
#include "engine/core/Log.h"

namespace quillfen {

class BuffHandlerGuard {
public:
    BuffHandlerGuard() = delete;

    template <class Answer>
    static void Run(const BuffBase& buff, std::string_view what, Answer&& answer) {
        try {
            answer();
        } catch (const std::exception& error) {
            engine::Log::Error("Buff", "Buff " + buff.GetId() + ": " + std::string(what) + " stopped: " + error.what());
        }
    }
};

}  // namespace quillfen
