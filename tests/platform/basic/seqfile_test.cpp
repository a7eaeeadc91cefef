/*
 * Tests the sequential text files. SeqReader reads whole lines or comma-separated items, decoding
 * UTF-8 after a byte order mark and Windows-1252 otherwise. SeqWriter prints lines or writes
 * quoted items in Windows-1252 with CRLF endings, either replacing or appending to a file. A
 * writer abandoned by an exception leaves the old file as it was.
 */
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"

#include "support/errorof.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QSize>

using namespace basic;

namespace VELLORA_TEST_FILE {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    // A missing file reads as a marker that matches no expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList allLines(const QString& path) {
    SeqReader r(path);
    QStringList lines;
    while (!r.atEnd())
        lines << r.lineInput();
    return lines;
}

QStringList allItems(const QString& path) {
    SeqReader r(path);
    QStringList items;
    while (!r.atEnd())
        items << r.input();
    return items;
}


// CRLF, LF and a lone CR each end a line, a last line needs no end, and an empty file has no
// lines.
TEST(SeqFile, LineInputTakesEveryLineEnd) {
    testsupport::TempDir dir;
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"Dupont\r\nMartin\r\n", {"Dupont", "Martin"}},
        {"Dupont\nMartin", {"Dupont", "Martin"}},
        {"Dupont\rMartin\r", {"Dupont", "Martin"}},
        {"a\r\n\r\nb, \"c\" \r\n", {"a", "", "b, \"c\" "}},
        {"\n\r", {"", ""}},
        {"Z\xFCrich \x80", {"Zürich €"}},
        {"\xEF\xBB\xBFZ\xC3\xBCrich \xE2\x82\xAC\r\n", {"Zürich €"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        writeBytes(dir.file("in.txt"), c.bytes);
        EXPECT_EQ(allLines(dir.file("in.txt")), c.lines) << c.bytes.toStdString();
    }
}

// Items split at commas and line ends and lose surrounding blanks. A quoted item keeps its commas,
// and the text after its closing quote is skipped up to the comma. An unclosed quote ends at the
// line end, and a comma before a line end adds an empty item.
TEST(SeqFile, InputReadsItems) {
    testsupport::TempDir dir;
    struct Case {
        QByteArray bytes;
        QStringList items;
    } cases[] = {
        {"[BASEDONNEE]\r\nBase=d:\\data\\Locati.MDB\r\n",
         {"[BASEDONNEE]", "Base=d:\\data\\Locati.MDB"}},
        {"  a b ,\tc\r\nd", {"a b", "c", "d"}},
        {"\"Texte=un, deux\"\r\nx", {"Texte=un, deux", "x"}},
        {"  \"quoted\"  , next\n", {"quoted", "next"}},
        {"\"left open, here\r\nnext", {"left open, here", "next"}},
        {"\"ab\"cd,e", {"ab", "e"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"a,b,\n", {"a", "b", ""}},
        {"Titre=Le \"grand\" ski", {"Titre=Le \"grand\" ski"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases) {
        writeBytes(dir.file("in.txt"), c.bytes);
        EXPECT_EQ(allItems(dir.file("in.txt")), c.items) << c.bytes.toStdString();
    }
}

TEST(SeqFile, ReadErrors) {
    testsupport::TempDir dir;
    EXPECT_EQ(errorOf([&] { SeqReader r(dir.file("missing.txt")); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { SeqReader r(dir.file("nofolder/a.txt")); }), err::PathNotFound);
    // Opening a directory raises FileAccess.
    EXPECT_EQ(errorOf([&] { SeqReader r(dir.path()); }), err::FileAccess);
    writeBytes(dir.file("one.txt"), "a\r\n");
    SeqReader r(dir.file("one.txt"));
    EXPECT_EQ(r.lineInput(), "a");
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(errorOf([&] { r.lineInput(); }), err::InputPastEnd);
    EXPECT_EQ(errorOf([&] { r.input(); }), err::InputPastEnd);
}

// print ends a line with CRLF and printPart does not. write separates items with commas and quotes
// strings. It prints numbers in the Str form without the sign space, wraps booleans and dates in
// #, and writes nothing for an empty QVariant.
TEST(SeqFile, PrintAndWriteInWindows1252WithCrLf) {
    testsupport::TempDir dir;
    const QString path = dir.file("out.txt");
    {
        SeqWriter w(path);
        w.print("Zürich;12.50;€;");
        w.print();
        w.printPart("a");
        w.printPart("b");
        w.print();
        w.write({QString("Ski, carving"), 12.5, 0.5, -3, true, QDate(2001, 3, 5),
                 basic::dateTime(QDate(2001, 3, 5), QTime(14, 7, 33)), QVariant(), QString()});
        w.close();
    }
    EXPECT_EQ(readBytes(path), QByteArray("Z\xFCrich;12.50;\x80;\r\n"
                                          "\r\n"
                                          "ab\r\n"
                                          "\"Ski, carving\",12.5,.5,-3,#TRUE#,#2001-03-05#,"
                                          "#2001-03-05 14:07:33#,,\"\"\r\n"));
    // Input # reads back what Write # wrote.
    SeqReader r(path);
    // Skip the three printed lines to reach the written items.
    for (int i = 0; i < 3; ++i)
        r.lineInput();
    EXPECT_EQ(r.input(), "Ski, carving");
    EXPECT_EQ(r.input(), "12.5");
    EXPECT_EQ(r.input(), ".5");

    // A value type that write cannot represent raises TypeMismatch.
    EXPECT_EQ(errorOf([&] { SeqWriter(dir.file("bad.txt")).write({QSize(1, 1)}); }),
              err::TypeMismatch);
}

// The default mode replaces the file, while Append adds to it and creates it when it is missing.
TEST(SeqFile, OutputReplacesAppendAdds) {
    testsupport::TempDir dir;
    const QString path = dir.file("out.txt");
    writeBytes(path, "old\r\nlines\r\n");
    SeqWriter(path).print("new");
    EXPECT_EQ(readBytes(path), "new\r\n");
    SeqWriter(path, SeqWriter::Mode::Append).print("more");
    EXPECT_EQ(readBytes(path), "new\r\nmore\r\n");
    SeqWriter(dir.file("fresh.txt"), SeqWriter::Mode::Append).print("x");
    EXPECT_EQ(readBytes(dir.file("fresh.txt")), "x\r\n");
    EXPECT_EQ(errorOf([&] { SeqWriter w(dir.file("nofolder/a.txt")); }), err::PathNotFound);
}

// The writer is destroyed during unwinding without close, and the file keeps its old content,
// whereas the temporaries in OutputReplacesAppendAdds, destroyed normally without close, do
// replace it.
TEST(SeqFile, FailureHalfwayKeepsTheOldFile) {
    testsupport::TempDir dir;
    const QString path = dir.file("out.txt");
    writeBytes(path, "old\r\n");
    try {
        SeqWriter w(path);
        w.print("half");
        throw std::runtime_error("failure while writing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(readBytes(path), "old\r\n");
}

} // namespace
