// A run save: "<EndlessData|ExploreData>\n<kind><text>". Kind "0": the text is the plain save document, stored
// enciphered as the save file manager stores it; kind "1": the text is a file of the earlier plain-XML mode
// store. Either is read back through the run modes' saves (version gate, moving aside of bad files, the
// earlier store brought over).
#include "fuzz/FuzzSupport.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaves.h"

using namespace quillfen;

namespace {

template <class T>
void LoadThroughTheStore(char kind, std::string_view text) {
    SaveFileManager files;
    files.Init(fuzz::FreshDir("saves"), "fuzz-device");
    if (kind == '0') {
        files.Codec().WriteFile(files.PathOf<T>(), text);
    } else {
        fuzz::WriteFile(ModeSaves::EarlierPathOf(files, T::ClassName), text);
    }
    ModeSaves(&files).Load<T>();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, rest] = fuzz::SplitName(fuzz::Bytes(data, size));
    if (rest.empty()) return 0;
    const char kind = rest.front() == '1' ? '1' : '0';
    const std::string_view text = rest.substr(1);
    if (name == EndlessData::ClassName) {
        LoadThroughTheStore<EndlessData>(kind, text);
    } else if (name == ExploreData::ClassName) {
        LoadThroughTheStore<ExploreData>(kind, text);
    }
    return 0;
}
