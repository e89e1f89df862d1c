// The settings file: the store reads it from disk (an unreadable one is moved aside).
#include "engine/settings/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

using namespace quillfen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = fuzz::FreshDir("settings") / "settings.json";
    fuzz::WriteFile(path, fuzz::Bytes(data, size));
    engine::SettingsStore store(path);
    store.GetInt("Audio_MusicMuteKey");
    store.GetString("Analytics_UserId");
    store.GetFloat("Battle_Speed");
    return 0;
}
