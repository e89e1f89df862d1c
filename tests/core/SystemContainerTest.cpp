/*
 * Checks that a system container hands systems out by key and type, keeps registration order and
 * refuses duplicates, and that each singleton type is made only once. The stub systems append to
 * one shared `calls` list, so the init and destroy broadcasts can be compared as plain text. The
 * fixture empties that list and brings a new container for each test. The singletons outlive their
 * test, so their counters and values belong to the whole process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"
#include "core/ManagerSingleton.h"
#include "core/SystemContainer.h"
#include "core/SystemDestroyBroadcast.h"
#include "core/SystemInitBroadcast.h"

namespace quillfen {
namespace {

std::vector<std::string> calls;

class AlphaSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "AlphaSystem";
    void Init() override { calls.push_back("init A"); }
    void Destroy() override { calls.push_back("destroy A"); }
};
class BetaSystem : public GameSystem {  // reached only through Get
public:
    static constexpr std::string_view ClassName = "BetaSystem";
};
class GammaSystem : public GameSystem, public IInitSystem {
public:
    static constexpr std::string_view ClassName = "GammaSystem";
    // The text depends on the lookup, so one entry in `calls` proves both that Init ran and that
    // BetaSystem was found through the context.
    void Init() override {
        // Siblings can be looked up from Init.
        calls.push_back(GetContext()->Get<BetaSystem>() ? "init C sees B" : "init C alone");
    }
};
class ModeSystem : public GameSystem {
public:
    static constexpr std::string_view ClassName = "ModeSystem";
};
// Its own ClassName hides the one inherited from ModeSystem, so the default key depends on the
// type named in the call, not on the object passed in.
class ExploreSystem : public ModeSystem {
public:
    static constexpr std::string_view ClassName = "ExploreSystem";
};

// A mode that is not first among its bases: its ModeSystem part is not at its own address.
class CountedPart {
public:
    virtual ~CountedPart() = default;
    int count = 0;
};
class SurveySystem : public CountedPart, public ModeSystem {
public:
    // The lookups of a survey go through ModeSystem with an explicit key, so this name may go
    // unread; the attribute silences the warning for that.
    [[maybe_unused]] static constexpr std::string_view ClassName = "SurveySystem";
};

class SystemContainerTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    SystemContainer container;
};

TEST_F(SystemContainerTest, BroadcastsFollowRegistrationOrderAndSkipNonImplementers) {
    auto& a = container.Register<AlphaSystem>();
    auto& b = container.Register<BetaSystem>();
    auto& c = container.Register<GammaSystem>();
    const auto& all = container.GetAll();
    // Fatal on purpose of the indexing below, which would read past the end of a shorter list.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].get(), &a);
    EXPECT_EQ(all[1].get(), &b);
    EXPECT_EQ(all[2].get(), &c);
    // Registering sets the context, and GammaSystem::Init depends on it.
    EXPECT_EQ(b.GetContext(), &container);

    SystemInitBroadcast::InitAll(container);
    SystemDestroyBroadcast::DestroyAll(container);
    // Three systems give three entries: Beta takes part in neither broadcast, and Gamma has no
    // Destroy.
    EXPECT_EQ(calls, (std::vector<std::string>{"init A", "init C sees B", "destroy A"}));
}

TEST_F(SystemContainerTest, ExplicitNameIsFoundByThatTypeOnly) {
    // The object is an ExploreSystem but the template argument is ModeSystem, so the key is
    // "ModeSystem".
    auto& explore = container.Register<ModeSystem>(std::make_shared<ExploreSystem>());
    EXPECT_EQ(container.Get<ModeSystem>(), &explore);
    EXPECT_EQ(container.Get<ExploreSystem>(), nullptr) << "keyed by the static type's name";

    container.Register<ExploreSystem>(std::make_shared<ExploreSystem>(), "");
    EXPECT_NE(container.Get<ExploreSystem>(""), nullptr);
    EXPECT_EQ(container.Get<ExploreSystem>(), nullptr) << "the empty name does not fall back to the type name";
}

TEST_F(SystemContainerTest, DuplicateKeyThrowsAndKeepsTheFirst) {
    auto& first = container.Register<BetaSystem>();
    auto second = std::make_shared<BetaSystem>();
    EXPECT_THROW(container.Register<BetaSystem>(second), std::logic_error);
    EXPECT_EQ(container.Get<BetaSystem>(), &first);
    // The refused system stays unattached: it must not point at a container that does not hold it.
    EXPECT_EQ(second->GetContext(), nullptr);
    EXPECT_EQ(container.GetAll().size(), 1u);
}

// Lookups remember their answers (by where the key's text is, and by the entry's class).
TEST_F(SystemContainerTest, RememberedLookupsFollowTheKeysTextAndTheEntrysClass) {
    auto explore = std::make_shared<ExploreSystem>();
    auto survey = std::make_shared<SurveySystem>();
    auto plain = std::make_shared<ModeSystem>();
    container.Register<ModeSystem>(explore, "one");
    container.Register<ModeSystem>(survey, "two");
    container.Register<ModeSystem>(plain, "six");

    std::string key = "one";  // one buffer, its text changed in place
    EXPECT_EQ(container.Get<ModeSystem>(std::string_view(key)), explore.get());
    // Address and length stay the same while the text changes, so an answer remembered by those
    // two alone would still give explore.
    key[0] = 't';
    key[1] = 'w';
    key[2] = 'o';
    ASSERT_EQ(key, "two");
    // The cast shifts the pointer to the ModeSystem part, so an offset remembered for explore's
    // class would give a wrong address here.
    EXPECT_EQ(container.Get<ModeSystem>(std::string_view(key)), static_cast<ModeSystem*>(survey.get()));
    key = "ten";
    EXPECT_EQ(container.Get<ModeSystem>(std::string_view(key)), nullptr);
    // The second round asks for keys already answered in the first, so remembered answers are
    // compared as well as new ones.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(container.Get<ModeSystem>("one"), explore.get());
        EXPECT_EQ(container.Get<ModeSystem>("two"), static_cast<ModeSystem*>(survey.get()));
        EXPECT_EQ(container.Get<ModeSystem>("six"), plain.get());
    }
    // The key exists but its entry has another class, which throws; the next line asks for the
    // same type under "one" and succeeds.
    EXPECT_THROW(container.Get<ExploreSystem>("two"), std::logic_error) << "a survey is not an explore";
    EXPECT_EQ(container.Get<ExploreSystem>("one"), explore.get());
}

TEST_F(SystemContainerTest, AskingWithTheWrongTypeIsATypeError) {
    // Puts a BetaSystem under the very key that Get<ModeSystem>() uses by default. A found key
    // with the wrong type throws, while an absent key gives null.
    container.Register<BetaSystem>(std::make_shared<BetaSystem>(), "ModeSystem");
    EXPECT_THROW(container.Get<ModeSystem>(), std::logic_error);
    EXPECT_EQ(container.Get<AlphaSystem>(), nullptr) << "absent key";
}

class FirstManager : public ManagerSingleton<FirstManager> {
public:
    FirstManager() { ++constructions; }
    static inline int constructions = 0;
    int value = 0;
};
class SecondManager : public ManagerSingleton<SecondManager> {
public:
    int value = 0;
};

// Made once, on first use, and kept: what one caller sets the next one reads,
// and every type has its own instance.
TEST(Singleton, MadeOnceOnFirstUseAndKeptPerType) {
    FirstManager::Instance().value = 42;
    SecondManager::Instance().value = 7;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FirstManager::Instance().value, 42);
    EXPECT_EQ(SecondManager::Instance().value, 7);
    // Instance was called four times for this type, yet the constructor ran once.
    EXPECT_EQ(FirstManager::constructions, 1);
}

}  // namespace
}  // namespace quillfen
