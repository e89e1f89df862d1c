#include "engine/audio/AudioSystem.h"

#include <exception>
#include <string>

#include "engine/audio/RecordingMixer.h"
#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioMixer> mixer = std::make_unique<RecordingMixer>();
    AudioSystem::ClipLoader loader;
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
    std::swap(State().mixer, mixer);
    return mixer;
}

void AudioSystem::Install() {
    AudioState& s = State();
    if (s.task != 0) return;
    s.task = FrameTasks::Add(FramePhase::Input, [](const FrameContext& frame) { Mixer().OnFrame(frame); });
}

void AudioSystem::Uninstall() {
    AudioState& s = State();
    if (s.task == 0) return;
    FrameTasks::Remove(s.task);
    s.task = 0;
}

void AudioSystem::SetClipLoader(ClipLoader loader) {
    State().loader = std::move(loader);
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view name) {
    const std::string clipName(name);
    if (clipName.empty()) {
        Log::Warning("audio", "a clip needs a name");
        return nullptr;
    }
    const ClipLoader& loader = State().loader;
    if (!loader) {
        Log::Warning("audio", "no clip loader installed; clip " + clipName + " not loaded");
        return nullptr;
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = loader(name);
    } catch (const std::exception& e) {
        Log::Error("audio", "loading clip " + clipName + " threw: " + e.what());
        return nullptr;
    }
    if (!bytes || bytes->empty()) {
        Log::Warning("audio", "no audio clip " + clipName);
        return nullptr;
    }
    return std::make_shared<AudioClip>(clipName, std::move(*bytes));
}

}  // namespace quillfen::engine
