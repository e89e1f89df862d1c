// The layout of a bundle file, shared by the writer and the reader. All
// numbers are little-endian.
//
//   offset  size  field
//   0       4     magic "QFAB"
//   4       4     format version (kVersion)
//   8       4     entry count
//   12      4     entry table size in bytes
//   16      8     data size in bytes
//   24      4     CRC-32 of every byte after the header (table and data)
//   28      T     entry table; per entry: u16 name length, name (UTF-8),
//                 u8 kind, u64 offset into the data, u64 size
//   28+T    D     data
//
// The file is exactly 28 + T + D bytes, so a cut-off file is told from a
// damaged one before the checksum is even looked at. Every size the reader
// takes from a file is checked against the limits below before it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillfen::engine {

class BundleFormat {
public:
    static constexpr std::string_view kMagic = "QFAB";
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kHeaderSize = 28;

    // Limits on what a reader accepts (the shipped CJK font is about 19 MiB).
    static constexpr std::uint64_t kMaxFileSize = 256ull * 1024 * 1024;
    static constexpr std::uint32_t kMaxEntries = 4096;
    static constexpr std::size_t kMaxNameLength = 1024;

    static std::uint32_t Crc32(std::string_view bytes);

    static void PutU8(std::string& out, std::uint8_t v) { out.push_back(static_cast<char>(v)); }
    static void PutU16(std::string& out, std::uint16_t v);
    static void PutU32(std::string& out, std::uint32_t v);
    static void PutU64(std::string& out, std::uint64_t v);
    // Reads at `pos`; the caller checks that enough bytes remain.
    static std::uint16_t GetU16(std::string_view in, std::size_t pos);
    static std::uint32_t GetU32(std::string_view in, std::size_t pos);
    static std::uint64_t GetU64(std::string_view in, std::size_t pos);
};

}  // namespace quillfen::engine
