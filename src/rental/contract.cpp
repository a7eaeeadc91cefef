#include "rental/contract.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/releasevalue.h"
#include "common/sheetkey.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printer.h"
#include "platform/profile/profile.h"
#include "rental/lines.h"
#include "rental/recordnumber.h"

#include <cmath>
#include <limits>

namespace rental {

namespace {

// The keys of the print-text file that the contract prints.
// clang-format off
constexpr const char* ClesImpression[] = {
    "Proprietaire", "Tel1", "Tel2", "FichedeLoc", "ImpLocSais", "ImpLocJour", "LoueA",
    "ImpIdentite", "ImpAdresse", "ImpHotel", "ImpLocalite", "ImpPays", "ImpTelephone",
    "ImpCategorie", "Num", "DateDebut", "DateFin", "Article", "Taille", "Montant",
    "ImpShortBaton", "ImpShortAssurance", "ImpTotalBrut", "Escompte", "Rabais", "MontantTotal",
    "ImpPaye", "ImpResteDu", "CreationImp", "ModificationImp", "ServiPar", "RenduMod",
    "EncAprMod", "Commentaire", "ImpDeclineToute", "ImpLeSoussigne", "ImpLeSousPaye",
    "ImpMatCasVol", "StrSousRisque", "ImpPerteVol", "ImpMntLoc", "ImpSignature",
};
// clang-format on

// A number typed on a mounting sheet as the release chart takes it: a value beyond 16 bits has
// no place in the chart and counts as 0.
qint16 entierFiche(const QString& texte) {
    const double valeur = basic::Round(basic::Val(texte));
    if (valeur < std::numeric_limits<qint16>::min() || valeur > std::numeric_limits<qint16>::max())
        return 0;
    return qint16(valeur);
}

QString sansBlancs(const QString& texte) {
    return QString(texte).remove(u' ');
}

QString montant(double valeur) {
    return basic::Format(valeur, QStringLiteral("#0.00"));
}

// The niveau of a mounting sheet as the contract words it; a value the sheet never stores
// prints nothing.
QString texteNiveau(qint16 niveau) {
    switch (niveau) {
    case 0:
        return QStringLiteral("Débutant");
    case 1:
        return QStringLiteral("Intermédiaire");
    case 2:
        return QStringLiteral("Avancé");
    default:
        return {};
    }
}

// A text of a printed line: at k hundredths of the copy width, or right-aligned on it (an
// amount); its first `gras` characters bold, the rest in the printer's font.
struct Cellule {
    double k = 0;
    QString texte;
    bool aDroite = false;
    qsizetype gras = 0;
};

// A text laid out in the left image: where, at which size, and whether bold or in the printer's
// font.
struct Texte {
    double x = 0;
    double y = 0;
    double taille = 0;
    QString texte;
    bool gras = false;
};

// A line laid out: its y, the height of a line of its font, the y below its tallest text, and
// its texts.
struct Ligne {
    double y = 0;
    double hauteur = 0;
    double bas = 0;
    QList<Texte> textes;
    // How much further down than one line of its font the line ends.
    double plus() const { return bas - y - hauteur; }
};

// The printer's font at another size and boldness for a while, as it was afterwards.
class Police {
public:
    Police(print::Printer& p, double taille, bool gras)
        : p_(p), taille_(p.FontSize()), gras_(p.FontBold()) {
        p.setFontSize(taille);
        p.setFontBold(gras);
    }
    ~Police() {
        p_.setFontSize(taille_);
        p_.setFontBold(gras_);
    }
    Police(const Police&) = delete;
    Police& operator=(const Police&) = delete;

private:
    print::Printer& p_;
    const double taille_;
    const bool gras_;
};

// One copy being printed: the running line y and the line step lh are shared from the table on.
class Copie {
public:
    Copie(print::Printer& p, db::Database& base, const Contrat& c)
        : p_(p), base_(base), c_(c), f_(c.fiche), u_(c.page.u), R_(c.page.R),
          deux_(c.page.deuxImages), fp_(c.reglages.facteurPolice), tailles_(GlbMatricielle == 0),
          bord_(std::min<double>(R_, p.ScaleWidth() - (deux_ ? R_ : 0))) {}

