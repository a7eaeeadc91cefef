/*
 * Keeps the entries of three list controls in a QStandardItemModel that the control's view also
 * shows, with one double per entry stored under Qt::UserRole. Entries go into place by a binary
 * search when Sorted, otherwise at the given index or at the end. Each change of the rows is
 * wrapped in the virtual entriesChanging and entriesChanged calls, in that order. ComboBox uses
 * them to keep its chosen entry and its edit text. SimpleCombo uses them to empty its text on
 * Clear. While code changes a ComboBox, quiet_ holds back the Click its currentIndexChanged would
 * raise, so that each method fires its own events.
 */
#include "platform/ui/lists.h"

#include "platform/basic/error.h"
#include "platform/basic/textorder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace ui {

namespace {

// The error numbers thrown for a bad chosen-entry value (checkListIndex) and for a bad entry index
// (checkIndex with errBadIndex, Selected, setSelected).
constexpr int errInvalidValue = 380;
constexpr int errBadIndex = 381;

// The start of an entry as the user types it: "é" is "e", "a" is "A".
QString sortKey(const QString& text) {
    // Form D splits an accented letter into its base letter and a non-spacing mark, which the loop
    // drops. For example, "Été" becomes "Ete", and after case folding it becomes "ete".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) key.append(c);
    }
    return key.toCaseFolded();
}

// Sorted lists and the database's sorts share one text order; texts equal in it keep a fixed
// order among themselves.
bool sortsBefore(const QString& a, const QString& b) {
    const int byOrder = basic::compareText(a, b);
    // When compareText calls two texts equal, QString's code-unit order decides, so two entries
    // never swap places between runs.
    return byOrder != 0 ? byOrder < 0 : a < b;
}

} // namespace

ItemList::ItemList(QStandardItemModel* items) : items_(items) {}

ItemList::~ItemList() = default;

// The valid range is 0 to ListCount()-1, so an empty list refuses every index. errBadIndex gets
// the array-index message, and any other code gets the procedure-call message.
void ItemList::checkIndex(int index, int error) const {
    if (index < 0 || index >= ListCount()) {
        throw basic::Error(
            error, error == errBadIndex
                       ? QCoreApplication::translate("ui", "Invalid property array index")
                       : QCoreApplication::translate("ui", "Invalid procedure call or argument"));
    }
}

// Unlike checkIndex, this accepts -1 for "nothing chosen" and always throws errInvalidValue.
void ItemList::checkListIndex(int index) const {
    if (index < -1 || index >= ListCount()) {
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid property value"));
    }
}

