/*
 * Prints each values line of the merge file as one invoice or account statement, laid out in
 * centimetres of an A4 sheet scaled to the printer's page. ImprimeFacture first settles the
 * printer, logo and slip choice (choixImpression), which can set the layout section, and only then
 * reads that section's layout (lisReglages). It reads the file's lines, selects the printer and
 * hands each line's DonneesFacture to a fresh Document. Document::imprime draws the parts top to
 * bottom, each starting from the printer's current Y left by the one before, so their order is the
 * page's order.
 */
#include "invoicing/printengine.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/invoicing.h"
#include "invoicing/invoicerecord.h"
#include "invoicing/mergefile.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QImageReader>

#include <array>
#include <cmath>

namespace invoice {

namespace {

// Read from the print engine's own settings file; the comment text and statement texts come from
// GLBLOCCONF instead.
const QString FichierReglages = QStringLiteral("Facture.ini");

// The pixels of a picture on screen, in twips.
constexpr double TwipsParPixel = 15;

QString reglage(const QString& section, const QString& cle, const QString& fichier) {
    return CoupeAuNul(profile::GetPrivateProfileString(section, cle, QString(), fichier));
}

// The layout section of Facture.ini in use, read anew for every print.
struct Reglages {
    double ImpDate = 0, ImpAdresseMagasin = 0;
    QString Lieu;
    std::array<QString, 8> BvrLigne;
    std::array<QString, 5> Adresse;
    QString NumCompte, TxtCommentaire;
    double HauteurMontant = 0, DecalageMontantX = 0, HauteurBvr = 0, HauteurVerseParG = 0,
           HauteurVerseParD = 0, HauteurNumCpt = 0, PosXNumCptD = 0, PosXNumCptG = 0,
           PosYNumDebBvr = 0, PosXNumDebBvr = 0;
};

Reglages lisReglages() {
    const QString section = GlbSectionImpression;
    const auto texte = [&](const QString& cle) { return reglage(section, cle, FichierReglages); };
    const auto nombre = [&](const char* cle) { return basic::Val(texte(QLatin1String(cle))); };
    Reglages r;
    r.ImpDate = basic::Round(nombre("ImpDate"));
    r.ImpAdresseMagasin = basic::Round(nombre("ImpAdresseMagasin"));
    r.Lieu = texte(QStringLiteral("Lieu"));
    for (int i = 0; i < 8; ++i)
        r.BvrLigne[i] = texte(QStringLiteral("BvrLigne%1").arg(i + 1));
    for (int i = 0; i < 5; ++i)
        r.Adresse[i] = texte(QStringLiteral("Adresse%1").arg(i + 1));
    r.NumCompte = texte(QStringLiteral("NumCompte"));
    // The comment line is the one value not read from the layout section, so it is the same for
    // every layout.
    r.TxtCommentaire =
        reglage(QStringLiteral("IMPFACTURE"), QStringLiteral("TxtCommentaire"), GLBLOCCONF);
    r.HauteurMontant = nombre("HauteurMontant");
    r.DecalageMontantX = nombre("DecalageMontantX");
    r.HauteurBvr = nombre("HauteurBvr");
    r.HauteurVerseParG = nombre("HauteurVerseParG");
    r.HauteurVerseParD = nombre("HauteurVerseParD");
    r.HauteurNumCpt = nombre("HauteurNumCpt");
    r.PosXNumCptD = nombre("PosXNumCptD");
    r.PosXNumCptG = nombre("PosXNumCptG");
    r.PosYNumDebBvr = nombre("PosYNumDebBvr");
    r.PosXNumDebBvr = nombre("PosXNumDebBvr");
    return r;
}

// Section IMPFACTURE of GLBLOCCONF; given to lisDonneesFacture only when a statement is asked for
// (Releve -1).
std::array<QString, 5> textesReleve() {
    std::array<QString, 5> textes;
    const char* cles[] = {"EnteteReleve", "Chapitre1Releve", "Chapitre2Releve", "Chapitre3Releve",
                          "Chapitre4Releve"};
    for (int i = 0; i < 5; ++i)
        textes[i] = reglage(QStringLiteral("IMPFACTURE"), QLatin1String(cles[i]), GLBLOCCONF);
    return textes;
}

// What one print takes from the window that asked for it.
struct Choix {
    bool avecBvr = false;
    QString imprimante;
    QString logo;
    FenetreImpression sauts; // the page-break boxes
};

// One document: the record of a values line on the current printer.
class Document {
public:
    Document(print::Printer& p, const DonneesFacture& d, const Reglages& r, const Choix& c,
             qint16 Origine)
        : p_(p), d_(d), r_(r), c_(c), origine_(Origine) {}

