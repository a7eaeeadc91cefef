#pragma once

#include "platform/ui/control.h"

#include <QChartView>
#include <vector>

namespace ui {

// Chart types, numbered as the chart control numbers them; the 3D kinds are drawn flat.
constexpr int vtChChartType3dBar = 0;
constexpr int vtChChartType2dBar = 1;
constexpr int vtChChartType3dLine = 2;
constexpr int vtChChartType2dLine = 3;
constexpr int vtChChartType3dArea = 4;
constexpr int vtChChartType2dArea = 5;
constexpr int vtChChartType2dPie = 14;

// A chart of a grid of values: ColumnCount points (columns) in RowCount series (rows). Column
// and Row, counted from 1, choose the cell that ColumnLabel and Data read and write; Data is
// the value as the text of a number.
class Chart : public QChartView, public Control {
    Q_OBJECT
public:
    Chart(QWidget* parent, const QString& name);

    int ChartType() const { return type_; }
    void setChartType(int type);
    QString TitleText() const { return title_; }
    void setTitleText(const QString& title);
    int ColumnCount() const { return static_cast<int>(labels_.size()); }
    void setColumnCount(int count);
    int RowCount() const { return rows_; }
    void setRowCount(int count);
    int Column() const { return column_; }
    void setColumn(int column);
    int Row() const { return row_; }
    void setRow(int row);
    QString ColumnLabel() const;
    void setColumnLabel(const QString& label);
    QString Data() const;
    void setData(const QString& value);

    // Puts the title and then one line per column (label, Tab, its values with a Tab after
    // each) on the clipboard as text, lines ended by CR LF.
    void EditCopy() const;

private:
    double& value(int column, int row);
    void redrawLater();
    void redraw();

    int type_ = vtChChartType2dBar;
    QString title_;
    std::vector<QString> labels_;
    std::vector<double> values_; // column by column, RowCount values each
    int rows_ = 1;
    int column_ = 1;
    int row_ = 1;
    bool pending_ = false;
};

} // namespace ui
