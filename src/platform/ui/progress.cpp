/*
 * Reports a long job's progress. Progress keeps the state, clamps values into range, and pushes
 * every change to a view opened from the installed service. UseProgressService swaps a
 * function-static pointer and restores the previous one. QtProgressView shows the state in a
 * QProgressDialog.
 */
#include "platform/ui/progress.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>

namespace ui {

namespace {

class QtProgressView : public ProgressView {
public:
    // Shown at once with no cancel button. The dialog neither closes nor resets at the maximum.
    // The width is about sixty average characters.
    explicit QtProgressView(const ProgressState& state) {
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setCancelButton(nullptr);
        dialog_.setMinimumDuration(0);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setMinimumWidth(dialog_.fontMetrics().averageCharWidth() * 60);
        update(state);
        dialog_.show();
        repaint();
    }

    void update(const ProgressState& state) override {
        dialog_.setWindowTitle(state.title);
        dialog_.setLabelText(state.label);
        // A maximum of 0 makes QProgressDialog's range 0 to 0, which shows a busy bar.
        dialog_.setMaximum(state.maximum);
        dialog_.setValue(state.value);
        repaint();
    }

private:
    // The job holds the event loop: the windows are drawn now, and nothing the user does
    // meanwhile reaches them.
    static void repaint() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    QProgressDialog dialog_;
};

ProgressService*& installed() {
    // Null until a UseProgressService installs a service.
    static ProgressService* service = nullptr;
    return service;
}

} // namespace

ProgressView::~ProgressView() = default;
ProgressService::~ProgressService() = default;

std::unique_ptr<ProgressView> QtProgressService::open(const ProgressState& state) {
    return std::make_unique<QtProgressView>(state);
}

ProgressService& progressService() {
    static QtProgressService qt;
    return installed() ? *installed() : qt;
}

// Each instance restores what it found, so nested instances must end in reverse order.
UseProgressService::UseProgressService(ProgressService& service) : previous_(installed()) {
    installed() = &service;
}

UseProgressService::~UseProgressService() {
    installed() = previous_;
}

Progress::Progress(const QString& title, int maximum) {
    state_.title = title;
    state_.maximum = std::max(0, maximum);
    view_ = progressService().open(state_);
}

Progress::~Progress() = default;

void Progress::setLabel(const QString& label) {
    state_.label = label;
    show();
}

void Progress::setMaximum(int maximum) {
    state_.maximum = std::max(0, maximum);
    // Lowering the maximum pulls the value down. Example: value 7 with a new maximum of 5 gives 5.
    state_.value = std::min(state_.value, state_.maximum);
    show();
}

void Progress::setValue(int value) {
    // Example: with a maximum of 10, setValue(12) gives 10 and setValue(-3) gives 0. With a
    // maximum of 0, only negative values are changed, to 0.
    state_.value = std::max(0, state_.maximum > 0 ? std::min(value, state_.maximum) : value);
    show();
}

void Progress::step(const QString& label) {
    // An empty label keeps the current one.
    if (!label.isEmpty()) state_.label = label;
    setValue(state_.value + 1);
}

void Progress::show() {
    view_->update(state_);
}

} // namespace ui