    void imprime() {
        entete();
        client();
        tableau();
        totaux();
        commentaire();
        cloture();
    }

private:
    QString T(const char* cle) const { return c_.textes.value(QLatin1String(cle)); }

    // Text at a position, ending the line.
    void a(double x, double y, const QString& texte) {
        p_.setCurrentX(x);
        p_.setCurrentY(y);
        p_.Print(texte);
    }
    // A text that may run long, at x and below: wrapped at blanks to `largeur` instead of
    // running over what stands on its right. Leaves the printer below its last line; gives the
    // number of lines.
    qsizetype paragraphe(double x, double y, const QString& texte, double largeur) {
        const QStringList lignes = p_.WrapText(texte, largeur);
        p_.setCurrentY(y);
        for (const QString& ligne : lignes)
            a(x, p_.CurrentY(), ligne);
        return lignes.size();
    }
    // A long text from k·u to the copy's right edge, in both images.
    qsizetype paragraphes(double k, double y, const QString& texte) {
        const qsizetype n = paragraphe(k * u_, y, texte, bord_ - k * u_);
        if (deux_) paragraphe(k * u_ + R_, y, texte, bord_ - k * u_);
        return n;
    }

    // The room of each text of a line: from its column to the next text printed on the line
    // (or to `fin`, in hundredths of the copy width, and never past the copy's edge or the
    // printable area). An amount right-aligned on its column reaches back towards the text
    // before it, leaving that text the room it takes at the smallest size: the text before it
    // ends where the amount starts. In its room each text is printed whole, smaller when it
    // has to be and wrapped below the smallest size (print::Printer::FitText); what follows
    // the line moves down below its tallest text.
    Ligne dispose(double y, const QList<Cellule>& cellules, double fin = 100) const {
        Ligne ligne{y, p_.TextHeight(QString()), y + p_.TextHeight(QString()), {}};
        const double bord = std::min(fin * u_, bord_);
        const qsizetype n = cellules.size();
        // A blank text takes no room from the one before it.
        const auto imprimee = [&](qsizetype i) { return !cellules[i].texte.trimmed().isEmpty(); };
        QList<print::Printer::Fit> fits(n);
        QList<double> debuts(n);
        for (qsizetype i = 0; i < n; ++i) {
            const Cellule& c = cellules[i];
            if (!c.aDroite || c.texte.isEmpty()) continue;
            const double x = c.k * u_;
            qsizetype avant = i - 1;
            while (avant >= 0 && !imprimee(avant))
                --avant;
            double depuis = 0;
            if (avant >= 0) {
                const Cellule& b = cellules[avant];
                depuis = b.k * u_;
                if (b.aDroite)
                    depuis += 0.5; // where an amount's rounded start puts its end at most
                else
                    depuis += std::clamp(x - depuis - p_.SmallestTextWidth(c.texte), 0.0,
                                         p_.SmallestTextWidth(b.texte + u' '));
            }
            // From a whole twip: the amount's start is rounded.
            fits[i] = ajuste(c, x - std::ceil(depuis), avant >= 0);
            // An amount broken over two lines reads as two amounts: one too wide even at the
            // smallest size stays whole and reaches further left, where the text before it
            // then ends.
            if (fits[i].lines.size() > 1) fits[i].lines = {c.texte};
            const Police taille(p_, fits[i].size, p_.FontBold());
            debuts[i] = x;
            for (const QString& l : fits[i].lines)
                debuts[i] = std::min(debuts[i], debutDroite(x, l));
        }
        for (qsizetype i = 0; i < n; ++i) {
            const Cellule& c = cellules[i];
            if (c.aDroite || c.texte.isEmpty()) continue;
            qsizetype apres = i + 1;
            while (apres < n && !imprimee(apres))
                ++apres;
            double jusque = bord;
            if (apres < n)
                jusque = std::min(jusque,
                                  cellules[apres].aDroite ? debuts[apres] : cellules[apres].k * u_);
            fits[i] = ajuste(c, jusque - c.k * u_, apres < n);
        }
        for (qsizetype i = 0; i < n; ++i)
            if (!cellules[i].texte.isEmpty()) place(ligne, cellules[i], fits[i]);
        return ligne;
    }
    // A text fitted to its room. It keeps a blank of its size from the text beside it
    // (`voisin`), so that the two read apart, unless that blank would cost it a line.
    print::Printer::Fit ajuste(const Cellule& c, double largeur, bool voisin) const {
        // A partly bold text is measured bold: its plain part only takes less.
        const Police police(p_, p_.FontSize(), p_.FontBold() || c.gras > 0);
        print::Printer::Fit fit = p_.FitText(c.texte, largeur);
        if (voisin) {
            double blanc = 0;
            {
                const Police taille(p_, fit.size, p_.FontBold());
                blanc = p_.TextWidth(QStringLiteral(" "));
            }
            print::Printer::Fit espace = p_.FitText(c.texte, largeur - blanc);
            if (espace.lines.size() <= fit.lines.size()) fit = espace;
        }
        return fit;
    }
    // The lines of a fitted text into the line, one below the other at its size.
    void place(Ligne& ligne, const Cellule& c, const print::Printer::Fit& fit) const {
        const Police police(p_, fit.size, p_.FontBold());
        const double pas = p_.TextHeight(QString());
        const double x = c.k * u_;
        double y = ligne.y;
        qsizetype depuis = 0; // where the line starts in the text, to tell its bold part
        for (const QString& l : fit.lines) {
            if (c.aDroite) {
                ligne.textes.append({debutDroite(x, l), y, fit.size, l, false});
            } else {
                depuis = std::max<qsizetype>(0, c.texte.indexOf(l, depuis));
                const qsizetype gras = std::clamp<qsizetype>(c.gras - depuis, 0, l.size());
                double largeurGras = 0;
                if (gras > 0) {
                    ligne.textes.append({x, y, fit.size, l.left(gras), true});
                    const Police grasse(p_, fit.size, true);
                    largeurGras = p_.TextWidth(l.left(gras));
                }
                if (gras < l.size())
                    ligne.textes.append({x + largeurGras, y, fit.size, l.mid(gras), false});
                depuis += l.size();
            }
            y += pas;
        }
        ligne.bas = std::max(ligne.bas, y);
    }
    // Where a text right-aligned on x starts in the printer's font.
    double debutDroite(double x, const QString& texte) const {
        return std::round(x - p_.TextWidth(texte));
    }
    void imprimeTexte(const Texte& t, double decalage) {
        const Police police(p_, t.taille, p_.FontBold() || t.gras);
        a(t.x + decalage, t.y, t.texte);
    }
    // A line in one image, `decalage` to the right; the printer then stands below it.
    void une(const Ligne& ligne, double decalage) {
        for (const Texte& t : ligne.textes)
            imprimeTexte(t, decalage);
        p_.setCurrentX(0);
        p_.setCurrentY(ligne.bas);
    }
    // A line in both images, each text in the left one and then in the right one.
    void deux(const Ligne& ligne) {
        for (const Texte& t : ligne.textes) {
            imprimeTexte(t, 0);
            if (deux_) imprimeTexte(t, R_);
        }
        p_.setCurrentX(0);
        p_.setCurrentY(ligne.bas);
    }
    // Laid out and printed in both images; gives how far what follows moves down.
    double deux(double y, const QList<Cellule>& cellules, double fin = 100) {
        const Ligne ligne = dispose(y, cellules, fin);
        deux(ligne);
        return ligne.plus();
    }
    void ligne(double k1, double y1, double k2, double y2) {
        p_.Line(k1 * u_, y1, k2 * u_, y2);
        if (deux_) p_.Line(k1 * u_ + R_, y1, k2 * u_ + R_, y2);
    }
    // A size of the contract: a font factor below 1 makes none smaller than the printer makes a
    // text to fit its room, so that the paper the client signs stays readable.
    void corps(double points) {
        p_.setFontSize(std::max(points, print::Printer::SmallestFontSize));
    }
    // A font size that the fixed-pitch mode leaves to the printer.
    void taille(double points) {
        if (tailles_) corps(points);
    }
    void police() {
        if (tailles_) p_.setFontName(GlbPoliceFiche);
    }
    double ici() const { return std::round(p_.CurrentY()); }
    void blanc() { p_.Print(); }

