/*
 * Reads a bundle into one memory buffer, checks it from front to back, then answers lookups from
 * the resulting entry table. Open does the file-system checks and passes the bytes to Parse; both
 * turn away bad input through Refuse, so a caller gets either a fully checked bundle or null. The
 * lookups scan entries_ in file order, and MakeAsset pairs the entry they find with buffer_.
 * Callers hold the bundle as const, so its table and buffer stay as Parse left them.
 */
#include "engine/assets/Bundle.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "engine/assets/BundleFormat.h"
#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

constexpr std::string_view kChannel = "assets";

// Returns null so that a failed check can log and leave in a single return statement.
std::shared_ptr<const Bundle> Refuse(std::string_view source, const std::string& why) {
    Log::Error(kChannel, std::string("bundle ") + std::string(source) + ": " + why);
    return nullptr;
}

}  // namespace

std::shared_ptr<const Bundle> Bundle::Open(const std::string& filePath) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(filePath, ec);
    // A missing file also sets ec; it is let through here so that the next check gives it a
    // message of its own.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        return Refuse(filePath, "cannot reach the file: " + ec.message());
    }
    if (!std::filesystem::exists(status)) return Refuse(filePath, "no such file");
    if (std::filesystem::is_directory(status)) return Refuse(filePath, "is a folder, not a bundle file");
    if (!std::filesystem::is_regular_file(status)) return Refuse(filePath, "is not a regular file");
    // Opening at the end makes tellg give the file's length; the seek back to 0 below is needed
    // before reading.
    std::ifstream in(filePath, std::ios::binary | std::ios::ate);
    if (!in) return Refuse(filePath, std::string("cannot open the file: ") + std::strerror(errno));
    const std::streamoff length = in.tellg();
    if (length < 0) return Refuse(filePath, "cannot read the file size");
    // Checked before the buffer is allocated, so an oversized file costs no memory. The negative
    // case must be gone by now, as the cast would turn it into a huge number.
    if (static_cast<std::uint64_t>(length) > BundleFormat::kMaxFileSize) {
        return Refuse(filePath, "file of " + std::to_string(length) + " bytes is over the limit of " +
                                    std::to_string(BundleFormat::kMaxFileSize));
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), length)) return Refuse(filePath, "cannot read the file");
    return Parse(std::move(bytes), filePath);
}

