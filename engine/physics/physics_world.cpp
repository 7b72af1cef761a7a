#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <box2d/b2_distance.h>
#include <box2d/b2_timer.h>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_area.h"
#include "engine/physics/physics_body_2d.h"

namespace engine {

namespace {

PhysicsBody2D* owner_of(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody2D*>(fixture->GetBody()->GetUserData().pointer);
}

/// The closing speed of two bodies at `point` along `normal` (from a toward b), in m/s.
float closing_speed(const b2Body& a, const b2Body& b, const b2Vec2& point, const b2Vec2& normal) {
    b2Vec2 va = a.GetLinearVelocityFromWorldPoint(point);
    b2Vec2 vb = b.GetLinearVelocityFromWorldPoint(point);
    return std::max(0.0f, b2Dot(va - vb, normal));
}

/// Every body reported by a Box2D query, at most once, filtered.
class BodyCollector : public b2QueryCallback {
public:
    using Test = std::function<bool(b2Fixture&)>;
    BodyCollector(const QueryFilter& filter, Test test) : filter_(filter), test_(std::move(test)) {}

    bool ReportFixture(b2Fixture* fixture) override {
        PhysicsBody2D* body = owner_of(fixture);
        if (!body->passes(filter_)) return true;
        for (PhysicsBody2D* b : found_)
            if (b == body) return true;
        if (test_(*fixture)) found_.push_back(body);
        return true;
    }

    std::vector<Handle<PhysicsBody2D>> sorted() {
        std::sort(found_.begin(), found_.end(),
                  [](const PhysicsBody2D* a, const PhysicsBody2D* b) { return a->id() < b->id(); });
        return {found_.begin(), found_.end()};
    }

private:
    const QueryFilter& filter_;
    Test test_;
    std::vector<PhysicsBody2D*> found_;
};

/// Every fixture in a box, at most once, filtered.
class FixtureCollector : public b2QueryCallback {
public:
    explicit FixtureCollector(const QueryFilter& filter) : filter_(filter) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (owner_of(fixture)->passes(filter_) &&
            std::find(found.begin(), found.end(), fixture) == found.end())
            found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;

private:
    const QueryFilter& filter_;
};

class ClosestRay : public b2RayCastCallback {
public:
    explicit ClosestRay(const QueryFilter& filter) : filter_(filter) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        PhysicsBody2D* body = owner_of(fixture);
        if (!body->passes(filter_)) return -1.0f;
        // Equal fractions keep the lower id, so ties do not depend on the tree's layout.
        if (hit_body && fraction == hit_fraction && body->id() > hit_body->id()) return fraction;
        hit_body = body;
        hit_point = point;
        hit_normal = normal;
        hit_fraction = fraction;
        return fraction;
    }
    PhysicsBody2D* hit_body = nullptr;
    b2Vec2 hit_point{0, 0}, hit_normal{0, 0};
    float hit_fraction = 1.0f;

private:
    const QueryFilter& filter_;
};

}  // namespace

/// A contact as Box2D reported it during the step, kept until the step is over.
struct PhysicsWorld::RawEvent {
    bool began;
    PhysicsContact contact;
};