    void logo() {
        if (GlbBoolImpressionLogo != 1 || c_.logo.isEmpty()) return;
        p_.PaintPicture(c_.logo, R_ / 3.0 + GlbPosXImpressionLogo, GlbPosYImpressionLogo + 50,
                        c_.tailleLogo.width(), c_.tailleLogo.height());
    }

    void entete() {
        logo();
        police();
        taille(12 * fp_);
        p_.setCurrentX(5 * u_);
        p_.setCurrentY(0);
        for (int i = 0; i <= GlbNbreLigneHaut; ++i)
            blanc();
        const double y0 = ici();
        // Beside the contract number at 60u.
        const auto boutique = [&](double decalage) {
            p_.setCurrentY(y0 / 1.5);
            taille(13 * fp_);
            une(dispose(p_.CurrentY(), {{5, T("Proprietaire")}}, 60), decalage);
            taille(10 * fp_);
            une(dispose(p_.CurrentY(), {{5, T("Tel1")}}, 60), decalage);
            une(dispose(p_.CurrentY(), {{5, T("Tel2")}}, 60), decalage);
        };
        boutique(0);
        if (deux_) boutique(R_);

        double yh = y0;
        if (c_.reglages.banniere) {
            p_.setFontName(QStringLiteral("Univers"));
            const auto banniere = [&](double decalage) {
                p_.setCurrentY(0);
                corps(14 * fp_);
                une(dispose(p_.CurrentY(), {{60, QStringLiteral("U S E    T H E")}}), decalage);
                corps(21 * fp_);
                une(dispose(p_.CurrentY(), {{60, QStringLiteral("ZAPPING")}}), decalage);
                corps(16 * fp_);
                une(dispose(p_.CurrentY(), {{60, QStringLiteral("S Y S T E M")}}), decalage);
            };
            banniere(0);
            if (deux_) banniere(R_);
            yh = std::round(0.1 * p_.Height());
        }
        police();
        if (c_.reglages.titre) {
            const auto titre = [&](double decalage) {
                taille(GlbGrandeurTitre);
                une(dispose(yh, {{5, T("FichedeLoc")}}, 60), decalage);
            };
            titre(0);
            if (deux_) titre(R_);
        }
        taille(12 * fp_);
        const auto numero = [&](double decalage) {
            p_.setFontBold(true);
            une(dispose(yh, {{60, QStringLiteral("Contrat n°  : ") + c_.numero}}), decalage);
            p_.setFontBold(false);
            blanc();
            const QDateTime maintenant = basic::Now();
            une(dispose(p_.CurrentY(),
                        {{60, basic::Format(maintenant, QStringLiteral("dd.mm.yyyy")) +
                                  QStringLiteral("  ") +
                                  basic::Format(maintenant, QStringLiteral("hh:mm:ss"))}}),
                decalage);
        };
        numero(0);
        const auto genre = [&](double decalage) {
            blanc();
            taille(12);
            p_.setFontBold(true);
            une(dispose(p_.CurrentY(), {{5, GlbTypeLoc == 1 ? T("ImpLocSais") : T("ImpLocJour")}}),
                decalage);
            p_.setFontBold(false);
        };
        if (deux_) {
            taille(12 * fp_);
            numero(R_);
        }
        const double yk = ici();
        genre(0);
        if (deux_) {
            p_.setCurrentY(yk);
            genre(R_);
        }
        blanc();
        p_.setCurrentX(5 * u_);
    }