void ItemList::AddItem(const QString& item, int index) {
    const int count = ListCount();
    // The index may equal the count (append) or be -1 (append). The check runs even when Sorted,
    // where the index is then ignored.
    if (index < -1 || index > count) {
        throw basic::Error(basic::err::InvalidCall,
                           QCoreApplication::translate("ui", "Invalid procedure call or argument"));
    }
    int at = index < 0 ? count : index;
    if (sorted_) {
        // Finds the first entry that the new item sorts before, so the item lands after every
        // equal entry. Example: with ["a","c","c","e"] and "c", middle 2 gives low 3, and middle 3
        // ("e") gives high 3, so the item goes at row 3. This relies on the rows being in order
        // already.
        int low = 0;
        int high = count;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (sortsBefore(item, List(middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        at = low;
    }
    QStandardItem* entry = newEntry(item);
    // Called before the model changes, so a ComboBox records its chosen entry while the row
    // numbers are still the old ones.
    entriesChanging();
    items_->insertRow(at, entry);
    // Set before entriesChanged, so a handler run from there already sees the new position.
    newIndex_ = at;
    entriesChanged(false);
}

void ItemList::AddItems(const QStringList& items) {
    // Each entry needs its own sorted place, so each one gets a full AddItem with its own pair of
    // hooks. NewIndex ends as the last item's position.
    if (sorted_) {
        for (const QString& item : items)
            AddItem(item);
        return;
    }
    // An empty list returns before the hooks, leaving NewIndex and the control's choice untouched.
    if (items.isEmpty()) return;
    QList<QStandardItem*> entries;
    entries.reserve(items.size());
    for (const QString& item : items)
        entries.append(newEntry(item));
    entriesChanging();
    // A single appendRows inserts all rows in one model change. Example: three rows plus two items
    // gives rows 3 and 4, and NewIndex 4.
    items_->invisibleRootItem()->appendRows(entries);
    newIndex_ = ListCount() - 1;
    entriesChanged(false);
}

QStandardItem* ItemList::newEntry(const QString& item) const {
    // No number stored: ItemData reads an entry without one as 0.
    auto* entry = new QStandardItem(item);
    entry->setEditable(false);
    prepare(entry);
    return entry;
}

void ItemList::RemoveItem(int index) {
    // Out of range, this throws basic::err::InvalidCall with the procedure-call message. NewIndex
    // is left as it was.
    checkIndex(index, basic::err::InvalidCall);
    entriesChanging();
    items_->removeRow(index);
    entriesChanged(false);
}

void ItemList::Clear() {
    entriesChanging();
    // entriesChanged(true) tells the control that every row went, so it empties its text as well.
    items_->setRowCount(0);
    entriesChanged(true);
}

int ItemList::ListCount() const {
    return items_->rowCount();
}

QString ItemList::List(int index) const {
    // Out of range, this returns an empty string instead of throwing. ListBox::Text relies on this
    // for ListIndex -1.
    return index >= 0 && index < ListCount() ? items_->item(index)->text() : QString();
}

void ItemList::setList(int index, const QString& item) {
    checkIndex(index, errBadIndex);
    // The text is changed in place: no re-sorting and no entriesChanging/entriesChanged hooks.
    items_->item(index)->setText(item);
}

double ItemList::ItemData(int index) const {
    checkIndex(index, errBadIndex);
    // An entry never given a number has no UserRole data, and an empty QVariant converts to 0.
    return items_->item(index)->data(Qt::UserRole).toDouble();
}

void ItemList::setItemData(int index, double value) {
    checkIndex(index, errBadIndex);
    items_->item(index)->setData(value, Qt::UserRole);
}

// QComboBox's own model is a QStandardItemModel unless another is set, so ItemList works on the
// rows the combo shows.
ComboBox::ComboBox(QWidget* parent, const QString& name, int style)
    : QComboBox(parent), Control(this, name, InputTrait),
      ItemList(qobject_cast<QStandardItemModel*>(model())) {
    // Every style other than vbComboDropdownList gets an editable line edit.
    if (style != vbComboDropdownList) {
        setEditable(true);
        // The original neither completes nor adds what is typed, nor picks an entry on Enter.
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        setDuplicatesEnabled(true);
        addPart(lineEdit());
        // textEdited comes only from the user's typing, not from setEditText, so text set by code
        // does not pass through typed.
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::typed);
    }
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Code that changes the index sets quiet_ and fires Click itself. An index of -1 never
        // means Click.
        if (!quiet_ && index >= 0) fire(onClick);
    });
}

void ComboBox::setText(const QString& text) {
    const QString before = currentText();
    quiet_ = true;
    if (isEditable()) {
        // A text other than the chosen entry's drops the choice first, so ListIndex becomes -1 and
        // Qt's index change does not overwrite the new text.
        if (currentIndex() >= 0 && itemText(currentIndex()) != text) setCurrentIndex(-1);
        setEditText(text);
    } else {
        // Without a line edit only an entry's exact text can show. An unknown text gives -1, so
        // nothing is chosen.
        setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    quiet_ = false;
    // Click never comes from here. Change comes only in the editable style and only when the shown
    // text really changed.
    if (isEditable() && currentText() != before) fire(onChange);
}

void ComboBox::setListIndex(int index) {
    checkListIndex(index);
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = false;
    // Click comes even when the index is the one already chosen.
    if (index >= 0) fire(onClick);
}

void ComboBox::typed(const QString& text) {
    if (currentIndex() >= 0) {
        // Qt keeps its entry chosen while the clerk types; the original has none then.
        quiet_ = true;
        const int position = lineEdit()->cursorPosition();
        // Setting index -1 empties Qt's edit text, so the typed text and the cursor are put back.
        // Example: with "Paris" chosen, typing "Parisx" leaves "Parisx" with the cursor after the
        // x, and ListIndex is -1.
        setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(position);
        quiet_ = false;
    }
    fire(onChange);
}

void ComboBox::entriesChanging() {
    quiet_ = true;
    keptText_ = currentText();
    // A persistent index follows its row through inserts and becomes invalid when that row is
    // removed. Example: with row 2 chosen, an insert at row 0 moves it to row 3.
    keptChosen_ = QPersistentModelIndex(model()->index(currentIndex(), modelColumn()));
}

void ComboBox::entriesChanged(bool cleared) {
    // Qt chooses an entry of its own when the first one comes or the chosen one goes.
    const int chosen = keptChosen_.isValid() ? keptChosen_.row() : -1;
    if (currentIndex() != chosen) setCurrentIndex(chosen);
    // If the chosen entry was removed, the text shown before the change stays. On Clear the text
    // is emptied.
    if (isEditable() && chosen < 0) setEditText(cleared ? QString() : keptText_);
    quiet_ = false;
}

// The model is parented to the widget. The list never takes the focus, so every key goes to the
// line edit, whose key presses this widget filters.
SimpleCombo::SimpleCombo(QWidget* parent, const QString& name)
    : QWidget(parent), Control(this, name, InputTrait), ItemList(new QStandardItemModel(this)),
      edit_(new QLineEdit(this)), list_(new QListView(this)) {
    list_->setModel(items_);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    addPart(edit_);
    addPart(list_->viewport());
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, &SimpleCombo::typed);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        // A click chooses the row (Click), then gives the focus back to the line edit.
        choose(index.row());
        edit_->setFocus(Qt::MouseFocusReason);
    });
}

