/*
 * Reads, checks and saves the workstation's general settings. litReglagesPoste reads the fourteen
 * keys of GLBLOCCONF in Cle order, through the section and name table of clesReglages.
 * reglagesAEcrire turns typed texts into the texts to write or into a refusal for the clerk, and
 * refusConfiguration does the same against the record's field widths. SauveReglages first compares
 * the file as it is now with what the dialog loaded. It then writes the file from inside
 * EnregistreConfiguration's callback and sets GlbCatZapping only once the file is written.
 */
#include "settings/reglages.h"

#include "common/binding.h"
#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/profile/profile.h"
#include "settings/saisies.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace settings {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("settings", text);
}

// "h:mm" or "hh:mm" from 00:00 to 23:59, as "hh:mm"; empty for any other text.
QString heure(const QString& texte) {
    // Hours take one or two digits and minutes exactly two from 00 to 59, so "7:60" and "7:5" fail
    // the pattern; the hour's upper bound is checked after the match.
    static const QRegularExpression forme(QStringLiteral("^([0-9]{1,2}):([0-5][0-9])$"));
    const QRegularExpressionMatch m = forme.match(texte);
    // For "7:05" capture 1 is "7", padded to "07", giving "07:05"; "24:00" matches the pattern,
    // but 24 > 23 gives the empty text.
    if (!m.hasMatch() || m.captured(1).toInt() > 23) return {};
    return m.captured(1).rightJustified(2, u'0') + u':' + m.captured(2);
}

// A whole number that the till journal's NumCaisse (a 16-bit Integer) holds.
bool numeroCaisse(const QString& texte) {
    if (!basic::IsNumeric(texte)) return false;
    const double valeur = basic::Val(texte);
    // The value must be whole and inside the qint16 range: "12" passes, "12.5" fails the trunc
    // test, and "40000" exceeds 32767.
    return valeur == std::trunc(valeur) && valeur >= std::numeric_limits<qint16>::min() &&
           valeur <= std::numeric_limits<qint16>::max();
}

} // namespace

const std::array<CleReglage, NombreCles>& clesReglages() {
    // Entry i is the key of Cle value i, so this list and the enum must keep the same order and
    // length; every index into ReglagesPoste relies on it.
    static const std::array<CleReglage, NombreCles> cles = {{
        {"CONFIGURATION", "NomPlace"},
        {"CAISSE", "NumCaisse"},
        {"CONFIGURATION", "MsgCaisse"},
        {"CONFIGURATION", "NumTVA"},
        {"CONFIGURATION", "CatZapping"},
        {"CONFIGURATION", "Categorie"},
        {"CONFIGURATION", "HeureChgS"},
        {"CONFIGURATION", "HeureChgP"},
        {"CONFIGURATION", "Assurance"},
        {"CONFIGURATION", "AssuranceSais"},
        {"CONFIGURATION", "Vendeur"},
        {"CONFIGURATION", "Marge"},
        {"CONFIGURATION", "PourcentMin"},
        {"CONFIGURATION", "ClientRec"},
    }};
    return cles;
}

ReglagesPoste litReglagesPoste() {
    ReglagesPoste valeurs;
    // A missing key or file gives the empty QString default.
    for (size_t i = 0; i < valeurs.size(); ++i)
        valeurs[i] = profile::GetPrivateProfileString(
            QString::fromLatin1(clesReglages()[i].section),
            QString::fromLatin1(clesReglages()[i].nom), QString(), GLBLOCCONF);
    return valeurs;
}

