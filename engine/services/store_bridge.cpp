/*
 * Answers initialisation with a nonzero status and a message, never success.
 */
#include "engine/services/store_bridge.h"

namespace engine {

StoreInitResult OfflineStoreBridge::initialize() {
    return {NOT_AVAILABLE, "no desktop store in this build"};
}

}  // namespace engine
