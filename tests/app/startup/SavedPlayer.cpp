/*
 * Copies player values from two places, the save file under a data folder and the running lobby,
 * into plain structs.
 */
#include "SavedPlayer.h"

#include "app/MetaSystemHub.h"
#include "meta/progression/LobbySystems.h"
#include "engine/device/Device.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/save/PlayerData.h"
#include "meta/save/SaveFileManager.h"

namespace quillfen::test {

SavedPlayer ReadSavedPlayer(const std::filesystem::path& dataDirectory) {
    SaveFileManager reader;
    reader.Init(dataDirectory, engine::Device::UniqueId());
    const auto data = reader.Load<PlayerData>();
    SavedPlayer out;
    // With no record loaded the result is zero gems and no chapters, the same as for a blank
    // record.
    if (!data) return out;
    out.gem = data->gem;
    out.chapterStates = data->chapterStates.value_or(std::vector<std::int32_t>{});
    return out;
}

LobbyValues LobbyProfile() {
    LobbyValues out;
    if (auto* data = LobbySystems::Get<PlayerDataSystem>()) {
        // Copied at the call, so later changes need a new one.
        out.gem = data->GetProfile().gem;
        out.exp = data->GetProfile().exp;
    }
    return out;
}

}  // namespace quillfen::test
