/*
 * Wraps one Box2D body as a scene node, turning pixels into metres on the way in and back on the
 * way out. Mass, damping, friction and bounce are kept in the node too, so that they can be
 * applied again when shapes, the body's kind or the damping rule call for it. Places flow both
 * ways: `push_transform` sends the node's place to the body, `sync_from_body` brings a step's
 * result back, and the synced copy shows whether the node was moved in between. The body also
 * records its path through the step, from which areas tell that it crossed them.
 */
#include "engine/physics/physics_body_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsBody2D::PhysicsBody2D(PhysicsWorld& world, BodyKind kind, std::string name)
    : Node2D(std::move(name)), world_(&world), kind_(kind) {
    body_ = world.add_body(*this, static_cast<int>(kind));
    apply_damping();
}

PhysicsBody2D::~PhysicsBody2D() {
    // Reports made while the body is being taken out must not reach it.
    invalidate_handles();
    if (world_) world_->remove_body(*this);
}

// Cuts the node loose from its world: the destructor then no longer calls `remove_body`, and the
// fixture pointers in `shapes_`, which belong to the Box2D body, are dropped along with it.
void PhysicsBody2D::detach_from_world() {
    world_ = nullptr;
    body_ = nullptr;
    shapes_.clear();
    contacts_.clear();
}

void PhysicsBody2D::set_kind(BodyKind kind) {
    kind_ = kind;
    if (!body_) return;
    world_->kind_changed(*this);
    // The cast needs BodyKind to number its kinds as b2BodyType does. SetType recomputes the mass
    // from the shapes, so the chosen mass has to be applied again after it.
    body_->SetType(static_cast<b2BodyType>(kind));
    apply_mass();
}

// --- shapes --------------------------------------------------------------------------------------

int PhysicsBody2D::add_fixture(const void* shape) {
    if (!body_) return -1;
    shapes_.push_back(create_fixture(shape));
    // The index stays good until `clear_shapes`, since shapes are not removed one at a time.
    return static_cast<int>(shapes_.size()) - 1;
}

// Needs a live body; callers check that first. Box2D clones the shape, so they may pass one from
// their own stack. Creating a fixture also makes Box2D recompute the mass from density, which
// `apply_mass` then puts right.
b2Fixture* PhysicsBody2D::create_fixture(const void* shape) {
    b2FixtureDef def;
    def.shape = static_cast<const b2Shape*>(shape);
    def.density = 1.0f;  // only the proportions matter: _apply_mass sets the mass itself
    def.friction = friction_;
    def.restitution = bounce_;
    // The threshold is a speed: Box2D lets slower impacts end without a bounce, and it compares in
    // metres per second.
    def.restitutionThreshold = to_meters(world_->restitution_threshold());
    b2Fixture* fixture = body_->CreateFixture(&def);
    apply_mass();
    measure_reach();
    return fixture;
}

int PhysicsBody2D::add_circle(float radius, Vec2 offset) {
    b2CircleShape shape;
    shape.m_radius = to_meters(std::max(radius, MIN_RADIUS));
    shape.m_p = to_meters(offset);
    return add_fixture(&shape);
}

int PhysicsBody2D::add_rectangle(Vec2 half_extents, Vec2 offset, float angle) {
    b2PolygonShape shape;
    // SetAsBox takes half the width and height. Each is raised to MIN_RADIUS if smaller, so a zero
    // or negative size becomes the smallest box.
    b2Vec2 h =
        to_meters(Vec2{std::max(half_extents.x, MIN_RADIUS), std::max(half_extents.y, MIN_RADIUS)});
    shape.SetAsBox(h.x, h.y, to_meters(offset), angle);
    return add_fixture(&shape);
}

