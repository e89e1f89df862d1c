#include "meta/save/SaveFileKey.h"

#include <algorithm>

#ifndef QUILLFEN_SAVE_FILE_KEY
#define QUILLFEN_SAVE_FILE_KEY "48219305716284930571628493057162"
#endif

namespace quillfen {

std::string SaveFileKey::Value() {
    return QUILLFEN_SAVE_FILE_KEY;
}

bool SaveFileKey::IsWellFormed(std::string_view key) {
    return key.size() == Length && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace quillfen
