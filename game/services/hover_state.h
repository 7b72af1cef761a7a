#pragma once
// What the pointer is over: the item the information panel shows and the object on screen that
// shows it. The panels and the selection frame listen to the signals.

#include "game/data/ball_item.h"

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

/// The information panel's kind for a hovered item.
enum class InfoKind { Ball, Cube, Passive };

class HoverState {
public:
    BallItemPtr hovered_item;
    engine::Handle<engine::Node> hovered_item_object;
    /// While set (a covered scene change), display items drop any hover and ignore hovering.
    bool IS_HOVER_SUPPRESSED = false;
    /// While store screenshots are taken the hover stays put.
    bool capturing_screenshots = false;

    /// An object became the hovered one: the information panel shows its item as `kind` and the
    /// locked-item panel hides.
    engine::Signal<engine::Node&, BallItemPtr, InfoKind> item_hovered;
    /// Nothing is hovered any more: the information and locked-item panels hide.
    engine::Signal<> hover_cleared;
    /// The selection frame goes to the hovered object: when it is hovered, then every frame.
    engine::Signal<engine::Node&> selection_moved;

    /// Store screenshots begin: the hover stays put until they end.
    void begin_capture();
    /// Store screenshots end: a hovered object that was let go meanwhile is let go now, so its
    /// card does not outlast it.
    void end_capture();
    /// Hovering the object that is already hovered does nothing.
    void set_hovered_item(engine::Node& object, BallItemPtr item, InfoKind kind = InfoKind::Ball);
    void unset_hovered_item(engine::Node& object);
    void clear_hovered_item();
    /// Every rendered frame: the selection frame follows the hovered object.
    void process();

private:
    /// The hovered object was let go while screenshots kept the hover.
    bool let_go_while_capturing_ = false;
};

}  // namespace game