namespace {

/// Whether Box2D can make a polygon of `points`: its hull would need 3 corners that are neither
/// welded together nor on one line, or Box2D would put a box of its own in its place.
bool has_area(const std::vector<b2Vec2>& points) {
    // Measuring from the first point alone is enough: if every pair lies on one line with it, all
    // the points share that line. Points at (0, 0), (1, 0) and (2, 0) give a cross product of 0
    // and are refused; moving the last to (2, 1) gives 1 and passes.
    const b2Vec2& o = points[0];
    for (size_t i = 1; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (std::abs(b2Cross(points[i] - o, points[j] - o)) > b2_linearSlop * b2_linearSlop)
                return true;
    return false;
}

}  // namespace

int PhysicsBody2D::add_polygon(std::span<const Vec2> points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        Log::error("A physics polygon needs 3 to %d points, not %d", b2_maxPolygonVertices,
                   points.size());
        return -1;
    }
    std::vector<b2Vec2> vertices;
    for (Vec2 p : points) vertices.push_back(to_meters(p));
    if (!has_area(vertices)) {
        Log::error("A physics polygon has no area (its %d points lie on a line)", points.size());
        return -1;
    }
    b2PolygonShape shape;
    shape.Set(vertices.data(), static_cast<int32>(vertices.size()));
    return add_fixture(&shape);
}

int PhysicsBody2D::add_segment(Vec2 a, Vec2 b) {
    b2EdgeShape shape;
    shape.SetTwoSided(to_meters(a), to_meters(b));
    return add_fixture(&shape);
}

namespace {

// Needs at least two points, which `add_chain` makes sure of. The ghost point of an open chain is
// its neighbour mirrored in the end: with v[0] at (1, 0) and v[1] at (2, 0), the one before the
// start is 2 * (1, 0) - (2, 0) = (0, 0).
b2ChainShape chain_through(const std::vector<b2Vec2>& v, bool closed) {
    b2ChainShape shape;
    int32 count = static_cast<int32>(v.size());
    if (closed) {
        shape.CreateLoop(v.data(), count);
    } else {
        // The ghost ends continue the line straight on, so nothing catches at its ends.
        shape.CreateChain(v.data(), count, 2.0f * v[0] - v[1], 2.0f * v[count - 1] - v[count - 2]);
    }
    return shape;
}

}  // namespace

int PhysicsBody2D::add_chain(std::span<const Vec2> points, bool closed) {
    if (points.size() < (closed ? 3u : 2u)) {
        Log::error("A physics chain needs at least %d points, not %d", closed ? 3 : 2,
                   points.size());
        return -1;
    }
    // Asked here because `create_fixture` below uses the body without checking for it.
    if (!body_) return -1;
    std::vector<b2Vec2> vertices;
    for (Vec2 p : points) vertices.push_back(to_meters(p));
    // Box2D's chains are one-sided; a second one walking back makes the line solid from both
    // sides while keeping the smooth corners of a chain on each.
    b2ChainShape forward = chain_through(vertices, closed);
    int index = add_fixture(&forward);
    std::reverse(vertices.begin(), vertices.end());
    b2ChainShape back = chain_through(vertices, closed);
    // The way back is not listed in `shapes_`: callers know the pair by the forward chain's index,
    // and `clear_shapes` still removes both because it walks Box2D's own fixture list.
    create_fixture(&back);
    return index;
}

void PhysicsBody2D::clear_shapes() {
    if (!body_) return;
    while (b2Fixture* f = body_->GetFixtureList()) body_->DestroyFixture(f);
    shapes_.clear();
    apply_mass();
    measure_reach();
}

// An index out of range or a shape that is not a circle changes nothing. The radius is written
// straight into the fixture's shape, which Box2D does not notice, so the bounds, the mass and the
// reach are all refreshed by hand.
void PhysicsBody2D::set_circle_radius(int shape, float radius) {
    if (!body_ || shape < 0 || shape >= static_cast<int>(shapes_.size())) return;
    b2Shape* s = shapes_[shape]->GetShape();
    if (s->GetType() != b2Shape::e_circle) return;
    const float meters = to_meters(std::max(radius, MIN_RADIUS));
    // Balls ask for their size every frame; an unchanged radius must not reset the mass data.
    if (s->m_radius == meters) return;
    s->m_radius = meters;
    // Re-placing the body refreshes the shape's bounds in the broad phase.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    apply_mass();
    measure_reach();
}

