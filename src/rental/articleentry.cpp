// Filling the current line of the rental window from what the clerk typed into its article
// column, and pricing it.
#include "common/globals.h"
#include "common/language.h"
#include "common/openers.h"
#include "common/querycondition.h"
#include "common/settings.h"
#include "common/tariff.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/pricing.h"

#include <QScopeGuard>

namespace rental {

namespace {

const QString Aucun = QStringLiteral("Aucun");

// The current row of the grid, kept for the whole entry: its questions never move it.
class Ligne {
public:
    explicit Ligne(Location& fenetre) : fenetre(fenetre), row_(fenetre.Grid1->Row()) {}
    QString operator[](int col) const { return fenetre.Grid1->TextMatrix(row_, col); }
    void set(int col, const QString& text) { fenetre.Grid1->setTextMatrix(row_, col, text); }
    void courante(int col) { fenetre.Grid1->setCol(col); }
    qint16 jours() const { return joursCellule((*this)[ColJours]); }
    qint16 joursAvant() const { return joursCellule((*this)[ColJoursAvant]); }

    // Column 14: "0.00" on a record the program made free, else the tariff price.
    void prix() {
        set(ColMontant, fenetre.CheckLocMN->Value() == ui::vbTrue
                            ? QStringLiteral("0.00")
                            : fenetre.PrixTarif((*this)[ColCat], jours(), joursAvant()));
    }

