#include "engine/ui/FontRegistry.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {
struct Registry {
    std::map<std::string, FontRegistry::Entry, std::less<>> fonts;
    std::string fallback;
    unsigned generation = 0;
};
Registry& State() {
    static Registry r;
    return r;
}
}  // namespace

bool FontRegistry::Register(const std::string& name, const std::string& path, int faceIndex) {
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(path, ec) || faceIndex < 0) {
        Log::Warning("ui", "font \"" + name + "\" not registered: no font file at " + path);
        return false;
    }
    State().fonts[name] = Entry{path, faceIndex};
    ++State().generation;
    return true;
}

const FontRegistry::Entry* FontRegistry::Find(std::string_view name) {
    auto& s = State();
    if (auto it = s.fonts.find(name); it != s.fonts.end()) return &it->second;
    if (auto it = s.fonts.find(s.fallback); it != s.fonts.end()) return &it->second;
    return nullptr;
}

void FontRegistry::SetFallback(const std::string& name) {
    State().fallback = name;
    ++State().generation;
}

void FontRegistry::Clear() {
    State().fonts.clear();
    State().fallback.clear();
    ++State().generation;
}

unsigned FontRegistry::Generation() {
    return State().generation;
}

}  // namespace quillfen::engine
