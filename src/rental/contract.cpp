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

// One copy being printed: the running line y and the line step lh are shared from the table on.
class Copie {
public:
    Copie(print::Printer& p, db::Database& base, const Contrat& c)
        : p_(p), base_(base), c_(c), f_(c.fiche), u_(c.page.u), R_(c.page.R),
          deux_(c.page.deuxImages), fp_(c.reglages.facteurPolice), tailles_(GlbMatricielle == 0) {}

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
    // Text at k·u on a line, then again in the right image.
    void deux(double k, double y, const QString& texte) {
        a(k * u_, y, texte);
        if (deux_) a(k * u_ + R_, y, texte);
    }
    // The text of a cell from k·u that stops at `fin` (the next column's x in the left image,
    // or the copy's edge R), cut to what fits.
    QString jusque(double k, double fin, const QString& texte) const {
        return p_.FitText(texte, fin - k * u_);
    }
    void cellule(double k, double y, const QString& texte, double fin) {
        deux(k, y, jusque(k, fin, texte));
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
        const qsizetype n = paragraphe(k * u_, y, texte, R_ - k * u_);
        if (deux_) paragraphe(k * u_ + R_, y, texte, R_ - k * u_);
        return n;
    }
    // Right-aligned on k·u, in both images.
    void droite(double k, double y, const QString& texte) {
        const double x = std::round(k * u_ - p_.TextWidth(texte));
        a(x, y, texte);
        if (deux_) a(x + R_, y, texte);
    }
    // Where a text right-aligned on k·u starts.
    double debutDroite(double k, const QString& texte) const {
        return std::round(k * u_ - p_.TextWidth(texte));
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
        const auto boutique = [&](double x) {
            p_.setCurrentY(y0 / 1.5);
            // Beside the contract number at 60u.
            taille(13 * fp_);
            a(x, p_.CurrentY(), jusque(5, 60 * u_, T("Proprietaire")));
            taille(10 * fp_);
            a(x, p_.CurrentY(), jusque(5, 60 * u_, T("Tel1")));
            a(x, p_.CurrentY(), jusque(5, 60 * u_, T("Tel2")));
        };
        boutique(5 * u_);
        if (deux_) boutique(5 * u_ + R_);

        double yh = y0;
        if (c_.reglages.banniere) {
            p_.setFontName(QStringLiteral("Univers"));
            const auto banniere = [&](double x) {
                p_.setCurrentY(0);
                corps(14 * fp_);
                a(x, p_.CurrentY(), jusque(60, R_, QStringLiteral("U S E    T H E")));
                corps(21 * fp_);
                a(x, p_.CurrentY(), jusque(60, R_, QStringLiteral("ZAPPING")));
                corps(16 * fp_);
                a(x, p_.CurrentY(), jusque(60, R_, QStringLiteral("S Y S T E M")));
            };
            banniere(60 * u_);
            if (deux_) banniere(60 * u_ + R_);
            yh = std::round(0.1 * p_.Height());
        }
        police();
        if (c_.reglages.titre) {
            const auto titre = [&](double x) {
                p_.setCurrentX(x);
                p_.setCurrentY(yh);
                taille(GlbGrandeurTitre);
                p_.Print(jusque(5, 60 * u_, T("FichedeLoc")));
            };
            titre(5 * u_);
            if (deux_) titre(5 * u_ + R_);
        }
        taille(12 * fp_);
        const auto numero = [&](double x) {
            p_.setFontBold(true);
            a(x, yh, jusque(60, R_, QStringLiteral("Contrat n°  : ") + c_.numero));
            p_.setFontBold(false);
            blanc();
            const QDateTime maintenant = basic::Now();
            a(x, p_.CurrentY(),
              basic::Format(maintenant, QStringLiteral("dd.mm.yyyy")) + QStringLiteral("  ") +
                  basic::Format(maintenant, QStringLiteral("hh:mm:ss")));
        };
        numero(60 * u_);
        const auto genre = [&](double x) {
            blanc();
            p_.setCurrentX(x);
            taille(12);
            p_.setFontBold(true);
            p_.Print(jusque(5, R_, GlbTypeLoc == 1 ? T("ImpLocSais") : T("ImpLocJour")));
            p_.setFontBold(false);
        };
        if (deux_) {
            taille(12 * fp_);
            numero(60 * u_ + R_);
        }
        const double yk = ici();
        genre(5 * u_);
        if (deux_) {
            p_.setCurrentY(yk);
            genre(5 * u_ + R_);
        }
        blanc();
        p_.setCurrentX(5 * u_);
    }

