// Where sources send their sound: the SDL2_mixer implementation in the window
// backend, the RecordingMixer headless and in tests. One mixer serves the
// whole game (AudioSystem::Mixer). Sources call it on every change; it reads
// the source's id, name, clip, loop, mute and volume from the source itself.
#pragma once

#include "engine/core/FrameTasks.h"

namespace quillfen::engine {

class AudioClip;
class AudioSource;

class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // Once per frame, before anything plays in it.
    virtual void OnFrame(const FrameContext& /*frame*/) {}
    // Plays the clip once over whatever the source plays; the source's own clip is not changed.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    // Starts the source's own clip from its beginning, replacing what it played.
    virtual void Play(const AudioSource& source) = 0;
    // Stops the source's own clip.
    virtual void Stop(const AudioSource& source) = 0;
    // The source's mute flag or volume changed; sounds already playing follow it.
    virtual void MuteChanged(const AudioSource& source) = 0;
    virtual void VolumeChanged(const AudioSource& source) = 0;
    // The source is going away; nothing of it may keep playing.
    virtual void SourceGone(const AudioSource& /*source*/) {}
    // The source's own clip plays (a looping clip until stopped).
    virtual bool IsPlaying(const AudioSource& source) const = 0;
};

}  // namespace quillfen::engine
