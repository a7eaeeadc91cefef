/*
 * Shows a grid of texts in a Qt table view, with an optional fixed first row and column drawn as
 * the view's headers. GridModel holds every cell, the fixed ones included, and maps the view's
 * rows and columns onto them by adding the fixed counts. FlexGrid checks each property, keeps the
 * current cell and the selection as grid numbers, copies them to the view's selection model in
 * showCurrent, and takes the clerk's moves back in followView. Changed cells are collected as one
 * range of dirty rows and told to the view once: after the current event, or when Redraw is turned
 * on again. Rows from a RowSource get their cells only when first reached, and an idle timer lets
 * the source read ahead.
 */
#include "platform/ui/flexgrid.h"

#include "platform/basic/conversion.h"
#include "platform/basic/error.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace ui {

namespace {

// Raised by the property setters for a size, fixed count, width, alignment or selection mode
// outside its allowed range.
constexpr int errInvalidValue = 380;
// Raised by checkRow, checkCol and the row-adding and row-removing calls for a number outside the
// grid.
constexpr int errSubscript = 381;
// Raised by RemoveItem when only one row below the fixed rows is left.
constexpr int errLastRow = 30015;

// Values 0 to 8 encode the horizontal part as value / 3 and the vertical part as value % 3. For
// example, 7 gives horizontal[2] and vertical[1], which is right and centred, matching
// flexAlignRightCenter. General alignment looks at the text itself, so a number goes right and any
// other text goes left.
Qt::Alignment qtAlignment(int alignment, const QString& text) {
    if (alignment == flexAlignGeneral) {
        return (basic::IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                       Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter,
                                                     Qt::AlignBottom};
    // Any other value is clamped into the table's range, so the lookups never read outside the
    // arrays.
    const int a = std::clamp(alignment, 0, 8);
    return horizontal[a / 3] | vertical[a % 3];
}

} // namespace

// The cells of a FlexGrid. The view sees the rows and columns that are not fixed; the fixed
// row and column are its headers. Changed cells are only noted, and the view hears of them in
// one signal: when the event in progress is done, or while Redraw is off, when it is turned
// on again (then also of the rows added or removed meanwhile). Rows of a source hold no cells
// until a cell of theirs is first reached: then the row is made whole, texts and colour.
class GridModel : public QAbstractTableModel {
public:
    // back and fore mean something only while the matching look bit is set; otherwise the cell
    // shows the view's own colours.
    struct Cell {
        QString text;
        QRgb back = 0;
        QRgb fore = 0;
        quint8 look = 0; // the bits below
    };
    static constexpr quint8 OwnBack = 1;
    static constexpr quint8 OwnFore = 2;
    static constexpr quint8 Bold = 4;

    // The timer's interval of zero fires it whenever the event queue is empty. Each tick does one
    // readAhead step, so input events are handled between the steps.
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {
        // A read ahead at a time, between the events: a key never waits for more than one.
        idle_.setInterval(0);
        connect(&idle_, &QTimer::timeout, this, &GridModel::readAhead);
    }

    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    // Every access goes through make, so the cells of a source row exist before anyone reads them.
    // Row and column are not checked here: FlexGrid checks them first, and cellData checks them
    // itself.
    const Cell& cell(int row, int col) const {
        make(row);
        return cells_[row][col];
    }
    Cell& cell(int row, int col) {
        make(row);
        return cells_[row][col];
    }

    // Rows from at onward are cut off and replaced by the source's rows. For example, at = 1 and a
    // source of 3 rows gives rows 1 to 3, lazy entries {id, 0} to {id, 2}, and empty cell vectors
    // until each row is made.
    void setSourceRows(int at, std::shared_ptr<const RowSource> source, int first) {
        // With no row left below the fixed ones, no earlier source still owns a row. Otherwise the
        // earlier sources stay, because rows before at may still point to them by index.
        if (at <= fixedRows_) sources_.clear();
        const int count = source->rows();
        const auto id = static_cast<qint32>(sources_.size());
        sources_.push_back({std::move(source), first});
        // Shrinking to at first drops the old rows, so the resize that follows adds only empty
        // vectors, which is what makeRow expects of a pending row.
        cells_.resize(at);
        // Also pads a lazy_ that was empty up to at. The padding entries have source -1, so those
        // rows count as made.
        lazy_.resize(at);
        cells_.resize(size_t(at) + count);
        lazy_.reserve(cells_.size());
        for (int i = 0; i < count; ++i)
            lazy_.push_back({id, i});
        idle_.start();
        if (!deferred_) publish(shownRows_, std::max(0, rows() - fixedRows_), Qt::Vertical);
        // The rows from at to the end have new contents, even where the view's row count did not
        // change.
        dirty(at, rows() - 1);
    }

