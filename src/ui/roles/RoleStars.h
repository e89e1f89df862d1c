// The star row of the role views: child i of a stars group is shown when i is
// below the role's star level, the rest hidden (the layout fixes how many).
#pragma once

#include "engine/scene/Node.h"

namespace quillfen {

class RoleStars {
public:
    static void Show(engine::Node* starsGroup, int starLevel) {
        if (!starsGroup) return;
        for (std::size_t i = 0; i < starsGroup->ChildCount(); ++i) {
            starsGroup->Child(i)->SetActive(static_cast<int>(i) < starLevel);
        }
    }
};

}  // namespace quillfen
