/*
 * Exercises Delegate as a callable that can be compared: handlers are equal when built from the
 * same receiver and function, and empty ones equal each other. The small types supply virtual,
 * plain and const members plus a second base, while freeCalls shows that a free function really
 * ran.
 */
#include <gtest/gtest.h>

#include "core/Delegate.h"

namespace quillfen {
namespace {

struct Base {
    virtual ~Base() = default;
    virtual void Hit(int v) { last = v; }
    void Other(int v) { last = -v; }
    int Peek(int v) const { return v + last; }
    int last = 0;
};
struct Mixin {
    virtual ~Mixin() = default;
    int pad = 7;
};
// With Mixin listed first, the Base part usually lies past the start of a Derived, so a Derived*
// and a Base* to one object can hold different addresses and still have to compare equal as
// receivers.
struct Derived : Mixin, Base {
    void Hit(int v) override { last = v * 10; }
};

int freeCalls = 0;
void FreeA(int v) {
    freeCalls += v;
}
void FreeB(int v) {
    freeCalls -= v;
}

using IntHandler = Delegate<void(int)>;

TEST(Delegate, HandlersBuiltAnewCompareEqualByReceiverAndHandler) {
    Base a, b;
    EXPECT_EQ(IntHandler(&a, &Base::Hit), IntHandler(&a, &Base::Hit));
    EXPECT_FALSE(IntHandler(&a, &Base::Hit) == IntHandler(&b, &Base::Hit)) << "other receiver";
    EXPECT_FALSE(IntHandler(&a, &Base::Hit) == IntHandler(&a, &Base::Other)) << "other handler";
    EXPECT_EQ(IntHandler(&FreeA), IntHandler(&FreeA));
    EXPECT_FALSE(IntHandler(&FreeA) == IntHandler(&FreeB));
    EXPECT_FALSE(IntHandler(&FreeA) == IntHandler());
    EXPECT_EQ(IntHandler(), IntHandler());
}

TEST(Delegate, DerivedAndBasePointersToOneObjectGiveTheSameHandler) {
    Derived d;
    Base* asBase = &d;
    const IntHandler viaDerived(&d, &Base::Hit);
    const IntHandler viaBase(asBase, &Base::Hit);
    EXPECT_EQ(viaDerived, viaBase);
    viaBase(3);
    EXPECT_EQ(d.last, 30) << "a virtual handler runs the override";
}

TEST(Delegate, CallsMemberConstMemberAndFreeFunctions) {
    Base a;
    const IntHandler other(&a, &Base::Other);
    other(4);
    EXPECT_EQ(a.last, -4);
    const Base& view = a;
    // Peek adds last, which the call above left at -4, so 10 gives 6.
    EXPECT_EQ((Delegate<int(int)>(&view, &Base::Peek))(10), 6);
    freeCalls = 0;
    const IntHandler free(&FreeA);
    free(5);
    EXPECT_EQ(freeCalls, 5);
    EXPECT_FALSE(static_cast<bool>(IntHandler()));
    // A typed null function pointer has to count as empty too.
    EXPECT_FALSE(static_cast<bool>(IntHandler(static_cast<void (*)(int)>(nullptr))));
}

}  // namespace
}  // namespace quillfen