    void client() {
        // Row 1: the bold words and surname, the first name where they end.
        const double y1 = ici();
        taille(12 * fp_);
        const QString loueA = T("LoueA") + f_.Nom + QStringLiteral(" ");
        deux(y1,
             {{5, loueA + f_.Prenom, false, loueA.size()}, {50, T("ImpIdentite") + f_.Identite}});

        const auto rang = [&](const QString& gauche, const QString& droite, bool aDroite) {
            QList<Cellule> cellules{{5, gauche}};
            if (aDroite) cellules.append({50, droite});
            deux(ici(), cellules);
        };
        rang(T("ImpAdresse") + f_.Adresse, T("ImpHotel") + f_.Hotel, true);
        rang(T("ImpLocalite") + f_.Npa + QStringLiteral(" ") + f_.Localite, T("ImpPays") + f_.Pays,
             true);
        p_.setCurrentX(5 * u_);
        rang(T("ImpTelephone") + f_.Telephone, T("ImpCategorie") + f_.Categorie,
             GlbImpCategorie == 0);
        p_.setCurrentX(5 * u_);

        if (!f_.NumCarteCredit.isEmpty()) {
            p_.Print(QStringLiteral(" "));
            p_.setCurrentX(5 * u_);
            const double yc = ici();
            if (GlbImpCarteCredit != 1)
                deux(yc, {{5, QStringLiteral("Credit Card  n° ") + f_.NumCarteCredit +
                                  QStringLiteral(" ") + f_.DateEcheance}});
        }
        blanc();
    }

