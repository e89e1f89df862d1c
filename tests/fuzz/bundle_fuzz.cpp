// A bundle file's bytes, as the bundle storage reads them.
#include "engine/assets/Bundle.h"
#include "fuzz/FuzzSupport.h"

using namespace quillfen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Bundle::Parse(std::string(fuzz::Bytes(data, size)), "fuzz.ab");
    return 0;
}
