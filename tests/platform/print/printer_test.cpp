/*
 * Checks Printer against its record driver and its PDF output. A device name starting with record:
 * makes Printer write each document, page, text, line, box, picture and command as one
 * tab-separated log line, which logLines reads back so that positions, fonts and sizes can be
 * compared exactly. A file path such as sheet.pdf gives the PDF driver, whose pages are read back
 * with pdftotext. Most expected coordinates follow by hand from the metrics stated above
 * PositionCase. Other tests cover errors, fitting of wide text, page breaks, control letters and
 * when log lines can be seen.
 */
#include "platform/print/printer.h"

#include "platform/basic/error.h"
#include "printlog.h"
#include "support/scripteddialogs.h"
#include "support/tempdir.h"

#include <QImage>
#include <QProcess>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace print;

namespace VELLORA_TEST_FILE {

// Record metrics: a character is 12 twips per point wide, a line 24 twips per point high;
// "N cpi" characters 1440/N wide, lines 2880/N high.
struct PositionCase {
    const char* what;
    QString font;
    double size;
    // Runs on a fresh Printer set to the case's font and size and placed at x 500, y 1000; x and y
    // are the expected CurrentX and CurrentY afterwards.
    std::function<void(Printer&)> act;
    double x;
    double y;
};

// A 4 by 2 pixel red BMP; painted at its own size it is recorded as 60 by 30 twips, 15 twips a
// pixel.
QString makePicture(const testsupport::TempDir& dir) {
    const QString file = dir.file("logo.bmp");
    QImage logo(4, 2, QImage::Format_RGB32);
    logo.fill(Qt::red);
    EXPECT_TRUE(logo.save(file, "BMP"));
    return file;
}

// One page with every kind of output, then a second document: the fonts stay.
void printSample(Printer& p, const QString& picture) {
    p.setFontName("Arial");
    p.setFontSize(12);
    p.setFontBold(true);
    p.setCurrentX(1440);
    p.setCurrentY(720);
    // Arial 12 bold at 1440,720: Print ends the line, so the next text starts at x 0, y 720 + 24 ×
    // 12 = 1008.
    p.Print("Contrat de location");
    p.setFontBold(false);
    p.setFontSize(10);
    // PrintKeep leaves x after the six characters of "Nom : " at 10 points, 6 × 120 = 720, which
    // is where Dupont starts.
    p.PrintKeep("Nom : ");
    p.Print("Dupont");
    p.setFontName("8 cpi");
    p.Print("Art. 4711");
    p.Line(0, 1500, 9000, 1500);
    p.Box(100, 1600, 2000, 2200);
    // Without a size the picture keeps its own; the second call stretches it to 1000 by 500.
    p.PaintPicture(picture, 100, 200);
    p.PaintPicture(picture, 100, 200, 1000, 500);
    p.NewPage();
    p.setFontName("Times new roman");
    p.setFontItalic(true);
    p.setFontUnderline(true);
    p.Print("Page 2");
    p.NewPage(); // right before EndDoc: no empty sheet
    p.EndDoc();
    // Printing after EndDoc opens a second document that keeps the last font settings and starts
    // at 0,0.
    p.Print("Second document");
    p.EndDoc();
}

TEST(Printer, PositionRules) {
    // Worked from the metrics: Arial 10 is 120 twips a character and 240 a line, so PrintKeep of
    // Total ends at 500 + 5 × 120 = 1100. CR, LF and CR LF each break the line once, so A then CR
    // breaks twice: 1000 + 2 × 240 = 1480. Size 12 steps 288, and a size of 0 or below counts as
    // 1, a 24-twip line. 8 cpi is 180 a character, so 500 + 360 = 860, and 16 cpi steps 2880 / 16
    // = 180. Control letters take no width, but their line still steps 240.
    const PositionCase cases[] = {
        {"Print ends the line", "Arial", 10, [](Printer& p) { p.Print("Total"); }, 0, 1240},
        {"an empty Print is a blank line", "Arial", 10, [](Printer& p) { p.Print(); }, 0, 1240},
        {"PrintKeep stays after the text", "Arial", 10, [](Printer& p) { p.PrintKeep("Total"); },
         1100, 1000},
        {"PrintKeep of nothing stays", "Arial", 10, [](Printer& p) { p.PrintKeep(""); }, 500, 1000},
        {"CR LF starts a line at x 0", "Arial", 10, [](Printer& p) { p.Print("A\r\nB"); }, 0, 1480},
        {"CR alone, kept", "Arial", 10, [](Printer& p) { p.PrintKeep("A\rBC"); }, 240, 1240},
        {"LF alone", "Arial", 10, [](Printer& p) { p.Print("A\nB"); }, 0, 1480},
        {"a trailing CR adds a blank line", "Arial", 10, [](Printer& p) { p.Print("A\r"); }, 0,
         1480},
        {"size 12", "Arial", 12, [](Printer& p) { p.Print("A"); }, 0, 1288},
        {"8 cpi, kept", "8 cpi", 10, [](Printer& p) { p.PrintKeep("AB"); }, 860, 1000},
        {"16 cpi", "16 cpi", 10, [](Printer& p) { p.Print("AB"); }, 0, 1180},
        {"control letters take no width", "control", 10, [](Printer& p) { p.PrintKeep("B"); }, 500,
         1000},
        {"a control line", "control", 10, [](Printer& p) { p.Print("B"); }, 0, 1240},
        {"size 0 is 1", "Arial", 0, [](Printer& p) { p.Print("A"); }, 0, 1024},
        {"size -3 is 1", "Arial", -3, [](Printer& p) { p.Print("A"); }, 0, 1024},
        {"Line ends at its end point", "Arial", 10, [](Printer& p) { p.Line(10, 20, 3000, 400); },
         3000, 400},
        {"Box ends at its end point", "Arial", 10, [](Printer& p) { p.Box(3000, 400, 10, 20); }, 10,
         20},
        {"NewPage", "Arial", 10, [](Printer& p) { p.NewPage(); }, 0, 0},
        {"EndDoc", "Arial", 10,
         [](Printer& p) {
             p.Print("A");
             p.EndDoc();
         },
         0, 0},
    };
    testsupport::TempDir dir;
    for (const PositionCase& c : cases) {
        // A new Printer for each case, so the position, font and page of one case never reach the
        // next.
        Printer p("record:" + dir.file("log.txt"));
        p.setFontName(c.font);
        p.setFontSize(c.size);
        p.setCurrentX(500);
        p.setCurrentY(1000);
        c.act(p);
        EXPECT_DOUBLE_EQ(p.CurrentX(), c.x) << c.what;
        EXPECT_DOUBLE_EQ(p.CurrentY(), c.y) << c.what;
    }
}

TEST(Printer, MetricsAndPage) {
    testsupport::TempDir dir;
    Printer p("record:" + dir.file("log.txt"));
    EXPECT_EQ(p.FontName(), "Arial");
    // The widest line decides the width: CR splits AB from CDE, and 3 × 120 = 360 at the default
    // size 10.
    EXPECT_DOUBLE_EQ(p.TextWidth("AB\rCDE"), 360);
    EXPECT_DOUBLE_EQ(p.TextHeight("A\r\nB"), 480);
    EXPECT_DOUBLE_EQ(p.TextHeight(""), 240);
    // A negative size is stored as 1, the same floor PositionRules shows for 0 and -3.
    p.setFontSize(-2);
    EXPECT_DOUBLE_EQ(p.FontSize(), 1);

    EXPECT_EQ(p.Orientation(), Portrait);
    // A4 in twips is 11906 by 16838; landscape swaps width and height.
    EXPECT_DOUBLE_EQ(p.Width(), 11906);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 16838);
    p.setOrientation(Landscape);
    EXPECT_DOUBLE_EQ(p.Width(), 16838);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 11906);
    // Orientation 0 throws InvalidPropertyValue and leaves the earlier Landscape in place.
    try {
        p.setOrientation(0);
        FAIL() << "orientation 0 accepted";
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.number(), err::InvalidPropertyValue);
    }
    EXPECT_EQ(p.Orientation(), Landscape);
}

