/*
 * Random-access records over a QFile: record n of length L starts at byte (n − 1) × L, and get and
 * put turn the 1-based number into that offset through seek. Record holds one record's bytes and
 * reads or writes little-endian 16- and 32-bit fields at byte offsets, each access checked to lie
 * inside them. A record from get can be wrapped in a Record, changed, and passed back to put
 * through bytes().
 */
#include "platform/basic/recordfile.h"

#include "platform/basic/error.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace basic {

RecordFile::RecordFile(const QString& path, int recordLength) : file_(path), length_(recordLength) {
    if (recordLength < 1)
        throw Error(
            err::BadRecordLength,
            QCoreApplication::translate("basic", "Bad record length: %1").arg(recordLength));
    if (!file_.open(QIODevice::ReadWrite)) throwFileError(file_.fileName(), file_.errorString());
}

qint64 RecordFile::recordCount() const {
    // Rounds up, so a partial last record counts: a 25-byte file of 10-byte records has 3.
    return (file_.size() + length_ - 1) / length_;
}

void RecordFile::seek(qint64 record) {
    if (record < 1)
        throw Error(err::BadRecordNumber,
                    QCoreApplication::translate("basic", "Bad record number: %1").arg(record));
    if (!file_.seek((record - 1) * length_)) throwFileError(file_.fileName(), file_.errorString());
}

QByteArray RecordFile::get(qint64 record) {
    seek(record);
    QByteArray bytes = file_.read(length_);
    // read returns fewer bytes at the end of the file and none past it; the zeros make the result
    // length_ bytes long.
    bytes.append(length_ - bytes.size(), '\0');
    return bytes;
}

void RecordFile::put(qint64 record, const QByteArray& bytes) {
    if (bytes.size() > length_)
        throw Error(
            err::BadRecordLength,
            QCoreApplication::translate("basic", "Bad record length: %1 bytes for records of %2")
                .arg(bytes.size())
                .arg(length_));
    // Extended explicitly: a write past the end would leave the gap undefined on some systems.
    const qint64 offset = (record - 1) * length_;
    if (record >= 1 && offset > file_.size() && !file_.resize(offset))
        throwFileError(file_.fileName(), file_.errorString());
    seek(record);
    QByteArray padded = bytes;
    padded.append(length_ - bytes.size(), '\0');
    if (file_.write(padded) != length_ || !file_.flush())
        throwFileError(file_.fileName(), file_.errorString());
}

void RecordFile::lock() {
    // A record lock rather than flock: network file systems carry it to the server.
    struct flock whole {};
    // The zeroed flock has l_start and l_len 0, which covers the whole file however far it grows;
    // F_SETLKW waits for the lock and is retried when a signal interrupts it.
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (fcntl(file_.handle(), F_SETLKW, &whole) == -1) {
        const int reason = errno;
        if (reason == EINTR) continue;
        throw Error(
            err::PermissionDenied,
            QCoreApplication::translate("basic", "Permission denied: cannot lock %1 (%2)")
                .arg(shownPath(file_.fileName()), QString::fromLocal8Bit(strerror(reason))));
    }
}

void RecordFile::sync() {
    if (fdatasync(file_.handle()) == -1)
        throwFileError(file_.fileName(), QString::fromLocal8Bit(strerror(errno)));
}

const char* Record::at(int offset, int size) const {
    // A 4-byte field in a 10-byte record may start at 0 to 6; 7 throws.
    if (offset < 0 || offset > bytes_.size() - size)
        throw Error(err::BadRecordLength, QCoreApplication::translate(
                                              "basic", "Bad record length: field at %1 of %2 bytes")
                                              .arg(offset)
                                              .arg(size));
    return bytes_.constData() + offset;
}

char* Record::at(int offset, int size) {
    // The const overload only checks the bounds; data() detaches a QByteArray still shared with a
    // copy, so the write stays in this Record.
    std::as_const(*this).at(offset, size);
    return bytes_.data() + offset;
}

qint16 Record::int16(int offset) const {
    return qFromLittleEndian<qint16>(at(offset, 2));
}

qint32 Record::int32(int offset) const {
    return qFromLittleEndian<qint32>(at(offset, 4));
}

void Record::setInt16(int offset, qint16 value) {
    qToLittleEndian(value, at(offset, 2));
}

void Record::setInt32(int offset, qint32 value) {
    qToLittleEndian(value, at(offset, 4));
}

} // namespace basic
