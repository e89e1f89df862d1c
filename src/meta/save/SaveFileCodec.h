// Turns a save record into the text of a save file and back: the record as an
// XML document (UTF-8, byte-order mark first), enciphered with AES-256 in ECB
// mode with PKCS #7 padding under the build's SaveFileKey, and stored as one
// line of Base64. It is the only code that reads and writes save files. It
// keeps nothing between calls but the key; the save file manager owns one for
// the life of the app. Every failure is raised as SaveFileError for the caller
// to decide on; reads are bounded to MaxFileBytes and never trust the file.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/AtomicFile.h"
#include "meta/save/SaveFileError.h"
#include "meta/save/SaveFileKey.h"
#include "meta/save/SaveXmlReader.h"
#include "meta/save/SaveXmlWriter.h"

namespace quillfen {

class SaveFileCodec {
public:
    // Far above any real save; a larger file is refused before it is read.
    static constexpr std::uintmax_t MaxFileBytes = 16u * 1024u * 1024u;
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    // Throws std::invalid_argument when the key is not 32 decimal digits.
    explicit SaveFileCodec(std::string key = SaveFileKey::Value());
    ~SaveFileCodec();
    SaveFileCodec(const SaveFileCodec&) = default;
    SaveFileCodec& operator=(const SaveFileCodec&) = default;

    // The save text of the record: U+FEFF, the XML declaration, the root element.
    template <class T>
    std::string Serialize(const T& record) const {
        pugi::xml_document document;
        pugi::xml_node root = NewDocument(document, T::ClassName.data());
        SaveXmlWriter writer(root);
        T::Fields(record, writer);
        return ToText(document);
    }

    // The record held by a save text (a leading U+FEFF is optional). Throws
    // SaveFileError (Format) when the text is not a document of T.
    template <class T>
    T Deserialize(std::string_view text) const {
        pugi::xml_document document;
        pugi::xml_node root = ParseDocument(document, text, T::ClassName.data());
        T record{};
        SaveXmlReader reader(root);
        T::Fields(record, reader);
        return record;
    }

    std::string Encipher(std::string_view text) const;
    // Throws SaveFileError (Cipher) for bad Base64, a length that is not a
    // positive multiple of 16, bad padding or plain bytes that are not UTF-8.
    std::string Decipher(std::string_view base64) const;

    // Through a temporary file and a rename: a failed write leaves the old file as it was. `written`
    // (when given) gets the identity of the file written.
    void WriteFile(const std::filesystem::path& path, std::string_view text,
                   engine::AtomicFile::Identity* written = nullptr) const;
    // Throws SaveFileError (Io) when the file cannot be read or is too large.
    std::string ReadFile(const std::filesystem::path& path) const;
    // What a look at a save's name finds. Only "nothing there" is Absent; a look that
    // fails (the folder cannot be reached, an I/O error, a link whose target is missing on
    // the way, a file where a folder of the path should be) is Unreachable, never "no file".
    enum class FileState { Absent, Present, Unreachable };
    // `why` (when given) says what failed for Unreachable.
    static FileState Probe(const std::filesystem::path& path, std::string* why = nullptr);
    // Probe finds a file (a folder in its place is none).
    static bool FileExists(const std::filesystem::path& path);

    // The UTF-8 bytes of a save text and the save text of UTF-8 bytes, as the conversions of older saves use
    // them. Our text is UTF-8 already: both are the same bytes, and neither adds or drops a U+FEFF.
    static std::string GetUtf8Bytes(std::string_view text) { return std::string(text); }
    static std::string GetUtf8String(std::string_view bytes) { return std::string(bytes); }

private:
    static pugi::xml_node NewDocument(pugi::xml_document& document, const char* rootName);
    static std::string ToText(const pugi::xml_document& document);
    static pugi::xml_node ParseDocument(pugi::xml_document& document, std::string_view text, const char* rootName);

    std::string key_;
};

}  // namespace quillfen
