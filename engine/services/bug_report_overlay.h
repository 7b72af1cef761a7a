#pragma once
// The bug-reporting overlay: a form of its own, drawn over the game, that sends a report.

namespace engine {

class BugReportOverlay {
public:
    virtual ~BugReportOverlay() = default;

    virtual bool is_available() const = 0;
    /// Opens the form when it is closed and closes it when it is open; false when there is no
    /// form to show.
    virtual bool toggle_form() = 0;
    virtual bool is_form_open() const = 0;
};

/// No overlay in this build: the form never opens.
class OfflineBugReportOverlay final : public BugReportOverlay {
public:
    bool is_available() const override { return false; }
    bool toggle_form() override { return false; }
    bool is_form_open() const override { return false; }
};

}  // namespace engine
