/*
 * Turns the calls of sources into a bounded list of records and a set of source ids that count as
 * playing. OnFrame stores the clock and Record stamps entries with it, so those made before the
 * first OnFrame carry time 0 and frame 0.
 */
#include "engine/audio/RecordingMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace quillfen::engine {

void RecordingMixer::OnFrame(const FrameContext& frame) {
    time_ = frame.realTime;
    frame_ = frame.frameCount;
}

// Overwrites the time and frame of what the caller passed, then drops the oldest entries: with a
// capacity of 2, a third record pushes out the first.
void RecordingMixer::Record(AudioRecord record) {
    record.time = time_;
    record.frame = frame_;
    records_.push_back(std::move(record));
    while (records_.size() > capacity_) records_.pop_front();
}

void RecordingMixer::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    Record({AudioRecordKind::OneShot, source.SourceName(), clip.Name(), volume, false, source.Mute()});
}

void RecordingMixer::Play(const AudioSource& source) {
    const auto& clip = source.Clip();
    if (!clip) return;
    playing_.insert(source.Id());
    Record({AudioRecordKind::Play, source.SourceName(), clip->Name(), source.Volume(), source.Loop(), source.Mute()});
}

void RecordingMixer::Stop(const AudioSource& source) {
    // A stop for a source that is not playing leaves no record, as when SetClip is called on an
    // idle source.
    if (playing_.erase(source.Id()) == 0) return;
    Record({AudioRecordKind::Stop, source.SourceName(), "", source.Volume(), false, source.Mute()});
}

void RecordingMixer::MuteChanged(const AudioSource& source) {
    Record({source.Mute() ? AudioRecordKind::Mute : AudioRecordKind::Unmute, source.SourceName(), "", source.Volume(),
            false, source.Mute()});
}

void RecordingMixer::VolumeChanged(const AudioSource& source) {
    Record({AudioRecordKind::Volume, source.SourceName(), "", source.Volume(), false, source.Mute()});
}

void RecordingMixer::SourceGone(const AudioSource& source) {
    playing_.erase(source.Id());
}

bool RecordingMixer::IsPlaying(const AudioSource& source) const {
    return playing_.contains(source.Id());
}

std::vector<std::string> RecordingMixer::Heard(std::string_view source) const {
    std::vector<std::string> out;
    for (const AudioRecord& r : records_) {
        // Sources are matched by name, not id, so two sources of one name are heard as one.
        if (r.source != source || r.muted || r.volume <= 0.0f) continue;
        if (r.kind == AudioRecordKind::OneShot || r.kind == AudioRecordKind::Play) out.push_back(r.clip);
    }
    return out;
}

}  // namespace quillfen::engine
