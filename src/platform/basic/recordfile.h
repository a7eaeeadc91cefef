#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace basic {

// Open ... For Random: a file of fixed-size records, numbered from 1; record n starts at byte
// length × (n − 1). Opened read-write, created when missing; closed when the object goes.
// Error 76 when the folder does not exist, 75 when the file cannot be opened or written.
class RecordFile {
public:
    RecordFile(const QString& path, int recordLength);

    int recordLength() const { return length_; }
    // Records in the file, a partial last one included.
    qint64 recordCount() const;

    // Get: the record's bytes; what lies beyond the end of the file reads as zeros.
    // Error 63 for a record number below 1.
    QByteArray get(qint64 record);
    // Put: a shorter record is padded with zeros, a record past the end extends the file (the
    // gap filled with zeros). Error 63 for a record number below 1, 59 for a record longer than
    // the record length.
    void put(qint64 record, const QByteArray& bytes);

    // Lock #: an exclusive advisory lock on the whole file, for a read and write that other
    // processes, on this machine or another one sharing the folder, must not come between.
    // Waits while another process holds it; released when the file is closed (by this object or
    // any other one of the process open on the same file). Error 70 when it cannot be taken.
    void lock();

    // Puts what the system holds of the file onto the disk, so that a record synced before
    // another one is written lands first even when the machine stops between them. Error 75
    // when the system refuses.
    void sync();

private:
    void seek(qint64 record);

    QFile file_;
    int length_;
};

// The fields of one record, little-endian and back to back as the original laid them out.
// Error 59 for a field that does not lie inside the record.
class Record {
public:
    explicit Record(int length) : bytes_(length, '\0') {}
    explicit Record(const QByteArray& bytes) : bytes_(bytes) {}

    qint16 int16(int offset) const;
    qint32 int32(int offset) const;
    void setInt16(int offset, qint16 value);
    void setInt32(int offset, qint32 value);

    const QByteArray& bytes() const { return bytes_; }

private:
    char* at(int offset, int size);
    const char* at(int offset, int size) const;

    QByteArray bytes_;
};

} // namespace basic
