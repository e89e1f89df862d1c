// A sound source on a node (the audio manager's template has one on its
// child "Audio" for effects and one on "Music"): its own clip, played from
// the start and optionally looped, one-shots that overlap everything, a mute
// flag and a volume. Everything goes to the mixer of AudioSystem. The node
// owns the source; the audio manager keeps a ComponentRef to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {

class AudioSource final : public Component {
public:
    AudioSource();

    std::string_view TypeName() const override { return "AudioSource"; }
    void Awake() override;
    void OnDestroy() override;
    std::shared_ptr<Component> Clone() const override;

    int Id() const { return id_; }
    // The node's name unless set otherwise; the name the mixer records.
    const std::string& SourceName() const { return name_; }

    // Changing the clip stops the one that played.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    // A muted source goes on playing silently; sounds already playing fall silent with it.
    void SetMute(bool mute);
    float Volume() const { return volume_; }
    // 0 to 1; other values are clamped, a non-number ignored.
    void SetVolume(float volume);

    // The own clip from its start (from the start again when it plays); no clip plays nothing.
    void Play();
    void Stop();
    // Test seam: the sound tests check a source plays; the game only starts and stops them.
    bool IsPlaying() const;

    // The clip once, over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

private:
    int id_;
    std::string name_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
};

}  // namespace quillfen::engine