    void tableau() {
        blanc();
        const double yh = ici();
        y_ = yh;
        const Ligne titres = dispose(yh, {{5, T("Num")},
                                          {12, T("DateDebut")},
                                          {25, T("DateFin")},
                                          {38, T("Article")},
                                          {60, T("ImpShortBaton")},
                                          {65, T("Taille")},
                                          {71, T("ImpShortAssurance")},
                                          {80, T("Montant")}});
        une(titres, 0);
        if (deux_) une(titres, R_);
        lh_ = std::round(p_.TextHeight(QStringLiteral("Hg")));
        y_ = yh + lh_ + titres.plus();
        ligne(5, y_, 90, y_);

        const double limite = c_.page.hauteur * GlbChangementPage;
        for (const QStringList& cellules : f_.lignes) {
            if (cellules[ColArticle].isEmpty()) continue;
            if (limite < y_) {
                p_.setFontBold(true);
                p_.setCurrentX(0);
                p_.Print(QStringLiteral("Attention page suivante..."));
                p_.setFontBold(false);
                p_.NewPage();
                blanc();
                y_ = std::round(0.1 * p_.Height());
            }
            y_ += lh_;
            QString article;
            if (cellules[ColRendu] == GlbOui) article += u'*';
            if (cellules[ColPaye] == GlbOui) article += u'$';
            article +=
                GlbChiffreCours == 1 ? basic::Right(cellules[ColArticle], 5) : cellules[ColArticle];
            y_ += deux(y_, {{4, article},
                            {12, cellules[ColDu]},
                            {25, cellules[ColAu]},
                            {38, cellules[ColMarques]},
                            {62, basic::Trim(cellules[ColBat]) == GlbOui ? QStringLiteral("O")
                                                                         : QStringLiteral("N")},
                            {65, cellules[ColCat]},
                            {75, cellules[ColMontantAss], true},
                            {85, cellules[ColMontant], true},
                            {90, basic::Left(cellules[ColLoueur], 4) + QStringLiteral(" ") +
                                     basic::Left(cellules[ColConsigne], 3)}});
            if (GlbImprimeReglage == 1 && !cellules[ColFicheMontage].isEmpty())
                reglage(cellules[ColFicheMontage]);
        }
    }

    // The binding settings of a line's mounting sheet, on the line below the article.
    void reglage(const QString& cle) {
        y_ = ici();
        const QString requete = QStringLiteral("Select * from FicheMontage where Datefiche = ") +
                                common::texteCleFiche(common::cleFicheDepuisTexte(cle));
        try {
            reglageLu(base_.openRecordset(requete));
        } catch (const EchecContrat&) {
            throw;
        } catch (const basic::Error& e) {
            throw EchecContrat(QStringLiteral("Fiche de montage ") + cle, e);
        }
    }

