#pragma once
// A rigid body in a PhysicsWorld, as a 2D node of the scene tree: its place is the Box2D body's.
// After every world step the body's place is written into the node (in its parent's space, so a
// body may sit under a moved 2D node); the node's own setters move the body at once, and a place
// set through Node2D directly is taken up before the next step. Move bodies, not the 2D nodes
// above them: a body does not follow its parent.
//
// A body exists in its world from construction to destruction, whether or not its node is in a
// tree. Everything is in pixels, pixels per second and radians; mass is Box2D's (a ball of mass 1
// pushed by an impulse of 600 leaves at 600 pixels per second).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/physics/physics_contact.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_world.h"
#include "engine/render/node_2d.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;

enum class BodyKind {
    STATIC,     ///< never moves (cushions, walls)
    KINEMATIC,  ///< moves by its set velocity only, pushes dynamic bodies, is never pushed
    DYNAMIC,    ///< moved by forces, impulses and contacts
};

class PhysicsBody2D : public Node2D {
public:
    static constexpr float DEFAULT_MASS = 1.0f;
    /// Shapes never shrink below this radius (pixels): Box2D needs a body to have some size.
    static constexpr float MIN_RADIUS = 0.01f;

    explicit PhysicsBody2D(PhysicsWorld& world, BodyKind kind = BodyKind::DYNAMIC,
                           std::string name = "PhysicsBody2D");
    ~PhysicsBody2D() override;

    /// Null once the world is gone; the body then does nothing.
    PhysicsWorld* world() const { return world_; }
    /// Unique in its world, ascending in the order bodies were made, never reused.
    uint64_t id() const { return id_; }
    BodyKind kind() const { return kind_; }
    void set_kind(BodyKind kind);

    // --- shapes (offsets and points relative to the body, in pixels) -----------------------------
    // Segments, chains and polygons carry Box2D's skin of 1 pixel: circles come to rest on it.
    /// Each returns the shape's index.
    int add_circle(float radius, Vec2 offset = {});
    /// A box of `half_extents`, turned by `angle` around its centre.
    int add_rectangle(Vec2 half_extents, Vec2 offset = {}, float angle = 0.0f);
    /// A convex polygon of 3 to 8 points; -1 (and a log line) when Box2D cannot take it.
    int add_polygon(std::span<const Vec2> points);
    int add_segment(Vec2 a, Vec2 b);
    /// A line through `points`; `closed` joins the last point back to the first. It is solid
    /// from both sides and bodies sliding along it do not catch on its corners. -1 when it has
    /// too few points.
    int add_chain(std::span<const Vec2> points, bool closed);
    void clear_shapes();
    size_t shape_count() const { return shapes_.size(); }
    /// Resizes a circle shape in place (the ball growing in); contacts carry on.
    void set_circle_radius(int shape, float radius);
    /// The radius of circle shape `shape`; 0 for other shapes.
    float circle_radius(int shape) const;

    // --- where it is -----------------------------------------------------------------------------
    /// The node's position and rotation (Node2D's get_position and get_rotation).
    Vec2 position() const { return get_position(); }
    float rotation() const { return get_rotation(); }
    /// These hide Node2D's own so that the body moves with the node at once.
    void set_position(Vec2 position);
    void set_rotation(float radians);
    void set_transform(Vec2 position, float radians);
    void set_global_position(Vec2 position);
    /// Moves the body as if it had travelled to `position` in a straight line during the
    /// current step, so that trigger areas on the way see it pass (a rule of the game's own that
    /// carries a fast body ahead). The setters above are jumps: areas see only where they land.
    void travel_to(Vec2 position);
    /// The way the body went in the last step, in world pixels: its place when the step began
    /// (or where a jump put it since), each place it travelled to, and its place after the step.
    const std::vector<Vec2>& step_path() const { return path_; }

    // --- how it moves ----------------------------------------------------------------------------
    Vec2 linear_velocity() const;
    void set_linear_velocity(Vec2 pixels_per_second);
    float angular_velocity() const;
    void set_angular_velocity(float radians_per_second);
    /// Changes the velocity by impulse / mass at once.
    void apply_impulse(Vec2 impulse);
    /// An impulse at a point given relative to the body's position; it also spins the body.
    void apply_impulse_at(Vec2 impulse, Vec2 offset);
    void apply_torque_impulse(float impulse);
    /// A force for the next step only.
    void apply_force(Vec2 force);
    void apply_torque(float torque);
    /// A force applied at every step until changed (0 to stop).
    void set_constant_force(Vec2 force);
    Vec2 constant_force() const { return constant_force_; }

