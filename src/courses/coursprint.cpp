/*
 * Prints course sheets on the rental printer. imprimeSurImprimanteLoc checks and selects that
 * printer, runs a printing function and reports any failure. ficheImprimee copies the window's
 * texts and logo size into a FicheImprimee, and imprimeFicheCours lays that record out twice, one
 * copy per half page, with imprimeRemarques wrapping the remarks. Working from the copied record
 * lets the layout run without the window.
 */
#include "courses/coursprint.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/printing.h"
#include "courses/fichecours.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

namespace courses {

bool imprimeSurImprimanteLoc(const std::function<void(print::Printer&)>& impression) {
    // An unknown printer is reported before anything is switched, and false tells the caller that
    // nothing was printed.
    if (!imprimanteConnue(GlbImprimanteLoc)) {
        ui::MsgBox(
            QCoreApplication::translate(
                "courses", "The rental printer \"%1\" is not installed: nothing was printed.")
                .arg(GlbImprimanteLoc),
            ui::vbExclamation);
        return false;
    }
    // p stays null until the printer is obtained, so the handler knows whether there may be an
    // open document to end.
    print::Printer* p = nullptr;
    try {
        BasculeImprimante(GlbImprimanteLoc);
        p = &print::printer();
        impression(*p);
        return true;
    } catch (const basic::Error& e) {
        QString nom = GlbImprimanteLoc;
        if (p) {
            // Once the printer is obtained, the message gives the device's own name rather than
            // the setting's.
            nom = p->DeviceName();
            try {
                p->EndDoc();
            } catch (const basic::Error&) {
                // The printer has failed once already; the message below says so.
            }
        }
        ui::MsgBox(QCoreApplication::translate("courses", "The print on %1 failed: %2")
                       .arg(nom, e.description()),
                   ui::vbExclamation);
        return false;
    }
}

FicheImprimee ficheImprimee(const FicheCours& f, const QString& logo) {
    FicheImprimee i;
    i.nom = f.TextNom->Text();
    i.prenom = f.TextPrenom->Text();
    i.typeCours = f.ComboTypeCours->Text();
    i.langues = f.ComboLangues->Text();
    i.niveau = f.ComboNiveau->Text();
    i.rendezVous = f.ComboRendezVous->Text();
    i.heureDebut = f.HeureDebut->Text();
    i.heureFin = f.HeureFin->Text();
    i.dateDebut = f.ComboDateDebut->Text();
    i.dateFin = f.ComboDateFin->Text();
    i.jourDebut = f.JourDateDebut->text();
    i.jourFin = f.JourDateFin->text();
    i.moniteur = f.ComboMoniteur->Text();
    i.telephone = f.TextTelephone->Text();
    i.logement = f.TextLogement->Text();
    i.prix = f.TextPrix->Text();
    i.remarques = f.TextRemarques->Text();
    // The box is as large as its picture; without one the sheet prints without its logo.
    const QPixmap image = f.Picture1->Picture();
    if (!image.isNull()) {
        i.logo = logo;
        // Only the logo's proportions are kept; the print scales it to a tenth of the page height.
        i.tailleLogo = image.size();
    }
    return i;
}

namespace {

double entier(double valeur) {
    return basic::Round(valeur);
}

// The remarks within M from (x, y): on one line when they fit, else broken between words, each
// further line lower by the height of "AA"; a word wider than M stands alone, uncut.
void imprimeRemarques(print::Printer& p, QString remarques, double x, double y, double M) {
    if (p.TextWidth(remarques) <= M) {
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.Print(remarques);
        return;
    }
    QStringList mots;
    // The loop takes the returned value as the index of the last word.
    const int dernier = DecoupeChaine(mots, remarques, QStringLiteral(" "));
    QString ligne;
    double decalage = 0;
    bool imprimee = false;
    for (int n = 0; n <= dernier; ++n) {
        // Words are added while the line stays within M; the first word that would overflow prints
        // the line so far and starts the next one.
        if (p.TextWidth(ligne + mots[n]) <= M) {
            ligne += u' ' + mots[n];
            continue;
        }
        p.setCurrentX(x);
        p.setCurrentY(y + decalage);
        p.Print(ligne);
        imprimee = true;
        decalage += p.TextHeight(QStringLiteral("AA"));
        ligne = mots[n];
    }
    p.setCurrentX(x);
    // When no line has been printed yet, the last line goes at y; otherwise it goes at the current
    // Y that the previous Print left.
    if (!imprimee) p.setCurrentY(y);
    p.Print(ligne);
}

} // namespace

void imprimeFicheCours(print::Printer& p, const FicheImprimee& f) {
    p.setOrientation(print::Portrait);
    const double W = entier(p.Width());
    const double H = entier(p.Height());
    // Rows step by 6.5% of the height: with H 1000, d is 65, and the right column starts at R,
    // half the width.
    const double d = entier(0.065 * H);
    const double gaucheLabel = 0.05 * W, gaucheValeur = 0.15 * W;
    const double R = entier(W / 2);
    const double droiteLabel = R + 0.05 * W, droiteValeur = R + 0.15 * W;
    constexpr double Label = 6, Valeur = 14;

    const QString dates =
        f.dateDebut == f.dateFin ? f.dateDebut : f.dateDebut + QStringLiteral("  -  ") + f.dateFin;
    const QString jours = f.dateDebut == f.dateFin
                              ? f.jourDebut
                              : f.jourDebut + QStringLiteral("   -   ") + f.jourFin;

    // k 0 prints the top copy and k 1 the bottom one, its origin moved down by half the page; with
    // H 1000 the second copy starts at O 550 and its name label at 550 + 0.8 × 65 = 602.
    for (int k = 0; k < 2; ++k) {
        const double moitie = entier(H / 2 * k);
        const double O = moitie + 0.05 * H;
        // Each copy carries its own logo, in the corner of its half page.
        if (!f.logo.isEmpty() && f.tailleLogo.height() > 0)
            p.PaintPicture(sys::toLinuxPath(f.logo), 2, moitie + 2,
                           entier(0.1 * H * f.tailleLogo.width() / f.tailleLogo.height()),
                           entier(0.1 * H));
        p.setFontName(QStringLiteral("Arial"));

        const auto element = [&](double x, double pas, double taille, const QString& texte) {
            p.setCurrentX(x);
            p.setCurrentY(O + pas * d);
            p.setFontSize(taille);
            p.Print(texte);
        };
        const auto suite = [&](double taille, const QString& texte) {
            p.setCurrentX(gaucheValeur);
            p.setFontSize(taille);
            p.Print(texte);
        };
        element(gaucheLabel, 0.8, Label, QStringLiteral("Nom"));
        element(gaucheValeur, 1.0, Valeur, f.nom + u' ' + f.prenom);
        element(gaucheLabel, 1.6, Label, QStringLiteral("Cours / Lesson"));
        element(gaucheValeur, 1.8, Valeur, f.typeCours);
        element(gaucheLabel, 2.4, Label, QStringLiteral("Langues Niveau / Language Level"));
        element(gaucheValeur, 2.6, Valeur, f.langues + QStringLiteral("     /     ") + f.niveau);
        element(gaucheLabel, 3.2, Label, QStringLiteral("Rendez-vous / Meeting point"));
        element(gaucheValeur, 3.4, Valeur, f.rendezVous);
        element(gaucheLabel, 4.0, Label,
                QStringLiteral("Heure et date du cours / Date and Lesson Time"));
        element(gaucheValeur, 4.2, Valeur, f.heureDebut + QStringLiteral("  -  ") + f.heureFin);
        // The dates and day names follow the hours line without setting Y, so they go where the
        // previous Print left the cursor.
        suite(Valeur, dates);
        suite(12, jours);
        element(gaucheLabel, 4.8, Label, QStringLiteral("Moniteur / Teacher"));
        element(gaucheValeur, 5.0, Valeur, f.moniteur);
        element(droiteLabel, 1.8, Label, QStringLiteral("Telephone"));
        element(droiteValeur, 2.0, Valeur, f.telephone);
        element(droiteLabel, 2.8, Label, QStringLiteral("Logement"));
        element(droiteValeur, 3.0, Valeur, f.logement);
        element(droiteLabel, 3.8, Label, QStringLiteral("Prix cours"));
        element(droiteValeur, 4.0, Valeur, f.prix + QStringLiteral(" CHF"));
        element(droiteLabel, 4.8, Label, QStringLiteral("Commentaire"));
        p.setFontSize(Label);
        // The remarks wrap within 40% of the width, starting at the right column's label.
        imprimeRemarques(p, f.remarques, droiteLabel, O + 5 * d, W / 2.5);
    }
    // Both copies share one page, since no new page is started, and the document ends here.
    p.EndDoc();
}

} // namespace courses
