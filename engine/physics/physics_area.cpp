#include "engine/physics/physics_area.h"

#include <algorithm>
#include <iterator>

#include <box2d/b2_distance.h>

#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsArea::PhysicsArea(PhysicsWorld& world, Vec2 center, float radius, std::string name)
    : Node(std::move(name)), world_(&world), center_(center), radius_(std::max(0.0f, radius)) {
    world.add_area(*this);
}

PhysicsArea::~PhysicsArea() {
    if (world_) world_->remove_area(*this);
}

void PhysicsArea::set_radius(float radius) {
    radius_ = std::max(0.0f, radius);
}

bool PhysicsArea::overlaps(const PhysicsBody2D& body) const {
    if (!body.body_) return false;
    b2CircleShape circle;
    circle.m_radius = to_meters(std::max(radius_, PhysicsBody2D::MIN_RADIUS));
    b2Transform at(to_meters(center_), b2Rot(0.0f));
    const b2Transform& xf = body.body_->GetTransform();
    for (const b2Fixture* f = body.body_->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, shape, child, at, xf)) return true;
    }
    return false;
}

bool PhysicsArea::contains(const PhysicsBody2D& body) const {
    return std::find(inside_ids_.begin(), inside_ids_.end(), body.id()) != inside_ids_.end();
}

void PhysicsArea::_update() {
    if (!world_) return;
    // Only the moving bodies whose way through the step came near the circle are tested, by
    // ascending id, for standing in it now or else for having crossed it. Most steps find none
    // near an empty area: then nothing changes. Nothing here calls out before the reports, so
    // the world's one list of bodies found serves every area.
    const float reach = std::max(radius_, PhysicsBody2D::MIN_RADIUS);
    const Vec2 lo = center_ - Vec2{reach, reach}, hi = center_ + Vec2{reach, reach};
    std::vector<uint32_t>& near = world_->near_;
    world_->moving_near(lo, hi, near);
    if (near.empty() && inside_.empty()) return;
    QueryFilter moving;
    moving.mask = mask_;
    moving.include_static = false;
    std::vector<Handle<PhysicsBody2D>> now, crossed;
    for (uint32_t i : near) {
        PhysicsBody2D* body = world_->moving_[i];
        if (!body->passes(moving) || !body->body_->IsEnabled()) continue;
        if (overlaps(*body))
            now.push_back(body);
        else if (!contains(*body) && crossed_by(*body))
            crossed.push_back(body);
    }
    auto is_now = [&](uint64_t id) {
        return std::any_of(now.begin(), now.end(),
                           [&](const Handle<PhysicsBody2D>& h) { return h->id() == id; });
    };

    // Lists first, so that every report below reads the new state.
    std::vector<Handle<PhysicsBody2D>> exited, entered;
    for (size_t i = 0; i < inside_.size();) {
        if (is_now(inside_ids_[i])) {
            ++i;
            continue;
        }
        if (inside_[i]) exited.push_back(inside_[i]);
        inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
        inside_ids_.erase(inside_ids_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const Handle<PhysicsBody2D>& h : now) {
        if (contains(*h.get())) continue;
        inside_.push_back(h);
        inside_ids_.push_back(h->id());
        entered.push_back(h);
    }
    // Both lists ascend by id; the bodies that crossed take their places among the entries.
    std::vector<Handle<PhysicsBody2D>> entries;
    std::merge(entered.begin(), entered.end(), crossed.begin(), crossed.end(),
               std::back_inserter(entries),
               [](const Handle<PhysicsBody2D>& a, const Handle<PhysicsBody2D>& b) {
                   return a->id() < b->id();
               });

    Handle<PhysicsArea> self(this);  // a report may free this area
    for (const Handle<PhysicsBody2D>& h : exited) {
        if (!self) return;
        if (h) body_exited.emit(h);
    }
    for (const Handle<PhysicsBody2D>& h : entries) {
        if (!self) return;
        if (h) body_entered.emit(h);
    }
    for (const Handle<PhysicsBody2D>& h : crossed) {
        if (!self) return;
        if (h) body_exited.emit(h);
    }
}

bool PhysicsArea::crossed_by(const PhysicsBody2D& body) const {
    const std::vector<Vec2>& path = body.step_path();
    if (!body.body_ || !body.body_->IsEnabled() || path.size() < 2) return false;
    const float radius = to_meters(std::max(radius_, PhysicsBody2D::MIN_RADIUS));
    const b2Vec2 center = to_meters(center_);
    const b2Rot turn = body.body_->GetTransform().q;
    const b2Transform upright(b2Vec2(0.0f, 0.0f), turn);
    for (size_t i = 1; i < path.size(); ++i) {
        b2Vec2 from = to_meters(path[i - 1]);
        b2Vec2 motion = to_meters(path[i]) - from;
        if (motion.LengthSquared() <= 0.0f) continue;
        // Seen from the body standing at the segment's start, the circle sweeps the other way:
        // a capsule from the centre to the centre less the motion.
        b2Vec2 ends[2] = {center, center - motion};
        b2DistanceProxy capsule;
        capsule.Set(ends, 2, radius);
        for (const b2Fixture* f = body.body_->GetFixtureList(); f; f = f->GetNext()) {
            const b2Shape* shape = f->GetShape();
            for (int child = 0; child < shape->GetChildCount(); ++child) {
                b2AABB box;
                shape->ComputeAABB(&box, upright, child);
                b2Vec2 lo = b2Min(from, from + motion) + box.lowerBound - b2Vec2(radius, radius);
                b2Vec2 hi = b2Max(from, from + motion) + box.upperBound + b2Vec2(radius, radius);
                if (center.x < lo.x || center.y < lo.y || center.x > hi.x || center.y > hi.y)
                    continue;
                b2DistanceInput in;
                in.proxyA.Set(shape, child);
                in.proxyB = capsule;
                in.transformA = b2Transform(from, turn);
                in.transformB.SetIdentity();
                in.useRadii = true;
                b2SimplexCache cache;
                cache.count = 0;
                b2DistanceOutput out;
                b2Distance(&out, &cache, &in);
                if (out.distance < 10.0f * b2_epsilon) return true;  // as b2TestOverlap
            }
        }
    }
    return false;
}

}  // namespace engine
