/*
 * Tests the Windows-1252 conversion both ways, its fallback for characters outside the code page,
 * and decodeText, which reads UTF-8 after a byte order mark and Windows-1252 otherwise.
 */
#include "platform/basic/cp1252.h"

#include <gtest/gtest.h>

using namespace basic;

TEST(Cp1252, CharactersAndTheirBytes) {
    struct Case {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"€", "\x80"},
        {"é", "\xE9"},
        {"ü", "\xFC"},
        {"ß", "\xDF"},
        {"Œ…™ž", "\x8C\x85\x99\x9E"},
        {"Skis 12,50 €\r\n", "Skis 12,50 \x80\r\n"},
        {"ABC", "ABC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCp1252(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(fromCp1252(c.bytes), c.text) << c.text.toStdString();
    }
}

// A character beyond the BMP takes two UTF-16 units but still yields a single question mark, and
// so does a lone surrogate.
TEST(Cp1252, CharactersOutsideTheCodePageBecomeOneQuestionMark) {
    EXPECT_EQ(toCp1252(QString("a\u0141b")), QByteArray("a?b"));         // Ł
    EXPECT_EQ(toCp1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y"); // outside the BMP
    EXPECT_EQ(toCp1252(QString(QChar(0xD800))), "?");                    // lone surrogate
}

// All 256 bytes decode to 256 characters that encode back unchanged, so no two bytes share a
// character.
TEST(Cp1252, EveryByteSurvivesAReadAndAWrite) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
    EXPECT_EQ(fromCp1252(all).size(), 256);
}

TEST(Cp1252, DecodeTextHonoursAUtf8ByteOrderMark) {
    EXPECT_EQ(decodeText("\xEF\xBB\xBF"
                         "Gr\xC3\xBC\xC3\x9F"
                         "e \xE2\x82\xAC"),
              QString("Grüße €"));
    EXPECT_EQ(decodeText("Gr\xFC\xDF"
                         "e \x80"),
              QString("Grüße €"));
    // Empty input gives a null QString.
    EXPECT_EQ(decodeText(""), QString());
}
