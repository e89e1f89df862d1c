// Standard Base64 (letters, digits, "+", "/", "=" padding, no line breaks) for
// the outer layer of the save files, through OpenSSL's block coder. Decoding is
// strict about the alphabet and the padding ("=" only as the last one or two
// characters, a length that is a multiple of four) but skips white space, so a
// file that gained a line end, or was wrapped into lines, still reads.
// Stateless; the save file codec calls it.
#pragma once

#include <string>
#include <string_view>

namespace quillfen {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Throws SaveFileError (Cipher) on a character outside the alphabet, a
    // length that is not a multiple of four, or misplaced padding.
    static std::string Decode(std::string_view text);
};

}  // namespace quillfen