    Location& fenetre;

private:
    int row_;
};

// A step of the entry that fails (a query that cannot run) is left out and the entry goes on,
// so that the line is filled all the same; only a missing article changes the way.
template <class Step> void etape(Step&& step) {
    try {
        step();
    } catch (const basic::Error&) {
    }
}

db::Recordset lectureArticle(db::Database& base, const QString& numero) {
    return base.openRecordset(
        QStringLiteral("Select Type, Marque, Modele, Grandeur, CatPrix, MultiCategorie, "
                       "AutoMulti from article where NumArticle = ") +
        db::quoteText(basic::Trim(numero)));
}

// A type list of the settings upper-cased, its default when empty; the global keeps it.
void prepareListe(QString& liste) {
    liste = basic::UCase(liste);
    if (liste.isEmpty()) liste = QStringLiteral("SKI,SNOWBOARD,SKWAL,TELEMARK");
}

// The size as the description writes it; a missing size is an empty piece.
QString texteGrandeur(const db::Recordset& article) {
    const QVariant grandeur = article.value(QStringLiteral("Grandeur"));
    return grandeur.isNull() ? QString() : basic::Format(grandeur.toDouble(), QStringLiteral("#0"));
}

// The other price categories that the tariff row of the category offers.
QString multiTarif(db::Database& base, const QString& categorie) {
    db::Recordset tarif = base.openRecordset(
        QStringLiteral("Select Multicategorie from tarif where categoriePrix = ") +
        db::quoteText(categorie));
    return tarif.eof() ? QString() : tarif.text(0);
}

// The clerk picks the line's category from a list of items separated by ";", each beginning
// with the letter it offers.
void choixCategorie(Ligne& ligne, const QString& liste) {
    QString lettres;
    QString invite;
    QString item;
    const auto ajoute = [&] {
        lettres += item.left(1);
        invite += item + u'\r';
        item.clear();
    };
    for (const QChar c : liste) {
        if (c == u';')
            ajoute();
        else
            item += c;
    }
    if (!item.isEmpty()) ajoute();
    const QString reponse =
        basic::UCase(ui::InputBox(invite, QStringLiteral("Multi Categorie"), ligne[ColCat]));
    if (reponse.isEmpty() || !lettres.contains(reponse)) return;
    ligne.set(ColCat, reponse);
    ligne.courante(ColCat);
}

// Warns when the article stands on a line, not returned, of a saved record: the names of
// their clients.
void controleSortie(db::Database& base, const QString& numero) {
    db::Recordset sorties = base.openRecordset(
        QStringLiteral("Select DetaiLoc.CleLoc,DetaiLoc.Article,Location.Nom,Location.Prenom From "
                       "DetaiLoc,Location Where (DetaiLoc.Article = ") +
        db::quoteText(basic::Trim(numero)) +
        QStringLiteral(" ) And DetaiLoc.CleLoc=Location.Cle and DetaiLoc.Rendu = 0"));
    if (sorties.eof()) return;
    QString message = common::resourceText(560) + QStringLiteral("\r\r");
    for (; !sorties.eof(); sorties.moveNext())
        message += basic::Trim(sorties.text(3)) + u' ' + basic::Trim(sorties.text(2)) +
                   QStringLiteral(" \r\r");
    ui::MsgBox(message + u' ' + common::resourceText(559), ui::vbCritical);
}

// The seller of the line: asked once from the list of sellers, then the same for every line.
void vendeur(Ligne& ligne) {
    ui::ComboBox& vendeurs = *ligne.fenetre.ComboVendeur;
    if (GlbVendeurLigne == Aucun) {
        QString invite = QStringLiteral("Qui êtes-vous ?\r\r");
        for (int i = 0; i < vendeurs.ListCount(); ++i)
            invite += QString::number(i) + u' ' + vendeurs.List(i) + u'\r';
        const QString reponse =
            ui::InputBox(invite, QStringLiteral("Vendeur"), QStringLiteral("0"));
        GlbVendeurLigne = vendeurs.List(basic::CInt(basic::Val(reponse)));
    }
    vendeurs.setText(GlbVendeurLigne);
    ligne.set(ColConsigne, basic::Trim(GlbVendeurLigne));
}

// The offer to create the missing article in the article editor, and the line filled from it
// when it has been created. No leaves the line without an article.
void offreCreation(db::Database& base, Ligne& ligne, const QString& numero) {
    ligne.courante(ColArticle);
    const QString saisi = ligne[ColArticle];
    const bool creer =
        ui::MsgBox(QStringLiteral("L'article no : ") + saisi +
                       QStringLiteral(" n'existe pas.\n\n    Voulez-vous le créer ?\n"),
                   ui::vbYesNo) == ui::vbYes;
    // Without an article editor in the program nothing can be created: Yes is a No.
    if (!creer || !openers().ArticleED) {
        GlbArticleTrouve = 0;
        ligne.set(ColArticle, {});
        return;
    }
    {
        // The window goes on in its own mode, however the editor ends.
        const auto retour = qScopeGuard([modeAppel = GlbModeAppel] { GlbModeAppel = modeAppel; });
        GlbModeAppel = 10;
        GlbModeArticle = 1;
        GlbOperateur1 = 0;
        GlbNumArticleNouveau = saisi;
        openers().ArticleED();
    }

    db::Recordset article = lectureArticle(base, numero);
    if (article.eof()) return;
    static const QStringList assures{QStringLiteral("SKI"), QStringLiteral("SNOWBOARD"),
                                     QStringLiteral("SKWAL"), QStringLiteral("TELEMARK")};
    const QString type =
        basic::UCase(basic::Trim(article.value(QStringLiteral("Type")).toString()));
    ligne.set(ColAss, assures.contains(type) ? GlbOui : GlbNon);
    ligne.set(ColMarques, article[QStringLiteral("Marque")].text() + u' ' +
                              article[QStringLiteral("Modele")].text() + u' ' +
                              texteGrandeur(article));
    const QVariant categorie = article.value(QStringLiteral("CatPrix"));
    ligne.set(ColCat, categorie.isNull() ? QStringLiteral("A") : categorie.toString());
    ligne.prix();
    ligne.fenetre.Active->setText(QStringLiteral("4"));
    ligne.courante(ColArticle);
    GlbArticleTrouve = -1;
}

// Counts the articles that match the criterion's condition and those of them out on a line
// not returned, and warns when none is left.
void controleDisponible(db::Database& base, const QString& condition) {
    const QString total = QStringLiteral("Select count(cle) from article") +
                          (condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition);
    const int articles = base.openRecordset(total).value(0).toInt();
    const QString sorties =
        QStringLiteral("Select article.NumArticle from article , DetaiLoc where "
                       "Article.NumArticle=DetaiLoc.Article and (DetaiLoc.Rendu = 0)") +
        (condition.isEmpty() ? QString() : QStringLiteral(" and (") + condition + u')') +
        QStringLiteral(" group by  Article.NumArticle");
    if (articles == base.openRecordset(sorties).recordCount())
        ui::MsgBox(common::resourceText(558), ui::vbCritical, QStringLiteral("Info"));
}

// "+name": the line stands for any article of a saved availability criterion.
void saisieCritere(db::Database& base, Ligne& ligne, const QString& numero) {
    db::Recordset critere =
        base.openRecordset(QStringLiteral("Select * from ArticleDisponible where critere = ") +
                           db::quoteText(numero.mid(1)));
    if (critere.eof()) {
        offreCreation(base, ligne, numero);
        return;
    }
    if (critere.value(QStringLiteral("Controle")).toBool())
        etape([&] {
            controleDisponible(base,
                               common::conditionRequete(critere[QStringLiteral("Requete")].text()));
        });
    ligne.set(ColMarques, critere[QStringLiteral("Description")].text());
    ligne.set(ColCat, basic::UCase(critere[QStringLiteral("CatPrix")].text()));
    ligne.set(ColAss, critere.value(QStringLiteral("Assurance")).toBool() ? GlbOui : GlbNon);
    if (GlbMultiCategorie == 1)
        etape([&] {
            const QString liste = multiTarif(base, ligne[ColCat]);
            if (!liste.isEmpty()) choixCategorie(ligne, liste);
        });
    ligne.prix();
    ligne.courante(ColMontant);
}

} // namespace

} // namespace rental

