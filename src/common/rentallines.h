#pragma once

#include <QString>

#include <functional>
#include <memory>

// What the dialogs of a rental line reach of the rental record window open under them: its line
// grid (cells by row and column, the columns of common/rentalline.h), whether the record is a
// free one, its insurance rate and its amount cashed. The dialogs change only these; the window
// recomputes its figures when they close, and stores them with the record.
class RentalLines {
public:
    virtual ~RentalLines() = default;

    // The current row and the number of rows.
    virtual int Row() const = 0;
    virtual int Rows() const = 0;
    virtual QString cell(int row, int col) const = 0;
    virtual void setCell(int row, int col, const QString& text) = 0;
    // Appends one empty row.
    virtual void addRow() = 0;
    // Makes a cell the grid's current one.
    virtual void setCurrent(int row, int col) = 0;

    // The record is a free one: its lines carry no amount (the box "Test").
    virtual bool gratuite() const = 0;
    // The insurance rate in per cent, as its field holds it.
    virtual QString Text11() const = 0;
    // The amount cashed on the record, as its field holds it.
    virtual QString Text14() const = 0;
    virtual void setText14(const QString& text) = 0;
};

// The rental window's side, filled by the rental library when the program starts: the loaded
// rental window's lines, or nothing when none is loaded (and while the slot is empty).
using RentalLinesSource = std::function<std::unique_ptr<RentalLines>()>;
RentalLinesSource& rentalLines();