void PhysicsBody2D::measure_reach() {
    // Each shape lies in its box around the origin, and the box in the circle through its
    // farthest corner, however the body turns.
    reach_ = 0.0f;
    const b2Transform origin(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, origin, child);
            // Takes the farther side on each axis: a box from (-0.3, -0.1) to (0.5, 0.2) gives the
            // corner (0.5, 0.2), 0.54 m from the origin, so a reach of about 54 pixels.
            b2Vec2 corner(std::max(-box.lowerBound.x, box.upperBound.x),
                          std::max(-box.lowerBound.y, box.upperBound.y));
            reach_ = std::max(reach_, to_pixels(corner.Length()));
        }
    }
    // `path_box` grows by the reach, so boxes taken from it earlier no longer hold.
    world_->path_boxes_stale_ = true;
}

float PhysicsBody2D::circle_radius(int shape) const {
    if (!body_ || shape < 0 || shape >= static_cast<int>(shapes_.size())) return 0.0f;
    const b2Shape* s = shapes_[shape]->GetShape();
    return s->GetType() == b2Shape::e_circle ? to_pixels(s->m_radius) : 0.0f;
}

// --- where it is ---------------------------------------------------------------------------------

void PhysicsBody2D::set_position(Vec2 position) {
    Node2D::set_position(position);
    push_transform();
    // Placing a body is a jump, not a journey: the path shrinks to the new place, and areas
    // between the old place and the new do not see it cross.
    restart_path();
}

// Moves the body as if it had travelled there: going from (0, 0) to (300, 0) adds that segment to
// the path, so `PhysicsArea::crossed_by` can find a circle lying between. With `set_position` the
// path would hold one point and count as no crossing.
void PhysicsBody2D::travel_to(Vec2 position) {
    Node2D::set_position(position);
    push_transform();
    if (body_) add_to_path(to_pixels(body_->GetPosition()));
}

void PhysicsBody2D::set_rotation(float radians) {
    Node2D::set_rotation(radians);
    // The path is left alone, since turning does not move the body's origin and the reach covers
    // every angle.
    push_transform();
}

void PhysicsBody2D::set_transform(Vec2 position, float radians) {
    Node2D::set_position(position);
    Node2D::set_rotation(radians);
    push_transform();
    restart_path();
}

void PhysicsBody2D::set_global_position(Vec2 position) {
    Node2D::set_global_position(position);
    push_transform();
    restart_path();
}

// The synced copy stays in the parent's space, as the node stores it, while the body is given the
// global place.
void PhysicsBody2D::push_transform() {
    synced_position_ = get_position();
    synced_rotation_ = get_rotation();
    if (!body_) return;
    if (get_parent_item()) {
        Transform2D global = get_global_transform();
        body_->SetTransform(to_meters(global.origin), global.rotation());
    } else {
        body_->SetTransform(to_meters(synced_position_), synced_rotation_);
    }
}

// Catches a node that was moved through its base class, where the body was not told, by comparing
// it with the synced copy. A turn alone is pushed but does not restart the path.
void PhysicsBody2D::push_if_moved() {
    bool moved = get_position() != synced_position_;
    if (!moved && get_rotation() == synced_rotation_) return;
    push_transform();
    if (moved) restart_path();
}

PhysicsWorld::PathBox PhysicsBody2D::path_box() const {
    if (path_.empty()) {  // not stepped yet: nothing bounds it
        constexpr float FAR = std::numeric_limits<float>::infinity();
        return {{-FAR, -FAR}, {FAR, FAR}};
    }
    // The path follows only the body's origin, so the reach is added to cover its shapes: a path
    // from (0, 0) to (100, 0) with a reach of 10 spans x from -10 to 110, before the margin.
    const Vec2 grow{reach_ + PATH_MARGIN, reach_ + PATH_MARGIN};
    return {path_min_ - grow, path_max_ + grow};
}