    // Rows that are already made are coloured at once; pending rows get their colour in makeRow. A
    // null function stops any further colouring, but colours already written to cells stay.
    void setRowBackColor(int col, std::function<QColor(int)> colour) {
        rowColour_ = std::move(colour);
        colourCol_ = col;
        if (!rowColour_) return;
        for (int row = fixedRows_; row < rows(); ++row)
            if (!pending(row)) colourRow(row);
        wholeGridChanged();
    }

    int alignment(int col) const { return alignments_[col]; }
    void setAlignment(int col, int alignment) {
        alignments_[col] = alignment;
        wholeGridChanged();
    }

    // The view's row count stays what it knows until publish tells it the change, so the
    // cells may change first.
    void setRows(int rows) {
        // New rows get the full width of cols_ cells, so they are never pending.
        cells_.resize(rows, std::vector<Cell>(cols_));
        // Keeps lazy_ the same length as cells_ while it is in use. New entries have source -1, so
        // they count as made.
        if (!lazy_.empty()) lazy_.resize(rows);
        // No row left to read ahead for.
        if (rows <= fixedRows_) {
            sources_.clear();
            idle_.stop();
        }
        if (!deferred_) publish(shownRows_, std::max(0, rows - fixedRows_), Qt::Vertical);
    }

    // Pending rows keep their empty vectors; makeRow sizes them to the cols_ in force when they
    // are made.
    void setCols(int cols) {
        for (int row = 0; row < rows(); ++row)
            if (!pending(row)) cells_[row].resize(cols);
        cols_ = cols;
        // Columns added here start with general alignment.
        alignments_.resize(cols, flexAlignGeneral);
        if (!deferred_) publish(shownCols_, std::max(0, cols - fixedCols_), Qt::Horizontal);
    }

    void setFixed(int rows, int cols) {
        // Unchanged, the view keeps its columns' widths: a reset would make the view lay them
        // out again and draw every row shown once more after the window's drawing.
        if (rows == fixedRows_ && cols == fixedCols_) return;
        beginResetModel();
        fixedRows_ = rows;
        fixedCols_ = cols;
        // The view's row 0 is model row fixedRows_, so the counts the view knows are computed
        // again inside the reset.
        shownRows_ = std::max(0, this->rows() - fixedRows_);
        shownCols_ = std::max(0, cols_ - fixedCols_);
        endResetModel();
    }

    // Texts beyond cols_ are dropped, and cells with no text stay empty. The caller makes sure at
    // is not inside the fixed rows, since the view's row is at - fixedRows_.
    void insertRow(int at, const QStringList& texts) {
        std::vector<Cell> row(cols_);
        for (int c = 0; c < cols_ && c < texts.size(); ++c)
            row[c].text = texts[c];
        // A default Lazy entry keeps later rows matched to their own entries and marks the new row
        // as made.
        if (!lazy_.empty()) lazy_.insert(lazy_.begin() + at, Lazy{});
        if (deferred_) {
            cells_.insert(cells_.begin() + at, std::move(row));
            // Every row from at down has shifted, so all of them are noted. The view learns the
            // new count when setDeferred publishes it.
            dirty(at, rows() - 1);
            return;
        }
        beginInsertRows({}, at - fixedRows_, at - fixedRows_);
        cells_.insert(cells_.begin() + at, std::move(row));
        ++shownRows_;
        endInsertRows();
    }

    void removeRow(int at) {
        if (!lazy_.empty()) lazy_.erase(lazy_.begin() + at);
        if (deferred_) {
            cells_.erase(cells_.begin() + at);
            // After the erase, rows() equals the old last row's number, so the noted range reaches
            // the row that has just gone.
            dirty(at, rows());
            return;
        }
        beginRemoveRows({}, at - fixedRows_, at - fixedRows_);
        cells_.erase(cells_.begin() + at);
        --shownRows_;
        endRemoveRows();
    }

    // Rows still pending become plain empty rows of cols_ cells, because lazy_ is cleared before
    // the loop resizes them. Alignments and the grid's size stay as they were.
    void clearCells() {
        rowColour_ = nullptr;
        lazy_.clear();
        sources_.clear();
        idle_.stop();
        for (auto& row : cells_) {
            row.resize(cols_);
            std::fill(row.begin(), row.end(), Cell{});
        }
        wholeGridChanged();
    }