    void imprime();

private:
    // Centimetres to page units in proportion to an A4 sheet: a page 11900 wide gives x(1) = 11900
    // / 21 ≈ 567, and x(21) is the right edge.
    double x(double cm) const { return largeur_ * cm / 21; }
    double y(double cm) const { return hauteur_ * cm / 29.7; }
    void ecrit(double px, double py, const QString& texte) {
        p_.setCurrentX(px);
        p_.setCurrentY(py);
        p_.Print(texte);
    }
    // The text ends at the edge.
    void aDroite(double bord, double py, const QString& texte) {
        ecrit(bord - p_.TextWidth(texte), py, texte);
    }
    void regle(double py) { p_.Line(x(14), py, x(19), py); }

    void hautDePage();
    void numeros();
    void tableau();
    void ligne(const LigneFacture& l, double py, bool acompte);
    void totaux();
    void acomptes();
    void demandeAcompte();
    void paragraphes();
    void bulletin();
    void payeur(double px, double py);

    print::Printer& p_;
    DonneesFacture d_;
    const Reglages& r_;
    const Choix& c_;
    qint16 origine_;
    double largeur_ = 0, hauteur_ = 0;
    // The slip's amount, which a deposit answer replaces for this document.
    QString francs_, centimes_;
};

void Document::imprime() {
    francs_ = d_.tete[Francs];
    centimes_ = d_.tete[Centimes];
    p_.setOrientation(1);
    p_.setFontName(QStringLiteral("Arial"));
    // Rounded to whole units once, so every later x() and y() of this document scales from the
    // same size.
    largeur_ = double(qint32(std::lround(p_.Width())));
    hauteur_ = double(qint32(std::lround(p_.Height())));
    hautDePage();
    numeros();
    tableau();
    totaux();
    acomptes();
    demandeAcompte();
    paragraphes();
    p_.setFontSize(8);
    if (c_.avecBvr) bulletin();
    p_.EndDoc();
}

void Document::hautDePage() {
    if (!c_.logo.isEmpty()) {
        const QString fichier = sys::toLinuxPath(c_.logo);
        // The picture's size in pixels, times 15 twips and the global scale: 200 pixels wide at
        // scale 1 prints 3000 wide. An unreadable file gives an invalid size and no logo.
        const QSize taille = QImageReader(fichier).size();
        if (taille.isValid())
            p_.PaintPicture(fichier, x(1), y(0.3),
                            GlbEchelleLogoFacture * taille.width() * TwipsParPixel,
                            GlbEchelleLogoFacture * taille.height() * TwipsParPixel);
    }
    p_.setFontName(QStringLiteral("Arial"));
    p_.setFontSize(10);
    p_.setFontBold(false);
    // 0 in the settings means print the place and date.
    if (r_.ImpDate == 0)
        ecrit(x(12), y(3),
              r_.Lieu + QStringLiteral(", le ") +
                  basic::Format(QDateTime(basic::Date(), QTime()), QStringLiteral("dd.mm.yyyy")));
    const auto& t = d_.tete;
    // Without a title the cursor is put at 5 cm, so the payer starts just below where a title
    // would be either way.
    if (!basic::Trim(t[Titre]).isEmpty())
        ecrit(x(12), y(4.75), t[Titre]);
    else
        p_.setCurrentY(y(5));
    payeur(x(12), p_.CurrentY());
    if (r_.ImpAdresseMagasin == 0) {
        p_.setCurrentY(y(4));
        for (const QString& ligne : r_.Adresse) {
            p_.setCurrentX(x(1));
            p_.Print(ligne);
        }
    }
}

// The name, address and place of the payer, from its first line on; the title is the caller's.
void Document::payeur(double px, double py) {
    const auto& t = d_.tete;
    p_.setCurrentY(py);
    const auto ligne = [&](const QString& texte) {
        p_.setCurrentX(px);
        p_.Print(texte);
    };
    ligne(t[Prenom].isEmpty() ? t[Nom] : t[Prenom] + u' ' + t[Nom]);
    for (int a : {Adresse1, Adresse2, Adresse3})
        if (!t[a].isEmpty()) ligne(t[a]);
    ligne(t[Npa] + u' ' + t[Localite]);
}

void Document::numeros() {
    // Both columns are written from 6.5 cm and skip the same absent numbers, so each value stays
    // on its label's line; the VAT number always prints.
    const bool abonne = basic::Val(d_.NumAbonne()) > 0;
    const bool facture = basic::Val(d_.NumFacture()) > 0;
    p_.setCurrentY(y(6.5));
    const auto libelle = [&](const QString& texte) {
        p_.setCurrentX(x(1));
        p_.Print(texte);
    };
    if (abonne) libelle(QStringLiteral("N° Fiche de crédit"));
    if (facture) libelle(QStringLiteral("N° Facture"));
    libelle(QStringLiteral("N° TVA"));
    p_.setCurrentY(y(6.5));
    const auto valeur = [&](const QString& texte) {
        p_.setCurrentX(x(4));
        p_.Print(QStringLiteral(": ") + texte);
    };
    if (abonne) valeur(d_.NumAbonne());
    if (facture) valeur(d_.NumFacture());
    valeur(basic::Trim(GlbNumTVA));
    p_.Print();
    p_.Print();
    p_.setFontSize(14);
    p_.setCurrentX(x(1));
    p_.Print(d_.tete[Entete]);
    p_.setFontSize(8);
    p_.setFontBold(false);
}

void Document::tableau() {
    p_.Line(x(1), y(9.4), x(19), y(9.4));
    p_.Print();
    const auto tete = [&](double cm, const char* texte) {
        ecrit(x(cm), y(9.5), QString::fromUtf8(texte));
    };
    tete(1, "Pce");
    tete(2, "Date");
    tete(4, "Description");
    tete(10, "Mnt Brut");
    tete(12, "Tva %");
    // The discount column only appears when some line carries a discount, matching totaux().
    if (d_.TotalRabaisLignes > 0) tete(14, "Rabais");
    tete(17, "Total");
    p_.Line(x(1), y(10), x(19), y(10));
    p_.setCurrentY(y(10.2));

    // With the slip the break is 88 % of the slip's height (HauteurBvr 19 gives y(16.72)) and the
    // next page resumes at 2 cm; without it the window's percentages apply, so 90 and 20 on a page
    // 16800 high break below 15120 and resume at 3360.
    const double limite =
        c_.avecBvr ? y(0.88 * r_.HauteurBvr) : basic::Val(c_.sauts.SautPage) * hauteur_ / 100;
    const double reprise = c_.avecBvr ? y(2) : basic::Val(c_.sauts.DebutPage) * hauteur_ / 100;
    for (const LigneFacture& l : d_.lignes) {
        // Lines without a description are empty groups of the file and are skipped.
        if (l.Description.isEmpty()) continue;
        double py = p_.CurrentY();
        if (py > limite) {
            p_.NewPage();
            py = reprise;
        }
        ligne(l, py, false);
    }
}

void Document::ligne(const LigneFacture& l, double py, bool acompte) {
    // A count below 1 is printed as 1.
    ecrit(x(1), py, basic::Val(l.Pieces) < 1 ? QStringLiteral("1") : l.Pieces);
    ecrit(x(2), py, l.Date);
    ecrit(x(4), py, l.Description);
    aDroite(x(11.2), py, l.MontantBrut);
    // Deposit lines have no VAT rate or discount, so those two columns stay blank.
    if (!acompte) {
        ecrit(x(12), py, l.TauxTva);
        aDroite(x(15.2), py, l.Rabais);
    }
    aDroite(x(18.2), py, l.Total);
}

void Document::totaux() {
    double py = p_.CurrentY();
    regle(py);
    p_.setFontBold(true);
    // The total sits 50 units below the rule; the amount ends at 18.2 cm like the line totals.
    py = p_.CurrentY() + 50;
    aDroite(x(18.2), py, d_.tete[MontantAPayer]);
    if (d_.TotalRabaisLignes > 0)
        aDroite(x(15.2), py, basic::Format(d_.TotalRabaisLignes, QStringLiteral("0.00")));
    ecrit(x(4), py, QStringLiteral("Total"));
    p_.setFontBold(false);
    p_.setCurrentY(p_.CurrentY() + 50);
}

void Document::acomptes() {
    // The break limit for deposits is fixed: 28 cm with the slip, 16 cm without.
    const double limite = c_.avecBvr ? y(28) : y(16);
    for (const LigneFacture& a : d_.acomptes) {
        double py = p_.CurrentY();
        if (py > limite) {
            p_.NewPage();
            py = y(2);
        }
        ligne(a, py, true);
    }
    p_.setCurrentY(p_.CurrentY() + 50);

    if (d_.TotalAcomptes > 0) {
        double py = p_.CurrentY();
        p_.setFontBold(true);
        ecrit(x(1), py, QStringLiteral("./."));
        ecrit(x(4), py, QStringLiteral("Total Acompte"));
        aDroite(x(18.2), py, basic::Format(d_.TotalAcomptes, QStringLiteral("#0.00")));
        py = p_.CurrentY();
        regle(py);
        py = p_.CurrentY() + 100;
        // The rest due replaces the amount to pay in this document's copy of the head: 500.00 with
        // 120 of deposits becomes 380.00.
        QString& reste = d_.tete[MontantAPayer];
        reste = basic::Format(basic::Val(reste) - d_.TotalAcomptes, QStringLiteral("#0.00"));
        aDroite(x(18.2), py, reste);
        ecrit(x(4), py, QStringLiteral("Total en notre faveur"));
        p_.setFontBold(false);
    }
    const double py = p_.CurrentY();
    regle(py);
    regle(py + 20);
}

void Document::demandeAcompte() {
    // Only a print from the till (Origine 0) offers a deposit request.
    if (origine_ != 0) return;
    const QString titre = QStringLiteral("Acompte");
    if (ui::MsgBox(titre, ui::vbYesNo + ui::vbQuestion, titre) != ui::vbYes) return;
    const QString reponse =
        ui::InputBox(QStringLiteral("Pour quel montant"), titre, QStringLiteral("0.00"));
    p_.Print(QStringLiteral(" "));
    p_.setCurrentX(x(1));
    // The sentence names the amount due before the request, so it is written before the slip
    // amount is replaced.
    p_.Print(GlbTxtAcompte + francs_ + u'.' + centimes_ + u' ' + GlbTxtAcompte2 + u' ' +
             FormatMontant(reponse) + u'.');
    const double montant = basic::Val(reponse);
    // The slip then asks for the deposit: 12.35 gives francs "12" and centimes Round(1235) mod 100
    // = "35".
    francs_ = basic::Format(std::floor(montant), QStringLiteral("#0"));
    centimes_ = basic::Format(std::fmod(basic::Round(montant * 100), 100.0), QStringLiteral("00"));
}

void Document::paragraphes() {
    p_.setFontSize(10);
    // The paragraphs start a little above the middle of what is left: current Y 10000 and an end
    // at 16000 give (10000 + 16000) / 2 × 0.95 = 12350.
    const double fin = c_.avecBvr ? y(r_.HauteurBvr) : hauteur_;
    p_.setCurrentY((p_.CurrentY() + fin) / 2 * 0.95);
    // Without a till sale provider an empty sale is used and the paragraph lines print blank.
    const VenteFacture vente = tillInvoice().vente ? tillInvoice().vente() : VenteFacture();
    p_.setCurrentX(x(1));
    p_.Print(vente.paragraphe1);
    p_.setCurrentX(x(1));
    p_.Print(vente.paragraphe2);
    p_.Print();
    p_.setCurrentX(x(1));
    p_.Print(r_.TxtCommentaire);
}

void Document::bulletin() {
    // The slip texts go to both parts of the slip, at 0.1 cm and 6.5 cm, each starting at the
    // slip's height.
    for (double gauche : {0.1, 6.5}) {
        p_.setCurrentY(y(r_.HauteurBvr));
        for (const QString& ligne : r_.BvrLigne) {
            p_.setCurrentX(x(gauche));
            p_.Print(ligne);
        }
    }
    // The slip's reference is the credit number when there is one, else the invoice number, else
    // nothing.
    const QString reference = basic::Val(d_.NumAbonne()) > 0    ? d_.NumAbonne()
                              : basic::Val(d_.NumFacture()) > 0 ? d_.NumFacture()
                                                                : QString();
    if (!reference.isEmpty()) ecrit(x(r_.PosXNumDebBvr), y(r_.PosYNumDebBvr), reference);
    ecrit(x(r_.PosXNumCptG), y(r_.HauteurNumCpt), r_.NumCompte);
    ecrit(x(r_.PosXNumCptD), y(r_.HauteurNumCpt), r_.NumCompte);

    p_.setFontSize(13);
    p_.setFontName(QStringLiteral("Courier New"));
    const QString francs = EspaceCaracteres(francs_);
    // Centimes are formatted again as two digits, so "5" becomes "05" before spacing.
    const QString centimes =
        EspaceCaracteres(basic::Format(basic::Val(centimes_), QStringLiteral("00")));
    const double montant = y(r_.HauteurMontant);
    // The francs end one blank after their last digit, the centimes start after the point.
    for (const auto& [finFrancs, debutCentimes] : {std::pair{4.1, 4.5}, std::pair{10.1, 10.5}}) {
        // Francs are right-aligned against 4.1 cm and 10.1 cm past the offset, and centimes start
        // at 4.5 and 10.5, once for each part of the slip.
        aDroite(x(r_.DecalageMontantX + finFrancs), montant, francs);
        ecrit(x(r_.DecalageMontantX + debutCentimes), montant, centimes);
    }

    p_.setFontSize(8);
    p_.setFontName(QStringLiteral("Arial"));
    // The payer is printed twice, on the left part at 0.1 cm and on the right at 12.5 cm, each
    // with its own height.
    for (const auto& [gauche, haut] :
         {std::pair{0.1, r_.HauteurVerseParG}, std::pair{12.5, r_.HauteurVerseParD}}) {
        p_.setCurrentY(y(haut));
        if (!basic::Trim(d_.tete[Titre]).isEmpty()) {
            p_.setCurrentX(x(gauche));
            p_.Print(d_.tete[Titre]);
        }
        payeur(x(gauche), p_.CurrentY());
    }
}

// Origine 0 asks the clerk about the slip; any other origin takes its choices from the statement
// search, or falls back to layout 1 without a slip.
Choix choixImpression(qint16 Origine, const std::optional<FenetreImpression>& fenetre) {
    Choix c;
    if (fenetre) c.sauts = *fenetre;
    if (Origine == 0) {
        c.avecBvr = ui::MsgBox(QStringLiteral("Voulez-vous imprimer le bulletin de versement"),
                               ui::vbYesNo + ui::vbQuestion,
                               QStringLiteral("E viva la revoluçion")) == ui::vbYes;
        c.imprimante = fenetre ? fenetre->imprimante : print::printer().DeviceName();
        if (fenetre) c.logo = fenetre->logo;
        return c;
    }
    const std::optional<ImpressionReleve> releve =
        impressionReleve() ? impressionReleve()() : std::nullopt;
    if (releve) {
        c.avecBvr = releve->avecBvr;
        c.imprimante = releve->imprimante;
        c.logo = releve->logo;
    } else {
        // As the search window's load would set it.
        GlbSectionImpression = QStringLiteral("IMPRESSION1");
        c.imprimante = print::printer().DeviceName();
        c.logo = logoImpression(1);
    }
    return c;
}

void message(const QString& texte) {
    ui::MsgBox(texte, ui::vbCritical);
}

} // namespace

QString logoImpression(int numero) {
    return QStringLiteral("c:\\userdat\\magasin\\facture magasin\\logoimp%1.bmp").arg(numero);
}

void ImprimeFacture(qint16 Origine, qint16 Releve,
                    const std::optional<FenetreImpression>& fenetre) {
    const Choix choix = choixImpression(Origine, fenetre);
    const Reglages reglages = lisReglages();

    QStringList lignes;
    try {
        basic::SeqReader fichier(sys::toLinuxPath(FichierFacture));
        // The first line holds the field names and is skipped; each later line is one document.
        fichier.lineInput();
        while (!fichier.atEnd())
            lignes << fichier.lineInput();
    } catch (const basic::Error& e) {
        message(QCoreApplication::translate("invoicing", "%1 could not be read: %2")
                    .arg(FichierFacture, e.description()));
        return;
    }

    // Starts as the requested name and becomes the selected device's name, so a failure message
    // names the printer actually used.
    QString imprimante = choix.imprimante;
    try {
        print::selectPrinter(choix.imprimante);
        print::Printer& p = print::printer();
        imprimante = p.DeviceName();
        // Records the printer in win.ini as "device,driver,port".
        profile::WritePrivateProfileString(QStringLiteral("windows"), QStringLiteral("device"),
                                           p.DeviceName() + u',' + p.DriverName() + u',' + p.Port(),
                                           QStringLiteral("win.ini"));
        for (const QString& ligne : lignes) {
            const DonneesFacture d = lisDonneesFacture(
                ligne, Releve == -1 ? std::optional(textesReleve()) : std::nullopt);
            Document(p, d, reglages, choix, Origine).imprime();
        }
    } catch (const basic::Error& e) {
        message(QCoreApplication::translate("invoicing", "The printer %1 failed: %2")
                    .arg(imprimante, e.description()));
        // The half document is dropped, so that the next print or switch does not send it; the
        // printer's second failure there is the one just said.
        try {
            // A failure here is swallowed so the printer's error already shown is the only one.
            print::printer().EndDoc();
        } catch (const basic::Error&) {
        }
    }
}

} // namespace invoice
