// An animator controller's text.
#include "engine/anim/AnimatorController.h"
#include "fuzz/FuzzSupport.h"

using namespace quillfen;

// Parses each input and drops the result, so acceptance is not checked; a crash or an escaping
// exception ends the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AnimatorController::Parse(fuzz::Bytes(data, size), "fuzz controller");
    return 0;
}
