// What the battle scene root asks of the battlefield graph: build the board's
// navigation graph once when the scene starts. The graph registers itself
// under the name "BattlefieldGraph" and implements this.
#pragma once
#include <string_view>

namespace quillfen {

class IBattlefieldGraph {
public:
    static constexpr std::string_view ClassName = "IBattlefieldGraph";
    static constexpr std::string_view RegisteredName = "BattlefieldGraph";

    virtual ~IBattlefieldGraph() = default;
    virtual void Build() = 0;
};

}  // namespace quillfen