    void reglageLu(db::Recordset fiche) {
        if (fiche.eof()) return;
        const auto nombre = [&](const char* champ) {
            const QVariant v = fiche[QLatin1String(champ)].value();
            return basic::Format(v.isNull() ? 0.0 : v.toDouble(), QStringLiteral("#0"));
        };
        const QString poids = nombre("Poids");
        const QString taille = nombre("Taille");
        const QString age = nombre("Age");
        const QVariant semelle = fiche["Chaussures"].value();
        const QVariant niveauLu = fiche["Niveau"].value();
        const qint16 niveau = niveauLu.isNull() ? 0 : entierFiche(niveauLu.toString());
        const qint16 code =
            common::CodeSkieur(entierFiche(poids), entierFiche(taille), entierFiche(age));
        const double z =
            common::CalculValeurZ(entierFiche(poids), entierFiche(taille),
                                  entierFiche(semelle.toString()), niveau, entierFiche(age));
        const QVariant prenom = fiche["Prenom"].value();
        y_ += deux(y_, {{12, prenom.isNull() ? QString() : prenom.toString()},
                        {25, QStringLiteral("Poids :") + poids + QStringLiteral(" kg")},
                        {40, QStringLiteral("Niv. :") + texteNiveau(niveau)},
                        {55, QStringLiteral("Code :") + QChar(65 + code)},
                        {65, QStringLiteral("Val. Z :") + basic::Str(basic::CInt(z))}});
    }

    void totaux() {
        const auto bloc = [&] {
            ligne(70, y_ + lh_, 85, y_ + lh_);
            y_ += 2 * lh_;
        };
        if (basic::Val(f_.Assurance) > 0) {
            bloc();
            y_ += deux(
                y_,
                {{50, T("ImpTotalBrut")}, {75, f_.TotalAssurance, true}, {85, f_.TotalBrut, true}});
        }
        if (basic::Val(f_.Escompte) > 0) {
            bloc();
            y_ += deux(y_, {{50, f_.Escompte + QStringLiteral(" ") + T("Escompte")},
                            {85, montant(basic::Val(f_.Escompte)), true}});
        }
        if (basic::Val(f_.Rabais) > 0) {
            bloc();
            y_ += deux(y_, {{50, f_.Rabais + QStringLiteral("% ") + T("Rabais")},
                            {85, montant(basic::Val(f_.TotalRabais)), true}});
        }
        const double resteDu = basic::Val(sansBlancs(f_.AEncaisse));
        const double encaisse = basic::Val(sansBlancs(f_.Encaissement));
        ligne(70, y_ + lh_, 85, y_ + lh_);
        p_.setFontBold(true);
        y_ += 2 * lh_;
        y_ += deux(y_, {{50, T("MontantTotal")}, {85, montant(resteDu + encaisse), true}});
        p_.setFontBold(false);

        p_.setFontBold(true);
        y_ += deux(y_ + lh_, {{50, T("ImpPaye")}, {85, montant(encaisse), true}});
        y_ += 2 * lh_;
        y_ += deux(y_, {{50, T("ImpResteDu")}, {85, montant(basic::Val(f_.AEncaisse)), true}});
        p_.setFontBold(false);
        y_ += lh_;
        ligne(70, y_, 85, y_);
        ligne(70, y_ + 20, 85, y_ + 20);

        if (c_.modeLocation == 1 || c_.modeLocation == 0) {
            y_ += 2 * lh_;
            y_ += deux(y_, {{5, T(c_.modeLocation == 1 ? "CreationImp" : "ModificationImp") +
                                    QStringLiteral("  ") +
                                    basic::Format(basic::Now(), QStringLiteral("dd.mm.yyyy"))}});
        }
        y_ += lh_;
        if (!f_.Employe.isEmpty())
            y_ += deux(y_,
                       {{5, T("ServiPar") + QStringLiteral(" ") +
                                basic::Trim(basic::Left(
                                    f_.Employe, std::max<qsizetype>(0, f_.Employe.size() - 3)))}});
        // The sentence goes on the printer's line, wherever the served-by line left it.
        paragraphes(5, ici(), phrasePaiement(f_, c_.textes));
    }

    void commentaire() {
        blanc();
        deux(p_.CurrentY(), {{5, T("Commentaire")}});
        p_.Print(QStringLiteral(" "));
        p_.setCurrentX(5 * u_);
        ImprimeBlocTexte(p_, f_.Commentaire, deux_ ? -1 : 0, qint16(lh_), R_, 0, u_,
                         bord_ - 5 * u_);
        if (p_.CurrentY() > p_.Height() * GlbChangementPage) {
            p_.NewPage();
            p_.setCurrentY(0.1 * p_.Height());
        }
    }

