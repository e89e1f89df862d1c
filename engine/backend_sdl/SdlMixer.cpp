/*
 * Plays sources by turning a clip into a cached chunk (ChunkOf), starting it on an idle channel
 * (StartChannel) and noting the source in channels_ under the channel's number. A note is not
 * removed when a sound runs out by itself, so queries and volume changes go through Owns, which
 * also asks SDL_mixer whether the channel still plays. Stop and SourceGone clear the notes they
 * match. The chunks belong to chunks_ and must outlive their playback.
 */
#include "engine/backend_sdl/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

// Used only to notice that a clip's bytes changed. The unsigned product wraps around, which is
// well defined.
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

int MixVolume(float volume) {
    // Written as a negation so that NaN is silent too. Above it, 0.5 gives 64, and 2.0 is held at
    // 128.
    if (!(volume > 0.0f)) return 0;
    return std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SdlMixer> {
        if (error) *error = why;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio: ") + SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is taken before the subsystem is shut down, as later SDL calls may replace
        // it.
        const std::string why = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    // Must match the size of channels_, since one index serves both.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixer>(new SdlMixer());
}

SdlMixer::~SdlMixer() {
    // -1 halts all channels, so none is reading a chunk when the chunks are freed.
    Mix_HaltChannel(-1);
    chunks_.clear();  // chunks must go before the device closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Hashes the whole clip on each call, even on a hit, so the cost grows with the clip's size. The
// returned chunk stays owned by the cache, until a clip of the same name arrives with other bytes.
Mix_Chunk* SdlMixer::ChunkOf(const AudioClip& clip) {
    const std::uint64_t hash = Fnv1a(clip.Bytes());
    CachedChunk& cached = chunks_[clip.Name()];
    if (cached.chunk && cached.hash == hash && cached.size == clip.Bytes().size()) return cached.chunk.get();
    if (cached.chunk) {
        // The old chunk may still play: stop its channels before it is freed.
        for (int c = 0; c < kChannels; ++c) {
            if (Mix_GetChunk(c) == cached.chunk.get()) Mix_HaltChannel(c);
        }
        cached.chunk.reset();
    }
    const auto& bytes = clip.Bytes();
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw over: SDL_mixer closes it whether or not decoding succeeds. The chunk holds
    // its own decoded samples, so it does not lean on the clip's bytes afterwards.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning("audio", "clip " + clip.Name() + " could not be decoded: " + Mix_GetError());
        // Erasing ends the life of `cached`, which must not be touched after this.
        chunks_.erase(clip.Name());
        return nullptr;
    }
    cached.hash = hash;
    cached.size = bytes.size();
    cached.chunk.reset(chunk);
    return chunk;
}

int SdlMixer::StartChannel(Mix_Chunk* chunk, bool loop, int volume) {
    // The volume is set before the channel starts, so the first samples are not too loud.
    for (int c = 0; c < kChannels; ++c) {
        if (Mix_Playing(c) != 0) continue;
        Mix_Volume(c, volume);
        // -1 repeats without end, 0 plays once. If the idle channel refuses the chunk, no other is
        // tried and the sound is dropped.
        if (Mix_PlayChannel(c, chunk, loop ? -1 : 0) == c) return c;
        break;
    }
    Log::Warning("audio", std::string("no free channel; a sound was dropped ") + Mix_GetError());
    return -1;
}

bool SdlMixer::Owns(int channel, int sourceId) const {
    return channel >= 0 && channel < kChannels && channels_[static_cast<std::size_t>(channel)].source == sourceId &&
           Mix_Playing(channel) != 0;
}

// Reads mute and volume afresh from the source, so it serves both kinds of change. The channel
// must be a valid index.
void SdlMixer::ApplyVolume(int channel, const AudioSource& source) {
    const ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
    Mix_Volume(channel, source.Mute() ? 0 : MixVolume(source.Volume() * use.scale));
}

void SdlMixer::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    // Kept so that a later volume change carries the one-shot along: started at 0.25 from a source
    // at 0.5, the scale is 0.5, and raising the source to 0.8 gives 0.4, mixer volume 51. A source
    // at 0 allows no ratio, so 1 is used.
    const float scale = source.Volume() > 0.0f ? std::clamp(volume / source.Volume(), 0.0f, 1.0f) : 1.0f;
    const int channel = StartChannel(chunk, false, source.Mute() ? 0 : MixVolume(volume));
    if (channel < 0) return;
    channels_[static_cast<std::size_t>(channel)] = ChannelUse{source.Id(), false, scale};
}

void SdlMixer::Play(const AudioSource& source) {
    // Comes before the clip is checked, so the source's earlier clip ends even when nothing new
    // can start, and a source has at most one channel of its own.
    Stop(source);
    if (!source.Clip()) return;
    Mix_Chunk* chunk = ChunkOf(*source.Clip());
    if (!chunk) return;
    const int channel = StartChannel(chunk, source.Loop(), source.Mute() ? 0 : MixVolume(source.Volume()));
    if (channel < 0) return;
    channels_[static_cast<std::size_t>(channel)] = ChannelUse{source.Id(), true, 1.0f};
}

void SdlMixer::Stop(const AudioSource& source) {
    for (int c = 0; c < kChannels; ++c) {
        ChannelUse& use = channels_[static_cast<std::size_t>(c)];
        // One-shots of the source are left to run out; SourceGone is what cuts them off.
        if (use.source == source.Id() && use.own) {
            if (Mix_Playing(c)) Mix_HaltChannel(c);
            use = {};
        }
    }
}

void SdlMixer::MuteChanged(const AudioSource& source) {
    for (int c = 0; c < kChannels; ++c) {
        if (Owns(c, source.Id())) ApplyVolume(c, source);
    }
}

void SdlMixer::VolumeChanged(const AudioSource& source) {
    MuteChanged(source);
}

void SdlMixer::SourceGone(const AudioSource& source) {
    for (int c = 0; c < kChannels; ++c) {
        ChannelUse& use = channels_[static_cast<std::size_t>(c)];
        if (use.source != source.Id()) continue;
        if (Mix_Playing(c)) Mix_HaltChannel(c);
        use = {};
    }
}

bool SdlMixer::IsPlaying(const AudioSource& source) const {
    for (int c = 0; c < kChannels; ++c) {
        // One-shots do not make a source count as playing.
        if (channels_[static_cast<std::size_t>(c)].own && Owns(c, source.Id())) return true;
    }
    return false;
}

int SdlMixer::PlayingChannels(int sourceId) const {
    int n = 0;
    for (int c = 0; c < kChannels; ++c) n += Owns(c, sourceId) ? 1 : 0;
    return n;
}

int SdlMixer::PlayingChannels(const AudioSource& source) const {
    return PlayingChannels(source.Id());
}

int SdlMixer::ChannelVolume(const AudioSource& source) const {
    for (int c = 0; c < kChannels; ++c) {
        // A volume of -1 only queries. With several channels playing, the lowest numbered one
        // answers.
        if (Owns(c, source.Id())) return Mix_Volume(c, -1);
    }
    return -1;
}

}  // namespace quillfen::engine
