// A material as data: a name the window backend maps to a shader (for example
// "Gray") and named float parameters ("_Length" of the drag arrow). Shared by
// the images that use it; an image without one draws with the default.
#pragma once

#include <map>
#include <string>

namespace quillfen::engine {

class Material {
public:
    explicit Material(std::string name = "Default") : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    // The parameter, or `fallback` when it was never set.
    float GetFloat(const std::string& key, float fallback = 0.0f) const {
        const auto it = floats_.find(key);
        return it == floats_.end() ? fallback : it->second;
    }

private:
    std::string name_;
    std::map<std::string, float> floats_;
};

}  // namespace quillfen::engine
