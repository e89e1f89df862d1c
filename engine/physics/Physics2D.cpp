#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace quillfen::engine {
namespace {

constexpr std::uint64_t kNoFrame = std::numeric_limits<std::uint64_t>::max();

enum class ContactEvent { Enter, Stay, Exit };

bool Same(const std::weak_ptr<Component>& x, const std::weak_ptr<Component>& y) {
    return !x.owner_before(y) && !y.owner_before(x);
}

// The two sides by ownership, so that a collider made later at a freed one's
// address is never taken for it.
struct Contact {
    std::weak_ptr<Component> a;
    std::weak_ptr<Component> b;
    bool Is(const Contact& o) const { return (Same(a, o.a) && Same(b, o.b)) || (Same(a, o.b) && Same(b, o.a)); }
    bool Has(const std::weak_ptr<Component>& c) const { return Same(a, c) || Same(b, c); }
};

struct World {
    // In the order the colliders came in, which decides the order of the pairs.
    std::vector<std::weak_ptr<Component>> colliders;
    std::vector<Contact> contacts;
    std::uint64_t lastFrame = kNoFrame;
    bool stepping = false;
};

World& State() {
    static World world;
    return world;
}

BoxCollider2D* Live(const std::weak_ptr<Component>& ref) {
    const auto c = ref.lock();
    if (!c || c->IsDestroyed()) return nullptr;
    return static_cast<BoxCollider2D*>(c.get());
}

bool Takes(const BoxCollider2D* c) {
    return c && c->NodePtr() && c->IsActiveAndEnabled();
}

// Every handler on `self`'s node hears of the contact with `other`. Handlers may
// destroy nodes or disable colliders: the list is taken first and each is checked.
// The other side is held while it is told of, also when it is on its way out.
void Tell(const std::weak_ptr<Component>& selfRef, const std::weak_ptr<Component>& otherRef, ContactEvent event) {
    BoxCollider2D* self = Live(selfRef);
    const std::shared_ptr<Component> other = otherRef.lock();
    if (!self || !self->NodePtr() || !other) return;
    std::vector<std::weak_ptr<Component>> handlers;
    for (ITriggerHandler2D* h : self->GetNode().GetComponents<ITriggerHandler2D>()) {
        if (auto* c = dynamic_cast<Component*>(h)) handlers.push_back(c->weak_from_this());
    }
    auto& with = static_cast<BoxCollider2D&>(*other);
    for (const auto& weak : handlers) {
        const auto component = weak.lock();
        if (!component || component->IsDestroyed()) continue;
        auto* handler = dynamic_cast<ITriggerHandler2D*>(component.get());
        try {
            switch (event) {
                case ContactEvent::Enter:
                    handler->OnTriggerEnter2D(with);
                    break;
                case ContactEvent::Stay:
                    handler->OnTriggerStay2D(with);
                    break;
                case ContactEvent::Exit:
                    handler->OnTriggerExit2D(with);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error("physics", std::string("a 2D trigger handler threw: ") + e.what());
        }
    }
}

bool Holds(const Contact& contact) {
    const auto& now = State().contacts;
    return std::any_of(now.begin(), now.end(), [&contact](const Contact& c) { return c.Is(contact); });
}

void TellBoth(const Contact& contact, ContactEvent event) {
    Tell(contact.a, contact.b, event);
    // The first side's handler may have ended the contact (and told both of the exit).
    if (event != ContactEvent::Exit && !Holds(contact)) return;
    Tell(contact.b, contact.a, event);
}

}  // namespace

bool Physics2D::Overlaps(const BoxCollider2D& a, const BoxCollider2D& b) {
    const Bounds2D p = a.WorldBounds();
    const Bounds2D q = b.WorldBounds();
    return p.min.x < q.max.x && q.min.x < p.max.x && p.min.y < q.max.y && q.min.y < p.max.y;
}

void Physics2D::Add(BoxCollider2D& collider) {
    World& w = State();
    const auto known = std::find_if(w.colliders.begin(), w.colliders.end(),
                                    [&collider](const auto& ref) { return Live(ref) == &collider; });
    if (known == w.colliders.end()) w.colliders.push_back(collider.weak_from_this());
}

void Physics2D::Remove(BoxCollider2D& collider) {
    World& w = State();
    std::erase_if(w.colliders, [&collider](const auto& ref) {
        const BoxCollider2D* c = Live(ref);
        return !c || c == &collider;
    });
    const std::weak_ptr<Component> self = collider.weak_from_this();
    std::vector<Contact> ended;
    std::erase_if(w.contacts, [&](const Contact& contact) {
        if (!contact.Has(self)) return false;
        ended.push_back(contact);
        return true;
    });
    for (const Contact& contact : ended) TellBoth(contact, ContactEvent::Exit);
    // A later engine starts counting frames again from the first.
    if (w.colliders.empty()) w.lastFrame = kNoFrame;
}

void Physics2D::StepFrame() {
    World& w = State();
    const std::uint64_t frame = Time::FrameCount();
    if (w.lastFrame == frame) return;
    w.lastFrame = frame;
    Simulate();
}

void Physics2D::Simulate() {
    World& w = State();
    // A handler that asks for a step from inside one would walk lists being changed.
    if (w.stepping) return;
    w.stepping = true;
    std::erase_if(w.colliders, [](const auto& ref) { return Live(ref) == nullptr; });
    std::vector<BoxCollider2D*> taking;
    for (const auto& ref : w.colliders) {
        if (BoxCollider2D* c = Live(ref); Takes(c)) taking.push_back(c);
    }
    std::vector<Contact> now;
    for (std::size_t i = 0; i < taking.size(); ++i) {
        for (std::size_t j = i + 1; j < taking.size(); ++j) {
            BoxCollider2D* a = taking[i];
            BoxCollider2D* b = taking[j];
            if (a->NodePtr() == b->NodePtr() || (!a->IsTrigger() && !b->IsTrigger())) continue;
            if (!Overlaps(*a, *b)) continue;
            now.push_back({a->weak_from_this(), b->weak_from_this()});
        }
    }
    const std::vector<Contact> before = std::move(w.contacts);
    w.contacts = now;
    for (const Contact& old : before) {
        const bool goesOn = std::any_of(now.begin(), now.end(), [&old](const Contact& c) { return c.Is(old); });
        if (!goesOn) TellBoth(old, ContactEvent::Exit);
    }
    for (const Contact& contact : now) {
        const bool old = std::any_of(before.begin(), before.end(),
                                     [&contact](const Contact& c) { return c.Is(contact); });
        // A handler told before may have ended this contact by disabling a side.
        if (Holds(contact)) TellBoth(contact, old ? ContactEvent::Stay : ContactEvent::Enter);
    }
    w.stepping = false;
}

std::size_t Physics2D::ContactCount() {
    return State().contacts.size();
}

}  // namespace quillfen::engine
