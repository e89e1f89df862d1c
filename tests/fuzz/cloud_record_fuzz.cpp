// A cloud record's bytes, as the saved-games platform hands them back.
#include "fuzz/FuzzSupport.h"
#include "meta/cloud/CloudData.h"

using namespace quillfen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (auto record = CloudData::FromBytes(std::string(fuzz::Bytes(data, size)), &error)) {
        record->SaveTimeUtc();
        record->ToBytes();
    }
    return 0;
}
