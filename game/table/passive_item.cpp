/*
 * Ties one snack to its plate picture and draws the counter under it. The constructor adds the
 * picture and then runs setup, which binds the item, settles the locked look and decides whether
 * the number shows. From then on draw reads the count straight from the item each frame, so a
 * change to the base score needs no further call here.
 */
#include "game/table/passive_item.h"

#include "engine/render/renderer.h"
#include "game/rules/number_format.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "game/table/passive_visuals.h"
#include "game/table/table_text.h"

namespace game {

PassiveItem::PassiveItem(BallItemPtr item, const BallItemPtr& first_snack,
                         const TableDriver* driver, bool hide_number, bool is_gallery)
    : PassiveDisplay("PassiveItem", nullptr, driver) {
    // The child must exist before setup, which writes to it. The base starts with a null item that
    // setup replaces.
    visuals = &add_child<PassiveVisuals>();
    setup(std::move(item), first_snack, hide_number, is_gallery);
}

void PassiveItem::setup(BallItemPtr snack, const BallItemPtr& first, bool hide_number,
                        bool is_gallery) {
    set_item(snack);
    visuals->update(snack);
    is_locked = is_gallery && snack && snack->data &&
                !AchievementManager::get().has_seen_ball(*snack->data);
    visuals->set_locked(is_locked);
    if (!snack || !snack->data || hide_number) {
        number_shown = false;
        return;
    }
    number_shown = snack->data->passive_has_number_in_round;
    if (snack->data->id != COPYING_SNACK) return;
    // Without a first snack the copying snack keeps its own counter flag and gets no new copy id.
    if (!first || !first->data) return;
    number_shown = first->data->passive_has_number_in_round;
    // The copy id is written into the item itself, so whoever else holds this item sees it too.
    snack->set_copy_id(first->get_id_side(0));
}

BallItemPtr PassiveItem::hover_item() const {
    return is_locked ? Global::get().locked_passive_item() : item();
}

void PassiveItem::flash() {
    visuals->flash();
}

bool PassiveItem::has_id(const std::string& id) const {
    return item() && item()->data && item()->data->id == id;
}

void PassiveItem::draw(engine::Renderer& renderer) {
    // get_count dereferences the item, so a null one has to leave first.
    if (!number_shown || !item()) return;
    const std::string text = rules::format_number(get_count());
    const engine::Vec2 size = TableText::measure(text, 14);
    // Six units of padding on each side: text 20 wide gives a panel 32 wide, from -16 to 16.
    const engine::Rect2 panel{{-size.x * 0.5f - 6.0f, 24.0f}, {size.x + 12.0f, 18.0f}};
    renderer.draw_rounded_rect(panel, 6.0f, engine::Color(0.08f, 0.08f, 0.1f, 0.85f));
    TableText::draw_centered(renderer, text, panel.position + panel.size * 0.5f, 14,
                             engine::Color::white());
}

}  // namespace game