    // A cell's text or look changed. The view hears of the changed rows once the window's
    // handler is done: a filling that writes every cell costs one signal, not one per cell.
    void changed(int row, int col) {
        // Changes are noted per row, so the column plays no part.
        Q_UNUSED(col)
        dirty(row, row);
    }

    void wholeGridChanged() { dirty(0, rows() - 1); }

    // The changes noted so far, told to the view at once: a grid about to show draws them in its
    // window's first drawing, instead of once more when the noted signal comes after it.
    void tellNow() { flush(); }

    // While deferred, publish and flush are skipped, and the counts the view knows stay behind the
    // cells.
    void setDeferred(bool deferred) {
        if (deferred == deferred_) return;
        deferred_ = deferred;
        if (deferred) return;
        // Tell the view the new size, at the ends, then which rows it must read again.
        publish(shownCols_, std::max(0, cols_ - fixedCols_), Qt::Horizontal);
        publish(shownRows_, std::max(0, rows() - fixedRows_), Qt::Vertical);
        flush();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : shownRows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : shownCols_;
    }

    // The view's indexes start after the fixed row and column; a cell outside the grid yields an
    // empty QVariant.
    QVariant data(const QModelIndex& index, int role) const override {
        return cellData(index.row() + fixedRows_, index.column() + fixedCols_, role);
    }