    void client() {
        // Row 1: the bold words and surname, the first name where they end.
        const double y1 = ici();
        taille(12 * fp_);
        p_.setFontBold(true);
        const QString loueA = jusque(5, 50 * u_, T("LoueA") + f_.Nom + QStringLiteral(" "));
        const double largeur = p_.TextWidth(loueA);
        const auto nom = [&](double x) {
            a(x, y1, loueA);
            p_.setFontBold(false);
            a(x + largeur, y1, jusque(5 + largeur / u_, 50 * u_, f_.Prenom));
        };
        nom(5 * u_);
        if (deux_) {
            taille(12 * fp_);
            p_.setFontBold(true);
            nom(5 * u_ + R_);
        }
        cellule(50, y1, T("ImpIdentite") + f_.Identite, R_);

        const auto rang = [&](const QString& gauche, const QString& droite, bool aDroite) {
            const double y = ici();
            cellule(5, y, gauche, 50 * u_);
            if (aDroite) cellule(50, y, droite, R_);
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
                cellule(5, yc,
                        QStringLiteral("Credit Card  n° ") + f_.NumCarteCredit +
                            QStringLiteral(" ") + f_.DateEcheance,
                        R_);
        }
        blanc();
    }

    void tableau() {
        blanc();
        const double yh = ici();
        y_ = yh;
        // Each heading stops before the next one, the last at the copy's edge (100u).
        const std::pair<double, const char*> titres[] = {
            {5, "Num"},
            {12, "DateDebut"},
            {25, "DateFin"},
            {38, "Article"},
            {60, "ImpShortBaton"},
            {65, "Taille"},
            {71, "ImpShortAssurance"},
            {80, "Montant"},
            {100, nullptr},
        };
        for (int image = 0; image < (deux_ ? 2 : 1); ++image)
            for (std::size_t i = 0; titres[i].second; ++i)
                a(titres[i].first * u_ + image * R_, yh,
                  jusque(titres[i].first, titres[i + 1].first * u_, T(titres[i].second)));
        lh_ = std::round(p_.TextHeight(QStringLiteral("Hg")));
        y_ = yh + lh_;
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
            // Each cell stops before the next column: the brand and model before the poles'
            // heading, the category before the insurance amount.
            cellule(4, y_, article, 12 * u_);
            cellule(12, y_, cellules[ColDu], 25 * u_);
            cellule(25, y_, cellules[ColAu], 38 * u_);
            cellule(38, y_, cellules[ColMarques], 60 * u_);
            deux(62, y_,
                 basic::Trim(cellules[ColBat]) == GlbOui ? QStringLiteral("O")
                                                         : QStringLiteral("N"));
            cellule(65, y_, cellules[ColCat],
                    std::min(71 * u_, debutDroite(75, cellules[ColMontantAss])));
            droite(75, y_, cellules[ColMontantAss]);
            droite(85, y_, cellules[ColMontant]);
            cellule(90, y_,
                    basic::Left(cellules[ColLoueur], 4) + QStringLiteral(" ") +
                        basic::Left(cellules[ColConsigne], 3),
                    R_);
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
        cellule(12, y_, prenom.isNull() ? QString() : prenom.toString(), 25 * u_);
        cellule(25, y_, QStringLiteral("Poids :") + poids + QStringLiteral(" kg"), 40 * u_);
        cellule(40, y_, QStringLiteral("Niv. :") + texteNiveau(niveau), 55 * u_);
        cellule(55, y_, QStringLiteral("Code :") + QChar(65 + code), 65 * u_);
        cellule(65, y_, QStringLiteral("Val. Z :") + basic::Str(basic::CInt(z)), R_);
    }

