#pragma once

#include <QString>
#include <QVariantList>
#include <memory>

class QFileDevice;

namespace basic {

// Sequential text files as the shop's programs write them: Windows-1252, lines ended by
// CR LF. Paths are Linux paths (map Windows paths with the paths layer first).

// Open ... For Input: the whole file is read at opening, in its encoding (decodeTextFile: UTF-8
// or UTF-16 after their marks, UTF-8 when valid, Windows-1252 otherwise); lines may end with
// CR LF, CR alone or LF alone.
// Error 53 when the file does not exist, 76 when its folder does not, 75 when it cannot be read.
class SeqReader {
public:
    // Any bytes, those that are none of the encodings read as Windows-1252; or only text in one
    // of them, error 321 naming the file otherwise.
    enum class Content { Any, Text };

    explicit SeqReader(const QString& path, Content content = Content::Any);

    // EOF(): nothing is left to read.
    bool atEnd() const { return pos_ >= text_.size(); }

    // Input #: the next item. Blanks and tabs before it are skipped. An item in double quotes
    // is the text between them, commas included; anything after the closing quote up to the
    // comma or line end is dropped; a quote left open ends at the line end. Any other item ends
    // at the next comma or line end, blanks at its end dropped. An item ending at a line end
    // takes the line end with it; "a," followed by a line end is the items "a" and "".
    // Error 62 at the end of the file.
    QString input();

    // Line Input #: the rest of the current line, without its line end. Error 62 at the end of
    // the file.
    QString lineInput();

private:
    void checkNotAtEnd() const;
    bool atLineEnd() const;
    void skipLineEnd();

    QString path_;
    QString text_;
    qsizetype pos_ = 0;
};

// Open ... For Output (the file replaced, atomically: a failure halfway leaves the old one) or
// For Append (created when missing). Error 76 when the folder does not exist, 75 when the file
// cannot be written. close() reports a failed write; the destructor closes too, but discards an
// Output file when it runs because of an exception.
class SeqWriter {
public:
    enum class Mode { Output, Append };

    explicit SeqWriter(const QString& path, Mode mode = Mode::Output);
    ~SeqWriter();
    SeqWriter(const SeqWriter&) = delete;
    SeqWriter& operator=(const SeqWriter&) = delete;

    // Print #f, text: the text and CR LF. Print #f, text; (no line end) is printPart.
    void print(const QString& text = QString());
    void printPart(const QString& text);

    // Write #f, items: items separated by commas, then CR LF. Texts in double quotes (written
    // as they are: a double quote inside one cannot be read back), numbers in the plain number
    // form without the leading blank, booleans #TRUE# and #FALSE#, dates #yyyy-mm-dd#,
    // date-times #yyyy-mm-dd hh:mm:ss#; an invalid QVariant writes nothing between its commas.
    // Error 13 for any other type.
    void write(const QVariantList& items);

    // Close #f. Error 75 when the file could not be written.
    void close();

private:
    void put(const QString& text);

    QString path_;
    std::unique_ptr<QFileDevice> file_;
    int exceptionsAtOpen_;
};

} // namespace basic
