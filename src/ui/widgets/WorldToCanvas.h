// WorldToCanvas: places UI elements over points of the 3D scene (life bars,
// pop-up numbers): a world position seen by the main camera becomes a local
// point of a canvas rectangle. Every canvas is a screen overlay, so the UI
// side needs no camera. Static only.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

namespace engine {
class Camera;
class Node;
class RectTransform;
}  // namespace engine

class WorldToCanvas {
public:
    // The rectangle's local point over the world position (the origin of the screen when there is no main camera).
    static engine::Vector2 WorldToCanvasPoint(const engine::RectTransform& rect, engine::Vector3 world);
    // The point's x and y, taken as a screen point, lie inside the rectangle (its depth is not looked at).
    static bool ContainsScreenPoint(const engine::RectTransform& rect, engine::Vector3 point);

    // The canvas points over scene objects kept from one question to the next, for a layer that asks the same
    // objects again and again while the frame goes on and from frame to frame (a new pop-up number choosing its
    // place among the others; every life bar and number placed over its role each frame).
    // A point is WorldToCanvasPoint's over the object's position, bit for bit: it is kept with the position it
    // was worked out from, and all are forgotten once anything else the projection reads differs in a bit (the
    // main camera, its place, turn, field of view and the screen; the rectangle's chain of nodes and their
    // local places, turns and scales). The view is checked at the first point asked after Begin, so a caller
    // begins each run of questions during which neither the camera nor the rectangle's chain moves.
    class KeptPoints {
    public:
        void Begin(const engine::RectTransform& rect) {
            rect_ = &rect;
            checked_ = false;
        }
        // `hint`, when given, is where the object's point was found last (its caller's own, kept between
        // questions): looked at first, and set to where it is now.
        // The common case is inline (asked for every widget every frame): the view checked since Begin, the
        // hint right and the object where it was.
        engine::Vector2 PointOver(const engine::Node& object, std::uint32_t* hint = nullptr) {
            if (checked_ && hint && *hint < kept_.size()) {
                const Kept& k = kept_[*hint];
                if (k.object == &object && SameBits(k.position, object.Position())) return k.point;
            }
            return PointOverAfresh(object, hint);
        }
        const engine::RectTransform* Rect() const { return rect_; }
        // How many points were worked out rather than found kept (for tests and benches).
        std::uint64_t Projected() const { return projected_; }

    private:
        engine::Vector2 PointOverAfresh(const engine::Node& object, std::uint32_t* hint);
        static bool SameBits(engine::Vector3 a, engine::Vector3 b) {
            return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
                   std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
                   std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
        }
        struct Kept {
            const engine::Node* object;
            engine::Vector3 position;
            engine::Vector2 point;
        };
        // Past this many objects the kept points start again (roles that left the board are never asked again).
        static constexpr std::size_t kMostKept = 64;
        const engine::RectTransform* rect_ = nullptr;
        bool checked_ = false;
        std::uint64_t projected_ = 0;
        std::vector<std::uint32_t> view_;
        std::vector<Kept> kept_;
    };
};

}  // namespace quillfen
