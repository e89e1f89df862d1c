// Writes the seeds that come from the game itself, as the game writes them: a
// player save (stored and deciphered), the two run saves, a cloud record and a
// settings file, each into <out>/<target>/. The shipped data's seeds are copied
// by scripts/fuzz.sh.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "meta/cloud/CloudData.h"
#include "meta/save/PlayerData.h"
#include "meta/save/SaveFileCodec.h"

using namespace quillfen;
namespace fs = std::filesystem;

// In its own file: the run saves' headers and the player save's cannot meet in one.
void WriteRunSeeds(const fs::path& out);

namespace {

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillfen-fuzz-seeds OUT_DIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    // The writers' own log lines would only crowd the fuzz run's output.
    engine::Log::SetStderrEnabled(false);

    PlayerData player;
    player.gem = 250;
    player.chapterStates = std::vector<std::int32_t>{2, 1, 0};
    RoleLevelData role;
    role.roleID = "Role_1";
    role.level = 3;
    role.count = 2;
    player.roleLevelData = std::vector<RoleLevelData>{role};
    const SaveFileCodec codec;
    const std::string plain = codec.Serialize(player);
    Write(out / "player_save" / "stored", std::string(1, '\0') + codec.Encipher(plain));
    Write(out / "player_save" / "plain", std::string(1, '\1') + plain);

    WriteRunSeeds(out);

    CloudData cloud;
    cloud.saveTime = CloudData::ToSaveTime(DateTime::FromCalendar(2026, 12, 30, 12, 0, 0));
    cloud.saveName = "PlayerData";
    cloud.deviceName = "fuzz-host";
    cloud.data = codec.Encipher(plain);
    Write(out / "cloud_record" / "record", cloud.ToBytes());

    {
        engine::SettingsStore store(out / "settings" / "settings.json");
        store.SetInt("Audio_MusicMuteKey", 1);
        store.SetFloat("Battle_Speed", 1.5f);
        store.SetString("Analytics_UserId", "uber_user_510");
        store.Save();
    }
    return 0;
}
