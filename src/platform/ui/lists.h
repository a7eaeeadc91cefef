#pragma once

#include "platform/ui/control.h"

#include <QComboBox>
#include <QListView>
#include <QPersistentModelIndex>
#include <QWidget>

class QLineEdit;
class QStandardItem;
class QStandardItemModel;

namespace ui {

// The list of a combo or list box: entries with a number each (ItemData), kept in
// alphabetical order when Sorted (letter case and accents aside), else in the order added.
// Indexes count from 0; List(i) outside the list is "", the other index errors are the
// original's (5 for RemoveItem, 381 for ItemData, 380 for ListIndex).
class ItemList {
public:
    virtual ~ItemList();
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    // Adds an entry at `index` (at the end when -1), or in its place when Sorted.
    void AddItem(const QString& item, int index = -1);
    // Adds entries at the end as AddItem does one by one, with one change of the list: a
    // list of thousands fills at once.
    void AddItems(const QStringList& items);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString& item);
    // A whole number as the original kept, or one with decimals (a payment type's surcharge
    // in per cent) that stays with its entry when a sorted list places it.
    double ItemData(int index) const;
    void setItemData(int index, double value);
    // Where the last AddItem put its entry.
    int NewIndex() const { return newIndex_; }
    // Set before the first AddItem, as in the window's design.
    bool Sorted() const { return sorted_; }
    void setSorted(bool sorted) { sorted_ = sorted; }

    // The chosen entry, -1 for none.
    virtual int ListIndex() const = 0;
    virtual void setListIndex(int index) = 0;

protected:
    explicit ItemList(QStandardItemModel* items);
    // Around every change of the entries, so that a control keeps its chosen entry and text.
    virtual void entriesChanging() {}
    virtual void entriesChanged(bool cleared) { Q_UNUSED(cleared) }
    // Gives a new entry the control's look (a check box in a check-box list).
    virtual void prepare(QStandardItem* entry) const { Q_UNUSED(entry) }
    void checkListIndex(int index) const;

    QStandardItemModel* items_;

private:
    QStandardItem* newEntry(const QString& item) const;
    void checkIndex(int index, int error) const;
    bool sorted_ = false;
    int newIndex_ = -1;
};

constexpr int vbComboDropdown = 0;
constexpr int vbComboDropdownList = 2;

// A drop-down combo box: vbComboDropdown has a text the clerk may type, vbComboDropdownList
// only offers its entries. Click comes when an entry is chosen, by the clerk or by code
// setting ListIndex; Change when the text is typed or set by code (ListIndex is then -1
// unless the text is the chosen entry's). The simple combo with its list always open is
// SimpleCombo.
class ComboBox : public QComboBox, public Control, public ItemList {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, int style = vbComboDropdown);

    Handler onChange;

    using ItemList::setItemData;

    QString Text() const { return currentText(); }
    void setText(const QString& text);
    int ListIndex() const override { return currentIndex(); }
    void setListIndex(int index) override;

protected:
    void entriesChanging() override;
    void entriesChanged(bool cleared) override;

private:
    void typed(const QString& text);
    bool quiet_ = false;
    QString keptText_;
    QPersistentModelIndex keptChosen_;
};

// A combo box whose list stands open under its text. Typing shows the first entry that
// begins with the typed letters; Up and Down then choose an entry (Click), as a mouse click
// in the list does.
class SimpleCombo : public QWidget, public Control, public ItemList {
    Q_OBJECT
public:
    SimpleCombo(QWidget* parent, const QString& name);

    Handler onChange;

    QString Text() const;
    void setText(const QString& text);
    int ListIndex() const override { return chosen_.isValid() ? chosen_.row() : -1; }
    void setListIndex(int index) override;
    QLineEdit* editField() const { return edit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void entriesChanged(bool cleared) override;

private:
    void choose(int index);
    void typed(const QString& text);

    QLineEdit* edit_;
    QListView* list_;
    QPersistentModelIndex chosen_;
    QPersistentModelIndex shown_; // the entry the typed letters point at
};

constexpr int vbListBoxStandard = 0;
constexpr int vbListBoxCheckbox = 1;

// A list box, with a check box before each entry in the style vbListBoxCheckbox. Click comes
// when the chosen entry changes, by the clerk or by code; ItemCheck when an entry is ticked
// or cleared; Scroll when the first shown entry changes.
class ListBox : public QListView, public Control, public ItemList {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name, int style = vbListBoxStandard);

    std::function<void(int index)> onItemCheck;
    Handler onScroll;

    QString Text() const { return List(ListIndex()); }
    int ListIndex() const override;
    void setListIndex(int index) override;
    // Ticked in a check-box list, chosen otherwise.
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    // The first entry shown.
    int TopIndex() const;
    void setTopIndex(int index);

protected:
    void prepare(QStandardItem* entry) const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int style_;
};

} // namespace ui
