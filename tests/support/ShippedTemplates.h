// The shipped templates under data/Prefab that hold a text: the walks over every template (the glyphs a
// language draws, the layout of its texts) read the one list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen::test {

// Whether a template holds a text at all (one without has nothing to draw, and templates of the developer
// tools' own types are not made here).
inline bool HoldsAText(const nlohmann::json& node) {
    for (const auto& component : node.value("components", nlohmann::json::array())) {
        const std::string type = component.value("type", "");
        if (type == "Text" || type == "InputField") return true;
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        if (HoldsAText(child)) return true;
    }
    return false;
}

// Every template file under `data`/Prefab that holds a text, by its resource path ("Prefab/UI/ShopUI"), sorted.
// A file that does not parse is a failure of the calling test.
inline std::vector<std::string> TemplatesWithText(const std::filesystem::path& data) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "Prefab")) {
        const std::string file = entry.path().lexically_relative(data).generic_string();
        constexpr std::string_view kEnd = ".prefab.json";
        if (!entry.is_regular_file() || !file.ends_with(kEnd)) continue;
        std::ifstream in(entry.path());
        const nlohmann::json prefab = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(prefab.is_discarded()) << file;
        if (prefab.is_discarded() || !HoldsAText(prefab.value("root", nlohmann::json::object()))) continue;
        paths.push_back(file.substr(0, file.size() - kEnd.size()));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace quillfen::test
