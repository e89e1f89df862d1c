#include "meta/save/SaveFileKey.h"

#include <algorithm>

// The build gives the key (src/CMakeLists.txt); the code holds none of its own.
#ifndef QUILLFEN_SAVE_FILE_KEY
#error "QUILLFEN_SAVE_FILE_KEY is set by the build"
#endif

namespace quillfen {

std::string SaveFileKey::Value() {
    return QUILLFEN_SAVE_FILE_KEY;
}

bool SaveFileKey::IsWellFormed(std::string_view key) {
    return key.size() == Length && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace quillfen