void PhysicsBody2D::begin_path() {
    // Bodies that stand still, the walls and cushions above all, already hold just the place
    // a restart would give them.
    if (path_.size() == 1 && body_ && same_bits(path_[0], to_pixels(body_->GetPosition()))) return;
    restart_path();
}

void PhysicsBody2D::restart_path() {
    path_.clear();
    world_->path_boxes_stale_ = true;
    if (body_) add_to_path(to_pixels(body_->GetPosition()));
}

// The bounds only grow until the path restarts: after (0, 0), (30, 10) and (20, -5) they run from
// (0, -5) to (30, 10).
void PhysicsBody2D::add_to_path(Vec2 point) {
    if (path_.empty()) {
        path_min_ = path_max_ = point;
    } else {
        path_min_ = {std::min(path_min_.x, point.x), std::min(path_min_.y, point.y)};
        path_max_ = {std::max(path_max_.x, point.x), std::max(path_max_.y, point.y)};
    }
    path_.push_back(point);
    world_->path_boxes_stale_ = true;
}

void PhysicsBody2D::sync_from_body() {
    // Sleeping bodies are copied too: a body falls asleep at the end of a step it moved in.
    Vec2 position = to_pixels(body_->GetPosition());
    float rotation = body_->GetAngle();
    if (CanvasItem* parent = get_parent_item()) {
        Transform2D to_parent = parent->get_global_transform();
        position = to_parent.affine_inverse().xform(position);
        // A parent that does not turn, the usual one, turns nothing: its angle is +0 exactly.
        if (!same_bits(to_parent.x.y, 0.0f) || !(to_parent.x.x > 0.0f))
            rotation -= to_parent.rotation();
    }
    // The base setters are called on purpose: this class's own would push the place back into
    // Box2D and restart the path. Updating the synced copy as well keeps `push_if_moved` from
    // taking the step's result for a move by the game.
    Node2D::set_position(position);
    Node2D::set_rotation(rotation);
    synced_position_ = position;
    synced_rotation_ = rotation;
    // Paths are kept in global pixels, so the body's own place goes in, not `position`, which may
    // be relative to a parent.
    add_to_path(to_pixels(body_->GetPosition()));
}

// --- how it moves --------------------------------------------------------------------------------

Vec2 PhysicsBody2D::linear_velocity() const {
    return body_ ? to_pixels(body_->GetLinearVelocity()) : Vec2{};
}

void PhysicsBody2D::set_linear_velocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity(to_meters(v));
}

float PhysicsBody2D::angular_velocity() const {
    return body_ ? body_->GetAngularVelocity() : 0.0f;
}

// Radians per second hold no length, so nothing is scaled.
void PhysicsBody2D::set_angular_velocity(float w) {
    if (body_) body_->SetAngularVelocity(w);
}

// An impulse carries the length once: 500 on a body of mass 2 becomes 5 in metres, adds 2.5 metres
// per second and so 250 pixels per second, just as 500 / 2 would in pixels. It wakes a sleeping
// body.
void PhysicsBody2D::apply_impulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(to_meters(impulse), true);
}

// The offset runs from the body's origin along the world's axes; it does not turn with the body.
void PhysicsBody2D::apply_impulse_at(Vec2 impulse, Vec2 offset) {
    if (body_)
        body_->ApplyLinearImpulse(to_meters(impulse), body_->GetPosition() + to_meters(offset),
                                  true);
}

// A moment is scaled twice, once for the force and once for its arm: 10000 in pixels becomes 1 in
// metres.
void PhysicsBody2D::apply_torque_impulse(float impulse) {
    if (body_) body_->ApplyAngularImpulse(moment_to_meters(impulse), true);
}

void PhysicsBody2D::apply_force(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(to_meters(force), true);
}

void PhysicsBody2D::apply_torque(float torque) {
    if (body_) body_->ApplyTorque(moment_to_meters(torque), true);
}

void PhysicsBody2D::set_constant_force(Vec2 force) {
    constant_force_ = force;
    // Box2D does not move sleeping bodies, so a new force has to wake this one; clearing the force
    // leaves it asleep.
    if (body_ && force != Vec2{}) body_->SetAwake(true);
}

