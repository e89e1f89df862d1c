#include "engine/assets/BundleFormat.h"

#include <zlib.h>

namespace quillfen::engine {

// zlib's CRC-32: the reflected IEEE polynomial, as zip and PNG use it, so the bundles packed before it came in
// still pass; it reads several bytes a step where a table walk reads one (the Chinese font's bundle is about
// 19 MiB, checked at every start in Chinese).
std::uint32_t BundleFormat::Crc32(std::string_view bytes) {
    uLong crc = crc32_z(0L, Z_NULL, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return static_cast<std::uint32_t>(crc);
}

void BundleFormat::PutU16(std::string& out, std::uint16_t v) {
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}
void BundleFormat::PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}
void BundleFormat::PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

std::uint16_t BundleFormat::GetU16(std::string_view in, std::size_t pos) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[pos]) |
                                      (static_cast<unsigned char>(in[pos + 1]) << 8));
}
std::uint32_t BundleFormat::GetU32(std::string_view in, std::size_t pos) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[pos + static_cast<std::size_t>(i)]);
    return v;
}
std::uint64_t BundleFormat::GetU64(std::string_view in, std::size_t pos) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[pos + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace quillfen::engine
