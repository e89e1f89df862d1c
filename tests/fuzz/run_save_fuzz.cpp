// A run save: "<EndlessData|ExploreData>\n<file bytes>", read by the run saves'
// loader from its folder (a bad file is moved aside, an old version deleted).
#include "fuzz/FuzzSupport.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaveFiles.h"

using namespace quillfen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, bytes] = fuzz::SplitName(fuzz::Bytes(data, size));
    ModeSaveFiles::SetDirectory(fuzz::FreshDir("saves"));
    if (name == EndlessData::ClassName) {
        fuzz::WriteFile(ModeSaveFiles::PathOf(name), bytes);
        ModeSaveFiles::Load<EndlessData>();
    } else if (name == ExploreData::ClassName) {
        fuzz::WriteFile(ModeSaveFiles::PathOf(name), bytes);
        ModeSaveFiles::Load<ExploreData>();
    }
    return 0;
}
