#pragma once
// Runs a global object's per-frame step from inside the tree, also while it is paused. The
// services are not nodes; this one node in the current tree stands in for each of them, and it
// does nothing once its service is gone.

#include "engine/core/node.h"
#include "engine/core/object.h"

#include <functional>
#include <string>

namespace game {

class ServiceTicker : public engine::Node {
public:
    /// Adds a ticker calling `step` with the frame time to the current tree; null when there is
    /// no tree.
    static ServiceTicker* start(std::string name, engine::Object& service,
                                std::function<void(double)> step);

    ServiceTicker(std::string name, engine::Object& service, std::function<void(double)> step);

private:
    void process(double delta) override;

    engine::Handle<engine::Object> service_;
    std::function<void(double)> step_;
};

}  // namespace game
