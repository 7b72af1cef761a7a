#pragma once
// A circular trigger area: it reports the moving bodies that come to overlap it and those that
// stop overlapping it. It is tested by the world after every step with a circle overlap of our
// own rather than a Box2D sensor, so its centre and radius can change at any time; the change
// is seen at the next step. The test follows each body's path through the step, so a fast body
// that crosses the circle and leaves it within one step is reported entering, then leaving.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/physics/physics_query.h"

namespace engine {

class PhysicsWorld;
class PhysicsBody2D;

class PhysicsArea : public Node {
public:
    PhysicsArea(PhysicsWorld& world, Vec2 center, float radius, std::string name = "PhysicsArea");
    ~PhysicsArea() override;

    PhysicsWorld* world() const { return world_; }

    Vec2 center() const { return center_; }
    void set_center(Vec2 center) { center_ = center; }
    float radius() const { return radius_; }
    /// Negative radii count as 0.
    void set_radius(float radius);
    /// The area watches dynamic and kinematic bodies with a collision layer in this mask and
    /// collision on.
    void set_collision_mask(uint32_t layers) { mask_ = layers; }
    uint32_t collision_mask() const { return mask_; }

    /// Whether a shape of `body` overlaps the area's circle now (whatever the mask).
    bool overlaps(const PhysicsBody2D& body) const;
    /// The bodies inside as of the last step, in the order they entered. Bodies freed since may
    /// read null.
    const std::vector<Handle<PhysicsBody2D>>& bodies_inside() const { return inside_; }
    bool contains(const PhysicsBody2D& body) const;

    /// Reported after the step in which the body came to overlap the area (or crossed it).
    Signal<const Handle<PhysicsBody2D>&> body_entered;
    /// Reported after the step in which it stopped overlapping, turned its collision off or
    /// left the mask. A body freed while inside leaves without a report.
    Signal<const Handle<PhysicsBody2D>&> body_exited;

private:
    friend class PhysicsWorld;
    /// Finds who is inside now and who crossed during the step, and reports the changes.
    void _update();
    /// Whether `body`'s path through the last step came to overlap the circle.
    bool crossed_by(const PhysicsBody2D& body) const;
    void detach_from_world() { world_ = nullptr; }

    PhysicsWorld* world_;
    Vec2 center_;
    float radius_;
    uint32_t mask_ = ALL_LAYERS;
    std::vector<Handle<PhysicsBody2D>> inside_;
    std::vector<uint64_t> inside_ids_;  // parallel to inside_, so freed bodies can be dropped
};

}  // namespace engine
