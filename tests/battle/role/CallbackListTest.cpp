#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/role/CallbackList.h"

namespace quillfen {
namespace {

class Listener {
public:
    Listener(std::vector<std::string>& log, std::string name) : log_(&log), name_(std::move(name)) {}
    void On() { log_->push_back(name_); }
    void RemoveOther() {
        log_->push_back(name_);
        if (list && other) list->Remove(CallbackList<void()>::Callback(other, &Listener::On));
    }

    CallbackList<void()>* list = nullptr;
    Listener* other = nullptr;

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST(CallbackListTest, RemovesTheLastEqualEntryBuiltAnew) {
    std::vector<std::string> log;
    Listener a(log, "a");
    Listener b(log, "b");
    CallbackList<void()> list;
    list.Add({&a, &Listener::On});
    list.Add({&b, &Listener::On});
    list.Add({&a, &Listener::On});
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    list.Remove(CallbackList<void()>::Callback(&a, &Listener::On));
    log.clear();
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    list.Remove(CallbackList<void()>::Callback(&b, &Listener::RemoveOther));  // another handler: not equal
    EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackListTest, ChangesDuringAWalkCountFromTheNextOne) {
    std::vector<std::string> log;
    Listener first(log, "first");
    Listener second(log, "second");
    CallbackList<void()> list;
    first.list = &list;
    first.other = &second;
    list.Add({&first, &Listener::RemoveOther});
    list.Add({&second, &Listener::On});
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    CallbackList<void()> empty;
    empty.Invoke();
    EXPECT_TRUE(empty.Empty());
}

}  // namespace
}  // namespace quillfen
