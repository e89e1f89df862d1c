// The settings file: the store reads it from disk (an unreadable one is moved aside), then writes it back
// changed; what it writes, the next store reads whole: never set aside, the change there.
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
    store.SetInt("Fuzz_Written", 1);
    if (store.Save()) {
        const engine::SettingsStore again(path);
        if (!again.SetAsideTo().empty() || again.IsHeld() || again.GetInt("Fuzz_Written") != 1) __builtin_trap();
    }
    return 0;
}
