// An open bundle: the checked entry table of a bundle file and its bytes in
// memory. Made by Bundle::Open (a file) or Bundle::Parse (bytes already read);
// shared-owned by whoever opened it (the bundle storage hands it to the game's
// loader, which keeps it while its reference count says so).
//
// Opening checks the whole file (size, magic, version, checksum, every entry
// inside the data) and refuses it with an error naming the file; nothing read
// from a file is trusted before that.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"

namespace quillfen::engine {

struct BundleEntry {
    std::string name;
    AssetKind kind;
    std::size_t offset;  // into the whole file
    std::size_t size;
};

class Bundle {
public:
    // Reads and checks a bundle file; null (with an error logged) when it cannot.
    static std::shared_ptr<const Bundle> Open(const std::string& filePath);
    // Checks bytes read elsewhere; `sourceName` names them in messages.
    static std::shared_ptr<const Bundle> Parse(std::string bytes, std::string_view sourceName);

    const std::string& SourceName() const { return sourceName_; }
    const std::vector<BundleEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view name) const { return FindEntry(name) != nullptr; }

    // The first entry of the name (any kind), or of the name and kind.
    const BundleEntry* FindEntry(std::string_view name) const;
    const BundleEntry* FindEntry(std::string_view name, AssetKind kind) const;
    // The asset, or none when the bundle holds no such entry (nothing is logged:
    // callers decide whether a missing asset is an error).
    std::optional<Asset> Load(std::string_view name) const;
    std::optional<Asset> Load(std::string_view name, AssetKind kind) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    // Test seam: the packer tests read an entry's raw bytes back; the game loads typed assets.
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) const;

private:
    Bundle() = default;
    std::optional<Asset> MakeAsset(const BundleEntry* entry) const;

    std::string sourceName_;
    std::shared_ptr<const std::string> buffer_;
    std::vector<BundleEntry> entries_;
};

}  // namespace quillfen::engine
