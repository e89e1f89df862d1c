// A running UI manager with the widgets registered, texts "T(<key>)" for
// every key, and a helper that places a widget template written inline
// under the UI root's canvas (1920 x 1080, unscaled), as screens hold them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/prefab/Prefab.h"
#include "engine/ui/Text.h"
#include "support/UiFrameworkFixture.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen::test {

class WidgetFixture : public UiFrameworkFixture {
protected:
    // Test screens to add before the manager starts.
    virtual void AddScreens() {}

    void SetUp() override {
        WidgetPrefabTypes::Register();
        AddScreens();
        Start();
        UseKeyTexts();
    }

    // Every text shown under the UI root, active ones only.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> shown;
        Collect(*ui_->UiRoot(), shown);
        return shown;
    }
    bool Shows(const std::string& text) const {
        for (const std::string& s : ShownTexts())
            if (s == text) return true;
        return false;
    }
    static void Collect(const engine::Node& node, std::vector<std::string>& out) {
        if (!node.ActiveSelf()) return;
        if (const auto* text = node.GetComponent<engine::Text>()) out.push_back(text->GetText());
        for (const auto& child : node.Children()) Collect(*child, out);
    }
    // Instantiates {"name": ..., "components": [...], "children": [...]} under the canvas; no reference may fail.
    engine::Node* Place(const std::string& rootJson) {
        const auto prefab = engine::Prefab::Parse("{\"format\": 1, \"root\": " + rootJson + "}", "test widget");
        if (!prefab) {
            ADD_FAILURE() << "the widget template does not parse";
            return nullptr;
        }
        std::vector<std::string> errors;
        engine::Node::Ptr node = prefab->Instantiate(&errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        if (!node) {
            ADD_FAILURE() << "the widget template does not instantiate";
            return nullptr;
        }
        engine::Node* placed = ui_->CanvasRoot()->AddChild(std::move(node));
        // Laid out at once, as the window's next frame would: pointer positions are read from it.
        engine::Canvas::UpdateCanvases();
        return placed;
    }

    // A rectangle component entry centred on the canvas with the given size and position.
    static std::string Rect(float width, float height, float x = 0, float y = 0) {
        return "{\"type\": \"RectTransform\", \"properties\": {\"sizeDelta\": [" + std::to_string(width) + ", " +
               std::to_string(height) + "], \"anchoredPosition\": [" + std::to_string(x) + ", " + std::to_string(y) +
               "]}}";
    }
};

}  // namespace quillfen::test
