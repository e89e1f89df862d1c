#include "app/LobbyProgress.h"

#include "app/MetaSystemHub.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerDataSystem.h"

namespace quillfen {

void LobbyProgress::MarkChapterProgressing(const std::string& chapterId) {
    if (auto* progress = MetaSystemHub::GetSystem<ChapterProgressSystem>()) progress->MarkProgressing(chapterId);
}

std::int32_t LobbyProgress::ChapterProgress() {
    auto* data = MetaSystemHub::GetSystem<PlayerDataSystem>();
    return data ? data->GetProfile().chapterProgress : 0;
}

}  // namespace quillfen
