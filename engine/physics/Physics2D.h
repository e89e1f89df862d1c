// The 2D trigger contacts between box colliders: the least a scene needs to
// hear that two objects began to overlap, still overlap, and parted. There are
// no bodies, forces or solid collisions.
//
// A contact is a pair of enabled 2D colliders on active nodes (not on the same
// node), at least one of them a trigger, whose world bounds overlap with some
// area (boxes that only touch do not). Each step compares the contacts with the
// last step's: a new contact sends OnTriggerEnter2D, one that goes on sends
// OnTriggerStay2D (from the step after it began), one that ended sends
// OnTriggerExit2D. A collider that is disabled, or whose node goes inactive or
// away, ends its contacts at once. Each side's node hears it, through every
// component of that node that is an ITriggerHandler2D, with the other side's
// collider; a handler that throws is logged and the step goes on.
//
// The colliders step the contacts once per frame from their LateUpdate, so a
// scene needs no set-up; Simulate runs one step at any time. Main thread only.
#pragma once

#include <cstddef>

namespace quillfen::engine {

class BoxCollider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerStay2D(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerExit2D(BoxCollider2D& /*other*/) {}
};

class Physics2D {
public:
    // One step of the contacts.
    static void Simulate();
    // Simulate, unless a step already ran in this engine frame.
    static void StepFrame();
    // Whether the two boxes overlap with some area.
    static bool Overlaps(const BoxCollider2D& a, const BoxCollider2D& b);
    // Test seam: the physics tests count the lasting contacts.
    // The contacts that lasted through the last step.
    static std::size_t ContactCount();

    // The colliders' own calls: taking part in the contacts, and leaving them.
    static void Add(BoxCollider2D& collider);
    static void Remove(BoxCollider2D& collider);
};

}  // namespace quillfen::engine
