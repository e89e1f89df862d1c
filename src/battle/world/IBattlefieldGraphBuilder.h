// What the battle scene root asks of the battlefield graph: build the board's
// navigation graph once when the scene starts. The graph registers itself
// under the name "BattlefieldGraph" and implements this (next to the role's IBattlefieldGraph).
#pragma once
#include <string_view>

namespace quillfen {

class IBattlefieldGraphBuilder {
public:
    static constexpr std::string_view ClassName = "IBattlefieldGraphBuilder";
    static constexpr std::string_view RegisteredName = "BattlefieldGraph";

    virtual ~IBattlefieldGraphBuilder() = default;
    virtual void Build() = 0;
};

}  // namespace quillfen
