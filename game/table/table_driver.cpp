#include "game/table/table_driver.h"

namespace game {

TableDriver::TableDriver() : _previous(_current) {
    _current = this;
}

TableDriver::~TableDriver() {
    if (_current == this) _current = _previous;
}

}  // namespace game
