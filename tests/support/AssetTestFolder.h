// A temporary folder for asset tests: files are written into it by relative
// path, and the whole folder is removed when the fixture goes away.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace quillfen::test {

class AssetTestFolder {
public:
    AssetTestFolder() {
        std::random_device rd;
        root_ =
            std::filesystem::temp_directory_path() / ("quillfen-assets-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
    }
    ~AssetTestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    AssetTestFolder(const AssetTestFolder&) = delete;
    AssetTestFolder& operator=(const AssetTestFolder&) = delete;

    std::filesystem::path Path(std::string_view relative = "") const { return root_ / relative; }
    std::string Str(std::string_view relative = "") const { return Path(relative).string(); }

    void Write(std::string_view relative, std::string_view bytes) const {
        const auto p = Path(relative);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(std::string_view relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(std::string_view relative) const { return std::filesystem::exists(Path(relative)); }

    // The signature and IHDR chunk of a PNG of the given size (enough for a size read).
    static std::string PngOfSize(std::uint32_t width, std::uint32_t height) {
        std::string s("\x89PNG\r\n\x1a\n", 8);
        auto be = [&s](std::uint32_t v) {
            for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        be(13);
        s += "IHDR";
        be(width);
        be(height);
        s += std::string("\x08\x06\x00\x00\x00", 5);
        be(0);  // chunk CRC, not checked by the size read
        return s;
    }

private:
    std::filesystem::path root_;
};

}  // namespace quillfen::test
