#pragma once
// A one-line text field: typed text (TextInputEvents) goes on its end, Backspace takes the last
// character off, Enter or Escape ends editing. What is typed beyond its length is dropped.

#include <string>

#include "engine/ui/text_field.h"

namespace engine {

class LineEdit : public TextField {
public:
    explicit LineEdit(std::string name = "LineEdit");

    void set_text(std::string text) override;

    Vec2 get_minimum_size() const override;
    void gui_input(InputEvent& event) override;
    void draw_control(Renderer& renderer) override;

private:
    void _insert(const std::string& typed);
    void erase_last();
};

}  // namespace engine