    // The column header shows model row 0 and the row header shows model column 0. This relies on
    // FlexGrid allowing at most one fixed row and one fixed column.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal) {
            return fixedRows_ > 0 ? cellData(0, section + fixedCols_, role) : QVariant();
        }
        return fixedCols_ > 0 ? cellData(section + fixedRows_, 0, role) : QVariant();
    }

    // Cells can be selected but never edited in the view; keys go to the window's handlers.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    // A row of a source whose cells are not made yet.
    struct Lazy {
        // -1 means the row is made (or never came from a source); otherwise it is an index into
        // sources_.
        qint32 source = -1;
        qint32 index = 0;
    };
    struct Source {
        std::shared_ptr<const RowSource> rows;
        int first = 0; // the grid's column of the source's first
    };

    // Sources are asked in order, and each tick stops at the first one that still has rows to
    // read. The timer stops only once every source returns false.
    void readAhead() {
        for (const Source& source : sources_)
            if (source.rows->readAhead()) return;
        idle_.stop();
    }

    // A row beyond the end of lazy_, or any row while lazy_ is empty, counts as made.
    bool pending(int row) const {
        return size_t(row) < lazy_.size() && lazy_[size_t(row)].source >= 0;
    }

    // Cells are made on first use, also by a read: they belong to the grid's state, not to
    // what it shows.
    void make(int row) const {
        if (!pending(row)) [[likely]]
            return;
        // The const_cast lets const reads such as data() and TextMatrix fill in the row.
        const_cast<GridModel*>(this)->makeRow(row);
    }

    void makeRow(int row) {
        Lazy& lazy = lazy_[size_t(row)];
        const Source& source = sources_[size_t(lazy.source)];
        const int index = lazy.index;
        // The row is marked made before it is filled. The colour function may read this row's
        // texts, and those reads come back through make; without this mark they would try to make
        // the row again.
        lazy.source = -1;
        std::vector<Cell>& cells = cells_[row];
        cells.resize(cols_);
        // The texts are cut off at the grid's last column. For example, cols_ 5, first 2 and a
        // source of 4 columns gives count 3: cells 2 to 4 are filled and the source's last column
        // is dropped. A first at or beyond cols_ gives no texts.
        const int count = std::min(source.rows->columns(), cols_ - source.first);
        for (int c = 0; c < count; ++c)
            cells[size_t(source.first + c)].text = source.rows->text(index, c);
        // The fixed row keeps its header look and is never coloured.
        if (rowColour_ && row >= fixedRows_) colourRow(row);
    }

    void colourRow(int row) {
        // After setCols has shrunk the grid, a colour column beyond the end is skipped rather than
        // written.
        if (colourCol_ < 0 || colourCol_ >= cols_) return;
        const QColor colour = rowColour_(row);
        Cell& c = cells_[row][colourCol_];
        c.back = colour.rgb();
        c.look |= OwnBack;
    }

    QVariant cellData(int row, int col, int role) const {
        if (row < 0 || row >= rows() || col < 0 || col >= cols_) return {};
        // Reading a cell here can make its row, so painting a row is enough to fill it.
        const Cell& c = cell(row, col);
        switch (role) {
        case Qt::DisplayRole:
            return c.text;
        case Qt::BackgroundRole:
            return c.look & OwnBack ? QVariant(QColor(c.back)) : QVariant();
        case Qt::ForegroundRole:
            return c.look & OwnFore ? QVariant(QColor(c.fore)) : QVariant();
        case Qt::FontRole:
            if (c.look & Bold) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::TextAlignmentRole:
            // The alignment is worked out from the text at each call, so a general column follows
            // each cell's current text.
            return QVariant::fromValue(qtAlignment(alignments_[col], c.text));
        default:
            return {};
        }
    }

    // Tells the view about a change of count at the end of its rows or columns. For example, shown
    // 3 and wanted 5 inserts view rows 3 and 4. shown is updated between begin and end, as the
    // model's count must change there.
    void publish(int& shown, int wanted, Qt::Orientation orientation) {
        const bool columns = orientation == Qt::Horizontal;
        if (wanted > shown) {
            columns ? beginInsertColumns({}, shown, wanted - 1)
                    : beginInsertRows({}, shown, wanted - 1);
            shown = wanted;
            columns ? endInsertColumns() : endInsertRows();
        } else if (wanted < shown) {
            columns ? beginRemoveColumns({}, wanted, shown - 1)
                    : beginRemoveRows({}, wanted, shown - 1);
            shown = wanted;
            columns ? endRemoveColumns() : endRemoveRows();
        }
    }

    void flush() {
        // While deferred, the noted range is kept, and setDeferred(false) flushes it.
        if (!dirty_ || deferred_) return;
        dirty_ = false;
        // A change that reaches into the fixed row redraws the column header.
        if (dirtyTop_ < fixedRows_ && shownCols_ > 0) {
            emit headerDataChanged(Qt::Horizontal, 0, shownCols_ - 1);
        }
        // The range is moved into view rows and clipped to what the view knows. For example, with
        // fixedRows 1, a noted range 0 to 4 and shownRows 3, the header is told and then rows 0 to
        // 2.
        const int top = std::max(0, dirtyTop_ - fixedRows_);
        const int bottom = std::min(dirtyBottom_ - fixedRows_, shownRows_ - 1);
        if (bottom < top) return;
        if (fixedCols_ > 0) emit headerDataChanged(Qt::Vertical, top, bottom);
        if (shownCols_ > 0) emit dataChanged(index(top, 0), index(bottom, shownCols_ - 1));
    }

    // Only the first change after a flush queues a new flush, so any number of changes within one
    // event cost one signal. Later changes widen the range to cover both.
    void dirty(int top, int bottom) {
        if (!dirty_ && !deferred_) {
            QMetaObject::invokeMethod(this, &GridModel::flush, Qt::QueuedConnection);
        }
        if (!dirty_) {
            dirtyTop_ = top;
            dirtyBottom_ = bottom;
        } else {
            dirtyTop_ = std::min(dirtyTop_, top);
            dirtyBottom_ = std::max(dirtyBottom_, bottom);
        }
        dirty_ = true;
    }

    // A pending row holds an empty vector until it is made.
    std::vector<std::vector<Cell>> cells_;
    std::vector<Lazy> lazy_; // by row while any row came from a source, else empty
    std::vector<Source> sources_;
    // Runs only while sources may still have rows to read ahead.
    QTimer idle_;
    std::function<QColor(int)> rowColour_;
    int colourCol_ = -1;
    std::vector<int> alignments_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    // The counts the view has been told, which can differ from the cells while deferred or between
    // begin and end calls.
    int shownRows_ = 0;
    int shownCols_ = 0;
    bool deferred_ = false;
    bool dirty_ = false;
    // Model row numbers, fixed rows included, valid only while dirty_ is set.
    int dirtyTop_ = 0;
    int dirtyBottom_ = 0;
};

