/*
 * Prints a list of credit or rental slips: a header with page, title and date, then column titles.
 * Each row follows with its two leading cells, name and address, and its amounts right-aligned in
 * four columns. Totals close the list between rules. Liste holds the printer and the page size by
 * which every x, given as a fraction of the width, is scaled.
 */
#include "till/creditlistprint.h"

#include "common/binding.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"
#include "platform/print/printer.h"

#include <cmath>

namespace till {

namespace {

QString titreListe(int mode) {
    switch (mode) {
    case 1:
        return QString::fromUtf8("     Impression des fiches de crédit au : ");
    case 2:
        return QStringLiteral("     Impression des fiches de location saison au : ");
    default:
        // The shop's print-outs have always read so.
        return QString::fromUtf8("     Impression des fiches de location jounalière au : ");
    }
}

QString montant(double valeur) {
    return basic::Format(valeur, QStringLiteral("#0.00"));
}

// The page in twips and the lines of the list, each a whole line.
struct Liste {
    Liste(print::Printer& imprimante, int mode, const QDate& jour)
        : p(imprimante), titre(titreListe(mode) + common::texteDate(jour)) {
        p.setOrientation(print::Portrait);
        W = double(std::lround(p.Width()));
        H = double(std::lround(p.Height()));
        p.setFontName(QStringLiteral("Times new roman"));
        p.setFontSize(10);
    }

    // Each Print ends its line, so successive calls stack. Texts meant side by side need CurrentY
    // reset first, as the column titles do.
    void ligne(double x, const QString& texte) {
        p.setCurrentX(x * W);
        p.Print(texte);
    }
    // A text ending at x, on the line at y.
    void aDroite(double x, double y, const QString& texte) {
        p.setCurrentY(y);
        p.setCurrentX(x * W - p.TextWidth(texte));
        p.Print(texte);
    }
    // A rule where the next line starts.
    void regle() { p.Line(0.1 * W, p.CurrentY(), 0.9 * W, p.CurrentY()); }
    void entete(int page) { ligne(0.1, QStringLiteral("Page ") + QString::number(page) + titre); }

    print::Printer& p;
    QString titre;
    double W = 0, H = 0;
};

} // namespace

void imprimeListeCredit(print::Printer& p, int mode, const QList<QStringList>& lignes,
                        bool avecEncaissement, const QDate& jour) {
    Liste l(p, mode, jour);
    // Rows shorter than 13 cells are accepted: a missing cell reads as empty and is skipped like a
    // blank one.
    const auto cellule = [](const QStringList& ligne, int col) {
        return col < ligne.size() ? ligne[col] : QString();
    };

    int page = 1;
    p.Print();
    l.entete(page);
    p.Print();
    const std::pair<double, const char*> colonnes[] = {
        {0.55, "A Payer"}, {0.65, "Payé"}, {0.75, "Reste du"}, {0.85, "Encais."}};
    const double yColonnes = p.CurrentY();
    for (const auto& [x, texte] : colonnes) {
        p.setCurrentY(yColonnes);
        l.ligne(x, QString::fromUtf8(texte));
    }
    l.regle();
    p.Print();

    double aPayer = 0, paye = 0, encaisse = 0;
    for (const QStringList& ligne : lignes) {
        l.ligne(0.05, cellule(ligne, 0));
        l.ligne(0.1, cellule(ligne, 1));
        // The amounts go on the line after the first two cells, however many address lines follow.
        const double yMontants = p.CurrentY();
        const QString nom = cellule(ligne, 2), prenom = cellule(ligne, 3);
        if (!nom.isEmpty())
            l.ligne(0.1, nom + u' ' + prenom);
        else if (!prenom.isEmpty())
            l.ligne(0.1, prenom);
        for (int col = 4; col <= 6; ++col)
            if (!cellule(ligne, col).isEmpty()) l.ligne(0.1, cellule(ligne, col));
        const QString npa = cellule(ligne, 7), localite = cellule(ligne, 8);
        if (!npa.isEmpty() && !localite.isEmpty())
            l.ligne(0.1, npa + u' ' + localite);
        else if (!npa.isEmpty())
            l.ligne(0.1, npa + QStringLiteral(" ????"));
        else if (!localite.isEmpty())
            l.ligne(0.1, QStringLiteral("???? ") + localite);
        p.Print();
        const double ySuite = p.CurrentY();

        // The totals add the amounts as printed, to the cent.
        const auto imprime = [&](int col, double x) {
            const QString texte = cellule(ligne, col);
            if (texte.isEmpty()) return 0.0;
            const QString imprime = montant(basic::Val(texte));
            l.aDroite(x, yMontants, imprime);
            return basic::Val(imprime);
        };
        aPayer += imprime(9, 0.6);
        paye += imprime(10, 0.7);
        // The rest due is printed but not summed. Its total is aPayer minus paye: 100.00 to pay
        // and 40.00 paid give 60.00.
        imprime(11, 0.8);
        // Without avecEncaissement the encashed column stays blank and its total prints 0.00.
        if (avecEncaissement) encaisse += imprime(12, 0.9);
        // Consecutive entries alternate between bold and regular.
        p.setFontBold(!p.FontBold());

        p.setCurrentX(0);
        p.setCurrentY(ySuite);
        // The test runs after the entry is printed, so an entry may reach past 90% of the height.
        // The new page repeats the header and rule but not the column titles.
        if (ySuite > 0.9 * l.H) {
            p.NewPage();
            l.entete(++page);
            l.regle();
            p.Print();
        }
    }

    // An empty list prints no totals block, but the document is still ended.
    if (!lignes.isEmpty()) {
        l.regle();
        p.Print();
        p.setFontBold(true);
        const double y = p.CurrentY();
        l.ligne(0.1, QStringLiteral("Totaux"));
        const double ySuite = p.CurrentY();
        l.aDroite(0.6, y, montant(aPayer));
        l.aDroite(0.7, y, montant(paye));
        l.aDroite(0.8, y, montant(aPayer - paye));
        l.aDroite(0.9, y, montant(encaisse));
        p.setCurrentY(ySuite);
        l.regle();
        // A second rule 50 units below the first closes the totals with a double line.
        p.Line(0.1 * l.W, ySuite + 50, 0.9 * l.W, ySuite + 50);
    }
    p.EndDoc();
}

} // namespace till
