/*
 * Collects named assets in memory and lays them out as one bundle: a header, a table with a row
 * per asset, then the payloads end to end. Add checks and stores, Serialize builds the bytes from
 * the stored entries, and WriteFile puts them in place through a temporary file. Table and
 * payloads both keep the order of the Add calls.
 */
#include "engine/assets/BundleWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/assets/BundleFormat.h"
#include "engine/core/Log.h"

namespace quillfen::engine {

bool BundleWriter::Add(std::string name, AssetKind kind, std::string bytes) {
    if (name.empty() || name.size() > BundleFormat::kMaxNameLength) {
        Log::Error("assets", "bundle writer: bad asset name '" + name + "'");
        return false;
    }
    for (const auto& e : entries_) {
        if (e.name == name && e.kind == kind) {
            Log::Error("assets", "bundle writer: asset '" + name + "' added twice");
            return false;
        }
    }
    if (entries_.size() >= BundleFormat::kMaxEntries ||
        dataSize_ + bytes.size() + (name.size() + 19) * (entries_.size() + 1) > BundleFormat::kMaxFileSize) {
        Log::Error("assets", "bundle writer: asset '" + name + "' would make the bundle too large");
        return false;
    }
    // The size must be counted here, as the next line moves bytes away.
    dataSize_ += bytes.size();
    entries_.push_back({std::move(name), kind, std::move(bytes)});
    return true;
}

std::string BundleWriter::Serialize() const {
    std::string table;
    std::string data;
    data.reserve(static_cast<std::size_t>(dataSize_));
    for (const auto& e : entries_) {
        // A row takes the name plus 19 bytes: 2 for its length, 1 for the kind, 8 for the offset
        // and 8 for the size.
        BundleFormat::PutU16(table, static_cast<std::uint16_t>(e.name.size()));
        table += e.name;
        BundleFormat::PutU8(table, static_cast<std::uint8_t>(e.kind));
        // The offset counts from the start of the payload area and is read before this asset is
        // appended: payloads of 10 and 4 bytes get offsets 0 and 10.
        BundleFormat::PutU64(table, data.size());
        BundleFormat::PutU64(table, e.bytes.size());
        data += e.bytes;
    }
    std::string body = table + data;
    std::string out(BundleFormat::kMagic);
    BundleFormat::PutU32(out, BundleFormat::kVersion);
    BundleFormat::PutU32(out, static_cast<std::uint32_t>(entries_.size()));
    BundleFormat::PutU32(out, static_cast<std::uint32_t>(table.size()));
    BundleFormat::PutU64(out, data.size());
    // The checksum covers the table and payloads, not the header fields before it.
    BundleFormat::PutU32(out, BundleFormat::Crc32(body));
    out += body;
    return out;
}

bool BundleWriter::WriteFile(const std::string& path) const {
    const std::string bytes = Serialize();
    const std::string temp = path + ".tmp";
    {
        // Leaving this block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            Log::Error("assets", "bundle writer: cannot write " + temp);
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Error("assets", "bundle writer: cannot move " + temp + " to " + path + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace quillfen::engine
