// The mixer of headless runs and tests: plays nothing and records what the
// sources asked for, when (real time and frame of the last OnFrame) and on
// which source, with the source's mute flag at that moment. It keeps the
// latest `capacity` records so that a long headless run does not grow without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace quillfen::engine {

enum class AudioRecordKind : std::uint8_t { OneShot, Play, Stop, Mute, Unmute, Volume };

struct AudioRecord {
    AudioRecordKind kind;
    std::string source;  // the source's name
    std::string clip;    // empty for Stop, Mute, Unmute and Volume
    float volume = 1.0f;
    bool loop = false;
    bool muted = false;  // the source was muted: nothing was heard
    double time = 0.0;
    std::uint64_t frame = 0;
};

class RecordingMixer final : public AudioMixer {
public:
    explicit RecordingMixer(std::size_t capacity = 4096) : capacity_(capacity) {}

    void OnFrame(const FrameContext& frame) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void MuteChanged(const AudioSource& source) override;
    void VolumeChanged(const AudioSource& source) override;
    void SourceGone(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;

    const std::deque<AudioRecord>& Records() const { return records_; }
    // Test seam: the sound tests ask what a source was heard playing.
    // Clips started on the source (one-shots and its own clip) that were heard, oldest first.
    std::vector<std::string> Heard(std::string_view source) const;

    void Clear() { records_.clear(); }

private:
    void Record(AudioRecord record);

    std::size_t capacity_;
    std::deque<AudioRecord> records_;
    std::set<int> playing_;
    double time_ = 0.0;
    std::uint64_t frame_ = 0;
};

}  // namespace quillfen::engine
