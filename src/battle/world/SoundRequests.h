// How battle logic asks for music and sounds by clip name: the audio manager
// plays them, unless a handler is installed (tests record them this way).
// Called by BattleMono and the battle world.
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
