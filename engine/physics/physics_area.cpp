#include "engine/physics/physics_area.h"

#include <algorithm>

#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsArea::PhysicsArea(PhysicsWorld& world, Vec2 center, float radius, std::string name)
    : Node(std::move(name)), world_(&world), center_(center), radius_(std::max(0.0f, radius)) {
    world._add_area(*this);
}

PhysicsArea::~PhysicsArea() {
    if (world_) world_->_remove_area(*this);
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
    QueryFilter moving;
    moving.mask = mask_;
    moving.include_static = false;
    std::vector<Handle<PhysicsBody2D>> now = world_->bodies_in_circle(center_, radius_, moving);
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

    Handle<PhysicsArea> self(this);  // a report may free this area
    for (const Handle<PhysicsBody2D>& h : exited) {
        if (!self) return;
        if (h) body_exited.emit(h);
    }
    for (const Handle<PhysicsBody2D>& h : entered) {
        if (!self) return;
        if (h) body_entered.emit(h);
    }
}

}  // namespace engine
