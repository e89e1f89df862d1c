// One asset taken from an open bundle: its name, its kind and a view of its
// bytes. The asset shares the bundle's buffer, so it stays usable after the
// bundle that gave it is closed; copies are cheap.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace quillfen::engine {

class Asset {
public:
    Asset(std::string name, AssetKind kind, std::shared_ptr<const std::string> buffer, std::size_t offset,
          std::size_t size)
        : name_(std::move(name)), kind_(kind), buffer_(std::move(buffer)), offset_(offset), size_(size) {}

    const std::string& Name() const { return name_; }
    AssetKind Kind() const { return kind_; }
    std::size_t Size() const { return size_; }
    // The bytes as text (tables and JSON are UTF-8).
    std::string_view Text() const { return std::string_view(*buffer_).substr(offset_, size_); }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(buffer_->data() + offset_), size_};
    }
    std::vector<std::uint8_t> CopyBytes() const { return {Bytes().begin(), Bytes().end()}; }

private:
    std::string name_;
    AssetKind kind_;
    std::shared_ptr<const std::string> buffer_;
    std::size_t offset_;
    std::size_t size_;
};

}  // namespace quillfen::engine