/// Box2D's callbacks. They run while the world is locked, so they only record.
struct PhysicsWorld::Callbacks : b2ContactListener, b2ContactFilter {
    explicit Callbacks(PhysicsWorld& w) : world(w) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return owner_of(a)->can_collide_with(*owner_of(b));
    }

    void BeginContact(b2Contact* contact) override {
        PhysicsBody2D& a = *owner_of(contact->GetFixtureA());
        PhysicsBody2D& b = *owner_of(contact->GetFixtureB());
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        b2Vec2 point = contact_point(*contact, wm);
        float speed = to_pixels(closing_speed(*a.body_, *b.body_, point, wm.normal));
        BodyContact* on_a = a.find_contact(b.id());
        if (!on_a) {
            Vec2 n = to_vec2(wm.normal);
            Vec2 p = to_pixels(point);
            a.contacts_.push_back({Handle<PhysicsBody2D>(&b), b.id(), -n, p, speed, 0});
            b.contacts_.push_back({Handle<PhysicsBody2D>(&a), a.id(), n, p, speed, 0});
            pending.push_back({true, {&a, &b, a.id(), b.id(), n, p, speed}});
            on_a = &a.contacts_.back();
        }
        ++on_a->shape_pairs;
        ++b.find_contact(a.id())->shape_pairs;
    }

    void EndContact(b2Contact* contact) override {
        PhysicsBody2D& a = *owner_of(contact->GetFixtureA());
        PhysicsBody2D& b = *owner_of(contact->GetFixtureB());
        BodyContact* on_a = a.find_contact(b.id());
        BodyContact* on_b = b.find_contact(a.id());
        if (!on_a || !on_b) return;  // the pair never began (it was filtered while touching)
        --on_a->shape_pairs;
        --on_b->shape_pairs;
        if (on_a->shape_pairs > 0) return;
        PhysicsContact ended{&a, &b, a.id(), b.id(), on_b->normal, on_b->point, 0.0f};
        std::erase_if(a.contacts_, [&](const BodyContact& c) { return c.other_id == b.id(); });
        std::erase_if(b.contacts_, [&](const BodyContact& c) { return c.other_id == a.id(); });
        pending.push_back({false, ended});
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (!world.material_rule_) return;
        ContactMaterial m = world.material_rule_(*owner_of(contact->GetFixtureA()),
                                                 *owner_of(contact->GetFixtureB()));
        contact->SetFriction(m.friction);
        contact->SetRestitution(m.bounce);
    }

    PhysicsWorld& world;
    std::vector<RawEvent> pending;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      callbacks_(std::make_unique<Callbacks>(*this)) {
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The b2World frees every b2Body; the nodes live on, detached.
    world_->SetContactListener(nullptr);
    for (PhysicsBody2D* body : bodies_) body->detach_from_world();
    for (PhysicsArea* area : areas_) area->detach_from_world();
}

void PhysicsWorld::attach(SceneTree& tree) {
    // The tree may go before the world, so the world never reaches back into it: an old
    // connection just stops acting, and goes with the world.
    uint64_t token = ++attach_token_;
    tree.physics_stepped.connect(this, [this, token](double dt) {
        if (token == attach_token_) step(dt);
    });
}

void PhysicsWorld::detach() {
    ++attach_token_;
}

bool PhysicsWorld::is_locked() const {
    return world_->IsLocked();
}

void PhysicsWorld::set_gravity(Vec2 g) {
    world_->SetGravity(to_meters(g));
}

Vec2 PhysicsWorld::gravity() const {
    return to_pixels(world_->GetGravity());
}

void PhysicsWorld::set_iterations(int velocity, int position) {
    velocity_iterations_ = std::max(1, velocity);
    position_iterations_ = std::max(1, position);
}

void PhysicsWorld::set_sleeping_allowed(bool allowed) {
    world_->SetAllowSleeping(allowed);
}

void PhysicsWorld::set_continuous(bool continuous) {
    world_->SetContinuousPhysics(continuous);
}

void PhysicsWorld::set_damping_rule(DampingRule rule) {
    damping_rule_ = rule;
    for (PhysicsBody2D* body : bodies_) body->apply_damping();
}

void PhysicsWorld::set_material_rule(MaterialRule rule) {
    material_rule_ = std::move(rule);
    if (material_rule_) return;
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        c->ResetFriction();
        c->ResetRestitution();
    }
}

void PhysicsWorld::set_restitution_threshold(float pixels_per_second) {
    restitution_threshold_ = std::max(0.0f, pixels_per_second);
    float threshold = to_meters(restitution_threshold_);
    for (PhysicsBody2D* body : bodies_)
        for (b2Fixture* f = body->body_->GetFixtureList(); f; f = f->GetNext())
            f->SetRestitutionThreshold(threshold);
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext())
        c->SetRestitutionThreshold(threshold);
}

