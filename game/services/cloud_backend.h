#pragma once
// Where the cloud copy of the profile lives. After `request_key` on an available backend it
// emits `check_finished` (key, found) once, with `received` (key, bytes) first when it found
// bytes; `received` may also come unasked when the store reports a change. `save_blob` stores
// the bytes under the key and reports nothing.

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/io/bytes.h"

namespace game {

class CloudBackend : public engine::Object, public engine::TaskScope {
public:
    ~CloudBackend() override { cancel_tasks(); }

    /// The backend's kind, for the developer console's status lines.
    virtual const char* backend_name() const { return "none"; }
    virtual bool is_available() const { return false; }
    virtual void request_key(const std::string&) {}
    /// Whether the store took the bytes.
    virtual bool save_blob(const std::string&, const engine::Bytes&) { return false; }
    /// Once per rendered frame, while the game is paused too.
    virtual void process(double) {}

    engine::Signal<std::string, engine::Bytes> received;
    engine::Signal<std::string, bool> check_finished;
};

}  // namespace game