TEST(Printer, OnePageRecorded) {
    testsupport::TempDir dir;
    const QString picture = makePicture(dir);
    Printer p("record:" + dir.file("log.txt"));
    EXPECT_EQ(p.DeviceName(), "record:" + dir.file("log.txt"));
    printSample(p, picture);

    const QString font8 = "font=8 cpi\tsize=10\tbold=0\titalic=0\tunderline=0";
    const QString times = "font=Times new roman\tsize=10\tbold=0\titalic=1\tunderline=1";
    // Dupont prints at y 1008 and moves the line to 1008 + 240 = 1248, where the 8 cpi text
    // starts. The NewPage just before EndDoc adds no newpage line, and the second document opens
    // with its own document line.
    const QStringList expected = {
        "document\torientation=1",
        "text\tx=1440\ty=720\tfont=Arial\tsize=12\tbold=1\titalic=0\tunderline=0"
        "\ttext=Contrat de location",
        "text\tx=0\ty=1008\tfont=Arial\tsize=10\tbold=0\titalic=0\tunderline=0\ttext=Nom : ",
        "text\tx=720\ty=1008\tfont=Arial\tsize=10\tbold=0\titalic=0\tunderline=0\ttext=Dupont",
        "text\tx=0\ty=1248\t" + font8 + "\ttext=Art. 4711",
        "line\tx1=0\ty1=1500\tx2=9000\ty2=1500",
        "box\tx1=100\ty1=1600\tx2=2000\ty2=2200",
        "picture\tx=100\ty=200\twidth=60\theight=30\tfile=" + picture,
        "picture\tx=100\ty=200\twidth=1000\theight=500\tfile=" + picture,
        "newpage\torientation=1",
        "text\tx=0\ty=0\t" + times + "\ttext=Page 2",
        "enddoc",
        "document\torientation=1",
        "text\tx=0\ty=0\t" + times + "\ttext=Second document",
        "enddoc",
    };
    EXPECT_EQ(logLines(dir.file("log.txt")), expected);
}