// --- what it is made of --------------------------------------------------------------------------

void PhysicsBody2D::set_mass(float mass) {
    // Written as a negation so that a NaN is refused along with zero and negative values.
    if (!(mass > 0.0f)) {
        Log::warn("A physics body's mass must be above 0, not %f; it stays %f", mass, mass_);
        return;
    }
    // Balls restate their weight every step; the mass data only changes with the mass.
    if (mass == mass_) return;
    mass_ = mass;
    apply_mass();
}

void PhysicsBody2D::apply_mass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();  // from the shapes at density 1: centre and inertia proportions
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Inertia grows in step with mass for a given shape. A circle of 0.5 m radius weighs 0.785
        // at density 1 with an inertia of 0.098; for a mass of 2 both are multiplied by 2.55,
        // giving an inertia of 0.25.
        data.I *= mass_ / data.mass;
    } else {
        // With no shapes, or only segments and chains, there is no area to weigh: the body keeps
        // its set mass, centred on its origin, and has no inertia.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void PhysicsBody2D::set_linear_damping(float damping) {
    linear_damping_ = std::max(0.0f, damping);
    apply_damping();
}

void PhysicsBody2D::set_angular_damping(float damping) {
    angular_damping_ = std::max(0.0f, damping);
    apply_damping();
}

void PhysicsBody2D::apply_damping() {
    if (!body_) return;
    // Under any other rule Box2D gets zero, so that it adds no damping of its own; the node's
    // values are kept either way.
    bool own = world_->damping_rule() == DampingRule::BOX2D;
    body_->SetLinearDamping(own ? linear_damping_ : 0.0f);
    body_->SetAngularDamping(own ? angular_damping_ : 0.0f);
}

void PhysicsBody2D::set_bounce(float bounce) {
    bounce_ = std::max(0.0f, bounce);
    if (!body_) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetRestitution(bounce_);
    // Touching pairs took their mix when they met; give them the new one.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->contact->ResetRestitution();
}

void PhysicsBody2D::set_friction(float friction) {
    friction_ = std::max(0.0f, friction);
    if (!body_) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetFriction(friction_);
    // Touching pairs hold the friction they mixed when they met, so without this a resting body
    // would keep the old value.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->contact->ResetFriction();
}

void PhysicsBody2D::set_bullet(bool bullet) {
    if (body_) body_->SetBullet(bullet);
}

bool PhysicsBody2D::is_bullet() const {
    return body_ && body_->IsBullet();
}

void PhysicsBody2D::set_fixed_rotation(bool fixed) {
    if (body_) body_->SetFixedRotation(fixed);
    // Box2D recomputes the mass from the shapes when this flag changes, so the chosen mass is put
    // back.
    apply_mass();
}

bool PhysicsBody2D::is_fixed_rotation() const {
    return body_ && body_->IsFixedRotation();
}

void PhysicsBody2D::set_sleeping_allowed(bool allowed) {
    if (body_) body_->SetSleepingAllowed(allowed);
}

bool PhysicsBody2D::is_sleeping_allowed() const {
    return body_ && body_->IsSleepingAllowed();
}

bool PhysicsBody2D::is_awake() const {
    return body_ && body_->IsAwake();
}

void PhysicsBody2D::set_awake(bool awake) {
    if (body_) body_->SetAwake(awake);
}

void PhysicsBody2D::set_enabled(bool enabled) {
    if (body_) body_->SetEnabled(enabled);
}

bool PhysicsBody2D::is_enabled() const {
    return body_ && body_->IsEnabled();
}

// --- what it collides with -----------------------------------------------------------------------

void PhysicsBody2D::refilter() {
    if (!body_) return;
    // The layers, masks and exceptions live in this class and not in the fixtures' filter data, so
    // Box2D has to be told to judge its pairs afresh after each change.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsBody2D::set_collision_layer(uint32_t layers) {
    collision_layer_ = layers;
    refilter();
}

void PhysicsBody2D::set_collision_mask(uint32_t layers) {
    collision_mask_ = layers;
    refilter();
}

