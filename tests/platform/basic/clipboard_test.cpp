/*
 * Tests the clipboard helpers: withLineEnds turns every CR, LF or CRLF break into the one asked,
 * and setClipboardText succeeds only under a GUI application, where the clipboard then holds the
 * converted text.
 */
#include "platform/basic/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

using namespace basic;

TEST(Clipboard, LineEndsAsAsked) {
    const QString mixed = "a\tb\r\nc\rd\ne\r\n\r\n";
    EXPECT_EQ(withLineEnds(mixed, LineEnd::CR), "a\tb\rc\rd\re\r\r");
    EXPECT_EQ(withLineEnds(mixed, LineEnd::LF), "a\tb\nc\nd\ne\n\n");
    EXPECT_EQ(withLineEnds(mixed, LineEnd::CRLF), "a\tb\r\nc\r\nd\r\ne\r\n\r\n");
    // LF followed by CR makes two breaks, not one reversed pair.
    EXPECT_EQ(withLineEnds("\n\r", LineEnd::CRLF), "\r\n\r\n");
    EXPECT_EQ(withLineEnds("", LineEnd::CR), "");
}

TEST(Clipboard, TextWithTheLineEndAsked) {
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    ASSERT_EQ(setClipboardText("a\tb\r\nc", LineEnd::CR), gui);
    if (gui) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\rc");
    }
}