TEST(Printer, PositionsAreRecordedToTwoDecimalsWithoutTrailingZeros) {
    testsupport::TempDir dir;
    {
        Printer p("record:" + dir.file("log.txt"));
        // Values round to two decimals with trailing zeros dropped: 12.345 becomes 12.35 and 7.1
        // stays 7.1, while -0.001 and 0.004 both become 0, written without a sign.
        p.Line(-0.5, 12.345, 0.05, 7.1);
        p.Line(-0.001, 0.004, 1190.6, -1234.56);
        p.EndDoc();
    }
    EXPECT_EQ(logLines(dir.file("log.txt")),
              (QStringList{"document\torientation=1", "line\tx1=-0.5\ty1=12.35\tx2=0.05\ty2=7.1",
                           "line\tx1=0\ty1=0\tx2=1190.6\ty2=-1234.56", "enddoc"}));
}

// The log keeps its lines until the page ends, but a clerk reading it while a message shows
// finds every line printed before the message.
TEST(Printer, AMessageShownMidDocumentSeesTheLinesPrintedBeforeIt) {
    testsupport::TempDir dir;
    // Reads the log each time a message is shown, before answering it as scripted; any fault in
    // the script becomes a test failure.
    struct Reader : ui::ScriptedDialogs {
        using ScriptedDialogs::ScriptedDialogs;
        QString log;
        std::vector<std::string> seen; // the log's lines as each message showed
        int message(const QString& prompt, int buttons, const QString& title) override {
            seen.push_back(logLines(log).join('\n').toStdString());
            return ScriptedDialogs::message(prompt, buttons, title);
        }
    } reader([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    reader.log = dir.file("log.txt");
    const ui::UseDialogs use(reader);
    reader.answerEvery("Suite", ui::vbOK);

    Printer p("record:" + reader.log);
    p.Print("Un");
    // Shown while the first page is open: the log must already hold the document line and Un.
    ui::MsgBox("Suite");
    p.NewPage();
    p.Print("Deux");
    // This message must see four lines: document, Un, newpage and Deux; enddoc comes only with
    // EndDoc.
    ui::MsgBox("Suite");
    p.EndDoc();

    const QStringList log = logLines(reader.log);
    ASSERT_EQ(log.size(), 5);
    EXPECT_TRUE(log[1].endsWith("text=Un") && log[3].endsWith("text=Deux"));
    EXPECT_THAT(reader.seen, testing::ElementsAre(log.mid(0, 2).join('\n').toStdString(),
                                                  log.mid(0, 4).join('\n').toStdString()));
}

TEST(Printer, OnePageToPdf) {
    testsupport::TempDir dir;
    Printer p(dir.file("sheet.pdf"));
    // A file path gives the PDF driver on an A4 page, within 10 twips of 11906.
    EXPECT_EQ(p.DriverName(), "PDF");
    EXPECT_NEAR(p.Width(), 11906, 10); // A4
    EXPECT_GT(p.TextWidth("Dupont"), 0);
    printSample(p, makePicture(dir));

    // Runs pdftotext with - as its output, so the text comes back on standard output; pdftotext
    // ends each page with a form feed, which the count below relies on.
    const auto text = [](const QString& file) {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {file, "-"});
        EXPECT_TRUE(pdftotext.waitForFinished()) << file.toStdString();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    };
    const QString first = text(dir.file("sheet.pdf"));
    for (const char* expected : {"Contrat de location", "Nom :", "Dupont", "Art. 4711", "Page 2"})
        EXPECT_TRUE(first.contains(expected)) << expected << " in " << first.toStdString();
    EXPECT_EQ(first.count('\f'), 2) << "two pages, no empty sheet after the last";
    // The second document goes to its own file, named with a -2 suffix.
    EXPECT_TRUE(text(dir.file("sheet-2.pdf")).contains("Second document"));
}

TEST(Printer, PitchFontsKeepTheirPitchInPdf) {
    testsupport::TempDir dir;
    Printer p(dir.file("pitch.pdf"));
    // Ten characters of a pitch font measure 10 × 1440 / cpi: 1800 twips at 8 cpi and 900 at 16
    // cpi, within one twip.
    for (const auto& [font, cpi] : {std::pair{"8 cpi", 8}, std::pair{"16 cpi", 16}}) {
        p.setFontName(font);
        for (double size : {8.0, 12.0})
            EXPECT_NEAR(p.TextWidth("1234567890"), 10 * 1440.0 / cpi, 1) << font << size;
    }
}

TEST(Printer, ControlLettersBecomeTheConfiguredBytes) {
    testsupport::TempDir dir;
    Printer p("record:" + dir.file("log.txt"));
    // Letter f gets its bytes here; z gets none and is recorded with empty bytes, while B has
    // bytes without any being set here.
    p.setDeviceCommand('f', "\x1B\x69");
    p.setFontSize(10);
    p.setFontName("control");
    // Each Print of control letters still steps one 240-twip line: B at y 0, f and z together at
    // 240, the Courier text at 480. Each letter is a separate command at x 0, since letters take
    // no width.
    p.Print("B");
    p.Print("fz");
    p.setFontName("Courier New");
    p.Print("Quittance");
    p.EndDoc();
    EXPECT_EQ(
        logLines(dir.file("log.txt")),
        QStringList({"document\torientation=1", "command\tx=0\ty=0\tletter=B\tbytes=1B 70 00 19 FA",
                     "command\tx=0\ty=240\tletter=f\tbytes=1B 69",
                     "command\tx=0\ty=240\tletter=z\tbytes=",
                     "text\tx=0\ty=480\tfont=Courier New\tsize=10\tbold=0\titalic=0"
                     "\tunderline=0\ttext=Quittance",
                     "enddoc"}));
}

TEST(Printer, EndDocHoldingOnlyACommandSendsIt) {
    testsupport::TempDir dir;
    Printer p("record:" + dir.file("log.txt"));
    // EndDoc with nothing printed writes nothing, not even a document line, while a document
    // holding only a command is written in full.
    p.EndDoc(); // nothing printed: no document
    p.setFontName("control");
    p.Print("B");
    p.EndDoc();
    EXPECT_EQ(logLines(dir.file("log.txt")),
              QStringList({"document\torientation=1",
                           "command\tx=0\ty=0\tletter=B\tbytes=1B 70 00 19 FA", "enddoc"}));
}

TEST(Printer, BadInputIsAClearError) {
    testsupport::TempDir dir;
    QFile notAPicture(dir.file("notes.bmp"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();

    const struct {
        std::function<void()> act;
        int number;
        QString named;
    } cases[] = {
        {[&] { Printer("record:" + dir.file("log.txt")).PaintPicture(dir.file("x.bmp"), 0, 0); },
         basic::err::FileNotFound, dir.file("x.bmp")},
        {[&] {
             Printer("record:" + dir.file("log.txt")).PaintPicture(dir.file("notes.bmp"), 0, 0);
         },
         err::InvalidPicture, dir.file("notes.bmp")},
        {[] { Printer("No such printer 42"); }, err::PrinterError, "No such printer 42"},
        {[] { Printer("record:"); }, err::PrinterError, "record:"},
    };
    // Each case must throw a basic::Error with the expected number and a description that names
    // the file or device: FileNotFound for a missing file, InvalidPicture for a file that is not a
    // picture, PrinterError for an unknown printer or for record: with no path.
    for (const auto& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << "no error for " << c.named.toStdString();
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.named.toStdString();
            EXPECT_TRUE(e.description().contains(c.named)) << e.description().toStdString();
        }
    }
    // Neither picture case may create the log file.
    EXPECT_FALSE(QFile::exists(dir.file("log.txt"))) << "a failed picture starts no document";
}

// A text too wide for its room: FitText gives the largest smaller size that fits it, in tenths
// of a point, and wraps it only when 6 points are not enough; Print makes a line that would pass
// the edge of the printable area (11906 twips) smaller the same way and cuts it there only then.
// A pitch font and a font already below 6 points keep their size. The line step stays the
// font's own.
TEST(Printer, ATextTooWideForItsRoomIsPrintedSmallerBeforeItIsWrappedOrCut) {
    // The 14-character text in Arial is 14 × 12 = 168 twips a point. A room of 2016 fits it at 12
    // points, 1680 gives 10, and 1750 / 168 = 10.42 gives 10.4. A room of 720 would need 4.3
    // points, below 6, so the text gets 6 points, 72 twips a character, and wraps into AAAA BBBB
    // and CCCC, while Print cuts it at 10 characters. 16 cpi is 90 twips a character, so 8 fit in
    // 720; Arial 5 is 60 twips a character, so 10 fit in 600.
    const struct {
        const char* what;
        QString font;
        double size;
        double room;
        double fitSize;
        QStringList fitLines;
        QString printed; // the size and the text Print gives at the room's start
    } cases[] = {
        {"fits", "Arial", 12, 2016, 12, {"AAAA BBBB CCCC"}, "12 AAAA BBBB CCCC"},
        {"smaller", "Arial", 12, 1680, 10, {"AAAA BBBB CCCC"}, "10 AAAA BBBB CCCC"},
        {"in tenths", "Arial", 12, 1750, 10.4, {"AAAA BBBB CCCC"}, "10.4 AAAA BBBB CCCC"},
        {"6 points", "Arial", 12, 720, 6, {"AAAA BBBB", "CCCC"}, "6 AAAA BBBB "},
        {"pitch font", "16 cpi", 12, 720, 12, {"AAAA BBBB CCCC"}, "12 AAAA BBB"},
        {"below 6 points", "Arial", 5, 600, 5, {"AAAA BBBB", "CCCC"}, "5 AAAA BBBB "},
    };
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        QFile::remove(dir.file("log.txt"));
        {
            Printer p("record:" + dir.file("log.txt"));
            p.setFontName(c.font);
            p.setFontSize(c.size);
            const Printer::Fit fit = p.FitText("AAAA BBBB CCCC", c.room);
            EXPECT_DOUBLE_EQ(fit.size, c.fitSize) << c.what;
            EXPECT_EQ(fit.lines, c.fitLines) << c.what;
            p.setCurrentX(11906 - c.room);
            p.setCurrentY(1000);
            p.Print("AAAA BBBB CCCC");
            EXPECT_DOUBLE_EQ(p.CurrentY(), 1000 + p.TextHeight("")) << c.what;
            EXPECT_DOUBLE_EQ(p.FontSize(), c.size) << c.what;
            p.EndDoc();
        }
        const QStringList text = logLines(dir.file("log.txt")).value(1).split('\t');
        ASSERT_EQ(text.size(), 9) << c.what;
        EXPECT_EQ(text[4].mid(5) + ' ' + text[8].mid(5), c.printed) << c.what;
    }
    Printer p("record:" + dir.file("log.txt"));
    p.setFontSize(12);
    // The 6-point floor applies: 4 characters × 12 × 6 = 288.
    EXPECT_DOUBLE_EQ(p.SmallestTextWidth("AAAA"), 4 * 72);
}

// A document longer than the sheet goes on, on new pages, as soon as a line would pass the
// bottom edge; a page break of the document's own still comes first.
TEST(Printer, ALineThatWouldPassTheBottomStartsANewPage) {
    testsupport::TempDir dir;
    Printer p("record:" + dir.file("long.log"));
    p.setFontSize(10); // 240 twips a line: 70 lines on the 16838 twips of A4
    for (int i = 1; i <= 150; ++i)
        p.Print(QString::number(i));
    p.NewPage(); // the document's own, with room left on the page
    p.Print("last");
    p.EndDoc();

    QStringList texts;
    // Pages are counted from the newpage lines, and the bottom of each text line must stay within
    // the sheet.
    int pages = 1;
    for (const QString& line : logLines(dir.file("long.log"))) {
        const QStringList fields = line.split('\t');
        if (fields[0] == "newpage") ++pages;
        if (fields[0] != "text") continue;
        const double y = fields[2].mid(2).toDouble();
        EXPECT_LE(y + 240, p.ScaleHeight()) << line.toStdString();
        texts << QString::number(pages) + ':' + fields[2] + ':' + fields.last().mid(5);
    }
    ASSERT_EQ(texts.size(), 151);
    EXPECT_EQ(texts[0], "1:y=0:1");
    EXPECT_EQ(texts[69], "1:y=16560:70");
    EXPECT_EQ(texts[70], "2:y=0:71");
    EXPECT_EQ(texts[140], "3:y=0:141");
    EXPECT_EQ(texts[149], "3:y=2160:150");
    EXPECT_EQ(texts[150], "4:y=0:last");
}

} // namespace VELLORA_TEST_FILE
