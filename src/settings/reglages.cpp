#include "settings/reglages.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/profile/profile.h"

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
    static const QRegularExpression forme(QStringLiteral("^([0-9]{1,2}):([0-5][0-9])$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch() || m.captured(1).toInt() > 23) return {};
    return m.captured(1).rightJustified(2, u'0') + u':' + m.captured(2);
}

// A whole number that the till journal's NumCaisse (a 16-bit Integer) holds.
bool numeroCaisse(const QString& texte) {
    if (!basic::IsNumeric(texte)) return false;
    const double valeur = basic::Val(texte);
    return valeur == std::trunc(valeur) && valeur >= std::numeric_limits<qint16>::min() &&
           valeur <= std::numeric_limits<qint16>::max();
}

} // namespace

const std::array<CleReglage, NombreCles>& clesReglages() {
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
    for (size_t i = 0; i < valeurs.size(); ++i)
        valeurs[i] = profile::GetPrivateProfileString(
            QString::fromLatin1(clesReglages()[i].section),
            QString::fromLatin1(clesReglages()[i].nom), QString(), GLBLOCCONF);
    return valeurs;
}

Decision reglagesAEcrire(const ReglagesPoste& saisis) {
    Decision d{saisis, {}};
    d.valeurs[NumCaisse] = saisis[NumCaisse].trimmed();
    if (!d.valeurs[NumCaisse].isEmpty() && !numeroCaisse(d.valeurs[NumCaisse])) {
        d.refus = tr("The till number \"%1\" is not a whole number from -32768 to 32767: "
                     "nothing was saved.")
                      .arg(d.valeurs[NumCaisse]);
        return d;
    }
    for (const auto& [cle, libelle] : {std::pair{HeureChgS, 272}, std::pair{HeureChgP, 273}}) {
        if (saisis[cle].isEmpty()) continue;
        d.valeurs[cle] = heure(saisis[cle]);
        if (d.valeurs[cle].isEmpty()) {
            d.refus = tr("%1: \"%2\" is not an hour from 00:00 to 23:59: nothing was saved.")
                          .arg(common::resourceText(libelle), saisis[cle]);
            return d;
        }
    }
    return d;
}

QString refusConfiguration(const common::Configuration& valeurs,
                           const QHash<QString, int>& largeurs) {
    const common::ChampConfiguration* champ = common::champTropLong(valeurs, largeurs);
    if (!champ) return {};
    return tr("The text of %1 is longer than the %2 characters the field holds: nothing was "
              "saved.")
        .arg(QString::fromLatin1(champ->champ))
        .arg(largeurs.value(QString::fromLatin1(champ->champ).toLower()));
}

Sauvegarde SauveReglages(db::Database& archive, const ReglagesPoste& valeurs,
                         const common::Configuration& configuration) {
    QList<profile::ProfileEntry> entrees;
    for (size_t i = 0; i < valeurs.size(); ++i)
        entrees.append({QString::fromLatin1(clesReglages()[i].section),
                        QString::fromLatin1(clesReglages()[i].nom), valeurs[i]});
    if (!profile::WritePrivateProfileStrings(entrees, GLBLOCCONF))
        return {false,
                tr("The settings file %1 cannot be written: nothing was saved.").arg(GLBLOCCONF)};

    // The exchange dialog takes its default category from here on; a blank for an empty text.
    GlbCatZapping = valeurs[CatZapping].left(1);
    try {
        EnregistreConfiguration(archive, configuration);
    } catch (const basic::Error& e) {
        return {false, tr("The settings file %1 was saved, but not the settings record "
                          "(currencies, course remarks and times): %2")
                           .arg(GLBLOCCONF, e.description())};
    }
    return {true, {}};
}

} // namespace settings
