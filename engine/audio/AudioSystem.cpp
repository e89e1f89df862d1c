/*
 * Keeps one mixer and one frame task id in a function-local static, built on first use, so there
 * is a mixer from the first call on.
 */
#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/RecordingMixer.h"
#include "engine/core/FrameTasks.h"

namespace quillfen::engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioMixer> mixer = std::make_unique<RecordingMixer>();
    int task = 0;
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

AudioMixer& AudioSystem::Mixer() {
    return *State().mixer;
}

std::unique_ptr<AudioMixer> AudioSystem::SetMixer(std::unique_ptr<AudioMixer> mixer) {
    if (!mixer) mixer = std::make_unique<RecordingMixer>();
    // After the swap the parameter holds the old mixer, which goes to the caller.
    std::swap(State().mixer, mixer);
    return mixer;
}

void AudioSystem::Install() {
    AudioState& s = State();
    if (s.task != 0) return;
    // Mixer() is looked up each frame, so a mixer set later gets the clock too.
    s.task = FrameTasks::Add(FramePhase::Input, [](const FrameContext& frame) { Mixer().OnFrame(frame); });
}

void AudioSystem::Uninstall() {
    AudioState& s = State();
    if (s.task == 0) return;
    FrameTasks::Remove(s.task);
    s.task = 0;
}

}  // namespace quillfen::engine