void PhysicsWorld::step(double delta) {
    if (delta <= 0.0) return;
    float dt = static_cast<float>(delta);
    ++step_count_;

    for (PhysicsBody2D* body : bodies_) body->begin_path();
    // Handles, as a hook may free a body; the list is kept for the next step (a step taken from
    // a hook or a report finds it taken and makes its own).
    std::vector<Handle<PhysicsBody2D>> hooked = std::move(hooked_stepped_);
    hooked.assign(hooked_.begin(), hooked_.end());
    for (const Handle<PhysicsBody2D>& h : hooked)
        if (PhysicsBody2D* body = h.get()) body->before_step(delta);

    for (PhysicsBody2D* body : bodies_) {
        body->push_if_moved();
        b2Body& b = *body->body_;
        if (b.GetType() != b2_dynamicBody) continue;
        if (body->constant_force_ != Vec2{})
            b.ApplyForceToCenter(to_meters(body->constant_force_), true);
        if (damping_rule_ == DampingRule::EXPONENTIAL && b.IsAwake()) {
            // A speed of 0 stays 0: no exponential for bodies at rest or that never turn.
            const b2Vec2 v = b.GetLinearVelocity();
            if (v.x != 0.0f || v.y != 0.0f)
                b.SetLinearVelocity(std::exp(-body->linear_damping_ * dt) * v);
            if (const float w = b.GetAngularVelocity(); w != 0.0f)
                b.SetAngularVelocity(std::exp(-body->angular_damping_ * dt) * w);
        }
    }

    world_->Step(dt, velocity_iterations_, position_iterations_);

    for (PhysicsBody2D* body : moving_) body->sync_from_body();
    hand_out_contacts();
    test_areas();

    for (const Handle<PhysicsBody2D>& h : hooked)
        if (PhysicsBody2D* body = h.get()) body->after_step(delta);
    hooked_stepped_ = std::move(hooked);
}

void PhysicsWorld::hand_out_contacts() {
    began_.clear();
    ended_.clear();
    std::vector<RawEvent> events = std::move(callbacks_->pending);
    callbacks_->pending.clear();
    // Lists first, so every report below can already read all of this step's contacts.
    for (const RawEvent& e : events) (e.began ? began_ : ended_).push_back(e.contact);
    for (const RawEvent& e : events) {
        const PhysicsContact& c = e.contact;
        if (!c.body_a || !c.body_b) continue;  // freed by an earlier report
        if (e.began) {
            contact_began.emit(c);
            if (PhysicsBody2D* a = c.body_a.get())
                a->body_entered.emit({c.body_b, c.id_b, -c.normal, c.point, c.approach_speed, 1});
            if (PhysicsBody2D* b = c.body_b.get())
                b->body_entered.emit({c.body_a, c.id_a, c.normal, c.point, c.approach_speed, 1});
        } else {
            contact_ended.emit(c);
            if (PhysicsBody2D* a = c.body_a.get()) a->body_exited.emit(c.body_b);
            if (PhysicsBody2D* b = c.body_b.get()) b->body_exited.emit(c.body_a);
        }
    }
}

void PhysicsWorld::test_areas() {
    if (areas_.empty()) return;
    // Handles, as a report may free an area; the list is kept for the next step (a step taken
    // from a report finds it taken and makes its own).
    std::vector<Handle<PhysicsArea>> areas = std::move(areas_tested_);
    areas.assign(areas_.begin(), areas_.end());
    for (const Handle<PhysicsArea>& h : areas)
        if (PhysicsArea* area = h.get()) area->_update();
    areas_tested_ = std::move(areas);
}

b2Body* PhysicsWorld::add_body(PhysicsBody2D& body, int kind) {
    assert(!world_->IsLocked());
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(kind);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.id_ = next_body_id_++;
    bodies_.push_back(&body);
    if (def.type != b2_staticBody) moving_.push_back(&body);
    path_boxes_stale_ = true;
    return world_->CreateBody(&def);
}

