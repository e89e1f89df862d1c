// The player save, from the file's bytes to the loaded profile. The first byte
// picks the form: even, the file as stored (Base64 of the enciphered document);
// odd, the plain document (what deciphering gives), so the fuzzer also reaches
// the reader past the cipher. The record read is held to its ranges on the shipped
// tables as the player data system holds it, and must then be in them.
#include <cstdlib>

#include "config/ConfigRowTypes.h"
#include "core/ConfigTables.h"
#include "core/DateTime.h"
#include "core/FolderTextSource.h"
#include "fuzz/FuzzSupport.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/player/PlayerProfile.h"
#include "meta/save/PlayerData.h"
#include "meta/save/SaveFileCodec.h"

using namespace quillfen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    ConfigRowTypes::RegisterAll();
    ConfigTables::SetSource(std::make_shared<FolderTextSource>(QUILLFEN_FUZZ_DATA_DIR));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const SaveFileCodec codec;
    const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
    try {
        const std::string text = (data[0] & 1) ? std::string(bytes) : codec.Decipher(bytes);
        PlayerData record = codec.Deserialize<PlayerData>(text);
        PlayerDataSystem::HoldToRanges(record);
        if (record.gem < 0 || record.exp < 0 || record.level < 1 || record.lastWatchLobbyADDay < DateTime::MinTicks ||
            record.lastWatchLobbyADDay > DateTime::MaxTicks)
            std::abort();
        // Its dates are worked out without overflow.
        (void)DateTime::FromTicks(record.lastWatchLobbyADDay).Date();
        PlayerProfile profile;
        profile.ReadFrom(record);
    } catch (const SaveFileError&) {
        // Refused as a save: what the save file manager expects.
    }
    return 0;
}