QString SimpleCombo::Text() const {
    return edit_->text();
}

void SimpleCombo::setText(const QString& text) {
    const QString before = edit_->text();
    // A text other than the chosen entry's drops the choice, so ListIndex becomes -1. shown_ is
    // left as it was.
    if (chosen_.isValid() && List(chosen_.row()) != text) {
        chosen_ = QPersistentModelIndex();
        list_->clearSelection();
    }
    // QLineEdit::setText does not emit textEdited, so typed does not run. Change fires here only
    // when the text differs.
    edit_->setText(text);
    if (text != before) fire(onChange);
}

void SimpleCombo::setListIndex(int index) {
    checkListIndex(index);
    if (index >= 0) {
        choose(index);
        return;
    }
    // -1 drops the choice without touching the text and without raising any event.
    chosen_ = QPersistentModelIndex();
    list_->clearSelection();
}

void SimpleCombo::choose(int index) {
    const QModelIndex entry = items_->index(index, 0);
    // Choosing also becomes the starting point for Up and Down. Setting the view's current index
    // selects the row, and scrolling brings it into sight.
    chosen_ = shown_ = entry;
    list_->setCurrentIndex(entry);
    list_->scrollTo(entry);
    edit_->setText(List(index));
    // Click comes even when the row is already chosen.
    fire(onClick);
}

// Any typing drops the choice, so ListIndex becomes -1 until an entry is chosen again.
void SimpleCombo::typed(const QString& text) {
    chosen_ = QPersistentModelIndex();
    shown_ = QPersistentModelIndex();
    list_->clearSelection();
    if (!text.isEmpty()) {
        // Both sides go through sortKey, so case and accents do not matter. Example: with
        // ["Apple","Étage","Eau"], typing "e" finds row 1, whose key is "etage". Rows are tried in
        // list order, and the first match wins.
        const QString start = sortKey(text);
        for (int i = 0; i < ListCount(); ++i) {
            if (sortKey(List(i)).startsWith(start)) {
                shown_ = items_->index(i, 0);
                // NoUpdate moves the view's current row without selecting it, so the row is only
                // pointed at, not chosen.
                list_->selectionModel()->setCurrentIndex(shown_, QItemSelectionModel::NoUpdate);
                list_->scrollTo(shown_, QAbstractItemView::PositionAtTop);
                break;
            }
        }
    }
    fire(onChange);
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the line edit are handled, and only when there is an entry to move to.
    if (watched != edit_ || event->type() != QEvent::KeyPress || ListCount() == 0) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Down) step = 1;
    if (key == Qt::Key_Up) step = -1;
    if (step == 0) return false;
    int next = 0;
    if (chosen_.isValid()) {
        // Row 0 with Up stays at 0, and so does the last row with Down. choose still runs and
        // raises Click.
        next = std::clamp(chosen_.row() + step, 0, ListCount() - 1);
    } else if (shown_.isValid()) {
        next = shown_.row(); // the first key takes the entry the letters found
    }
    choose(next);
    // Returning true keeps the arrow key from the line edit.
    return true;
}

