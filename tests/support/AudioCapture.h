// Installs a fresh RecordingMixer as the game's mixer for the lifetime of the
// object and puts the previous one back, so a test can assert what was played.
#pragma once

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingMixer.h"

namespace quillfen::test {

class AudioCapture {
public:
    AudioCapture() {
        auto mixer = std::make_unique<engine::RecordingMixer>();
        mixer_ = mixer.get();
        previous_ = engine::AudioSystem::SetMixer(std::move(mixer));
    }
    ~AudioCapture() { engine::AudioSystem::SetMixer(std::move(previous_)); }
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    engine::RecordingMixer& Mixer() const { return *mixer_; }

private:
    engine::RecordingMixer* mixer_;
    std::unique_ptr<engine::AudioMixer> previous_;
};

}  // namespace quillfen::test
