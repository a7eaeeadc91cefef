#pragma once

#include "platform/ui/progress.h"

#include <QList>
#include <QStringList>

namespace testsupport {

// The progress service of a test: every state that a job showed, in order, and whether a job
// is still open.
class RecordedProgress : public ui::ProgressService {
public:
    struct Shown {
        int job; // 1 for the first job opened
        ui::ProgressState state;
    };

    std::unique_ptr<ui::ProgressView> open(const ui::ProgressState& state) override {
        ++jobs_;
        ++open_;
        shown_ << Shown{jobs_, state};
        return std::make_unique<View>(*this, jobs_);
    }

    const QList<Shown>& shown() const { return shown_; }
    int jobs() const { return jobs_; }
    int openJobs() const { return open_; }
    QStringList labels() const {
        QStringList labels;
        for (const Shown& s : shown_)
            if (labels.isEmpty() || labels.last() != s.state.label) labels << s.state.label;
        return labels;
    }
    const ui::ProgressState& last() const { return shown_.last().state; }

private:
    class View : public ui::ProgressView {
    public:
        View(RecordedProgress& record, int job) : record_(record), job_(job) {}
        ~View() override { --record_.open_; }
        void update(const ui::ProgressState& state) override {
            record_.shown_ << Shown{job_, state};
        }

    private:
        RecordedProgress& record_;
        int job_;
    };

    QList<Shown> shown_;
    int jobs_ = 0;
    int open_ = 0;
};

} // namespace testsupport