FlexGrid::FlexGrid(QWidget* parent, const QString& name)
    : QTableView(parent), Control(this, name, MouseClickTrait), model_(new GridModel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Moves made in code do not scroll; the clerk's moves scroll in followView.
    setAutoScroll(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QAbstractItemView::setSelectionMode(QAbstractItemView::ContiguousSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Mouse events on the cells and on both headers reach the control, which maps them to a cell
    // in mouseAt.
    addPart(viewport());
    addPart(horizontalHeader()->viewport());
    addPart(verticalHeader()->viewport());
    viewport()->setMouseTracking(true);
    // Both signals lead to followView; the second of a pair finds nothing changed and raises no
    // second SelChange.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &FlexGrid::followView);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &FlexGrid::followView);
    // The grid control's own start: two rows and two columns, one of each fixed.
    setCols(2);
    setRows(2);
    setFixedRows(1);
    setFixedCols(1);
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::Rows() const {
    return model_->rows();
}

// A size that would cut into the fixed rows is refused. After a cut, keepInside pulls the current
// cell and the selection back inside the grid.
void FlexGrid::setRows(int rows) {
    if (rows < model_->fixedRows())
        throw basic::Error(errInvalidValue, QCoreApplication::translate("ui", "Invalid Row value"));
    model_->setRows(rows);
    keepInside();
}

int FlexGrid::Cols() const {
    return model_->cols();
}

void FlexGrid::setCols(int cols) {
    if (cols < model_->fixedCols())
        throw basic::Error(errInvalidValue, QCoreApplication::translate("ui", "Invalid Col value"));
    const int before = model_->cols();
    // widths_ is resized first because applyWidth reads it. New columns get -1, so applyWidth only
    // makes them visible and leaves their width to the view.
    widths_.resize(cols, -1);
    model_->setCols(cols);
    for (int c = before; c < cols; ++c)
        applyWidth(c);
    keepInside();
}

int FlexGrid::FixedRows() const {
    return model_->fixedRows();
}

void FlexGrid::setFixedRows(int rows) {
    // Only 0 or 1 fixed rows are allowed, and never more than the grid has.
    if (rows < 0 || rows > 1 || rows > Rows()) {
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid FixedRows value"));
    }
    model_->setFixed(rows, FixedCols());
    horizontalHeader()->setVisible(rows > 0);
    // Widths are applied again because a change of the fixed count resets the model, and the view
    // lays its columns out anew.
    for (int c = 0; c < Cols(); ++c)
        applyWidth(c);
    keepInside();
}

int FlexGrid::FixedCols() const {
    return model_->fixedCols();
}

// The same rules as setFixedRows. With one fixed column, column 0 becomes the row header, so
// applyWidth maps widths one column further along.
void FlexGrid::setFixedCols(int cols) {
    if (cols < 0 || cols > 1 || cols > Cols()) {
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid FixedCols value"));
    }
    model_->setFixed(FixedRows(), cols);
    // The header is shown before applyWidth, so a width of 0 or 1 set for column 0 can hide it
    // again.
    verticalHeader()->setVisible(cols > 0);
    for (int c = 0; c < Cols(); ++c)
        applyWidth(c);
    keepInside();
}

void FlexGrid::checkRow(int row) const {
    if (row < 0 || row >= Rows())
        throw basic::Error(errSubscript,
                           QCoreApplication::translate("ui", "Subscript out of range"));
}

void FlexGrid::checkCol(int col) const {
    if (col < 0 || col >= Cols())
        throw basic::Error(errSubscript,
                           QCoreApplication::translate("ui", "Subscript out of range"));
}

void FlexGrid::setRow(int row) {
    checkRow(row);
    // Moving the current cell collapses the selection onto it; setRowSel moves only the other
    // corner.
    row_ = rowSel_ = row;
    showCurrent();
}

void FlexGrid::setCol(int col) {
    checkCol(col);
    col_ = colSel_ = col;
    showCurrent();
}

void FlexGrid::setRowSel(int row) {
    checkRow(row);
    rowSel_ = row;
    showCurrent();
}

void FlexGrid::setColSel(int col) {
    checkCol(col);
    colSel_ = col;
    showCurrent();
}

int FlexGrid::TopRow() const {
    // Per-item scrolling makes the scroll bar's value a count of rows. For example, one fixed row
    // and a value of 4 give TopRow 5.
    return verticalScrollBar()->value() + FixedRows();
}

void FlexGrid::setTopRow(int row) {
    checkRow(row);
    // For a fixed row the value drops below the scroll bar's range, and setValue clamps it to the
    // top.
    verticalScrollBar()->setValue(row - FixedRows());
}

QString FlexGrid::TextMatrix(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return model_->cell(row, col).text;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    checkRow(row);
    checkCol(col);
    QString& cell = model_->cell(row, col).text;
    // Writing the same text again notes no change, so it causes no redraw.
    if (cell == text) return;
    cell = text;
    model_->changed(row, col);
}

int FlexGrid::ColWidth(int col) const {
    checkCol(col);
    // A width that was set is returned as set, even 0 or 1 for a hidden column. Otherwise the
    // view's current width is converted to twips.
    if (widths_[col] >= 0) return widths_[col];
    // A fixed column is drawn as the row header, so the header's width is its width.
    if (col < FixedCols()) return toTwips(verticalHeader()->width());
    return toTwips(columnWidth(col - FixedCols()));
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col == -1) {
        for (int c = 0; c < Cols(); ++c)
            setColWidth(c, twips);
        return;
    }
    checkCol(col);
    if (twips < 0)
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid property value"));
    widths_[col] = twips;
    applyWidth(col);
}

// -1 leaves the column visible at the view's width; 0 or 1 hides it; larger twips set its width in
// pixels.
void FlexGrid::applyWidth(int col) {
    const int twips = widths_[col];
    const bool hidden = twips >= 0 && twips <= 1;
    if (col < FixedCols()) {
        // Hiding the fixed column hides the whole row header.
        verticalHeader()->setVisible(!hidden);
        if (twips > 1) verticalHeader()->setFixedWidth(toPixels(twips));
        return;
    }
    const int column = col - FixedCols();
    setColumnHidden(column, hidden);
    if (twips > 1) setColumnWidth(column, toPixels(twips));
}

int FlexGrid::ColAlignment(int col) const {
    checkCol(col);
    return model_->alignment(col);
}

void FlexGrid::setColAlignment(int col, int alignment) {
    // The value is checked before -1 is expanded, so every column gets the same valid value.
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral) {
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid property value"));
    }
    if (col == -1) {
        for (int c = 0; c < Cols(); ++c)
            setColAlignment(c, alignment);
        return;
    }
    checkCol(col);
    model_->setAlignment(col, alignment);
}

QColor FlexGrid::CellBackColor() const {
    checkRow(row_);
    checkCol(col_);
    const auto& cell = model_->cell(row_, col_);
    // A cell with no colour of its own reports the grid's background.
    return cell.look & GridModel::OwnBack ? QColor(cell.back) : BackColor();
}

void FlexGrid::setCellBackColor(const QColor& colour) {
    checkRow(row_);
    checkCol(col_);
    auto& cell = model_->cell(row_, col_);
    cell.back = colour.rgb();
    cell.look |= GridModel::OwnBack;
    model_->changed(row_, col_);
}

QColor FlexGrid::CellForeColor() const {
    checkRow(row_);
    checkCol(col_);
    const auto& cell = model_->cell(row_, col_);
    return cell.look & GridModel::OwnFore ? QColor(cell.fore) : palette().color(QPalette::Text);
}

void FlexGrid::setCellForeColor(const QColor& colour) {
    checkRow(row_);
    checkCol(col_);
    auto& cell = model_->cell(row_, col_);
    cell.fore = colour.rgb();
    cell.look |= GridModel::OwnFore;
    model_->changed(row_, col_);
}

bool FlexGrid::CellFontBold() const {
    checkRow(row_);
    checkCol(col_);
    return model_->cell(row_, col_).look & GridModel::Bold;
}

void FlexGrid::setCellFontBold(bool bold) {
    checkRow(row_);
    checkCol(col_);
    auto& cell = model_->cell(row_, col_);
    // Only the bold bit changes; the colour bits stay.
    cell.look = bold ? cell.look | GridModel::Bold : cell.look & ~GridModel::Bold;
    model_->changed(row_, col_);
}

QColor FlexGrid::BackColor() const {
    return palette().color(QPalette::Base);
}

void FlexGrid::setBackColor(const QColor& colour) {
    // The cells only: the fixed row and column keep their header colour.
    QPalette cells = palette();
    cells.setColor(QPalette::Base, colour);
    setPalette(cells);
}

void FlexGrid::setRedraw(bool redraw) {
    if (redraw == redraw_) return;
    redraw_ = redraw;
    viewport()->setUpdatesEnabled(redraw);
    // While Redraw is off, showCurrent returns early and the model only notes changes. Turning
    // Redraw on publishes the counts before showCurrent uses them.
    model_->setDeferred(!redraw);
    if (redraw) {
        // Columns the view learns of only now take the widths set meanwhile.
        for (int c = 0; c < Cols(); ++c)
            applyWidth(c);
        showCurrent();
        viewport()->update();
    }
}

void FlexGrid::AddItem(const QString& item, int index) {
    // -1 appends. An index equal to Rows() also appends, and an index inside the fixed rows is
    // refused.
    const int at = index == -1 ? Rows() : index;
    if (at < FixedRows() || at > Rows())
        throw basic::Error(errSubscript,
                           QCoreApplication::translate("ui", "Subscript out of range"));
    model_->insertRow(at, item.split(u'\t'));
    // The selection model moves its current index along with the inserted row, while row_ keeps
    // its number. showCurrent puts the view back on row_ and rowSel_.
    if (at <= row_ || at <= rowSel_) showCurrent();
}

void FlexGrid::RemoveItem(int index) {
    checkRow(index);
    if (index < FixedRows())
        throw basic::Error(errSubscript,
                           QCoreApplication::translate("ui", "Subscript out of range"));
    // At least one row must remain below the fixed rows.
    if (Rows() - FixedRows() <= 1) {
        throw basic::Error(errLastRow,
                           QCoreApplication::translate("ui", "Cannot remove last non-fixed row"));
    }
    model_->removeRow(index);
    keepInside();
    if (index <= row_ || index <= rowSel_) showCurrent();
}

void FlexGrid::Clear() {
    model_->clearCells();
}

void FlexGrid::setSourceRows(int at, std::shared_ptr<const RowSource> source, int first) {
    // Rows after the source's rows are cut off, so keepInside may need to pull the current cell
    // back in.
    if (at < FixedRows() || at > Rows())
        throw basic::Error(errSubscript,
                           QCoreApplication::translate("ui", "Subscript out of range"));
    model_->setSourceRows(at, std::move(source), first);
    keepInside();
}

void FlexGrid::setRowBackColor(int col, std::function<QColor(int row)> colour) {
    checkCol(col);
    model_->setRowBackColor(col, std::move(colour));
}

void FlexGrid::setSelectionMode(int mode) {
    if (mode < flexSelectionFree || mode > flexSelectionByColumn) {
        throw basic::Error(errInvalidValue,
                           QCoreApplication::translate("ui", "Invalid property value"));
    }
    selectionMode_ = mode;
    // The grid's modes map onto the view's selection behaviour; showCurrent also widens its
    // selection to whole rows or columns.
    setSelectionBehavior(mode == flexSelectionByRow      ? QAbstractItemView::SelectRows
                         : mode == flexSelectionByColumn ? QAbstractItemView::SelectColumns
                                                         : QAbstractItemView::SelectItems);
    showCurrent();
}

void FlexGrid::keyboardSearch(const QString& search) {
    // Typed characters belong to the window's KeyPress handler, not to a search of the rows.
    Q_UNUSED(search)
}

bool FlexGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (toolTip().isEmpty()) {
            QToolTip::hideText();
        } else {
            // One tooltip for the whole grid, shown wherever the pointer is. Returning true keeps
            // the view from showing a tooltip of its own for a cell.
            QToolTip::showText(help->globalPos(), toolTip(), viewport());
        }
        return true;
    }
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        // A change of the active window would otherwise draw every visible cell again.
        bool handled = false;
        redrawingCurrentCellOnly([&] { handled = QTableView::viewportEvent(event); });
        return handled;
    }
    return QTableView::viewportEvent(event);
}

void FlexGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    // Tells the view the changes noted so far, before the window's first drawing.
    model_->tellNow();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    redrawingCurrentCellOnly([&] { QTableView::focusInEvent(event); });
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    redrawingCurrentCellOnly([&] { QTableView::focusOutEvent(event); });
}

template <typename Handling> void FlexGrid::redrawingCurrentCellOnly(Handling handling) {
    // Updates held back the way setUpdatesEnabled does, without its drawing of everything when
    // they are let through again; a grid whose Redraw is off stays so.
    QWidget* const parts[] = {this, viewport()};
    // The earlier state is restored after the handling, so a grid whose updates were already off
    // keeps them off.
    bool held[2];
    for (int i = 0; i < 2; ++i) {
        held[i] = parts[i]->testAttribute(Qt::WA_UpdatesDisabled);
        parts[i]->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    handling();
    for (int i = 0; i < 2; ++i)
        parts[i]->setAttribute(Qt::WA_UpdatesDisabled, held[i]);
    // The rest of the grid looks the same; only the current cell's focus frame has to be drawn
    // again.
    if (currentIndex().isValid()) viewport()->update(visualRect(currentIndex()));
}

// The first click has moved the current cell already; the second one only raises DblClick, so
// that a cell the handler chose in code stays, even when it read the rows again meanwhile.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The view's own double-click handling is skipped, so the second click does not select a cell
    // again.
    event->accept();
}

