#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

using Message = std::pair<QString, QString>; // context, English source

// Adjacent string literals from `at` on (blanks between them skipped), joined and read as UTF-8
// with their escapes; none when no literal stands there.
std::optional<QString> literals(const QString& code, qsizetype& at) {
    const auto skipBlanks = [&] {
        while (at < code.size() && code[at].isSpace())
            ++at;
    };
    skipBlanks();
    if (at >= code.size() || code[at] != u'"') return std::nullopt;
    QString text;
    while (at < code.size() && code[at] == u'"') {
        for (++at; at < code.size() && code[at] != u'"'; ++at) {
            if (code[at] != u'\\') {
                text += code[at];
                continue;
            }
            const QChar escaped = code[++at];
            text += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
        }
        ++at;
        skipBlanks();
    }
    return text;
}

// Every message the program's code gives to QCoreApplication::translate: called with its context
// and source as literals, marked with QT_TRANSLATE_NOOP, or passed as a literal to a file's own
// helper that translates its argument in a fixed context.
QSet<Message> codeMessages(const QString& sourceFolder) {
    static const QRegularExpression Call(
        QStringLiteral(R"(\b(?:QCoreApplication::translate|QApplication::translate|)"
                       R"(QT_TRANSLATE_NOOP)\()"));
    static const QRegularExpression Helper(
        QStringLiteral(R"(QString\s+(\w+)\(const char\*\s*(\w+)\)\s*\{\s*return\s+)"
                       R"re(QCoreApplication::translate\(\s*"(\w+)"\s*,\s*\2\s*\);)re"));
    QSet<Message> messages;
    QDirIterator files(sourceFolder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString code = QString::fromUtf8(file.readAll());
        for (const auto& call : Call.globalMatch(code)) {
            qsizetype at = call.capturedEnd();
            const std::optional<QString> context = literals(code, at);
            if (!context || at >= code.size() || code[at] != u',') continue;
            ++at;
            if (const std::optional<QString> source = literals(code, at))
                messages.insert({*context, *source});
        }
        for (const auto& helper : Helper.globalMatch(code)) {
            const QRegularExpression use(QStringLiteral(R"(\b%1\()").arg(helper.captured(1)));
            for (const auto& call : use.globalMatch(code)) {
                qsizetype at = call.capturedEnd();
                if (const std::optional<QString> source = literals(code, at))
                    messages.insert({helper.captured(3), *source});
            }
        }
    }
    return messages;
}

// The messages of a translation file that have a finished translation.
QSet<Message> translated(const QString& file) {
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&in);
    QSet<Message> messages;
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (finished && !xml.readElementText().isEmpty()) messages.insert({context, source});
        }
    }
    EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Every message of the code is shown in French and German: its translation is in both files.
TEST(Translations, EveryMessageOfTheCodeHasAFrenchAndAGermanTranslation) {
    const QSet<Message> code = codeMessages(QStringLiteral(VELLORA_SOURCES));
    ASSERT_GT(code.size(), 150);
    ASSERT_TRUE(
        code.contains(Message{QStringLiteral("masterdata"),
                              QStringLiteral("No article is listed: nothing was exported.")}));
    for (const char* language : {"fr", "de"}) {
        const QSet<Message> done = translated(
            QStringLiteral(VELLORA_SOURCES "/platform/translations/vellora_%1.ts").arg(language));
        QStringList missing;
        for (const auto& [context, source] : code - done)
            missing << context + QStringLiteral(": ") + source;
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << language << " lacks:\n"
                                       << missing.join(u'\n').toStdString();
    }
}

} // namespace VELLORA_TEST_FILE