    void totaux() {
        const auto bloc = [&] {
            ligne(70, y_ + lh_, 85, y_ + lh_);
            y_ += 2 * lh_;
        };
        if (basic::Val(f_.Assurance) > 0) {
            bloc();
            cellule(50, y_, T("ImpTotalBrut"),
                    std::min(debutDroite(75, f_.TotalAssurance), debutDroite(85, f_.TotalBrut)));
            droite(75, y_, f_.TotalAssurance);
            droite(85, y_, f_.TotalBrut);
        }
        if (basic::Val(f_.Escompte) > 0) {
            bloc();
            const QString escompte = montant(basic::Val(f_.Escompte));
            cellule(50, y_, f_.Escompte + QStringLiteral(" ") + T("Escompte"),
                    debutDroite(85, escompte));
            droite(85, y_, escompte);
        }
        if (basic::Val(f_.Rabais) > 0) {
            bloc();
            const QString rabais = montant(basic::Val(f_.TotalRabais));
            cellule(50, y_, f_.Rabais + QStringLiteral("% ") + T("Rabais"),
                    debutDroite(85, rabais));
            droite(85, y_, rabais);
        }
        const double resteDu = basic::Val(sansBlancs(f_.AEncaisse));
        const double encaisse = basic::Val(sansBlancs(f_.Encaissement));
        ligne(70, y_ + lh_, 85, y_ + lh_);
        p_.setFontBold(true);
        y_ += 2 * lh_;
        const QString total = montant(resteDu + encaisse);
        cellule(50, y_, T("MontantTotal"), debutDroite(85, total));
        droite(85, y_, total);
        p_.setFontBold(false);

        p_.setFontBold(true);
        cellule(50, y_ + lh_, T("ImpPaye"), debutDroite(85, montant(encaisse)));
        droite(85, y_ + lh_, montant(encaisse));
        y_ += 2 * lh_;
        const QString reste = montant(basic::Val(f_.AEncaisse));
        cellule(50, y_, T("ImpResteDu"), debutDroite(85, reste));
        droite(85, y_, reste);
        p_.setFontBold(false);
        y_ += lh_;
        ligne(70, y_, 85, y_);
        ligne(70, y_ + 20, 85, y_ + 20);

        if (c_.modeLocation == 1 || c_.modeLocation == 0) {
            y_ += 2 * lh_;
            cellule(5, y_,
                    T(c_.modeLocation == 1 ? "CreationImp" : "ModificationImp") +
                        QStringLiteral("  ") +
                        basic::Format(basic::Now(), QStringLiteral("dd.mm.yyyy")),
                    R_);
        }
        y_ += lh_;
        if (!f_.Employe.isEmpty())
            cellule(5, y_,
                    T("ServiPar") + QStringLiteral(" ") +
                        basic::Trim(
                            basic::Left(f_.Employe, std::max<qsizetype>(0, f_.Employe.size() - 3))),
                    R_);
        // The sentence goes on the printer's line, wherever the served-by line left it.
        paragraphes(5, ici(), phrasePaiement(f_, c_.textes));
    }

    void commentaire() {
        blanc();
        cellule(5, p_.CurrentY(), T("Commentaire"), R_);
        p_.Print(QStringLiteral(" "));
        p_.setCurrentX(5 * u_);
        ImprimeBlocTexte(p_, f_.Commentaire, deux_ ? -1 : 0, qint16(lh_), R_, 0, u_, 95 * u_);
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
        // The two columns keep their lines (the signatures below them must stay on the page):
        // the left one stops where the right one starts, the right one at the copy's edge.
        const auto gauche = [&](double x) {
            a(x, ys, jusque(5, 50 * u_, T("ImpLeSousPaye")));
            a(x, p_.CurrentY(), jusque(5, 50 * u_, T("ImpMatCasVol")));
        };
        gauche(5 * u_);
        if (deux_) gauche(5 * u_ + R_);
        blanc();
        blanc();
        const double yl = ici();
        cellule(5, yl, T("ImpSignature"), 50 * u_);
        const double lh3 = p_.TextHeight(QStringLiteral("Hg"));
        ligne(13, yl + lh3, 40, yl + lh3);
        ligne(45, 0.85 * hP, 45, 0.9 * hP);

        const auto droiteColonne = [&](double x, int blancs) {
            a(x, ys, jusque(50, R_, T("StrSousRisque")));
            a(x, p_.CurrentY(), jusque(50, R_, T("ImpPerteVol")));
            a(x, p_.CurrentY(), jusque(50, R_, T("ImpMntLoc")));
            for (int i = 0; i < blancs; ++i)
                blanc();
            const double yr = ici();
            a(x, yr, jusque(50, R_, T("ImpSignature")));
            return yr;
        };
        double ya = droiteColonne(50 * u_, 1);
        if (deux_) ya = droiteColonne(50 * u_ + R_, 3);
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