void SimpleCombo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int editHeight = edit_->sizeHint().height();
    // The line edit takes its preferred height at the top. The list fills the rest, never with a
    // negative height.
    edit_->setGeometry(0, 0, width(), editHeight);
    list_->setGeometry(0, editHeight, width(), std::max(0, height() - editHeight));
}

void SimpleCombo::entriesChanged(bool cleared) {
    // A removed chosen row invalidates chosen_ by itself. Only Clear needs the text emptied.
    if (cleared) edit_->clear();
}

// The model is parented to the list box. Single selection keeps at most one entry chosen outside
// the check-box style.
ListBox::ListBox(QWidget* parent, const QString& name, int style)
    : QListView(parent), Control(this, name, InputTrait), ItemList(new QStandardItemModel(this)),
      style_(style) {
    setModel(items_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Per-item scrolling makes the scroll bar count entries, which TopIndex and Scroll rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    addPart(viewport());
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // currentChanged comes only when the current row really changes, including through
                // setListIndex.
                if (current.isValid()) fire(onClick);
            });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fire(onScroll); });
    connect(items_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&, const QList<int>& roles) {
                // This fires for check marks set by code through setSelected as well as for the
                // clerk's clicks, passing the first changed row.
                if (onItemCheck && roles.contains(Qt::CheckStateRole))
                    guarded(onItemCheck, topLeft.row());
            });
}

void ListBox::prepare(QStandardItem* entry) const {
    // Only the check-box style gives its entries a box, which starts unticked.
    if (style_ == vbListBoxCheckbox) {
        entry->setCheckable(true);
        entry->setCheckState(Qt::Unchecked);
    }
}

void ListBox::focusInEvent(QFocusEvent* event) {
    if (currentIndex().isValid()) {
        QListView::focusInEvent(event);
        return;
    }
    // Qt makes the first entry current when a list without one takes the focus; here the list
    // keeps none (ListIndex -1, no Click) until the clerk or the code chooses one.
    const QSignalBlocker quiet(selectionModel());
    QListView::focusInEvent(event);
    // NoUpdate leaves the current selection as it is.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

int ListBox::ListIndex() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void ListBox::setListIndex(int index) {
    checkListIndex(index);
    if (index < 0) {
        // Clearing removes the current row and every selection. The resulting currentChanged has
        // an invalid index, so no Click comes.
        selectionModel()->clear();
        return;
    }
    setCurrentIndex(items_->index(index, 0));
}

bool ListBox::Selected(int index) const {
    if (index < 0 || index >= ListCount())
        throw basic::Error(errBadIndex, QCoreApplication::translate("ui", "Invalid index"));
    if (style_ == vbListBoxCheckbox) return items_->item(index)->checkState() == Qt::Checked;
    // The empty parent means a row of the top level.
    return selectionModel()->isRowSelected(index, {});
}

void ListBox::setSelected(int index, bool selected) {
    if (index < 0 || index >= ListCount())
        throw basic::Error(errBadIndex, QCoreApplication::translate("ui", "Invalid index"));
    if (style_ == vbListBoxCheckbox) {
        // The new check state changes the item's data, which raises ItemCheck through the
        // dataChanged handler.
        items_->item(index)->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
        return;
    }
    // Selecting does not move the current row, so no Click comes.
    selectionModel()->select(items_->index(index, 0), selected ? QItemSelectionModel::Select
                                                               : QItemSelectionModel::Deselect);
}

int ListBox::TopIndex() const {
    // Lays out entries added since the last paint, so the scroll bar's range is up to date before
    // it is read. An empty list gives 0.
    const_cast<ListBox*>(this)->executeDelayedItemsLayout();
    return ListCount() == 0 ? 0 : verticalScrollBar()->value();
}

void ListBox::setTopIndex(int index) {
    checkListIndex(index);
    // -1 passes the check but scrolls nothing. The scroll bar keeps the value within its range, so
    // an entry near the end may stay below the top.
    executeDelayedItemsLayout();
    if (index >= 0) verticalScrollBar()->setValue(index);
}

} // namespace ui
