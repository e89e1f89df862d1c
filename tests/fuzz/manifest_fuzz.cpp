// The bundle manifest's text.
#include "engine/assets/AssetManifest.h"
#include "fuzz/FuzzSupport.h"

using namespace quillfen;

// Turns stderr logging off once, before any input, then parses each input as a manifest without
// looking up bundles or dependencies in it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AssetManifest::Parse(fuzz::Bytes(data, size), "fuzz manifest");
    return 0;
}
