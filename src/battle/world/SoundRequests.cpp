/*
 * Sends each music or sound request to its installed handler, or to AudioManager when that handler
 * is empty. The two are decided separately, so sounds can be recorded while music goes to the
 * audio manager.
 */
#include "battle/world/SoundRequests.h"

#include <utility>

#include "assets/AudioManager.h"

namespace quillfen {

namespace {
SoundRequests::MusicHandler& Music() {
    static SoundRequests::MusicHandler handler;
    return handler;
}
SoundRequests::SoundHandler& Sound() {
    static SoundRequests::SoundHandler handler;
    return handler;
}
}  // namespace

// Passing empty handlers brings back playback through AudioManager.
void SoundRequests::SetHandlers(MusicHandler music, SoundHandler sound) {
    Music() = std::move(music);
    Sound() = std::move(sound);
}

void SoundRequests::PlayMusic(std::string_view clip, bool restart) {
    if (Music()) {
        Music()(clip, restart);
    } else {
        AudioManager::Instance().PlayMusic(clip, restart);
    }
}

void SoundRequests::PlaySound(std::string_view clip) {
    if (Sound()) {
        Sound()(clip);
    } else {
        AudioManager::Instance().PlaySound(clip);
    }
}

}  // namespace quillfen