    void cloture() {
        const double hP = p_.Height();
        corps((deux_ ? 8 : 12) * fp_);
        const double y80 = std::round(0.8 * hP);
        // A liability text longer than the copy is wide goes on over more lines, and what
        // follows it moves down with it.
        const qsizetype lignes =
            paragraphes(5, y80, T("FichedeLoc") + QStringLiteral(" ") + T("ImpDeclineToute"));
        const double hauteur = p_.TextHeight(QStringLiteral("Hg"));
        const double lh2 = std::round(0.85 * hauteur);
        const double yr = std::round(y80 + double(lignes - 1) * hauteur + 1.5 * lh2);
        ligne(5, yr, 85, yr);
        paragraphes(5, yr + 0.5 * lh2, T("ImpLeSoussigne"));
        blanc();

        const double signature = GlbGrandeurSignature * fp_;
        corps(deux_ ? signature : signature * 1.4);
        const double ys = ici();
        // The left column stops at the rule between the two columns, its signature label below
        // it where the right column starts.
        const auto gauche = [&](double decalage) {
            une(dispose(ys, {{5, T("ImpLeSousPaye")}}, 45), decalage);
            une(dispose(p_.CurrentY(), {{5, T("ImpMatCasVol")}}, 45), decalage);
        };
        gauche(0);
        if (deux_) gauche(R_);
        blanc();
        blanc();
        const double yl = ici();
        deux(yl, {{5, T("ImpSignature")}}, 50);
        const double lh3 = p_.TextHeight(QStringLiteral("Hg"));
        ligne(13, yl + lh3, 40, yl + lh3);
        ligne(45, 0.85 * hP, 45, 0.9 * hP);

        const auto droiteColonne = [&](double decalage, int blancs) {
            une(dispose(ys, {{50, T("StrSousRisque")}}), decalage);
            une(dispose(p_.CurrentY(), {{50, T("ImpPerteVol")}}), decalage);
            une(dispose(p_.CurrentY(), {{50, T("ImpMntLoc")}}), decalage);
            for (int i = 0; i < blancs; ++i)
                blanc();
            const double yr = ici();
            une(dispose(yr, {{50, T("ImpSignature")}}), decalage);
            return yr;
        };
        double ya = droiteColonne(0, 1);
        if (deux_) ya = droiteColonne(R_, 3);
        ya += p_.TextHeight(QStringLiteral("Hg"));
        ligne(58, ya, 85, ya);
    }