void FlexGrid::mouseAt(QWidget* part, QPoint position) {
    if (part == horizontalHeader()->viewport()) {
        // A click on the column header is reported in the fixed row, at the grid column under the
        // mouse.
        mouseRow_ = 0;
        mouseCol_ = horizontalHeader()->logicalIndexAt(position.x()) + FixedCols();
    } else if (part == verticalHeader()->viewport()) {
        mouseRow_ = verticalHeader()->logicalIndexAt(position.y()) + FixedRows();
        mouseCol_ = 0;
    } else {
        const int row = rowAt(position.y());
        const int col = columnAt(position.x());
        // -1 marks a point below the last row or right of the last column.
        mouseRow_ = row < 0 ? -1 : row + FixedRows();
        mouseCol_ = col < 0 ? -1 : col + FixedCols();
    }
}

// Rows = n and RemoveItem leave the current cell and the selection inside the grid.
void FlexGrid::keepInside() {
    const int lastRow = Rows() - 1;
    const int lastCol = Cols() - 1;
    // Clamps to the last row and column. For example, Rows cut from 5 to 3 with row_ 4 gives row
    // 2. The max with 0 keeps an empty grid at 0 rather than -1.
    const int row = std::clamp(row_, 0, std::max(0, lastRow));
    const int col = std::clamp(col_, 0, std::max(0, lastCol));
    const int rowSel = std::clamp(rowSel_, 0, std::max(0, lastRow));
    const int colSel = std::clamp(colSel_, 0, std::max(0, lastCol));
    // The view is touched only when something moved, so an unchanged grid triggers no selection
    // update.
    if (row != row_ || col != col_ || rowSel != rowSel_ || colSel != colSel_) {
        row_ = row;
        col_ = col;
        rowSel_ = rowSel;
        colSel_ = colSel;
        showCurrent();
    }
}

