/*
 * Attaches a node to the root of the current tree whose process call forwards the frame time to a
 * service's step for as long as the handle to that service is live.
 */
#include "game/services/service_ticker.h"

#include "engine/core/scene_tree.h"

namespace game {

ServiceTicker* ServiceTicker::start(std::string name, engine::Object& service,
                                    std::function<void(double)> step) {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) return nullptr;
    return &tree->root().add_child<ServiceTicker>(std::move(name), service, std::move(step));
}

ServiceTicker::ServiceTicker(std::string name, engine::Object& service,
                             std::function<void(double)> step)
    : engine::Node(std::move(name)), service_(&service), step_(std::move(step)) {
    // Without this mode the step would stop whenever the tree is paused.
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void ServiceTicker::process(double delta) {
    if (service_) step_(delta);
}

}  // namespace game
