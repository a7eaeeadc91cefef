#include "common/helpers.h"

#include "common/globals.h"
#include "common/inikey.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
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

QString BorneInferieure(const QString& text) {
    if (text.isEmpty()) return text;
    const QString head = Left(text, Len(text) - 1);
    const int code = Asc(Right(text, 1));
    // Below code 0 there is nothing: the shortened text is already below every name it starts.
    return code == 0 ? head : head + Chr(code - 1);
}

QString BorneSuperieure(QString& text) {
    if (text.isEmpty()) return text;
    const int code = Asc(Right(text, 1));
    text = Left(text, Len(text) - 1);
    if (code < 255) return text + Chr(code + 1);
    // Above the highest code: carry into the characters before, so the bound still lies above
    // every name that starts with the searched text.
    QString bound = text;
    while (!bound.isEmpty() && Asc(Right(bound, 1)) == 255)
        bound.chop(1);
    if (bound.isEmpty()) return text + Chr(255) + Chr(255);
    return Left(bound, Len(bound) - 1) + Chr(Asc(Right(bound, 1)) + 1);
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
