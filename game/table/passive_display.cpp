#include "game/table/passive_display.h"

#include <utility>

namespace game {

PassiveDisplay::PassiveDisplay(std::string name, BallItemPtr item)
    : engine::Node2D(std::move(name)), _item(std::move(item)) {}

}  // namespace game