std::shared_ptr<const Bundle> Bundle::Parse(std::string bytes, std::string_view sourceName) {
    // This view is good only until bytes is moved into buffer_ at the end. Nothing kept in the
    // bundle may point into it, so names are copied and positions are stored as offsets.
    const std::string_view in(bytes);
    if (in.size() > BundleFormat::kMaxFileSize) return Refuse(sourceName, "over the size limit");
    // Must come before the header is read, because the Get functions do no bounds checks.
    if (in.size() < BundleFormat::kHeaderSize) {
        return Refuse(sourceName, "truncated: " + std::to_string(in.size()) + " bytes, shorter than the header");
    }
    if (in.substr(0, 4) != BundleFormat::kMagic) return Refuse(sourceName, "not a bundle (bad magic)");
    const std::uint32_t version = BundleFormat::GetU32(in, 4);
    if (version != BundleFormat::kVersion) {
        return Refuse(sourceName, "unsupported format version " + std::to_string(version) + " (expected " +
                                      std::to_string(BundleFormat::kVersion) + ")");
    }
    const std::uint32_t count = BundleFormat::GetU32(in, 8);
    const std::uint64_t tableSize = BundleFormat::GetU32(in, 12);
    const std::uint64_t dataSize = BundleFormat::GetU64(in, 16);
    const std::uint32_t checksum = BundleFormat::GetU32(in, 24);
    if (count > BundleFormat::kMaxEntries) {
        return Refuse(sourceName, "entry count " + std::to_string(count) + " is over the limit");
    }
    // Both sizes are bounded before they are added, so the sum cannot wrap.
    if (tableSize > BundleFormat::kMaxFileSize || dataSize > BundleFormat::kMaxFileSize) {
        return Refuse(sourceName, "section size is over the limit");
    }
    // With a table of 40 bytes and data of 100, the file must have 28 + 40 + 100 = 168 bytes: 150
    // is reported as truncated, 170 as having 2 unexpected bytes.
    const std::uint64_t expected = BundleFormat::kHeaderSize + tableSize + dataSize;
    if (in.size() < expected) {
        return Refuse(sourceName,
                      "truncated: " + std::to_string(in.size()) + " bytes, expected " + std::to_string(expected));
    }
    if (in.size() > expected) {
        return Refuse(sourceName, "corrupt: " + std::to_string(in.size() - expected) + " unexpected bytes at the end");
    }
    // The checksum leaves out the header, so the header's own fields are guarded only by the
    // comparisons around this line.
    if (BundleFormat::Crc32(in.substr(BundleFormat::kHeaderSize)) != checksum) {
        return Refuse(sourceName, "corrupt: checksum mismatch");
    }

    // The constructor is private, which rules out std::make_shared.
    auto bundle = std::shared_ptr<Bundle>(new Bundle());
    bundle->sourceName_ = std::string(sourceName);
    const std::size_t tableEnd = BundleFormat::kHeaderSize + static_cast<std::size_t>(tableSize);
    const std::size_t dataStart = tableEnd;
    std::size_t pos = BundleFormat::kHeaderSize;
    // Keyed by name and kind together: one name may appear once per kind, as an atlas's sprite
    // rects and texture can.
    std::set<std::pair<std::string, AssetKind>> seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string where = "entry " + std::to_string(i) + ": ";
        // Each step checks what is left before moving on, so pos never passes tableEnd and this
        // unsigned subtraction cannot wrap.
        if (tableEnd - pos < 2) return Refuse(sourceName, where + "entry table ends early");
        const std::size_t nameLength = BundleFormat::GetU16(in, pos);
        pos += 2;
        if (nameLength == 0 || nameLength > BundleFormat::kMaxNameLength) {
            return Refuse(sourceName, where + "bad name length " + std::to_string(nameLength));
        }
        // The 1 is the kind byte and the 16 the two 64-bit numbers. A 7-byte name needs 24 bytes
        // here.
        if (tableEnd - pos < nameLength + 1 + 16) return Refuse(sourceName, where + "entry table ends early");
        std::string name(in.substr(pos, nameLength));
        pos += nameLength;
        const auto kind = AssetKindFromNumber(static_cast<std::uint8_t>(in[pos]));
        if (!kind) {
            return Refuse(sourceName,
                          where + "unknown asset kind " + std::to_string(static_cast<unsigned char>(in[pos])));
        }
        pos += 1;
        const std::uint64_t offset = BundleFormat::GetU64(in, pos);
        const std::uint64_t size = BundleFormat::GetU64(in, pos + 8);
        pos += 16;
        // Compares size with the room left, since offset + size could wrap. With 100 data bytes
        // and offset 90, size 10 passes and 11 is refused; an empty asset at offset 100 passes.
        if (offset > dataSize || size > dataSize - offset) {
            return Refuse(sourceName, where + "'" + name + "' lies outside the data");
        }
        if (!seen.emplace(name, *kind).second) {
            return Refuse(sourceName, where + "duplicate asset '" + name + "'");
        }
        // Turns the offset from data-relative to file-relative: with a 40-byte table, dataStart is
        // 68, so offset 90 is stored as 158. The name is moved only now, after the duplicate check
        // and its message have used it.
        bundle->entries_.push_back(
            {std::move(name), *kind, dataStart + static_cast<std::size_t>(offset), static_cast<std::size_t>(size)});
    }
    // Leftover table bytes mean the entry count and the table size disagree. A count of 0 passes
    // only with an empty table.
    if (pos != tableEnd) return Refuse(sourceName, "corrupt: entry table size does not match its entries");
    bundle->buffer_ = std::make_shared<const std::string>(std::move(bytes));
    return bundle;
}

const BundleEntry* Bundle::FindEntry(std::string_view name) const {
    for (const auto& e : entries_) {
        // When several kinds share the name, the one written first in the file wins.
        if (e.name == name) return &e;
    }
    return nullptr;
}

const BundleEntry* Bundle::FindEntry(std::string_view name, AssetKind kind) const {
    for (const auto& e : entries_) {
        if (e.name == name && e.kind == kind) return &e;
    }
    return nullptr;
}

std::optional<Asset> Bundle::MakeAsset(const BundleEntry* entry) const {
    // Takes the null of a failed search, so both Load overloads can pass their result straight in.
    if (!entry) return std::nullopt;
    return Asset(entry->name, entry->kind, buffer_, entry->offset, entry->size);
}

std::optional<Asset> Bundle::Load(std::string_view name) const {
    return MakeAsset(FindEntry(name));
}

std::optional<Asset> Bundle::Load(std::string_view name, AssetKind kind) const {
    return MakeAsset(FindEntry(name, kind));
}

std::optional<std::string> Bundle::ReadText(std::string_view name) const {
    auto asset = Load(name);
    if (!asset) return std::nullopt;
    // Copies the text out, so the result does not depend on the local asset.
    return std::string(asset->Text());
}

std::optional<std::vector<std::uint8_t>> Bundle::ReadBytes(std::string_view name) const {
    auto asset = Load(name);
    if (!asset) return std::nullopt;
    return asset->CopyBytes();
}

}  // namespace quillfen::engine
