/*
 * Checks the way from prefab text to live nodes: Parse reads and validates the JSON, and
 * Instantiate builds the node tree, makes components through the factories in PrefabRegistry and
 * binds references before Awake. Failures differ by stage: bad text yields no prefab and an
 * unknown component type no instance, while a reference that cannot be bound leaves its field
 * empty in an instance that is still made. The registry is static, so the fixture registers its
 * types before each test and removes them afterwards.
 */
#include <gtest/gtest.h>

#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/prefab/PrefabRegistry.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

using test::LogCapture;

struct TestLabel : Component {
    std::string text;
    float size = 0;
    // The same text as the registered name, and the part after the colon in a reference such as
    // "Title:TestLabel".
    std::string_view TypeName() const override { return "TestLabel"; }
};

struct TestButton : Component {
    std::string_view TypeName() const override { return "TestButton"; }
};

// A screen whose fields come from the prefab; it notes what it saw in Awake.
struct TestScreen : Component, PrefabBindable {
    ComponentRef<TestButton> button;
    NodeHandle frame;
    std::vector<ComponentRef<TestLabel>> labels;
    bool boundBeforeAwake = false;
    std::string_view TypeName() const override { return "TestScreen"; }
    // The first argument is the key in the component's "references" object. Bind expects one
    // target and BindList a list; a missing key or the wrong shape is reported as an error.
    void BindReferences(PrefabReferences& refs) override {
        refs.Bind("button", button);
        refs.Bind("frame", frame);
        refs.BindList("labels", labels);
    }
    // Stays false if Awake runs before the references are bound.
    void Awake() override { boundBeforeAwake = button && frame; }
};

class PrefabFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PrefabRegistry::Register("TestLabel", [](const PrefabProperties& p) {
            auto l = std::make_shared<TestLabel>();
            l->text = p.GetString("text", "");
            // 12 is the size when the key is absent or its value is not a number.
            l->size = p.GetFloat("size", 12);
            return l;
        });
        PrefabRegistry::Register("TestButton", [](const PrefabProperties&) { return std::make_shared<TestButton>(); });
        PrefabRegistry::Register("TestScreen", [](const PrefabProperties&) { return std::make_shared<TestScreen>(); });
    }
    void TearDown() override {
        // One test has already removed TestButton by this point, so Unregister is also called for
        // a name that is no longer there.
        for (auto t : {"TestLabel", "TestButton", "TestScreen"}) PrefabRegistry::Unregister(t);
    }

    // A screen with a frame, a button and two labels; `refs` replaces its references.
    static std::string Screen(std::string_view refs = R"({"button": "Frame/Ok:TestButton", "frame": "Frame",
                                                          "labels": ["Frame/Ok", "Title:TestLabel"]})") {
        // The references are pasted in as raw JSON. They stand ahead of the children they point
        // to, so they can be resolved only once those nodes and their components exist.
        return R"({"format": 1, "root": {"name": "MyUI", "tag": "Screen",
          "components": [{"type": "TestScreen", "references": )" +
               std::string(refs) + R"(}],
          "children": [
            {"name": "Frame", "active": false, "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
             "children": [{"name": "Ok", "components": [{"type": "TestButton"}, {"type": "TestLabel", "enabled": false,
                                                        "properties": {"text": "OK", "size": "big"}}]}]},
            {"name": "Title", "transform": {"rotation": [0, 90, 0]},
             "components": [{"type": "TestLabel", "properties": {"text": "Hello"}}]}]}})";
    }
};