void PhysicsWorld::moving_near(Vec2 lo, Vec2 hi, std::vector<uint32_t>& found) {
    if (path_boxes_stale_) {
        path_boxes_.clear();
        for (const PhysicsBody2D* body : moving_) path_boxes_.push_back(body->path_box());
        path_boxes_stale_ = false;
    }
    found.clear();
    for (uint32_t i = 0; i < path_boxes_.size(); ++i) {
        const PathBox& b = path_boxes_[i];
        if (!(hi.x < b.lo.x || hi.y < b.lo.y || lo.x > b.hi.x || lo.y > b.hi.y)) found.push_back(i);
    }
}

void PhysicsWorld::kind_changed(PhysicsBody2D& body) {
    path_boxes_stale_ = true;
    std::erase(moving_, &body);
    if (body.kind() == BodyKind::STATIC) return;
    auto at = std::lower_bound(moving_.begin(), moving_.end(), body.id(),
                               [](const PhysicsBody2D* b, uint64_t id) { return b->id() < id; });
    moving_.insert(at, &body);
}

void PhysicsWorld::remove_body(PhysicsBody2D& body) {
    // Only Box2D's own callbacks run while it steps, and none of them frees a body.
    assert(!world_->IsLocked());
    std::erase(hooked_, &body);
    std::erase(bodies_, &body);
    std::erase(moving_, &body);
    path_boxes_stale_ = true;
    world_->DestroyBody(body.body_);
    // Touches the destroyed body took part in were ended (EndContact) above; their reports
    // would name a body that is gone, so they are dropped.
    std::erase_if(callbacks_->pending, [&](const RawEvent& e) {
        return e.contact.id_a == body.id() || e.contact.id_b == body.id();
    });
}

void PhysicsWorld::add_area(PhysicsArea& area) {
    areas_.push_back(&area);
}

void PhysicsWorld::remove_area(PhysicsArea& area) {
    std::erase(areas_, &area);
}

void PhysicsWorld::set_hooks(PhysicsBody2D& body, bool wanted) {
    bool has = std::find(hooked_.begin(), hooked_.end(), &body) != hooked_.end();
    if (wanted && !has) hooked_.push_back(&body);
    if (!wanted && has) std::erase(hooked_, &body);
}

PhysicsBody2D* PhysicsWorld::find_body(uint64_t id) const {
    // Ids ascend with the order of the list, which removals keep.
    auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id,
                               [](const PhysicsBody2D* b, uint64_t v) { return b->id() < v; });
    return it != bodies_.end() && (*it)->id() == id ? *it : nullptr;
}

// --- queries -------------------------------------------------------------------------------------

std::optional<RayHit> PhysicsWorld::ray_cast(Vec2 from, Vec2 to, const QueryFilter& filter) const {
    if ((to - from).length_squared() <= 0.0f) return std::nullopt;
    ClosestRay ray(filter);
    world_->RayCast(&ray, to_meters(from), to_meters(to));
    if (!ray.hit_body) return std::nullopt;
    float length = (to - from).length();
    return RayHit{ray.hit_body, to_pixels(ray.hit_point), to_vec2(ray.hit_normal),
                  ray.hit_fraction * length, ray.hit_fraction};
}