    // --- what it is made of ----------------------------------------------------------------------
    /// Dynamic bodies only; the mass stays as set whatever the shapes' sizes.
    void set_mass(float mass);
    float mass() const { return mass_; }
    void set_linear_damping(float damping);
    float linear_damping() const { return linear_damping_; }
    void set_angular_damping(float damping);
    float angular_damping() const { return angular_damping_; }
    /// Restitution of every shape of the body, 0 (dead) to 1 (elastic).
    void set_bounce(float bounce);
    float bounce() const { return bounce_; }
    void set_friction(float friction);
    float friction() const { return friction_; }
    /// Continuous collision against other moving bodies too, so a fast body cannot pass through
    /// them in one step. Every moving body is already swept against static ones.
    void set_bullet(bool bullet);
    bool is_bullet() const;
    void set_fixed_rotation(bool fixed);
    bool is_fixed_rotation() const;
    void set_sleeping_allowed(bool allowed);
    bool is_sleeping_allowed() const;
    bool is_awake() const;
    /// Puts the body to sleep (its velocity becomes 0) or wakes it.
    void set_awake(bool awake);
    /// A disabled body leaves the simulation altogether: it does not move and nothing meets it.
    void set_enabled(bool enabled);
    bool is_enabled() const;

    // --- what it collides with -------------------------------------------------------------------
    /// Two bodies collide when the mask of either holds a layer of the other.
    void set_collision_layer(uint32_t layers);
    uint32_t collision_layer() const { return collision_layer_; }
    void set_collision_mask(uint32_t layers);
    uint32_t collision_mask() const { return collision_mask_; }
    /// With collision off the body still moves by its velocity and forces but meets nothing:
    /// no contacts, no areas, no queries.
    void set_collision_enabled(bool enabled);
    bool is_collision_enabled() const { return collision_enabled_; }
    /// This body and `other` pass through each other until the exception is removed.
    void add_collision_exception(PhysicsBody2D& other);
    void remove_collision_exception(PhysicsBody2D& other);
    bool has_collision_exception(const PhysicsBody2D& other) const;
    /// Whether the rules above let the two bodies collide.
    bool can_collide_with(const PhysicsBody2D& other) const;
    /// Whether a query with `filter` may report this body.
    bool passes(const QueryFilter& filter) const;

    // --- contacts --------------------------------------------------------------------------------
    /// The bodies touching this one now, in the order the touches began, with the normal and
    /// point where they meet as of the last step.
    const std::vector<BodyContact>& contacts() const;
    bool is_touching(const PhysicsBody2D& other) const;
    /// A body began to touch this one (once per touch, however many shapes meet).
    Signal<const BodyContact&> body_entered;
    /// A body ceased to touch this one.
    Signal<const Handle<PhysicsBody2D>&> body_exited;

    // --- the game's own rules --------------------------------------------------------------------
    /// Calls `before_step` and `after_step` at every world step. Off by default.
    void set_step_hooks(bool enabled);
    /// Before the Box2D step, with the velocities it will start from: the place for a rule of
    /// the game's own (a speed cap, a stop speed, a sweep ahead of the body).
    virtual void before_step(double /*delta*/) {}
    /// After the step, once positions, contacts and areas are up to date.
    virtual void after_step(double /*delta*/) {}

private:
    friend class PhysicsWorld;
    friend class PhysicsArea;

    int add_fixture(const void* shape);
    b2Fixture* create_fixture(const void* shape);
    void refilter();
    void apply_mass();
    void apply_damping();
    /// Of a moving body.
    void sync_from_body();
    /// The path a step starts from, kept when it is that already.
    void begin_path();
    void restart_path();
    void add_to_path(Vec2 point);
    void measure_reach();
    /// Whether the body's shapes may have come within `radius` of `point` anywhere on its way
    /// through the last step (or where it stands, before its first step).
    /// Where the shapes went through the step, for the areas' first test.
    PhysicsWorld::PathBox path_box() const;
    static constexpr float PATH_MARGIN = 0.5f;  // pixels, far above the overlap tests' tolerance
    void push_if_moved();
    void push_transform();
    BodyContact* find_contact(uint64_t other_id);
    void detach_from_world();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<b2Fixture*> shapes_;  // one fixture per shape index (chains have a second)
    uint64_t id_ = 0;
    BodyKind kind_;
    Vec2 synced_position_;  // the node's place when body and node last agreed
    float synced_rotation_ = 0.0f;
    Vec2 constant_force_;
    std::vector<Vec2> path_;    // world pixels, see step_path()
    Vec2 path_min_, path_max_;  // the bounds of path_
    float reach_ = 0.0f;        // how far the shapes reach from the body's origin, at any turn
    float mass_ = DEFAULT_MASS;
    float linear_damping_ = 0.0f;
    float angular_damping_ = 0.0f;
    float bounce_ = 0.0f;
    float friction_ = 0.2f;
    uint32_t collision_layer_ = 1;
    uint32_t collision_mask_ = 1;
    bool collision_enabled_ = true;
    bool step_hooks_ = false;
    std::vector<uint64_t> exceptions_;  // ids of bodies this one passes through
    // Normals and points are brought up to date only when asked for, once per step.
    mutable std::vector<BodyContact> contacts_;
    mutable uint64_t contacts_fresh_at_ = 0;
};

}  // namespace engine