TEST_F(PrefabFixture, InstantiatesTheTreeWithPropertiesAndBoundReferences) {
    LogCapture log;
    const auto prefab = Prefab::Parse(Screen(), "Prefab/UI/MyUI");
    ASSERT_TRUE(prefab);
    std::vector<std::string> errors;
    auto root = prefab->Instantiate(&errors);
    ASSERT_NE(root, nullptr);
    // The streamed part is evaluated only if the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(root->Tag(), "Screen");
    Node* frame = root->Find("Frame");
    ASSERT_NE(frame, nullptr);
    // Find reaches a node that is not active, and the reference to it is bound all the same.
    EXPECT_FALSE(frame->ActiveSelf());
    EXPECT_EQ(frame->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(frame->LocalScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(root->Find("Title")->LocalEulerAngles().y, 90.0f, 1e-3f);

    auto* okLabel = root->Find("Frame/Ok")->GetComponent<TestLabel>();
    ASSERT_NE(okLabel, nullptr);
    EXPECT_EQ(okLabel->text, "OK");
    EXPECT_FALSE(okLabel->Enabled());
    EXPECT_EQ(okLabel->size, 12.0f);  // "big" is no number: warned, default kept
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefab Prefab/UI/MyUI, node MyUI/Frame/Ok, component TestLabel"));

    auto* screen = root->GetComponent<TestScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->boundBeforeAwake);
    EXPECT_EQ(screen->button.Get(), root->Find("Frame/Ok")->GetComponent<TestButton>());
    EXPECT_EQ(screen->frame.Get(), frame);
    ASSERT_EQ(screen->labels.size(), 2u);
    // "Frame/Ok" names no component, so the field's type picks the label and not the button on the
    // same node. The order of the list is kept.
    EXPECT_EQ(screen->labels[0].Get(), okLabel);
    EXPECT_EQ(screen->labels[1]->text, "Hello");

    // Each instance is a copy of its own.
    auto second = prefab->Instantiate();
    ASSERT_NE(second, nullptr);
    // The references of the second instance must lead into its own tree, not back into the first.
    EXPECT_NE(second->GetComponent<TestScreen>()->button.Get(), screen->button.Get());
}

TEST_F(PrefabFixture, UnknownComponentTypeYieldsNoInstance) {
    PrefabRegistry::Unregister("TestButton");
    const auto prefab = Prefab::Parse(Screen(), "Prefab/UI/MyUI");
    ASSERT_TRUE(prefab);
    LogCapture log;
    std::vector<std::string> errors;
    EXPECT_EQ(prefab->Instantiate(&errors), nullptr);
    // With TestButton gone the "button" reference has no target either, yet only the unknown type
    // is reported.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "prefab Prefab/UI/MyUI, node MyUI/Frame/Ok: unknown component type 'TestButton'");
    EXPECT_TRUE(log.Contains(LogLevel::Error, errors[0]));
}

TEST_F(PrefabFixture, UnboundReferencesAreErrorsNamingPrefabAndNode) {
    struct Case {
        std::string refs, why;
    };
    // Each row breaks a single reference, so exactly one error is expected; an empty "labels" list
    // is allowed. In the fourth row "Title" exists but carries only a label, and the field wants a
    // TestButton.
    const Case cases[] = {
        {R"({"frame": "Frame", "labels": []})", "reference 'button' is not set in the prefab"},
        {R"({"button": "Frame/Nope", "frame": "Frame", "labels": []})", "'Frame/Nope': no such node"},
        {R"({"button": "Title:TestButton", "frame": "Frame", "labels": []})",
         "node 'Title' has no component TestButton"},
        {R"({"button": "Title", "frame": "Frame", "labels": []})", "no component of the field's type on node 'Title'"},
        {R"({"button": "Frame/Ok", "frame": "Frame:TestLabel", "labels": []})",
         "names a component where a node is expected"},
        {R"({"button": "Frame/Ok", "frame": "Frame", "labels": "Title"})", "is one target where a list is expected"},
    };
    for (const auto& c : cases) {
        const auto prefab = Prefab::Parse(Screen(c.refs), "Prefab/UI/MyUI");
        // Parsing succeeds because targets are looked up only when an instance is made.
        ASSERT_TRUE(prefab) << c.refs;
        LogCapture log;
        std::vector<std::string> errors;
        auto root = prefab->Instantiate(&errors);
        ASSERT_NE(root, nullptr) << c.refs;  // the copy is still made, the field stays empty
        ASSERT_EQ(errors.size(), 1u) << c.refs;
        EXPECT_NE(errors[0].find("prefab Prefab/UI/MyUI, node MyUI, component TestScreen"), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
    }
}

TEST_F(PrefabFixture, BrokenPrefabTextIsRefusedWithItsLocation) {
    struct Case {
        std::string json, why;
    };
    // A node without a name is reported under its parent, here A. The type "X" in the last row is
    // not registered, but parsing does not look types up, so the complaint is about the reference.
    const Case cases[] = {
        {"{\"format\": 1, \"root\": ", "not valid JSON"},
        {R"({"root": {"name": "A"}})", "\"format\""},
        {R"({"format": 1, "root": {"name": "A", "children": [{"active": true}]}})", "node A: a node has no \"name\""},
        {R"({"format": 1, "root": {"name": "A", "transform": {"position": [1, 2]}}})",
         "node A: transform \"position\""},
        {R"({"format": 1, "root": {"name": "A", "components": [{"type": "X", "references": {"r": 5}}]}})",
         "reference 'r' is not a path"},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so a message from an earlier row cannot satisfy the checks.
        LogCapture log;
        EXPECT_FALSE(Prefab::Parse(c.json, "Prefab/Bad")) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefab Prefab/Bad")) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.why))
            << c.json << " -> " << (log.Records().empty() ? "" : log.Records()[0].message);
    }
    // Nesting is bounded: a deep chain is refused, not recursed into without end.
    std::string deep;
    // Each opening leaves an object and an array open, and each "]}" closes one such pair. The
    // text is therefore valid JSON of 201 nested nodes, and depth is the only ground for refusing
    // it.
    for (int i = 0; i < 200; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 200; ++i) deep += "]}";
    LogCapture log;
    EXPECT_FALSE(Prefab::Parse(R"({"format": 1, "root": )" + deep + "}", "Prefab/Deep"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nest deeper"));
}

TEST(PrefabRegistryRules, RegisteringANameTwiceIsAProgrammingError) {
    PrefabRegistry::Register("TwiceType", [](const PrefabProperties&) { return std::make_shared<TestButton>(); });
    // A repeated name throws even when the factory differs, and so does an empty name.
    EXPECT_THROW(PrefabRegistry::Register("TwiceType", [](const PrefabProperties&) { return nullptr; }),
                 std::logic_error);
    EXPECT_THROW(PrefabRegistry::Register("", [](const PrefabProperties&) { return nullptr; }), std::logic_error);
    // This test does not use the fixture, so it has to clear its own entry from the static
    // registry; a repeated run in the same process would otherwise throw at the first Register.
    PrefabRegistry::Unregister("TwiceType");
    EXPECT_FALSE(PrefabRegistry::IsRegistered("TwiceType"));
}

}  // namespace
}  // namespace quillfen::engine

namespace quillfen::engine {
namespace {

TEST(PrefabPropertiesInts, OutOfRangeNumbersFallBackWithAWarningInsteadOfWrapping) {
    test::LogCapture logs;
    // Cut down to 32 bits, the first two numbers (2^64 - 1 and 2^32 - 1) would both become -1, and
    // -2147483649, one below the smallest int, would become 2147483647. The fallback of 3 differs
    // from all of these, so a wrapped value cannot pass for it.
    const nlohmann::json json = nlohmann::json::parse(
        R"({"wrapsToMinusOne": 18446744073709551615, "unsigned": 4294967295, "low": -2147483649, "ok": 7})");
    const PrefabProperties p(json, "prefab T, node N, component C");
    EXPECT_EQ(p.GetInt("wrapsToMinusOne", 3), 3);
    EXPECT_EQ(p.GetInt("unsigned", 3), 3);
    EXPECT_EQ(p.GetInt("low", 3), 3);
    EXPECT_EQ(p.GetInt("ok", 3), 7);
    // One warning for each number out of range and none for "ok".
    EXPECT_EQ(logs.Count(LogLevel::Warning), 3u);
}

}  // namespace
}  // namespace quillfen::engine
