#pragma once

#include <QString>

#include <memory>

namespace ui {

// What a long job shows of itself: a title, a line saying what it does now, and how far it is
// (value out of maximum; a maximum of 0 shows a busy bar without an end).
struct ProgressState {
    QString title;
    QString label;
    int maximum = 0;
    int value = 0;
};

// One job's window while it runs: shown when made, told each change, closed when destroyed.
class ProgressView {
public:
    virtual ~ProgressView();
    virtual void update(const ProgressState& state) = 0;
};

// Long jobs (the update of the databases, compaction, archiving, imports, statistics) show
// their progress through the one installed service: the Qt one on screen; a test installs one
// that records what was shown.
class ProgressService {
public:
    virtual ~ProgressService();
    virtual std::unique_ptr<ProgressView> open(const ProgressState& state) = 0;
};

// A modal progress dialog without a cancel button, repainted at every change: the job runs
// inside an event handler, and the user waits for it.
class QtProgressService : public ProgressService {
public:
    std::unique_ptr<ProgressView> open(const ProgressState& state) override;
};

// The installed service; the Qt one until another is installed.
ProgressService& progressService();

// Installs a service for as long as it lives, then puts the previous one back.
class UseProgressService {
public:
    explicit UseProgressService(ProgressService& service);
    ~UseProgressService();
    UseProgressService(const UseProgressService&) = delete;
    UseProgressService& operator=(const UseProgressService&) = delete;

private:
    ProgressService* previous_;
};

// A long job's progress for as long as it lives:
//
//     ui::Progress progress("Mise à jour", 41);
//     progress.setLabel("Locati.MDB");
//     ... work ...
//     progress.step();
class Progress {
public:
    explicit Progress(const QString& title, int maximum = 0);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void setLabel(const QString& label);
    void setMaximum(int maximum);
    // Kept between 0 and the maximum (when there is one).
    void setValue(int value);
    // One step further, with a new label when one is given.
    void step(const QString& label = {});

    const ProgressState& state() const { return state_; }

private:
    void show();

    ProgressState state_;
    std::unique_ptr<ProgressView> view_;
};

} // namespace ui
