// A message from one entity to another (or to every registered entity),
// built by MessageDispatcher::DispatchTelegram and handed to the receivers'
// HandleMessage. A broadcast hands the same telegram to every receiver.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Camp.h"

namespace quillfen {

struct Telegram {
    std::int32_t sender = -1;    // the sending entity's id, or NoSender (-1)
    std::int32_t receiver = -1;  // the receiving entity's id, or AnyEntity (-1)
    std::int32_t message = 0;    // a code of EventIds
    // The telegram's argument: the winning camp of BattleOver; empty for every other code.
    std::optional<Camp> extraInfo;
};

}  // namespace quillfen
