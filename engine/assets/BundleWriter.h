// Builds the bytes of one bundle file from named assets (the packer's side of
// BundleFormat). Owned by whoever packs; the packer makes one per bundle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace quillfen::engine {

class BundleWriter {
public:
    // False (with an error logged) for an empty or over-long name, a name and
    // kind already added, or a bundle that would pass the reader's limits.
    bool Add(std::string name, AssetKind kind, std::string bytes);
    std::size_t Count() const { return entries_.size(); }

    std::string Serialize() const;
    // Writes to a temporary file beside `path` and renames it over `path`, so a
    // reader never sees half a bundle. False (with an error logged) on failure.
    bool WriteFile(const std::string& path) const;

private:
    struct Entry {
        std::string name;
        AssetKind kind;
        std::string bytes;
    };
    std::vector<Entry> entries_;
    std::uint64_t dataSize_ = 0;
};

}  // namespace quillfen::engine
