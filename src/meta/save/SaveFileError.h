// The one error type of the save files: a file that cannot be read or written,
// text that is not Base64, cipher text that does not decipher, or a save text
// that is not a record of the asked type. The codec raises it; the save file
// manager catches it where a load must go on without the file.
#pragma once

#include <stdexcept>
#include <string>

namespace quillfen {

class SaveFileError : public std::runtime_error {
public:
    enum class Kind { Io, Cipher, Format };

    SaveFileError(Kind kind, const std::string& what, int systemError = 0)
        : std::runtime_error(what), kind_(kind), systemError_(systemError) {}
    Kind GetKind() const { return kind_; }
    // The system's error number of a failed write or read (0 when none applies).
    int SystemError() const { return systemError_; }

private:
    Kind kind_;
    int systemError_ = 0;
};

}  // namespace quillfen
