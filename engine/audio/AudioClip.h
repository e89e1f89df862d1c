// A sound by name with its encoded bytes (WAV or OGG as packed in the
// bundles). Decoding is the mixer's business; the headless mixer never
// decodes. Made from the bytes the asset loader reads (the game's audio manager), shared by
// the sources that play it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillfen::engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& Name() const { return name_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace quillfen::engine
