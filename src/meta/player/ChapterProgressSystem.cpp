/*
 * Works out a chapter's state from the player's level, progress and stored states, and records
 * results so that a stored state is replaced only by a higher one. The profile belongs to
 * PlayerDataSystem, which also takes each change; Init must find it before any other call, or Data
 * throws.
 */
#include "meta/player/ChapterProgressSystem.h"

#include <algorithm>
#include <stdexcept>

#include "config/ChapterInfoCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "meta/player/PlayerDataSystem.h"

namespace quillfen {

void ChapterProgressSystem::Init() {
    playerDataSystem_ = GetContext() ? GetContext()->Get<PlayerDataSystem>() : nullptr;
    if (!playerDataSystem_)
        throw std::logic_error("ChapterProgressSystem needs the PlayerDataSystem registered before it");
}

PlayerDataSystem& ChapterProgressSystem::Data() const {
    if (!playerDataSystem_) throw std::logic_error("ChapterProgressSystem used before Init");
    return *playerDataSystem_;
}

// Level and progress must both suffice; an unknown chapter, passed as null, reads as locked.
bool ChapterProgressSystem::IsUnlocked(const ChapterInfoCfg* row) const {
    if (!row) return false;
    const PlayerProfile& profile = Data().GetProfile();
    if (profile.level < row->unlockLevel) return false;
    return profile.chapterProgress >= row->chapterIndex;
}

ChapterState ChapterProgressSystem::GetState(const std::string& chapterId) const {
    const ChapterInfoCfg* row = ConfigTables::Get<ChapterInfoCfg>(chapterId);
    if (!IsUnlocked(row)) return ChapterState::Locked;
    const auto& states = Data().GetProfile().chapterStates;
    // A row whose index lies outside the stored states has no state to show; it reads as locked.
    if (!states || row->chapterIndex < 0 || std::size_t(row->chapterIndex) >= states->size())
        return ChapterState::Locked;
    return static_cast<ChapterState>((*states)[std::size_t(row->chapterIndex)]);
}

// Acts only on a new chapter, so replaying one keeps its result.
void ChapterProgressSystem::MarkProgressing(const std::string& chapterId) {
    if (GetState(chapterId) != ChapterState::New) return;
    Data().SetChapterState(chapterId, static_cast<std::int32_t>(ChapterState::Progressing));
}

// For a completed chapter, reward levels -1, 0, 1 and 2 become states 3, 4, 5 and 6.
void ChapterProgressSystem::RecordChapterResult(const std::string& chapterId, bool completed,
                                                std::int32_t rewardLevel) {
    const ChapterInfoCfg* row = ConfigTables::Get<ChapterInfoCfg>(chapterId);
    if (!row) return;
    // Raised before GetState is asked below, since a chapter beyond the stored progress reads as
    // locked.
    if (Data().GetProfile().chapterProgress <= row->chapterIndex) Data().SetChapterProgress(row->chapterIndex + 1);
    // A reward level outside -1..2 would store a state past three stars (read back as locked); hold it in range.
    const std::int32_t state =
        completed ? std::clamp(rewardLevel + 4, 3, 6) : static_cast<std::int32_t>(ChapterState::Failed);
    // Keeps the best result: a stored 6 is not lowered by a later 4.
    if (static_cast<std::int32_t>(GetState(chapterId)) < state) Data().SetChapterState(chapterId, state);
}

std::int32_t ChapterProgressSystem::SumChapterStars() const {
    std::int32_t stars = 0;
    const auto& states = Data().GetProfile().chapterStates;
    if (!states) return 0;
    for (std::int32_t state : *states) {
        // States 4 to 6 stand for one to three stars; stored states 3, 4 and 6 add up to 0 + 1 + 3
        // = 4.
        if (state >= 4 && state <= 6) stars += state - 3;
    }
    return stars;
}

}  // namespace quillfen
