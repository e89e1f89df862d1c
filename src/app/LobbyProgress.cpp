#include "app/LobbyProgress.h"

#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbySystems.h"

namespace quillfen {

void LobbyProgress::MarkChapterProgressing(const std::string& chapterId) {
    if (auto* progress = LobbySystems::Get<ChapterProgressSystem>()) progress->MarkProgressing(chapterId);
}

std::int32_t LobbyProgress::ChapterProgress() {
    // A battle scene started on its own (no lobby) starts from no chapter.
    auto* data = LobbySystems::Get<PlayerDataSystem>();
    return data ? data->GetProfile().chapterProgress : 0;
}

}  // namespace quillfen