// Gives the view the current cell and selection set in code, without SelChange.
void FlexGrid::showCurrent() {
    // setRedraw calls this again when Redraw is turned on, so a move made meanwhile reaches the
    // view then.
    if (!redraw_) return;
    const int fixedRows = FixedRows();
    const int fixedCols = FixedCols();
    // Blocks followView while the selection model signals, so a move made in code raises no
    // SelChange.
    codeMove_ = true;
    if (row_ < fixedRows || col_ < fixedCols) {
        // A current cell in a fixed row or column has no cell in the view, so the view shows no
        // selection.
        selectionModel()->clear();
    } else {
        const QModelIndex current = model_->index(row_ - fixedRows, col_ - fixedCols);
        const QModelIndex corner =
            model_->index(std::max(rowSel_ - fixedRows, 0), std::max(colSel_ - fixedCols, 0));
        // NoUpdate moves the current index without touching the selection; the select call then
        // replaces the selection.
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (selectionMode_ == flexSelectionByRow) flags |= QItemSelectionModel::Rows;
        if (selectionMode_ == flexSelectionByColumn) flags |= QItemSelectionModel::Columns;
        selectionModel()->select(QItemSelection(current, corner), flags);
    }
    codeMove_ = false;
}

// The clerk moved the current cell or the selection: take it over and raise SelChange.
void FlexGrid::followView() {
    if (codeMove_) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const int row = current.row() + FixedRows();
    const int col = current.column() + FixedCols();
    int rowSel = row;
    int colSel = col;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.contains(current)) {
            // The selection corner is the end of the range opposite the current cell. For example,
            // a range over view rows 2 to 5 with the current cell on row 2 gives rowSel 5 plus the
            // fixed rows.
            rowSel = (current.row() == range.top() ? range.bottom() : range.top()) + FixedRows();
            // When whole rows are selected, ColSel stays on the current column.
            if (selectionMode_ != flexSelectionByRow) {
                colSel =
                    (current.column() == range.left() ? range.right() : range.left()) + FixedCols();
            }
            break;
        }
    }
    // The view signals both the current and the selection change for one move; the second signal
    // finds nothing new and returns here.
    if (row == row_ && col == col_ && rowSel == rowSel_ && colSel == colSel_) return;
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    // Automatic scrolling is off, so only the clerk's moves scroll, here.
    scrollTo(current);
    fire(onSelChange);
}

} // namespace ui
