/*
 * Registers a factory that builds an AudioSource from prefab properties, by default not looping,
 * at full volume and unmuted; it goes through the setters, so SetVolume's clamp to 0 to 1 holds
 * here too.
 */
#include "engine/audio/AudioPrefabTypes.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/prefab/PrefabRegistry.h"

namespace quillfen::engine {

void AudioPrefabTypes::Register() {
    if (PrefabRegistry::IsRegistered("AudioSource")) return;
    PrefabRegistry::Register("AudioSource", [](const PrefabProperties& properties) {
        auto source = std::make_shared<AudioSource>();
        source->SetLoop(properties.GetBool("loop", false));
        source->SetVolume(properties.GetFloat("volume", 1.0f));
        source->SetMute(properties.GetBool("mute", false));
        return source;
    });
}

}  // namespace quillfen::engine
