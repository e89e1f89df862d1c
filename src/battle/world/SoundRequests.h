// How battle logic asks for music and sounds by clip name. The audio manager
// installs a handler at start-up; without one (headless, tests) a request does
// nothing. Called by BattleMono and the battle world.
#pragma once
#include <functional>
#include <string_view>

namespace quillfen {

class SoundRequests {
public:
    using MusicHandler = std::function<void(std::string_view clip, bool restart)>;
    using SoundHandler = std::function<void(std::string_view clip)>;

    static void SetHandlers(MusicHandler music, SoundHandler sound);
    static void PlayMusic(std::string_view clip, bool restart);
    static void PlaySound(std::string_view clip);
};

}  // namespace quillfen
