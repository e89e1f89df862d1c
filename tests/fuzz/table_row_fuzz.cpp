// One table row: "<row class>\n<line>". Every row class parses any line without
// crashing: bad loose cells read as their defaults, and a short line or a bad
// strict cell is a ConfigError, which the table store turns into a failed load.
#include "config/ConfigRowTypes.h"
#include "core/ConfigError.h"
#include "core/ConfigRowRegistry.h"
#include "fuzz/FuzzSupport.h"

using namespace quillfen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    ConfigRowTypes::RegisterAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, rest] = fuzz::SplitName(fuzz::Bytes(data, size));
    const ConfigTableKind* kind = ConfigRowRegistry::Find(name);
    if (kind == nullptr) return 0;
    const std::string_view line = rest.substr(0, rest.find('\n'));
    std::unique_ptr<ConfigRow> row = kind->make();
    try {
        row->Parse(line);
    } catch (const ConfigError&) {
    }
    return 0;
}
