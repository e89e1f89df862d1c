// AnimEventHandler: the callback that receives the name of an animation event
// of a role's model. The model's animation-event relay holds one and the role
// sets it to its own OnAnimEvent.
#pragma once

#include <string>

#include "core/Delegate.h"

namespace quillfen {

using AnimEventHandler = Delegate<void(const std::string&)>;

}  // namespace quillfen
