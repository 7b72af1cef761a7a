#pragma once
// The cloud copy and the local profile side by side when their sync stamps differ: each with its
// last sync time, whether it is the newer and the better one (more won runs), and its total of
// won runs. The recommended copy's button is green; taking the other asks first. A preview mode
// shows any two profiles and changes nothing, for the developer console.

#include <optional>

#include "game/data/save_data.h"
#include "game/ui/custom_popup_menu.h"

namespace engine {
class Label;
}

namespace game {

class CustomButton;

class CloudSavePopup : public CustomPopupMenu {
public:
    CloudSavePopup();

    bool open_menu(double extra_delay = 0.0) override;
    void open_preview(SaveData cloud, SaveData local);
    bool close_menu(bool play_sound = false) override;
    void refresh();

    engine::RichTextLabel* l_cloud_date = nullptr;
    engine::RichTextLabel* l_local_date = nullptr;
    engine::RichTextLabel* l_cloud_progress = nullptr;
    engine::RichTextLabel* l_local_progress = nullptr;
    engine::Label* l_cloud_wins = nullptr;
    engine::Label* l_local_wins = nullptr;
    CustomButton* b_accept_cloud = nullptr;
    CustomButton* b_accept_local = nullptr;

    bool is_local_newer = false;
    bool is_local_better = false;
    bool is_wins_tie = false;
    bool prefer_local = false;
    std::optional<SaveData> preview_cloud;
    std::optional<SaveData> preview_local;

private:
    engine::BoxContainer& column(engine::BoxContainer& row, const char* heading,
                                 engine::RichTextLabel*& date, engine::RichTextLabel*& progress,
                                 engine::Label*& wins);
    void choose(bool keep_local);
    void keep_local();
    void keep_cloud();
};

}  // namespace game
