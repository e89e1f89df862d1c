// The start scene's script: once every object of "Start" has woken (the root
// has started the managers), it loads the scene "Lobby" by name.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace quillfen {

class GameStart : public engine::Component {
public:
    static constexpr std::string_view ClassName = "GameStart";
    static constexpr std::string_view kLobbyScene = "Lobby";

    std::string_view TypeName() const override { return ClassName; }
    void Start() override;
};

}  // namespace quillfen
