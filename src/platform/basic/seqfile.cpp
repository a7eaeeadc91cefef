/*
 * Reads and writes sequential text files. SeqReader decodes the whole file into one string when it
 * is made, then moves one position through it, each input or lineInput call taking the next item
 * or line and its line end. SeqWriter converts each text to Windows-1252 and writes it at once;
 * Output goes to a QSaveFile that only close() commits, Append onto the end of the existing file.
 */
#include "platform/basic/seqfile.h"

#include "platform/basic/conversion.h"
#include "platform/basic/cp1252.h"
#include "platform/basic/error.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>

namespace basic {

namespace {

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

QString writeItem(const QVariant& item) {
    switch (item.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
        return u'"' + item.toString() + u'"';
    case QMetaType::Bool:
        return item.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    case QMetaType::QDate:
        return u'#' + item.toDate().toString(QStringLiteral("yyyy-MM-dd")) + u'#';
    case QMetaType::QDateTime:
        return u'#' + item.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'#';
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double: {
        const QString number = Str(item.toDouble());
        // The blank that may lead Str's result is cut off, so a number sits right after its comma.
        return number.startsWith(u' ') ? number.mid(1) : number;
    }
    default:
        throw Error(err::TypeMismatch,
                    QCoreApplication::translate("basic", "Type mismatch: cannot write a %1")
                        .arg(item.typeName()));
    }
}

} // namespace

SeqReader::SeqReader(const QString& path, Content content) : path_(path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Error 53 only when the folder exists and the file does not; a missing folder, or a file
        // that exists but cannot be opened, goes to throwFileError with the system's message.
        if (QFileInfo(QFileInfo(path).absolutePath()).isDir() && !file.exists())
            throw fileError(err::FileNotFound, shownPath(path));
        throwFileError(path, file.errorString());
    }
    const QByteArray bytes = file.readAll();
    // With Any, decodeText takes whatever bytes there are; with Text, an empty result from
    // decodeTextFile stops the reading with error 321.
    if (content == Content::Any) {
        text_ = decodeText(bytes);
        return;
    }
    std::optional<QString> text = decodeTextFile(bytes);
    if (!text)
        throw Error(err::InvalidFileFormat,
                    QCoreApplication::translate(
                        "basic", "The file %1 is not text in Windows-1252, UTF-8 or UTF-16: it "
                                 "was not read.")
                        .arg(shownPath(path)));
    text_ = *std::move(text);
}

void SeqReader::checkNotAtEnd() const {
    if (atEnd()) throw fileError(err::InputPastEnd, shownPath(path_));
}

bool SeqReader::atLineEnd() const {
    return atEnd() || isLineEnd(text_[pos_]);
}

void SeqReader::skipLineEnd() {
    if (atEnd()) return;
    // CR LF counts as one line end, and a CR or LF alone as one too, so "a\n\nb" holds an empty
    // line between a and b.
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
}

QString SeqReader::lineInput() {
    checkNotAtEnd();
    const qsizetype start = pos_;
    while (!atLineEnd())
        ++pos_;
    const QString line = text_.mid(start, pos_ - start);
    skipLineEnd();
    return line;
}

QString SeqReader::input() {
    checkNotAtEnd();
    while (!atLineEnd() && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
        ++pos_;
    QString item;
    if (!atLineEnd() && text_[pos_] == u'"') {
        const qsizetype start = ++pos_;
        // A quote left open stops at the line end, not the end of the file, so a text item never
        // spans lines.
        while (!atLineEnd() && text_[pos_] != u'"')
            ++pos_;
        item = text_.mid(start, pos_ - start);
        while (!atLineEnd() && text_[pos_] != u',')
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (!atLineEnd() && text_[pos_] != u',')
            ++pos_;
        item = text_.mid(start, pos_ - start);
        while (item.endsWith(u' ') || item.endsWith(u'\t'))
            item.chop(1);
    }
    // A comma is consumed alone; otherwise the line end goes. After "a," the position rests at the
    // line end, so the next call returns "" and takes that line end.
    if (!atEnd() && text_[pos_] == u',')
        ++pos_;
    else
        skipLineEnd();
    return item;
}

// Counting the exceptions in flight now lets the destructor tell an unwinding that began after
// opening from one already under way when the writer was made.
SeqWriter::SeqWriter(const QString& path, Mode mode)
    : path_(path), exceptionsAtOpen_(std::uncaught_exceptions()) {
    if (mode == Mode::Output) {
        auto save = std::make_unique<QSaveFile>(path);
        // In a folder where only the file itself may be written, write it in place.
        save->setDirectWriteFallback(true);
        file_ = std::move(save);
    } else {
        file_ = std::make_unique<QFile>(path);
    }
    // Output unbuffered, so that each write's count is the disk's: a buffered write of a small
    // file would only fail in the commit's flush, which then still puts the cut file in place.
    const auto flags =
        mode == Mode::Output ? QIODevice::WriteOnly | QIODevice::Unbuffered : QIODevice::Append;
    if (!file_->open(flags)) throwFileError(path, file_->errorString());
}

SeqWriter::~SeqWriter() {
    if (!file_) return;
    auto* save = qobject_cast<QSaveFile*>(file_.get());
    // Left by an exception: the Output file is not committed and the old one stays.
    if (save && std::uncaught_exceptions() > exceptionsAtOpen_) {
        save->cancelWriting();
        return;
    }
    try {
        close();
    } catch (const Error& e) {
        // A destructor cannot throw; callers that care call close() themselves.
        qWarning().noquote() << e.description();
    }
}

void SeqWriter::put(const QString& text) {
    if (!file_)
        throw Error(
            err::FileAccess,
            QCoreApplication::translate("basic", "File already closed: %1").arg(shownPath(path_)));
    // A short write reports no error of its own: stop here, so close() never commits it.
    const QByteArray bytes = toCp1252(text);
    if (file_->write(bytes) != bytes.size()) {
        // After the reset, further put calls report the file as closed.
        if (auto* save = qobject_cast<QSaveFile*>(file_.get())) save->cancelWriting();
        file_.reset();
        throwFileError(path_,
                       QCoreApplication::translate("basic", "the file could not be written whole"));
    }
}

void SeqWriter::print(const QString& text) {
    put(text + QStringLiteral("\r\n"));
}

void SeqWriter::printPart(const QString& text) {
    put(text);
}

void SeqWriter::write(const QVariantList& items) {
    QStringList fields;
    for (const QVariant& item : items)
        fields.append(writeItem(item));
    print(fields.join(u','));
}

void SeqWriter::close() {
    if (!file_) return;
    // file_ is emptied before any failure can be thrown, so a second close() or the destructor
    // does nothing after a failed commit.
    const std::unique_ptr<QFileDevice> file = std::move(file_);
    auto* save = qobject_cast<QSaveFile*>(file.get());
    // commit() closes the QSaveFile and puts it in place; a plain QFile is flushed, checked for
    // any earlier write error and closed by hand.
    const bool ok = save ? save->commit() : (file->flush() && file->error() == QFile::NoError);
    if (!save) file->close();
    if (!ok) throwFileError(path_, file->errorString());
}

} // namespace basic
