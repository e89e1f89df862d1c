/*
 * Carries a save between an XML document and an enciphered file. On the way out NewDocument starts
 * the tree, ToText serialises it, and WriteFile enciphers the text with AES-256, wraps it in
 * Base64 and writes it; on the way in ReadFile undoes those layers and ParseDocument reads the
 * XML. File, cipher and format failures carry different error kinds, and Probe tells a missing
 * save from one out of reach.
 */
#include "meta/save/SaveFileCodec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Utf8.h"
#include "meta/save/Base64.h"

namespace quillfen {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    return context;
}

[[noreturn]] void CipherFail(const std::string& why) {
    throw SaveFileError(SaveFileError::Kind::Cipher, why);
}

// The key's characters serve as the key bytes themselves, without conversion: 32 digits make the
// 32 bytes AES-256 reads. The constructor checks the key because OpenSSL is given no length here.
const unsigned char* KeyBytes(const std::string& key) {
    return reinterpret_cast<const unsigned char*>(key.data());
}

}  // namespace

SaveFileCodec::SaveFileCodec(std::string key) : key_(std::move(key)) {
    if (!SaveFileKey::IsWellFormed(key_)) throw std::invalid_argument("the save file key must be 32 decimal digits");
}

SaveFileCodec::~SaveFileCodec() {
    // OPENSSL_cleanse is used because the optimiser may drop a plain fill of memory about to be
    // freed.
    OPENSSL_cleanse(key_.data(), key_.size());
}

std::string SaveFileCodec::Encipher(std::string_view text) const {
    CipherContext context = NewContext();
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, KeyBytes(key_), nullptr) != 1)
        CipherFail("cannot start the cipher");
    // Padding adds 1 to 16 bytes, so one spare block is enough. A text of 20 bytes gives 16 from
    // the update and 16 from the final call, 32 in all; one of 32 bytes grows to 48.
    std::string out(text.size() + 16, '\0');
    int written = 0;
    int final = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), outBytes + written, &final) != 1)
        CipherFail("cannot encipher the save");
    out.resize(static_cast<std::size_t>(written + final));
    return Base64::Encode(out);
}

std::string SaveFileCodec::Decipher(std::string_view base64) const {
    const std::string cipher = Base64::Decode(base64);
    if (cipher.empty() || cipher.size() % 16 != 0) CipherFail("cipher text is not a positive multiple of 16 bytes");
    CipherContext context = NewContext();
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, KeyBytes(key_), nullptr) != 1)
        CipherFail("cannot start the cipher");
    // The update holds back the last block until the final call checks its padding: for 32 cipher
    // bytes holding 20 of text, they write 16 and 4.
    std::string out(cipher.size() + 16, '\0');
    int written = 0;
    int final = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_DecryptUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), outBytes + written, &final) != 1)
        CipherFail("the save does not decipher (bad padding or another key)");
    out.resize(static_cast<std::size_t>(written + final));
    // A wrong key can by chance leave valid padding, so the text itself is tested as well.
    if (!engine::Utf8::IsValid(out)) CipherFail("the deciphered save is not UTF-8");
    return out;
}

void SaveFileCodec::WriteFile(const std::filesystem::path& path, std::string_view text,
                              engine::AtomicFile::Identity* written) const {
    // Enciphering finishes before the file is touched, so a cipher failure leaves the old save in
    // place.
    const std::string fileText = Encipher(text);
    std::string error;
    int systemError = 0;
    if (!engine::AtomicFile::Write(path, fileText, &error, &systemError, written))
        throw SaveFileError(SaveFileError::Kind::Io, error, systemError);
}

std::string SaveFileCodec::ReadFile(const std::filesystem::path& path) const {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) throw SaveFileError(SaveFileError::Kind::Io, "cannot read " + path.string() + ": " + ec.message());
    if (size > MaxFileBytes)
        throw SaveFileError(SaveFileError::Kind::Format, path.string() + " is too large for a save");
    std::string error;
    bool tooLarge = false;
    // The limit is passed again because the file may have grown since its size was taken.
    std::optional<std::string> content = engine::AtomicFile::Read(path, &error, MaxFileBytes, &tooLarge);
    if (tooLarge) throw SaveFileError(SaveFileError::Kind::Format, path.string() + " is too large for a save");
    if (!content) throw SaveFileError(SaveFileError::Kind::Io, "cannot read " + path.string() + ": " + error);
    std::string_view text = *content;
    // A mark here stands before the Base64 text, whose decoder would reject it; the one ToText
    // writes lies inside the cipher and is left for ParseDocument.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return Decipher(text);
}

SaveFileCodec::FileState SaveFileCodec::Probe(const std::filesystem::path& path, std::string* why) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        // Only a plain missing name is "no save": a link whose target is missing on the way (a mount that
        // comes late, a synced folder not there yet) or a file where a folder should be is out of reach.
        std::string reason = engine::AtomicFile::WhyUnreachable(path, ec);
        if (reason.empty()) return FileState::Absent;
        if (why) *why = std::move(reason);
        return FileState::Unreachable;
    }
    if (ec) {
        if (why) *why = "cannot reach " + path.string() + ": " + ec.message();
        return FileState::Unreachable;
    }
    // Something that exists but is no regular file, such as a folder, counts as no save.
    return std::filesystem::is_regular_file(status) ? FileState::Present : FileState::Absent;
}

// False covers both Absent and Unreachable; a caller that must tell them apart needs Probe.
bool SaveFileCodec::FileExists(const std::filesystem::path& path) {
    return Probe(path) == FileState::Present;
}

// The returned node is a handle into document, which must outlive it.
pugi::xml_node SaveFileCodec::NewDocument(pugi::xml_document& document, const char* rootName) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(rootName);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    return root;
}

std::string SaveFileCodec::ToText(const pugi::xml_document& document) {
    std::ostringstream out;
    // Written by hand because pugixml adds no mark unless a format flag asks for it.
    out << ByteOrderMark;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

pugi::xml_node SaveFileCodec::ParseDocument(pugi::xml_document& document, std::string_view text, const char* rootName) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    // Line ends stay as written and a value of white space alone is kept, so that a
    // string value reads back exactly (white space between elements, as in a file
    // written with indents, is still dropped); the document type is never parsed,
    // so a save cannot pull in entities.
    const unsigned flags = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    // load_buffer copies the text, so the view need not outlive this call; error offsets count
    // from after a removed mark.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!result)
        throw SaveFileError(SaveFileError::Kind::Format, std::string("the save is not XML: ") + result.description() +
                                                             " at offset " + std::to_string(result.offset));
    pugi::xml_node root = document.document_element();
    // Stops a save of another record type from being read as this one; a document without a root
    // element has an empty name and fails here too.
    if (std::string_view(root.name()) != rootName)
        throw SaveFileError(SaveFileError::Kind::Format,
                            std::string("the save holds ") + root.name() + ", not " + rootName);
    return root;
}

}  // namespace quillfen
