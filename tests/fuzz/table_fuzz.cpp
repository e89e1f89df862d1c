// A whole table: "<row class>\n<text>", loaded by the table store from a source
// that serves that text, with its id index and its checks.
#include "config/ConfigRowTypes.h"
#include "core/ConfigRowRegistry.h"
#include "core/ConfigTables.h"
#include "fuzz/FuzzSupport.h"

using namespace quillfen;

namespace {

class OneTextSource : public ConfigTextSource {
public:
    ConfigText Load(const std::string&) override { return {true, text, {}}; }
    void Release(const std::string&) override {}
    std::string text;
};

std::shared_ptr<OneTextSource>& Source() {
    static std::shared_ptr<OneTextSource> source = std::make_shared<OneTextSource>();
    return source;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    ConfigRowTypes::RegisterAll();
    ConfigTables::SetSource(Source());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, text] = fuzz::SplitName(fuzz::Bytes(data, size));
    if (ConfigRowRegistry::Find(name) == nullptr) return 0;
    Source()->text = std::string(text);
    ConfigTables::Clear();
    ConfigTables::LoadByName(name);
    ConfigTables::Clear();
    return 0;
}
