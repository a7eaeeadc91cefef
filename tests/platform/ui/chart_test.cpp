/*
 * Drives a ui::Chart column by column: setColumn picks a column, and the label and data setters
 * and getters then act on that column. The test checks two results. EditCopy must put the title
 * and one tab-ended row per column on the clipboard, with CRLF line ends. The chart must hold one
 * series of the kind its chart type names, and the series must be replaced when the type changes.
 */
#include "platform/ui/chart.h"
#include "support/uitest.h"

#include <QBarSeries>
#include <QBarSet>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineSeries>

namespace VELLORA_TEST_FILE {

TEST(Chart, HoldsOneSeriesOfLabelledValuesAndCopiesThemAsText) {
    ui::Chart chart(nullptr, "Graph1");
    chart.setChartType(ui::vtChChartType2dBar);
    chart.setTitleText("Chiffre d'affaire par pays");
    chart.setColumnCount(3);
    const QStringList labels{"SUISSE", "FRANCE", "ITALIE"};
    const QStringList values{"1200.5", "80", "0"};
    // Columns are numbered from 1, so c - 1 indexes the lists; each setter writes to the column
    // chosen last.
    for (int c = 1; c <= 3; ++c) {
        chart.setColumn(c);
        chart.setColumnLabel(labels[c - 1]);
        chart.setData(values[c - 1]);
    }
    chart.setColumn(1);
    EXPECT_EQ(chart.ColumnLabel(), "SUISSE");
    EXPECT_EQ(chart.Data(), "1200.5");

    chart.EditCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Chiffre d'affaire par pays\r\nSUISSE\t1200.5\t\r\nFRANCE\t80\t\r\nITALIE\t0\t\r\n");

    // Pending events run before the series is read, since the test expects the series only after
    // the event loop has had its turn.
    QCoreApplication::processEvents();
    const auto series = chart.chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(series[0]);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets()[0]->count(), 3);
    EXPECT_EQ(bars->barSets()[0]->at(0), 1200.5);

    chart.setChartType(ui::vtChChartType2dLine);
    QCoreApplication::processEvents();
    ASSERT_EQ(chart.chart()->series().size(), 1);
    EXPECT_EQ(qobject_cast<QLineSeries*>(chart.chart()->series()[0])->count(), 3);
}

} // namespace
