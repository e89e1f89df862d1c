// The AES-256 key of every save file: 32 ASCII decimal digits whose UTF-8
// bytes are the key. It is a setting of the build, not a constant of the code:
// a build sets QUILLFEN_SAVE_FILE_KEY to its own digits, and without it the
// build's shipped key holds, so files of earlier builds still open. The key
// is never logged. The save file codec asks for it; tests pass their own.
#pragma once

#include <string>
#include <string_view>

namespace quillfen {

class SaveFileKey {
public:
    static constexpr std::size_t Length = 32;

    // The key this build was configured with.
    static std::string Value();
    // True for exactly 32 ASCII decimal digits.
    static bool IsWellFormed(std::string_view key);
};

}  // namespace quillfen
