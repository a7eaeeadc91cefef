/*
 * Finds layout faults in a window, each as one line of text. layoutFaults walks the window's
 * visible controls and checks that each stays inside its parent. It passes each control that is
 * not a group box to expectCaptionFits, which hands tables on to expectCellsFit. It also gathers
 * their window rectangles and reports each overlapping pair. borderFaults probes a grabbed picture
 * at each framed label's edges, and pictureOf grabs that picture.
 */
#include "support/layoutcheck.h"

#include "platform/ui/control.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// What a control shows, where it stands in its window.
struct Shown {
    QString name;
    QRect rect;
};

// The parent's name, a dot, then the widget's own name; the widget must have a parent, as every
// child found under a window does.
QString nameOf(const QWidget* widget) {
    return widget->parentWidget()->objectName() + '.' + widget->objectName();
}

// The text of each cell of a shown column as the item view draws it: between a margin on
// either side, or cut short with "…".
void expectCellsFit(const QTableView* table, QStringList& faults) {
    // The item view's text margin is the focus frame's horizontal margin plus one, kept on both
    // sides of the text.
    const int margin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QAbstractItemModel* model = table->model();
    for (int col = 0; col < model->columnCount(); ++col) {
        const int width = table->columnWidth(col);
        if (table->isColumnHidden(col) || width == 0) continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, col);
            const QVariant font = cell.data(Qt::FontRole);
            // A cell's own font role wins over the table's font, since the cell is drawn in it.
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
            const QString text = cell.data().toString();
            // With a focus margin of 2 the margin is 3, so a text 80 pixels wide needs 86 and
            // fails in a column 85 wide.
            const int needed = metrics.horizontalAdvance(text) + 2 * margin;
            if (needed > width)
                faults << QStringLiteral("%1 cell %2,%3 \"%4\" needs %5, has %6")
                              .arg(nameOf(table))
                              .arg(row)
                              .arg(col)
                              .arg(text)
                              .arg(needed)
                              .arg(width);
        }
    }
}

// The room a caption needs: its text as the style draws it inside the control.
void expectCaptionFits(QWidget* widget, QStringList& faults) {
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // This is the area the style leaves for the caption inside the button's frame and padding.
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = button->fontMetrics()
                               .boundingRect(QRect(), Qt::TextShowMnemonic, button->text())
                               .size();
        if (text.width() > inside.width() || text.height() > inside.height())
            faults << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                          .arg(nameOf(button), button->text())
                          .arg(text.width())
                          .arg(text.height())
                          .arg(inside.width())
                          .arg(inside.height());
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        // A word-wrapped label can only grow downwards, so only the height its text needs at its
        // present width is checked; the zero width never fails.
        const QSize needed =
            label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            faults << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                          .arg(nameOf(label), label->text())
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(label->width())
                          .arg(label->height());
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // For a check box only the width is compared with what its box and caption need.
        if (box->sizeHint().width() > box->width())
            faults << QStringLiteral("%1 \"%2\" needs %3, has %4")
                          .arg(nameOf(box), box->text())
                          .arg(box->sizeHint().width())
                          .arg(box->width());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->minimumSizeHint().height() > edit->height())
            faults << nameOf(edit) + " is lower than its text";
    } else if (auto* table = qobject_cast<QTableView*>(widget)) {
        expectCellsFit(table, faults);
    }
}

} // namespace

namespace uitest {

QStringList layoutFaults(QWidget* window) {
    QStringList faults;
    QList<Shown> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Only the program's own controls count, and only those that would be visible once the
        // window is shown.
        if (!dynamic_cast<ui::Control*>(widget) || !widget->isVisibleTo(window)) continue;
        // Geometry is in the parent's coordinates, so it is compared with the parent's own
        // rectangle.
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            faults << nameOf(widget) + " reaches out of " + widget->parentWidget()->objectName();
        // A group box is checked for reaching out of its parent, but not for its caption or for
        // overlap, as it lies under the controls it holds.
        if (qobject_cast<QGroupBox*>(widget)) continue;
        expectCaptionFits(widget, faults);
        // The rectangle is mapped into window coordinates so that controls with different parents
        // can be compared.
        controls << Shown{nameOf(widget),
                          QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())};
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i].rect.intersects(controls[j].rect))
                faults << controls[i].name + " overlaps " + controls[j].name;
        }
    }
    return faults;
}

QStringList borderFaults(QWidget* window, const QImage& picture) {
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Only framed labels that the window would show have a border to look for.
        if (label->frameShape() == QFrame::NoFrame || !label->isVisibleTo(window)) continue;
        const QRect box(label->mapTo(window, QPoint(0, 0)), label->size());
        const QPoint middle = box.center();
        // For each side, the pixel at the middle of the edge is paired with the one two pixels
        // outside it.
        const std::pair<QPoint, QPoint> edges[] = {
            {{middle.x(), box.top()}, {middle.x(), box.top() - 2}},
            {{middle.x(), box.bottom()}, {middle.x(), box.bottom() + 2}},
            {{box.left(), middle.y()}, {box.left() - 2, middle.y()}},
            {{box.right(), middle.y()}, {box.right() + 2, middle.y()}}};
        for (const auto& [edge, beyond] : edges) {
            // Equal colours there mean that the frame does not stand out from what surrounds it.
            if (picture.pixel(edge) == picture.pixel(beyond))
                faults << QStringLiteral("%1 shows no border at %2,%3")
                              .arg(nameOf(label))
                              .arg(edge.x())
                              .arg(edge.y());
        }
    }
    return faults;
}

QImage pictureOf(QWidget* window, const QString& name) {
    const QImage picture = window->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    // Unset or empty leaves nothing on disk; otherwise the picture is saved in that folder as the
    // name plus ".png".
    const QString folder = qEnvironmentVariable("VELLORA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + ".png")));
    }
    return picture;
}

} // namespace uitest
