/*
 * Adapts a loaded rental window to the RentalLines interface, so that the line dialogs read and
 * write its grid, its "Test" box and two amount fields through one object. registerLinesAccess
 * installs the factory that builds this adapter on each request.
 */
#include "rental/linesaccess.h"

#include "common/rentallines.h"
#include "rental/location.h"

namespace {

// Each member forwards straight to the window's controls and keeps no copy, so a value read is the
// grid or field as it stands at the call.
class LignesFenetre : public RentalLines {
public:
    explicit LignesFenetre(Location& fenetre) : fenetre_(fenetre) {}

    int Row() const override { return fenetre_.Grid1->Row(); }
    int Rows() const override { return fenetre_.Grid1->Rows(); }
    QString cell(int row, int col) const override { return fenetre_.Grid1->TextMatrix(row, col); }
    void setCell(int row, int col, const QString& text) override {
        fenetre_.Grid1->setTextMatrix(row, col, text);
    }
    // Grows the grid by one empty row at the end; the new row's cells are left for the caller to
    // fill.
    void addRow() override { fenetre_.Grid1->setRows(fenetre_.Grid1->Rows() + 1); }
    void setCurrent(int row, int col) override {
        fenetre_.Grid1->setRow(row);
        fenetre_.Grid1->setCol(col);
    }
    // Both the checked and the grayed state count as free: only an unchecked box gives false.
    bool gratuite() const override { return fenetre_.CheckLocMN->Value() != ui::vbUnchecked; }
    QString Text11() const override { return fenetre_.Text11->Text(); }
    QString Text14() const override { return fenetre_.Text14->Text(); }
    void setText14(const QString& text) override { fenetre_.Text14->setText(text); }

private:
    // Bound to the window found by the factory, so the adapter must not outlive that window.
    Location& fenetre_;
};

} // namespace

void registerLinesAccess() {
    rentalLines() = []() -> std::unique_ptr<RentalLines> {
        // Only a window already loaded: the dialogs work on the window that opened them.
        auto* fenetre = dynamic_cast<Location*>(ui::loadedForm(QStringLiteral("Location")));
        // No loaded rental window: the factory hands back nullptr, and callers must test for it
        // before use.
        if (!fenetre) return nullptr;
        return std::make_unique<LignesFenetre>(*fenetre);
    };
}
