/*
 * Keeps a grid of values column by column, with one label per column, and draws it as a Qt chart.
 * The count setters check their argument, reshape the storage and call redrawLater, as do the
 * setters of the selected cell's label and value. redrawLater queues one redraw on the event loop,
 * so a window filling many cells gets a single redraw. redraw clears every series and axis, then
 * builds either a pie from row 1 or, for each row, a line, area or bar set over an axis of the
 * column labels.
 */
#include "platform/ui/chart.h"

#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>

namespace ui {

namespace {

// Error number thrown, with the text "Invalid property value", for counts and positions out of
// range.
constexpr int errInvalidValue = 380;

} // namespace

Chart::Chart(QWidget* parent, const QString& name)
    : QChartView(new QChart, parent), Control(this, name, MouseClickTrait) {
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    // With rows_ already 1, this gives one cell and the label "1", so value(1, 1) and labels_[0]
    // exist before any property is set.
    setColumnCount(1);
}

void Chart::setChartType(int type) {
    type_ = type;
    redrawLater();
}

void Chart::setTitleText(const QString& title) {
    title_ = title;
    chart()->setTitle(title);
}

void Chart::setColumnCount(int count) {
    if (count < 1)
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid property value"));
    // Existing labels are kept and new columns are numbered: going from 2 to 4 columns adds the
    // labels "3" and "4".
    labels_.resize(count);
    for (int c = 0; c < count; ++c) {
        if (labels_[c].isEmpty()) labels_[c] = QString::number(c + 1);
    }
    // Since values_ runs column by column, resizing adds or drops whole columns at the end and
    // moves no value.
    values_.resize(static_cast<size_t>(count) * rows_, 0.0);
    column_ = std::min(column_, count);
    redrawLater();
}

void Chart::setRowCount(int count) {
    if (count < 1)
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid property value"));
    // The row count is each column's stride, so every value moves: with 2 columns going from 3
    // rows to 2, value(2, 1) goes from index 3 to index 2. The old values are read through value()
    // while rows_ still holds the old count, which is why rows_ changes only after the copy.
    std::vector<double> values(static_cast<size_t>(ColumnCount()) * count, 0.0);
    for (int c = 0; c < ColumnCount(); ++c) {
        for (int r = 0; r < std::min(rows_, count); ++r)
            values[c * count + r] = value(c + 1, r + 1);
    }
    values_ = std::move(values);
    rows_ = count;
    row_ = std::min(row_, count);
    redrawLater();
}

void Chart::setColumn(int column) {
    if (column < 1 || column > ColumnCount()) {
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid property value"));
    }
    // No redraw here: Column only chooses the cell that ColumnLabel and Data use.
    column_ = column;
}

void Chart::setRow(int row) {
    if (row < 1 || row > rows_)
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid property value"));
    row_ = row;
}

QString Chart::ColumnLabel() const {
    return labels_[column_ - 1];
}

void Chart::setColumnLabel(const QString& label) {
    labels_[column_ - 1] = label;
    redrawLater();
}

QString Chart::Data() const {
    return basic::CStr(const_cast<Chart*>(this)->value(column_, row_));
}

void Chart::setData(const QString& value) {
    this->value(column_, row_) = basic::Val(value);
    redrawLater();
}

double& Chart::value(int column, int row) {
    // With 3 rows, value(2, 1) sits at index 3.
    return values_[static_cast<size_t>(column - 1) * rows_ + (row - 1)];
}

void Chart::EditCopy() const {
    QString text = title_ + "\n";
    for (int c = 1; c <= ColumnCount(); ++c) {
        text += labels_[c - 1] + u'\t';
        for (int r = 1; r <= rows_; ++r) {
            text += basic::CStr(const_cast<Chart*>(this)->value(c, r)) + u'\t';
        }
        text += u'\n';
    }
    basic::setClipboardText(text, basic::LineEnd::CRLF);
}

// A window fills a chart point by point: it is drawn once, when the filling is done.
void Chart::redrawLater() {
    // Later calls do nothing until the queued redraw runs; redraw clears the flag first.
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &Chart::redraw, Qt::QueuedConnection);
}

void Chart::redraw() {
    pending_ = false;
    QChart* c = chart();
    // removeAllSeries deletes the series, while removed axes must be deleted here, so each redraw
    // starts from an empty chart.
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    QStringList labels;
    for (const QString& label : labels_)
        labels.append(label);

    // A pie shows only row 1, one slice per column, under the column's label.
    if (type_ == vtChChartType2dPie) {
        auto* pie = new QPieSeries;
        for (int col = 1; col <= ColumnCount(); ++col)
            pie->append(labels[col - 1], value(col, 1));
        c->addSeries(pie);
        return;
    }
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    auto* values = new QValueAxis;
    c->addAxis(categories, Qt::AlignBottom);
    c->addAxis(values, Qt::AlignLeft);
    // The 3D kinds are drawn as their 2D kinds; any type that is neither a line, an area nor a pie
    // draws bars.
    const bool lines = type_ == vtChChartType3dLine || type_ == vtChChartType2dLine;
    const bool area = type_ == vtChChartType3dArea || type_ == vtChChartType2dArea;
    // Starting both bounds at 0 keeps zero inside the value axis.
    double low = 0;
    double high = 0;
    if (lines || area) {
        for (int r = 1; r <= rows_; ++r) {
            auto* line = new QLineSeries;
            for (int col = 1; col <= ColumnCount(); ++col) {
                // The x of a point is the column's 0-based index, so it lines up with that
                // column's category.
                line->append(col - 1, value(col, r));
                low = std::min(low, value(col, r));
                high = std::max(high, value(col, r));
            }
            QAbstractSeries* series = line;
            if (area) series = new QAreaSeries(line);
            c->addSeries(series);
            series->attachAxis(categories);
            series->attachAxis(values);
        }
    } else {
        auto* bars = new QBarSeries;
        for (int r = 1; r <= rows_; ++r) {
            // Each bar set is named by its row number.
            auto* set = new QBarSet(QString::number(r));
            for (int col = 1; col <= ColumnCount(); ++col) {
                set->append(value(col, r));
                low = std::min(low, value(col, r));
                high = std::max(high, value(col, r));
            }
            bars->append(set);
        }
        c->addSeries(bars);
        bars->attachAxis(categories);
        bars->attachAxis(values);
    }
    // high equals low only when every value is 0, and the axis then runs from 0 to 1 rather than
    // over an empty range.
    values->setRange(low, high > low ? high : low + 1);
}

} // namespace ui
