#include "game/table/table_driver.h"

namespace game {

TableDriver::TableDriver() : _previous(_current) {
    _current = this;
}

TableDriver::~TableDriver() {
    // Unlinked wherever it stands: a new game scene is made before the old one is freed, so the
    // old driver may go while the new one is current.
    if (_current == this) {
        _current = _previous;
        return;
    }
    for (TableDriver* driver = _current; driver; driver = driver->_previous) {
        if (driver->_previous == this) {
            driver->_previous = _previous;
            return;
        }
    }
}

}  // namespace game
