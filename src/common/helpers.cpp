#include "common/helpers.h"

#include "common/globals.h"
#include "common/inikey.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/basic/textorder.h"
#include "platform/sys/files.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <cmath>

using namespace basic;

QString FiltreLettresAZ(const QString& text) {
    QString result;
    for (const QChar c : text) {
        const int code = Asc(UCase(c));
        if (code >= 65 && code <= 90) result += c;
    }
    return result;
}

QString FiltreLettres(const QString& text) {
    QString result;
    for (const QChar c : text)
        if (Asc(c) > 64) result += c;
    return result;
}

QString EspaceCaracteres(const QString& text) {
    QString result;
    for (const QChar c : text) {
        result += c;
        result += u' ';
    }
    return result;
}

QString CoupeAuNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString ChampFichier(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
        if (c == u';' || c == u'\r' || c == u'\n') c = u' ';
    return text;
}

QString MajusculeNom(QString& nom, qint16 mode) {
    if (nom.isEmpty()) return nom;
    QString name = LCase(nom);
    name = UCase(Left(name, 1)) + Mid(name, 2);
    if (mode == 1) {
        const int last = Len(name) - 1; // fixed before the walk
        for (int i = 1; i <= last; ++i) {
            const QString c = Mid(name, i, 1);
            if (c != u" " && c != u"-") continue;
            // Only the word "et" itself stays in lower case: "Saint-Etienne" keeps its capital.
            const QString apres = Mid(name, i + 3, 1);
            const bool et = UCase(Mid(name, i + 1, 2)) == u"ET" &&
                            (apres.isEmpty() || apres == u" " || apres == u"-");
            if (!et) name = Left(name, i) + UCase(Mid(name, i + 1, 1)) + Mid(name, i + 2);
            ++i; // the letter after a separator is never itself a separator
        }
    }
    nom = name;
    return name;
}

QString FormatMontant(const QString& montant) {
    if (!IsNumeric(montant)) return montant;
    return FormatMontant(CDbl(montant));
}

QString FormatMontant(double montant) {
    return Format(montant, QStringLiteral("#0.00"));
}

double Arrondi5Centimes(double montant) {
    // nearbyint rounds halves to even like the whole-number conversion the shop's amounts went
    // through, without its 32-bit limit; + 0.0 turns a negative zero into 0.
    return std::nearbyint(montant * 20 + 0.05) / 20 + 0.0;
}

qint16 NumeroApresBarre(const QString& text) {
    const int bar = InStr(text, QStringLiteral("\\"));
    const double value = Val(Mid(text, bar + 1));
    return CInt(std::clamp(value, -32768.0, 32767.0));
}

namespace {

// The highest code of a character: the last in the text order too.
constexpr char32_t DernierCode = 0x10FFFF;

// The length of the text's last character: two halves of a pair count as one character.
qsizetype longueurDernier(const QString& text) {
    const qsizetype n = text.size();
    return n >= 2 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate() ? 2 : 1;
}

char32_t dernierCode(const QString& text) {
    return QStringView(text).right(longueurDernier(text)).toUcs4().front();
}

// The neighbouring codes of a character, passing over the halves of pairs, which are none.
char32_t codePrecedent(char32_t code) {
    --code;
    return code >= 0xD800 && code <= 0xDFFF ? 0xD7FF : code;
}
char32_t codeSuivant(char32_t code) {
    ++code;
    return code >= 0xD800 && code <= 0xDFFF ? 0xE000 : code;
}

QString caractere(char32_t code) {
    return QString::fromUcs4(&code, 1);
}

} // namespace

// The bounds step through the character codes, not a code page, so that a name in any script
// is found; and they step on past the codes whose characters the database sorts on the wrong
// side (digits sort above punctuation, "é" equals "e"), so that every name that begins with the
// typed text lies between them.
QString BorneInferieure(const QString& text) {
    if (text.isEmpty()) return text;
    const QString head = text.left(text.size() - longueurDernier(text));
    for (char32_t code = dernierCode(text); code > 0;) {
        code = codePrecedent(code);
        QString bound = head + caractere(code);
        if (compareText(bound, text) <= 0) return bound;
    }
    // Below code 0 there is nothing: the shortened text is already below every name it starts.
    return head;
}

QString BorneSuperieure(QString& text) {
    if (text.isEmpty()) return text;
    // Above every text that begins with the typed one: above it followed by the last character.
    const QString plafond = text + caractere(DernierCode);
    const char32_t dernier = dernierCode(text);
    text.chop(longueurDernier(text));
    for (char32_t code = dernier; code < DernierCode;) {
        code = codeSuivant(code);
        QString bound = text + caractere(code);
        if (compareText(bound, plafond) > 0) return bound;
    }
    // Nothing above the last character: the bound of the shortened text lies above as well.
    if (text.isEmpty()) return plafond;
    QString shortened = text;
    return BorneSuperieure(shortened);
}

int DecoupeChaine(QStringList& parts, QString& text, const QString& separator) {
    constexpr int cleared = 90;
    if (parts.size() < cleared) parts.resize(cleared);
    std::fill(parts.begin(), parts.begin() + cleared, QString());
    if (separator.isEmpty()) {
        // No separator to cut at: the text is one part.
        parts[0] = text;
        return 0;
    }
    if (!text.endsWith(separator)) text += separator;

    int start = 1;
    int position = InStr(1, text, separator);
    int index = 0;
    while (position > 0) {
        if (index >= parts.size()) parts.resize(index + 1);
        // A separator overlapping the one before gives an empty part.
        parts[index] = position > start ? Mid(text, start, position - start) : QString();
        start = position + Len(separator);
        position = InStr(position + 1, text, separator);
        ++index;
    }
    return index - 1;
}

QString TexteQuartHeure(int index) {
    // Made once: a list of the season's sheets asks for them row after row.
    static const QStringList textes = [] {
        QStringList t;
        for (int i = 0; i < NombreQuartsHeure; ++i)
            t << Format(8 + i / 4, QStringLiteral("00")) + u':' +
                     Format(i % 4 * 15, QStringLiteral("00"));
        return t;
    }();
    if (index < 0 || index >= NombreQuartsHeure) return {};
    return textes[index];
}

QString NomJour(const QDate& date, qint16 langue) {
    static const QString francais[] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                       "Jeudi",    "Vendredi", "Samedi"};
    static const QString allemand[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                       "Donnerstag", "Freitag", "Samstag"};
    static const QString anglais[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
    const int day = Weekday(date) - 1;
    switch (langue) {
    case 1:
        return francais[day];
    case 2:
        return allemand[day];
    default:
        return anglais[day];
    }
}

QString NomJourSemaine(const QDate& date) {
    return NomJour(date, GlbNumLangue);
}

bool ExisteRepertoire(const QString& path, const QString& name) {
    const QStringList folders =
        sys::listDirectory(path + QStringLiteral("\\*.*"), sys::Entries::Folders);
    return std::any_of(folders.cbegin(), folders.cend(), [&](const QString& folder) {
        return folder.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QString LitFichierIni(const QString& file, const QString& section, const QString& key) {
    return common::findIniKeyInFile(sys::toLinuxPath(file), section, key).value_or(QString());
}