void PhysicsBody2D::set_collision_enabled(bool enabled) {
    if (collision_enabled_ == enabled) return;
    collision_enabled_ = enabled;
    refilter();
}

// The exception is written into both bodies' lists, so either one can answer for the pair by
// looking only at its own; removal has to clear both for the same reason.
void PhysicsBody2D::add_collision_exception(PhysicsBody2D& other) {
    if (&other == this || has_collision_exception(other)) return;
    exceptions_.push_back(other.id());
    other.exceptions_.push_back(id());
    refilter();
    other.refilter();
}

void PhysicsBody2D::remove_collision_exception(PhysicsBody2D& other) {
    if (!has_collision_exception(other)) return;
    std::erase(exceptions_, other.id());
    std::erase(other.exceptions_, id());
    refilter();
    other.refilter();
}

bool PhysicsBody2D::has_collision_exception(const PhysicsBody2D& other) const {
    return std::find(exceptions_.begin(), exceptions_.end(), other.id()) != exceptions_.end();
}

bool PhysicsBody2D::can_collide_with(const PhysicsBody2D& other) const {
    if (!collision_enabled_ || !other.collision_enabled_) return false;
    // One side's interest is enough: with masks 1 and 0 on layers 2 and 1, the first body's mask
    // misses nothing it asks for, since 1 & 1 is not zero, and the pair collides though the second
    // body watches no layer.
    if ((collision_mask_ & other.collision_layer_) == 0 &&
        (other.collision_mask_ & collision_layer_) == 0)
        return false;
    return !has_collision_exception(other);
}

// Unlike a collision between bodies, a query looks only at this body's layer, not at its mask.
// Every kind but STATIC counts as moving.
bool PhysicsBody2D::passes(const QueryFilter& filter) const {
    if (!collision_enabled_ || (collision_layer_ & filter.mask) == 0 || filter.exclude == this)
        return false;
    return kind_ == BodyKind::STATIC ? filter.include_static : filter.include_moving;
}

// --- contacts ------------------------------------------------------------------------------------

BodyContact* PhysicsBody2D::find_contact(uint64_t other_id) {
    for (BodyContact& c : contacts_)
        if (c.other_id == other_id) return &c;
    return nullptr;
}

// Brings normals and points up to date the first time they are asked for after a step, so bodies
// nobody asks about cost nothing. Entries are neither added nor removed here. When several shapes
// touch the same body, the pair that comes last in Box2D's list sets the values.
const std::vector<BodyContact>& PhysicsBody2D::contacts() const {
    if (!body_ || contacts_.empty() || contacts_fresh_at_ == world_->step_count()) return contacts_;
    contacts_fresh_at_ = world_->step_count();
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        b2Contact& contact = *e->contact;
        if (!contact.IsTouching()) continue;
        auto* other = reinterpret_cast<const PhysicsBody2D*>(e->other->GetUserData().pointer);
        auto entry = std::find_if(contacts_.begin(), contacts_.end(),
                                  [&](const BodyContact& c) { return c.other_id == other->id(); });
        if (entry == contacts_.end()) continue;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // Box2D's normal points from fixture a to fixture b; ours from the other body to this.
        bool this_is_a = contact.GetFixtureA()->GetBody() == body_;
        // If this body is a and the other lies to its right, Box2D gives (1, 0); the entry stores
        // (-1, 0), pointing from the other body back to this one.
        entry->normal = to_vec2(this_is_a ? -manifold.normal : manifold.normal);
        entry->point = to_pixels(contact_point(contact, manifold));
    }
    return contacts_;
}

// Reads the list without refreshing it, since a refresh changes only normals and points, never
// which bodies are listed.
bool PhysicsBody2D::is_touching(const PhysicsBody2D& other) const {
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const BodyContact& c) { return c.other_id == other.id(); });
}

void PhysicsBody2D::set_step_hooks(bool enabled) {
    step_hooks_ = enabled;
    if (world_) world_->set_hooks(*this, enabled);
}

}  // namespace engine
