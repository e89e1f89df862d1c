// What the game mode flow reads and marks in the lobby's profile, kept apart
// from the run's save records (the two sets of headers declare the same names).
#pragma once

#include <cstdint>
#include <string>

namespace quillfen {

class LobbyProgress {
public:
    // A New chapter becomes Progressing; nothing without a lobby.
    static void MarkChapterProgressing(const std::string& chapterId);
    // The profile's chapter progress; 0 without a lobby.
    static std::int32_t ChapterProgress();
};

}  // namespace quillfen
