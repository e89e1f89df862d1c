// Registers the audio components with the prefab registry, so prefabs may
// hold sound sources (the audio manager's template has "Audio" and "Music").
// Safe to call more than once: a type already registered is left as it is.
// Called by the game's audio manager before it copies its template, and by
// whatever registers the engine's types at start-up.
//
//   {"type": "AudioSource", "properties": {"loop": true, "volume": 0.8, "mute": false}}
#pragma once

namespace quillfen::engine {

class AudioPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen::engine
