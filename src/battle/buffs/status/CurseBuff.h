// CurseBuff: a marker buff of a curse: it only shows its row's effects,
// runs its time and replaces or is replaced within its group. It applies no
// modifier, even when its row holds one, and nothing looks it up.
//
// Made by the buff factory from a row naming "CurseBuff"; owned by the
// role's buff list.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class CurseBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "CurseBuff";
};

}  // namespace quillfen