Decision reglagesAEcrire(const ReglagesPoste& saisis) {
    // valeurs starts as the typed texts, so a key without a rule of its own is written exactly as
    // typed.
    Decision d{saisis, {}};
    for (size_t i = 0; i < saisis.size(); ++i) {
        // Every key must first survive the settings file's round trip; the first one that cannot
        // stops all later checks, named by its key in the file.
        d.refus = refusValeurIni(QString::fromLatin1(clesReglages()[i].nom), saisis[i]);
        if (!d.refus.isEmpty()) return d;
    }
    // An empty till number stays allowed; only a non-empty one must be a 16-bit whole number, once
    // its outer blanks are cut.
    d.valeurs[NumCaisse] = saisis[NumCaisse].trimmed();
    if (!d.valeurs[NumCaisse].isEmpty() && !numeroCaisse(d.valeurs[NumCaisse])) {
        d.refus = tr("The till number \"%1\" is not a whole number from -32768 to 32767: "
                     "nothing was saved.")
                      .arg(d.valeurs[NumCaisse]);
        return d;
    }
    // libelle is the resource text number that names the field in the refusal.
    for (const auto& [cle, libelle] : {std::pair{HeureChgS, 272}, std::pair{HeureChgP, 273}}) {
        // An empty hour is written empty; a typed one is replaced by its hh:mm form.
        if (saisis[cle].isEmpty()) continue;
        d.valeurs[cle] = heure(saisis[cle]);
        if (d.valeurs[cle].isEmpty()) {
            // The message quotes the text as typed, since the stored result is empty here.
            d.refus = tr("%1: \"%2\" is not an hour from 00:00 to 23:59: nothing was saved.")
                          .arg(common::resourceText(libelle), saisis[cle]);
            return d;
        }
    }
    for (const auto& [cle, libelle] : {std::pair{Assurance, 274}, std::pair{AssuranceSais, 275},
                                       std::pair{PourcentMin, 277}, std::pair{Marge, 278}}) {
        // d.refus is overwritten on each pass, so after the loop it is empty: only a failing
        // number returns early.
        d.refus = common::refusNombreSaisi(common::resourceText(libelle), saisis[cle]);
        if (!d.refus.isEmpty()) return d;
    }
    return d;
}

QString refusConfiguration(const common::Configuration& valeurs,
                           const QHash<QString, int>& largeurs) {
    // A null field means every value fits its width, and the empty text then lets the record be
    // written.
    const common::ChampConfiguration* champ = common::champTropLong(valeurs, largeurs);
    if (!champ) return {};
    return tr("The text of %1 is longer than the %2 characters the field holds: nothing was "
              "saved.")
        .arg(QString::fromLatin1(champ->champ))
        .arg(largeurs.value(QString::fromLatin1(champ->champ).toLower()));
}

Sauvegarde SauveReglages(db::Database& archive, const ReglagesPoste& charges,
                         const ReglagesPoste& valeurs, const common::Configuration& configuration) {
    // Another program may have written the file since the dialog showed it.
    const QString change = refusCleChangee(
        litReglagesPoste(), charges,
        [](size_t i) { return QString::fromLatin1(clesReglages()[i].nom); }, GLBLOCCONF);
    // One changed key refuses the whole save before anything is written.
    if (!change.isEmpty()) return {false, change};

    // The entries follow Cle order and reach the file in a single write call.
    QList<profile::ProfileEntry> entrees;
    for (size_t i = 0; i < valeurs.size(); ++i)
        entrees.append({QString::fromLatin1(clesReglages()[i].section),
                        QString::fromLatin1(clesReglages()[i].nom), valeurs[i]});
    // After an exception, ecrit tells whether the file was already written, which picks between
    // the two messages below.
    bool ecrit = false;
    common::IssueMode issue = common::IssueMode::Refusee;
    try {
        issue = EnregistreConfiguration(archive, configuration, [&] {
            ecrit = profile::WritePrivateProfileStrings(entrees, GLBLOCCONF);
            return ecrit;
        });
    } catch (const basic::Error& e) {
        if (!ecrit)
            return {false, tr("The settings record (currencies, course remarks and times) cannot "
                              "be written: nothing was saved. %1")
                               .arg(e.description())};
        // The file now holds the new category, so the global follows it even though the record was
        // not saved.
        GlbCatZapping = valeurs[CatZapping].left(1);
        return {false, tr("The settings file %1 was saved, but not the settings record "
                          "(currencies, course remarks and times): %2")
                           .arg(GLBLOCCONF, e.description())};
    }
    switch (issue) {
    case common::IssueMode::Ecrite:
        // The exchange dialog takes its default category from here on; a blank for an empty
        // text.
        GlbCatZapping = valeurs[CatZapping].left(1);
        return {true, {}};
    case common::IssueMode::Refusee:
        return {false,
                tr("The settings file %1 cannot be written: nothing was saved.").arg(GLBLOCCONF)};
    // A record changed or gone at another workstation falls through to texteIssue's message, with
    // ferme set so the dialog closes.
    case common::IssueMode::Changee:
    case common::IssueMode::Disparue:
        break;
    }
    return {false,
            common::texteIssue(issue, tr("the settings record (currencies, course remarks and "
                                         "times)")),
            true};
}

} // namespace settings