    print::Printer& p_;
    db::Database& base_;
    const Contrat& c_;
    const FicheContrat& f_;
    const double u_;
    const qint16 R_;
    const bool deux_;
    const double fp_;
    const bool tailles_;
    const double bord_; // the copy's right edge in the left image, within the printable area
    double y_ = 0;
    double lh_ = 0;
};

} // namespace

EchecContrat::EchecContrat(const QString& quoi, const basic::Error& e)
    : basic::Error(e.number(), quoi + QStringLiteral(" : ") + e.description()) {}

ReglagesContrat lisReglagesContrat() {
    const auto lit = [](const char* cle) {
        return basic::Val(profile::GetPrivateProfileString(
            QStringLiteral("CONFIGURATION"), QLatin1String(cle), QString(), GLBLOCCONF));
    };
    ReglagesContrat r;
    const double facteur = lit("FacteurPolice");
    r.facteurPolice = facteur > 0 ? facteur : 1;
    r.deuxImages = lit("ImpressionPageA4") == 1;
    r.banniere = lit("ZappingSys") == 1;
    r.titre = lit("BoolImprimeTitre") == 1;
    return r;
}

MiseEnPage miseEnPage(double largeur, double hauteur, bool deuxImages) {
    MiseEnPage m;
    m.hauteur = hauteur;
    m.deuxImages = deuxImages;
    m.R = basic::CInt(deuxImages ? largeur / 2.09 : largeur);
    m.u = m.R / 100.0;
    return m;
}

QString fichierImpression(const QString& reponse) {
    if (reponse == QLatin1String("2")) return ImpressionAllemand;
    if (reponse == QLatin1String("3")) return ImpressionAnglais;
    return ImpressionFrancais;
}

TextesImpression lisTextesImpression(const QString& fichier) {
    TextesImpression textes;
    for (const char* cle : ClesImpression)
        textes.insert(QLatin1String(cle),
                      LitFichierIni(fichier, QStringLiteral("IMPRESSION"), QLatin1String(cle)));
    return textes;
}

QString phrasePaiement(const FicheContrat& fiche, const TextesImpression& textes) {
    const auto T = [&](const char* cle) { return textes.value(QLatin1String(cle)); };
    QString suffixe;
    if (basic::Val(fiche.EncaisseAvant) != 0) {
        const double d = basic::Val(fiche.EncaisseAvant) - basic::Val(fiche.Encaissement);
        if (d > 0)
            suffixe = QStringLiteral(". ") + montant(d) + QStringLiteral(" ") + T("RenduMod");
        else if (d < 0)
            suffixe = QStringLiteral(". ") + montant(-d) + QStringLiteral(" ") + T("EncAprMod");
        else
            suffixe = QStringLiteral(".");
    }
    const QString paye = T("ImpPaye") + QStringLiteral(" ") +
                         montant(basic::Val(sansBlancs(fiche.Encaissement))) +
                         QStringLiteral(". ") + fiche.TypePaiement + suffixe;
    if (basic::Val(sansBlancs(fiche.AEncaisse)) <= 0) return paye;
    if (basic::Val(fiche.Encaissement) <= 0)
        return T("ImpResteDu") + QStringLiteral(" ") + fiche.AEncaisse;
    return paye + QStringLiteral(" ") + T("ImpResteDu") + fiche.AEncaisse;
}

void ImprimeBlocTexte(print::Printer& printer, const QString& texte, qint16 deuxImages, qint16 pas,
                      qint16 decalage, qint32 baseX, double unite, double largeur) {
    const double x = 5 * unite + baseX;
    const double x2 = x + decalage;
    const double H = printer.Height();
    double b = std::round(printer.CurrentY());
    const double limite = H * GlbChangementPage;
    // A piece wider than its image goes on over more lines; gives how many more.
    const auto imprime = [&](const QString& morceau, double y) {
        const QStringList lignes = printer.WrapText(morceau, largeur);
        const auto image = [&](double depuis) {
            printer.setCurrentY(y);
            for (const QString& ligne : lignes) {
                printer.setCurrentX(depuis);
                printer.Print(ligne);
            }
        };
        image(x);
        if (deuxImages == -1) image(x2);
        return double(lignes.size() - 1);
    };
    const auto pageSuivante = [&] {
        printer.NewPage();
        printer.Print();
    };
    QString morceau;
    int n = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        ++n;
        morceau += texte[i];
        if (texte[i] == u'\r') {
            b += pas;
            n = 0;
            morceau.chop(1);
            b += imprime(morceau, b) * printer.TextHeight(QString());
            if (limite < b) {
                b = std::round(0.1 * H);
                pageSuivante();
                printer.setCurrentY(b);
            }
            morceau.clear();
            ++i; // the line feed
        } else if (n > 65) {
            b = std::round(printer.CurrentY());
            if (limite < b) {
                pageSuivante();
                b = std::round(0.1 * H);
            }
            imprime(morceau, b);
            morceau.clear();
            n = 0;
        }
    }
    imprime(morceau, b + pas);
}

void imprimeCopie(print::Printer& printer, db::Database& base, const Contrat& contrat) {
    Copie(printer, base, contrat).imprime();
}

QString RetourneNumFiche(db::Database& base, const QString& LabelNumFiche) {
    if (basic::Val(LabelNumFiche) > 0) return LabelNumFiche;
    qint32 numero =
        qint32(base.nextCounterValue(QStringLiteral("Location"), QStringLiteral("Cle")));
    if (GlbControleCle == 1) ControleCle(base, numero);
    return QString::number(numero);
}

} // namespace rental
