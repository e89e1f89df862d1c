// The game's mixer in the window: plays the sources' sounds with SDL2_mixer.
// Every sound is a decoded chunk on a mixer channel: a source's own clip
// (the music, looping when the source loops) on the channel it got when it
// started, one-shots on any free channel over it. Per channel the mixer
// remembers which source owns it, so mute, volume, stop and a source going
// away reach exactly that source's sounds. Clips are decoded once and kept by
// name (a clip of the same name with other bytes is decoded again).
//
// Open() returns null when no audio device opens (CI machines, no sound
// card); the backend then leaves the recording mixer in place.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace quillfen::engine {

class SdlMixer final : public AudioMixer {
public:
    static constexpr int kChannels = 32;

    // Opens the audio device; null (with the reason in `error`) when it cannot.
    static std::unique_ptr<SdlMixer> Open(std::string* error = nullptr);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void MuteChanged(const AudioSource& source) override;
    void VolumeChanged(const AudioSource& source) override;
    void SourceGone(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;

    // Channels playing a sound of the source with this id (tests).
    int PlayingChannels(int sourceId) const;
    int PlayingChannels(const AudioSource& source) const;
    // Test seam: the mixer tests read the volume SDL was given.
    // The mixer volume (0..128) of the source's channels, -1 when none plays.
    int ChannelVolume(const AudioSource& source) const;

private:
    SdlMixer() = default;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const {
            if (c) Mix_FreeChunk(c);
        }
    };
    struct CachedChunk {
        std::uint64_t hash = 0;
        std::size_t size = 0;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    struct ChannelUse {
        int source = 0;      // 0: nobody
        bool own = false;    // the source's own clip (not a one-shot)
        float scale = 1.0f;  // one-shot volume relative to the source's volume
    };
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    int StartChannel(Mix_Chunk* chunk, bool loop, int volume);
    void ApplyVolume(int channel, const AudioSource& source);
    bool Owns(int channel, int sourceId) const;

    std::map<std::string, CachedChunk> chunks_;
    std::vector<ChannelUse> channels_ = std::vector<ChannelUse>(kChannels);
};

}  // namespace quillfen::engine