using namespace rental;

QString Location::PrixTarif(const QString& categorie, qint16 jours, qint16 joursAvant) {
    const common::PrixLigne prix =
        common::PrixTarif(categorie, jours, joursAvant, CheckLocMN->Value() != ui::vbUnchecked);
    if (prix.sansTarif) ui::MsgBox(common::langue("ErreurCat"), ui::vbExclamation);
    return prix.montant;
}

void Location::PrixAssuranceCategorie(const QString& categorie, qint16 jours, qint16 joursAvant) {
    const auto assurance = rental::PrixAssuranceCategorie(categorie, jours, joursAvant);
    if (!assurance) return;
    if (assurance->sansTarif) {
        ui::MsgBox(common::resourceText(575), ui::vbCritical);
        return;
    }
    const int row = Grid1->Row();
    Grid1->setTextMatrix(row, ColCatAss, assurance->categorie);
    Grid1->setTextMatrix(row, ColMontantCatAss, assurance->montant);
}

void Location::SaisieArticle(const QString& numero, qint16 forceChoix) {
    db::Database& base = baseOuverte();
    Ligne ligne(*this);
    if (basic::Left(numero, 1) == QLatin1String("+")) {
        saisieCritere(base, ligne, numero);
        return;
    }
    db::Recordset article = lectureArticle(base, numero);
    if (article.eof()) {
        offreCreation(base, ligne, numero);
        return;
    }
    const auto texte = [&](const char* champ) { return article[QLatin1String(champ)].text(); };
    const QString type = basic::UCase(basic::Trim(texte("Type")));
    prepareListe(GlbTypeMatAss);
    GlbTypeMatCtrl = basic::UCase(GlbTypeMatCtrl);
    if (GlbTypeMatCtrl.isEmpty()) GlbTypeMatCtrl = QStringLiteral("SKI,SNOWBOARD");
    // A type belongs to a list that holds it as a text, so an empty type belongs to every list.
    if (GlbTypeMatCtrl.contains(type)) etape([&] { controleSortie(base, numero); });

    if (GlbTypeMatAss.contains(type))
        ligne.set(ColAss, GlbOui);
    else if (ligne[ColAss] != GlbOui)
        ligne.set(ColAss, GlbNon);
    prepareListe(GlbTypeMatBat);
    ligne.set(ColBat, GlbTypeMatBat.contains(type) ? GlbOui : GlbNon);
    ligne.set(ColMarques, basic::Left(texte("Type"), 2) + u' ' + texte("Marque") + u' ' +
                              texteGrandeur(article) + u' ' + texte("Modele"));

    const QString categorie = basic::UCase(texte("CatPrix"));
    const QString categorieLigne = ligne[ColCat];
    if (categorieLigne.isEmpty() || categorieLigne == categorie ||
        ui::MsgBox(QStringLiteral("Voulez-vous que la catégorie de l'article soit modifiée"),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Catégorie")) == ui::vbYes)
        ligne.set(ColCat, categorie);

    if (GlbCtrNumVendeur == 1) etape([&] { vendeur(ligne); });
    if (GlbTypeLoc == 0 && GlbMultiCategorie == 1)
        etape([&] {
            const QString liste = texte("MultiCategorie");
            const bool demande =
                forceChoix != 0 || article.value(QStringLiteral("AutoMulti")).toInt() == 1;
            if (!liste.isEmpty()) {
                if (demande) choixCategorie(ligne, liste);
            } else if (const QString tarif = multiTarif(base, ligne[ColCat]); !tarif.isEmpty()) {
                choixCategorie(ligne, tarif);
            }
        });
    const QVariant grandeur = article.value(QStringLiteral("Grandeur"));
    if (!grandeur.isNull()) GlbGrandeurArticle = static_cast<qint16>(grandeur.toInt());

    if (!GlbCatPasAss.isEmpty() && GlbCatPasAss.contains(ligne[ColCat])) ligne.set(ColAss, GlbNon);
    PrixAssuranceCategorie(ligne[ColCat], ligne.jours(), ligne.joursAvant());
    ligne.prix();
    ligne.courante(ColArticle);
    GlbArticleTrouve = -1;
}
