/*
 * Prints the rental cards of a record's grid. imprimeCartes walks the rows, turns one column's
 * text into a record key and asks the reader it is given for that row's card. It prints each card
 * as a document of its own on the fiche-montage printer and stops at the first failure with a
 * message. The readers build a fitting card from the fichemontage row, or a course card from the
 * course query, with defaults for Null fields. imprimeCarteMontage lays out one fitting card with
 * the shop lines from the configuration, and imprimeCarteCours prints two copies of a course card
 * side by side over a picture.
 */
#include "rental/sheetcards.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/printing.h"
#include "common/sheetkey.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"

#include <utility>

namespace rental {

namespace {

// A text field as the cards print it: Null prints as `vide`.
QString texte(const db::Recordset& fiche, const char* champ, const QString& vide = {}) {
    // A text that is empty but not Null stays empty; only Null takes the default.
    const QVariant v = fiche.value(QLatin1String(champ));
    return v.isNull() ? vide : v.toString();
}

} // namespace

QString imprimeCartes(const QList<QStringList>& lignes, int colonne, const QString& fiche,
                      const LectureCarte& lis) {
    // Rows go in grid order, and cards printed before a failure stay printed.
    for (const QStringList& cellules : lignes) {
        const double cle = common::cleFicheDepuisTexte(cellules.value(colonne));
        // A key of 0, a key below 0 and NaN all skip the row, since the comparison is false for
        // all three.
        if (!(cle > 0)) continue;
        std::optional<Carte> carte;
        try {
            // A failure to read stops everything before printing, with the record label, the cell
            // and the error: fiche "Fiche" and cell "12" give "Fiche 12 : " followed by the
            // description.
            carte = lis(cellules, cle);
        } catch (const basic::Error& e) {
            return fiche + u' ' + cellules.value(colonne) + QStringLiteral(" : ") + e.description();
        }
        // No card for this key, so the row prints nothing.
        if (!carte) continue;
        print::Printer* printer = nullptr;
        try {
            // The printer is switched before it is taken, so a failure here leaves printer null
            // and the message names GlbImprimanteFicheMontage instead of a device.
            BasculeImprimante(GlbImprimanteFicheMontage);
            printer = &print::printer();
            (*carte)(*printer);
            // Each card ends its own document.
            printer->EndDoc();
        } catch (const basic::Error& e) {
            if (printer) {
                try {
                    // What the card printed so far leaves, so that the next print starts a
                    // document of its own; the failure told is the first one.
                    printer->EndDoc();
                } catch (const basic::Error&) {
                }
            }
            return QStringLiteral("Imprimante ") +
                   (printer ? printer->DeviceName() : GlbImprimanteFicheMontage) +
                   QStringLiteral(" : ") + e.description();
        }
    }
    // Empty when every card was read and printed.
    return {};
}

std::optional<FicheMontageCarte> lisFicheMontage(db::Database& base, double cle,
                                                 const QDate& aujourdhui) {
    // The fiche-montage row whose datefiche equals the key in its text form.
    db::Recordset fiche =
        base.openRecordset(QStringLiteral("Select * from fichemontage where datefiche = ") +
                           common::texteCleFiche(cle));
    // No row, so the caller skips this grid row.
    if (fiche.eof()) return std::nullopt;
    FicheMontageCarte f;
    f.Prenom = texte(fiche, "Prenom");
    // A Null shoe size or weight prints as 0; otherwise the weight uses the pattern #0, with no
    // decimals.
    f.Chaussures = texte(fiche, "Chaussures", QStringLiteral("0"));
    const QVariant poids = fiche.value(QLatin1String("Poids"));
    f.Poids = poids.isNull() ? QStringLiteral("0")
                             : basic::Format(poids.toDouble(), QStringLiteral("#0"));
    const QVariant niveau = fiche.value(QLatin1String("Niveau"));
    // A Null level counts as 0, the beginner's.
    f.Niveau = niveauCarte(niveau.isNull() ? 0 : niveau.toInt());
    const QVariant livraison = fiche.value(QLatin1String("DateLivraison"));
    // Without a delivery date, the card shows the day the caller passes in.
    f.DateLivraison = livraison.isNull() ? aujourdhui : livraison.toDateTime().date();
    // Only the stored value 1 prints the amount to pay; Null reads as 0.
    f.montant = fiche.value(QLatin1String("ImpressionReste")).toInt() == 1;
    return f;
}

QString niveauCarte(int niveau) {
    // Any value other than 0 or 1, negatives included, prints as advanced: 2 and -1 both give
    // Avancé.
    switch (niveau) {
    case 0:
        return QStringLiteral("Debutant");
    case 1:
        return QStringLiteral("Moyen");
    default:
        return QStringLiteral("Avancé");
    }
}

LignesMagasin lisLignesMagasin() {
    // A missing key gives an empty line, trimmed like the others.
    const auto ligne = [](const QString& cle) {
        return CoupeAuNul(basic::Trim(profile::GetPrivateProfileString(
            QStringLiteral("FICHEMONTAGE"), cle, QString(), GLBLOCCONF)));
    };
    LignesMagasin magasin;
    magasin.RaisonSociale = ligne(QStringLiteral("RaisonSociale"));
    // There are always four address entries, Adresse1 to Adresse4, empty when missing; the card
    // skips the empty ones.
    for (int n = 1; n <= 4; ++n)
        magasin.adresses << ligne(QStringLiteral("Adresse%1").arg(n));
    return magasin;
}

void imprimeCarteMontage(print::Printer& p, const CarteMontage& carte) {
    const QString etiquette = QStringLiteral("16 cpi");
    const QString valeur = QStringLiteral("8 cpi");
    const auto ligne = [&p](const QString& police, const QString& texte) {
        p.setFontName(police);
        p.Print(texte);
    };
    p.setFontName(etiquette);
    // Measured in the label font: w1, the width of a short label, sets the level column's left
    // edge, and w2 sets the amount's right edge.
    const double w1 = p.TextWidth(QStringLiteral("Le matériel peut"));
    const double w2 =
        basic::Round(p.TextWidth(QStringLiteral("présentation de cette carte, dès le ")));
    const FicheMontageCarte& f = carte.fiche;

    ligne(etiquette, QStringLiteral("Fiche location"));
    ligne(valeur, carte.client);
    // An empty text in the label font is a spacer line.
    ligne(etiquette, {});
    ligne(etiquette, QStringLiteral("Prenom "));
    ligne(valeur, f.Prenom);
    ligne(etiquette, {});
    ligne(etiquette, QStringLiteral("Art. n°"));
    ligne(valeur, carte.article);
    ligne(etiquette, {});
    ligne(etiquette, QStringLiteral("Chaussures"));
    ligne(valeur, f.Chaussures);
    ligne(etiquette, {});
    // Weight and level side by side.
    const double y1 = p.CurrentY();
    ligne(etiquette, QStringLiteral("Poids (Kg)"));
    ligne(valeur, f.Poids);
    // The level label goes back up to the weight label's height, in the column at w1; its value is
    // placed at that column again.
    p.setCurrentY(y1);
    p.setCurrentX(w1);
    ligne(etiquette, QStringLiteral("Niveau"));
    p.setCurrentX(basic::Round(w1));
    ligne(valeur, f.Niveau);
    ligne(etiquette, {});
    ligne(etiquette, QStringLiteral("Le matériel peut être retiré contre"));
    ligne(etiquette, QStringLiteral("présentation de cette carte, dès le :"));
    ligne(etiquette, {});
    ligne(valeur, NomJourSemaine(f.DateLivraison));
    ligne(valeur, basic::Format(QDateTime(f.DateLivraison, {}), QStringLiteral("dd.MM.yyyy")));
    ligne(valeur, {});
    if (f.montant) {
        ligne(valeur, QStringLiteral("MONTANT A PAYER"));
        ligne(valeur, QStringLiteral(" "));
        // The amount ends where the sentence above ends.
        const double y2 = p.CurrentY();
        ligne(valeur, QStringLiteral("FR."));
        p.setCurrentY(y2);
        // Right-aligned at w2: with w2 at 100 and an amount 30 wide, it starts at 70.
        p.setCurrentX(basic::Round(w2 - p.TextWidth(carte.montant)));
        p.Print(carte.montant);
    }
    // A rule of 37 underscores ends the customer's part.
    ligne(etiquette, QString(37, u'_'));
    ligne(etiquette, {});
    if (!carte.magasin.RaisonSociale.isEmpty()) {
        // The company name prints at size 10 and the addresses below it at 8.
        p.setFontSize(10);
        p.Print(carte.magasin.RaisonSociale);
        p.setFontSize(8);
    }
    for (const QString& adresse : carte.magasin.adresses)
        if (!adresse.isEmpty()) p.Print(adresse);
    p.setFontSize(10);
    p.setFontName(QStringLiteral("control"));
    p.Print(QStringLiteral("f"));
}

std::optional<FicheCoursCarte> lisFicheCours(db::Database& base, double cle) {
    db::Recordset fiche =
        base.openRecordset(common::requeteFicheCours(cle, common::EcartChargementCours));
    if (fiche.eof()) return std::nullopt;
    // A Null hour is passed to TexteQuartHeure as 0.
    const auto heure = [&](const char* champ) {
        const QVariant v = fiche.value(QLatin1String(champ));
        return TexteQuartHeure(v.isNull() ? 0 : v.toInt());
    };
    FicheCoursCarte f;
    f.Nom = texte(fiche, "Nom");
    f.Prenom = texte(fiche, "Prenom");
    f.Langues = texte(fiche, "Langues");
    const QVariant age = fiche.value(QLatin1String("Age"));
    // A Null age prints as 0.
    f.Age = basic::CStr(age.isNull() ? 0 : age.toDouble());
    f.Niveau = texte(fiche, "Niveau");
    f.TypeCours = texte(fiche, "TypeCours");
    f.RendezVous = texte(fiche, "RendezVous");
    f.Moniteur = texte(fiche, "Moniteur");
    f.HeureD = heure("HeureD");
    f.HeureF = heure("HeureF");
    f.Telephone = texte(fiche, "Telephone");
    return f;
}

void imprimeCarteCours(print::Printer& p, const CarteCours& carte) {
    const double largeur = p.Width();
    // Texts start 12 percent down the page: 120 on a page 1000 high.
    const double y0 = 0.12 * p.Height();
    // The picture is drawn first, at the top left, so the texts print over it.
    p.PaintPicture(carte.image, 0, 0);
    const FicheCoursCarte& f = carte.fiche;
    // Two copies, each with a left and a right column: on a page 1000 wide they sit at 20 and 250,
    // and at 520 and 750.
    const std::pair<double, double> copies[] = {{basic::Round(0.02 * largeur), 0.25 * largeur},
                                                {basic::Round(0.52 * largeur), 0.75 * largeur}};
    for (const auto& [gauche, droite] : copies) {
        const auto etiquette = [&p](double x, const QString& texte) {
            p.setFontSize(8);
            p.setCurrentX(x);
            p.Print(texte);
        };
        const auto valeur = [&p](double x, const QString& texte) {
            p.setFontSize(10);
            p.setCurrentX(x);
            p.Print(texte);
            // Values print at size 10 and fall back to 8, so the next label and spacer keep the
            // smaller size.
            p.setFontSize(8);
        };
        const auto vide = [&p] {
            p.setFontSize(8);
            p.Print();
        };
        // A label and its value below it, at the left column.
        const auto bloc = [&](const QString& libelle, const QString& texte) {
            etiquette(gauche, libelle);
            valeur(gauche, texte);
        };
        p.setFontName(QStringLiteral("Arial"));
        // Each copy starts at the same height y0, so the two copies line up.
        p.setCurrentY(y0);
        bloc(QStringLiteral("Fiche location"), carte.client);
        vide();
        // Two blocks side by side: the right one starts at the height of the left one's label.
        const double ya = p.CurrentY();
        bloc(QStringLiteral("Nom/Name"), f.Nom);
        vide();
        p.setCurrentY(ya);
        etiquette(droite, QStringLiteral("Prénom/Surname"));
        valeur(droite, f.Prenom);
        vide();
        // Taken after the right block's spacer, so the next pair starts below both blocks of the
        // pair above.
        const double yb = p.CurrentY();
        bloc(QStringLiteral("Langue/Language"), f.Langues);
        p.setCurrentY(yb);
        etiquette(droite, QStringLiteral("Age"));
        valeur(droite, f.Age);
        vide();
        // The remaining pairs stack in the left column, each followed by a spacer.
        for (const auto& [libelle, texte] :
             {std::pair{QStringLiteral("Niveau/Level"), f.Niveau},
              {QStringLiteral("Cours/Course"), f.TypeCours},
              {QStringLiteral("Rendez-vous/Meeting point"), f.RendezVous},
              {QStringLiteral("Moniteur/Teacher"), f.Moniteur},
              {QStringLiteral("Heures/Hours"),
               QStringLiteral("de/from ") + f.HeureD + QStringLiteral(" à/until ") + f.HeureF},
              {QStringLiteral("Dates"),
               QStringLiteral("du ") + carte.du + QStringLiteral(" au ") + carte.au},
              {QStringLiteral("Telephone"), f.Telephone}}) {
            bloc(libelle, texte);
            vide();
        }
    }
}

} // namespace rental
