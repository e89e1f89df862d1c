/*
 * Holds the playback settings of one sound source and passes requests to whichever mixer
 * AudioSystem holds at that moment. The mixer is given the source itself and can read the settings
 * back, so SetMute and SetVolume store the new value before they notify it, and skip the call when
 * nothing changed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {
namespace {
int nextSourceId = 1;
}

AudioSource::AudioSource() : id_(nextSourceId++) {}

void AudioSource::Awake() {
    if (name_.empty() && NodePtr()) name_ = NodePtr()->Name();
}

void AudioSource::OnDestroy() {
    AudioSystem::Mixer().SourceGone(*this);
}

// The copy gets an id of its own from the constructor and no name, so its Awake can take the name
// of its own node.
std::shared_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_shared<AudioSource>();
    copy->clip_ = clip_;
    copy->loop_ = loop_;
    copy->mute_ = mute_;
    copy->volume_ = volume_;
    return copy;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    // Stopped while clip_ is still the old one, so the mixer sees the clip that was playing.
    AudioSystem::Mixer().Stop(*this);
    clip_ = std::move(clip);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    AudioSystem::Mixer().MuteChanged(*this);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::Warning("audio", "a volume must be a number from 0 to 1; ignored on " + name_);
        return;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    AudioSystem::Mixer().VolumeChanged(*this);
}

void AudioSource::Play() {
    if (!clip_) return;
    AudioSystem::Mixer().Play(*this);
}

void AudioSource::Stop() {
    AudioSystem::Mixer().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return AudioSystem::Mixer().IsPlaying(*this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    if (!std::isfinite(volumeScale)) volumeScale = 1.0f;
    // At volume 0.5 a scale of 0.5 plays at 0.25, and a scale of 2 counts as 1.
    AudioSystem::Mixer().PlayOneShot(*this, *clip, volume_ * std::clamp(volumeScale, 0.0f, 1.0f));
}

}  // namespace quillfen::engine
