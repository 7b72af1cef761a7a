#pragma once
// The voucher count beside the shop's ball counter and on each bar: the number and its voucher
// picture, popping when it changes, bobbing gently, hidden at zero.

#include "engine/core/node.h"

#include <string>

namespace game {

class TicketInfoLabel : public engine::Node {
public:
    static constexpr double POP_SCALE = 1.5;
    static constexpr float ICON_SIZE = 32.0f;
    static constexpr const char* ICON_TINT = "#111111";

    explicit TicketInfoLabel(std::string icon_path = "");

    /// Shows the number with its picture and pops; nothing when it is already shown.
    void set_value(int number);

    std::string icon_path;
    int shown_value = -1;
    std::string markup;
    bool visible = false;
    double scale = 1.0;
    double bob_offset = 0.0;

private:
    void process(double delta) override;
};

}  // namespace game
