// A prefab's text: parsed, then copied with the engine's and the screens'
// component types, so every component reads its properties from it.
#include "engine/audio/AudioPrefabTypes.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/UiPrefabTypes.h"
#include "fuzz/FuzzSupport.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"

using namespace quillfen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQuietEngine();
    engine::UiPrefabTypes::Register();
    engine::AudioPrefabTypes::Register();
    UIFrameworkPrefabTypes::Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<engine::Prefab> prefab = engine::Prefab::Parse(fuzz::Bytes(data, size), "Prefab/Fuzz");
    if (!prefab) return 0;
    std::vector<std::string> errors;
    engine::Node::Ptr copy = prefab->Instantiate(&errors);
    if (copy) copy->DestroyImmediate();
    return 0;
}
