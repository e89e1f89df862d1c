// Bundles for the game's asset tests: write a small data folder, pack it with
// the packer into a bundle folder (both temporary), and point a loader at it.
// Prefabs may use the component type "TestHolder", which keeps its properties
// and nothing else; its strings become bundle dependencies like any prefab's.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetPacker.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/scene/Component.h"
#include "support/AssetTestFolder.h"

namespace quillfen::test {

class TestHolder final : public engine::Component {
public:
    std::string_view TypeName() const override { return "TestHolder"; }
    static void Register() {
        if (engine::PrefabRegistry::IsRegistered("TestHolder")) return;
        engine::PrefabRegistry::Register(
            "TestHolder", [](const engine::PrefabProperties&) { return std::make_shared<TestHolder>(); });
    }
};

class AssetsFixture {
public:
    AssetsFixture() { TestHolder::Register(); }

    void Write(std::string_view relative, std::string_view bytes) const { data_.Write(relative, bytes); }
    // A prefab whose root (named after the file) holds one TestHolder with these string properties.
    void WritePrefab(std::string_view resourcePath, std::initializer_list<std::string_view> mentions,
                     std::string_view children = "") const {
        std::string props;
        int i = 0;
        for (std::string_view m : mentions) {
            if (!props.empty()) props += ", ";
            props += "\"p" + std::to_string(i++) + "\": \"" + std::string(m) + "\"";
        }
        const std::string name(resourcePath.substr(resourcePath.rfind('/') + 1));
        data_.Write(std::string(resourcePath) + ".prefab.json",
                    "{\"format\": 1, \"root\": {\"name\": \"" + name +
                        "\", \"components\": [{\"type\": \"TestHolder\", \"properties\": {" + props + "}}]" +
                        (children.empty() ? "" : ", \"children\": [" + std::string(children) + "]") + "}}");
    }
    void Pack() const {
        engine::PackOptions options;
        options.dataFolder = data_.Str();
        options.outputFolder = out_.Str();
        ASSERT_TRUE(engine::AssetPacker::Pack(options));
    }
    std::string Root() const { return out_.Str() + "/"; }

private:
    AssetTestFolder data_;
    AssetTestFolder out_;
};

}  // namespace quillfen::test
