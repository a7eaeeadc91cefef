/*
 * Tests RecordFile, which reads and writes fixed-length records numbered from 1, and Record, which
 * packs little-endian integers at byte offsets. appendUnit shows the intended use: read the
 * header, raise the last record number it holds, write the header back and put the new record at
 * that number.
 */
#include "platform/basic/recordfile.h"

#include "support/errorof.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <limits>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace basic;

namespace VELLORA_TEST_FILE {

// The sold-units file: 12-byte records, record 1 a header holding the last record written.
void appendUnit(const QString& path, qint16 shop, qint32 article, qint32 size) {
    RecordFile f(path, 12);
    Record header(f.get(1));
    // An empty file reads back as zeros, so the first unit goes to max(0, 1) + 1 = 2 and the next
    // to 3, keeping record 1 for the header.
    const qint32 n = std::max(header.int32(2), 1) + 1;
    header.setInt32(2, n);
    f.put(1, header.bytes());
    Record unit(12);
    unit.setInt16(0, shop);
    unit.setInt32(2, article);
    unit.setInt32(6, size);
    f.put(n, unit.bytes());
}


TEST(RecordFile, FixedLittleEndianRecords) {
    testsupport::TempDir dir;
    const QString path = dir.file("VtStockFN05.03.2001.lst");
    appendUnit(path, 3, 123456, 7);
    appendUnit(path, -2, -1, 70000);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Records lie back to back without separators, and unused bytes stay zero.
    EXPECT_EQ(file.readAll().toHex(' '), QByteArray("00 00 03 00 00 00 00 00 00 00 00 00 "
                                                    "03 00 40 e2 01 00 07 00 00 00 00 00 "
                                                    "fe ff ff ff ff ff 70 11 01 00 00 00"));
    RecordFile f(path, 12);
    EXPECT_EQ(f.recordCount(), 3);
    const Record second(f.get(3));
    EXPECT_EQ(second.int16(0), -2);
    EXPECT_EQ(second.int32(2), -1);
    EXPECT_EQ(second.int32(6), 70000);
}

// Reading past the end gives a record of zeros, and a short put pads its record with zeros and
// fills the gap before it.
TEST(RecordFile, BeyondTheEnd) {
    testsupport::TempDir dir;
    RecordFile f(dir.file("r.dat"), 4);
    EXPECT_EQ(f.get(1), QByteArray(4, '\0'));
    f.put(3, "ab");
    EXPECT_EQ(f.recordCount(), 3);
    EXPECT_EQ(f.get(1), QByteArray(4, '\0'));
    EXPECT_EQ(f.get(3), QByteArray("ab\0\0", 4));
    EXPECT_EQ(f.get(9), QByteArray(4, '\0'));
}

TEST(RecordFile, Errors) {
    testsupport::TempDir dir;
    RecordFile f(dir.file("r.dat"), 4);
    EXPECT_EQ(errorOf([&] { f.get(0); }), err::BadRecordNumber);
    EXPECT_EQ(errorOf([&] { f.put(-1, "a"); }), err::BadRecordNumber);
    EXPECT_EQ(errorOf([&] { f.put(1, "abcde"); }), err::BadRecordLength);
    EXPECT_EQ(errorOf([&] { RecordFile(dir.file("x/r.dat"), 4); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { RecordFile(dir.file("r.dat"), 0); }), err::BadRecordLength);
    Record r(4);
    // A field must lie wholly inside the record, and the check also holds near the int maximum,
    // where offset plus width would overflow.
    EXPECT_EQ(errorOf([&] { r.int32(1); }), err::BadRecordLength);
    EXPECT_EQ(errorOf([&] { r.int32(std::numeric_limits<int>::max() - 1); }), err::BadRecordLength);
    EXPECT_EQ(errorOf([&] { r.setInt16(-1, 0); }), err::BadRecordLength);
}

// Another process sees the whole file locked for writing by this one until the file is closed.
TEST(RecordFile, LockIsSeenByOtherProcesses) {
    testsupport::TempDir dir;
    const QString path = dir.file("r.dat");
    // What a second process finds when it asks for the lock: the holder's pid, or 0 when free.
    const auto holderSeenFromChild = [&] {
        // fcntl locks belong to a process, and F_GETLK never reports the caller's own lock, so the
        // probe runs in a forked child. The child exits with 255 when opening or asking fails, 0
        // when the file is free, 1 when the parent holds the lock and 254 for any other holder.
        const pid_t child = fork();
        if (child == 0) {
            const int fd = open(path.toLocal8Bit().constData(), O_RDWR);
            struct flock probe {};
            probe.l_type = F_WRLCK;
            probe.l_whence = SEEK_SET;
            const bool asked = fd >= 0 && fcntl(fd, F_GETLK, &probe) == 0;
            _exit(!asked ? 255 : probe.l_type == F_UNLCK ? 0 : probe.l_pid == getppid() ? 1 : 254);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        // Opening takes no lock by itself; leaving the block closes the file, and the lock goes
        // with it.
        RecordFile f(path, 4);
        EXPECT_EQ(holderSeenFromChild(), 0);
        f.lock();
        EXPECT_EQ(holderSeenFromChild(), 1);
    }
    EXPECT_EQ(holderSeenFromChild(), 0);
}

} // namespace