std::optional<CircleCastHit> PhysicsWorld::cast_circle(Vec2 from, float radius, Vec2 motion,
                                                       const QueryFilter& filter) const {
    radius = std::max(radius, PhysicsBody2D::MIN_RADIUS);
    b2Vec2 start = to_meters(from);
    b2Vec2 move = to_meters(motion);
    float r = to_meters(radius);
    b2AABB box;
    box.lowerBound = b2Min(start, start + move) - b2Vec2(r, r);
    box.upperBound = b2Max(start, start + move) + b2Vec2(r, r);
    FixtureCollector candidates(filter);
    world_->QueryAABB(&candidates, box);

    // The moving circle as a point with a radius. b2ShapeCast stops one polygon skin short of
    // touching; the cast circle is grown by that skin so that it stops where the circles meet.
    b2Vec2 centre(0.0f, 0.0f);
    b2DistanceProxy circle;
    circle.Set(&centre, 1, r);
    b2DistanceProxy grown;
    grown.Set(&centre, 1, r + b2_polygonRadius);
    b2Transform at_start(start, b2Rot(0.0f));

    std::optional<CircleCastHit> best;
    PhysicsBody2D* best_body = nullptr;
    auto consider = [&](PhysicsBody2D* body, float fraction, const b2DistanceProxy& target,
                        const b2Transform& xf) {
        if (best && (fraction > best->fraction ||
                     (fraction == best->fraction && body->id() > best_body->id())))
            return;
        // Closest points at the moment of touching give the point and the normal.
        b2DistanceInput in;
        in.proxyA = target;
        in.proxyB = circle;
        in.transformA = xf;
        in.transformB = b2Transform(start + fraction * move, b2Rot(0.0f));
        in.useRadii = false;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        b2Vec2 n = out.pointB - out.pointA;
        if (n.Normalize() < b2_epsilon) {
            n = -move;
            if (n.Normalize() < b2_epsilon) n.SetZero();
        }
        b2Vec2 surface = out.pointA + target.m_radius * n;
        best_body = body;
        best = CircleCastHit{body,     to_pixels(in.transformB.p), to_pixels(surface), to_vec2(n),
                             fraction, fraction * motion.length()};
    };

    for (b2Fixture* fixture : candidates.found) {
        PhysicsBody2D* body = owner_of(fixture);
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        const b2Shape* shape = fixture->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2DistanceProxy target;
            target.Set(shape, child);
            b2DistanceInput in;
            in.proxyA = target;
            in.proxyB = circle;
            in.transformA = xf;
            in.transformB = at_start;
            in.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            if (out.distance <= 10.0f * b2_epsilon) {
                consider(body, 0.0f, target, xf);
                continue;
            }
            if (move.LengthSquared() <= 0.0f) continue;
            b2ShapeCastInput cast;
            cast.proxyA = target;
            cast.proxyB = grown;
            cast.transformA = xf;
            cast.transformB = at_start;
            cast.translationB = move;
            b2ShapeCastOutput hit;
            if (b2ShapeCast(&hit, &cast))
                consider(body, std::clamp(hit.lambda, 0.0f, 1.0f), target, xf);
        }
    }
    return best;
}

std::vector<Handle<PhysicsBody2D>> PhysicsWorld::bodies_at_point(Vec2 point,
                                                                 const QueryFilter& filter) const {
    b2Vec2 p = to_meters(point);
    BodyCollector collector(filter, [&](b2Fixture& f) { return f.TestPoint(p); });
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    world_->QueryAABB(&collector, box);
    return collector.sorted();
}

std::vector<Handle<PhysicsBody2D>> PhysicsWorld::bodies_in_circle(Vec2 center, float radius,
                                                                  const QueryFilter& filter) const {
    b2CircleShape circle;
    circle.m_radius = to_meters(std::max(radius, PhysicsBody2D::MIN_RADIUS));
    b2Transform at(to_meters(center), b2Rot(0.0f));
    BodyCollector collector(filter, [&](b2Fixture& f) {
        const b2Shape* shape = f.GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, shape, child, at, f.GetBody()->GetTransform()))
                return true;
        return false;
    });
    b2AABB box;
    box.lowerBound = at.p - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = at.p + b2Vec2(circle.m_radius, circle.m_radius);
    world_->QueryAABB(&collector, box);
    return collector.sorted();
}

}  // namespace engine

// --- Box2D's profile timers ----------------------------------------------------------------------
// The system's Box2D is built with its step profile on: b2Timer reads the clock nine times a step
// and once more for every time-of-impact query, a good third of a step of bullet balls. Nothing
// reads that profile (b2World::GetProfile, b2_toiTime) and none of it steers the simulation, so
// every program that steps a world through this file answers those reads itself: the library
// calls its timer through its procedure linkage table, and the dynamic linker binds those calls
// to the executable's definitions before the library's own. A Box2D built without the profile,
// or one that binds its own calls, simply keeps its timers; either way it steps the same.
b2Timer::b2Timer() {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
