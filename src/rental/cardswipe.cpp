#include "rental/cardswipe.h"

#include "common/helpers.h"

#include <array>

namespace rental {

namespace {

struct Emetteur {
    const char* prefixe;
    const char* pays;
};

// Tested in this order: every prefix of 4 characters, then of 5, then of 6.
constexpr std::array<Emetteur, 17> Emetteurs{{
    {"B491", "ALLEMAGNE"},
    {"B454", "ALLEMAGNE"},
    {"B513", "FRANCE"},
    {"B497", "FRANCE"},
    {"B302", "HOLLANDE"},
    {"B375", "HOLLANDE"},
    {"B3741", "BELGIQUE"},
    {"B4556", "ALLEMAGNE"},
    {"B5232", "ALLEMAGNE"},
    {"B54044", "SUISSE"},
    {"B49011", "SUISSE"},
    {"B49211", "SUISSE"},
    {"B49500", "SUISSE"},
    {"B45066", "BELGIQUE"},
    {"B54132", "BELGIQUE"},
    {"B45635", "HOLLANDE"},
    {"B54133", "HOLLANDE"},
}};

QString genreCarte(const QString& piste) {
    const QString debut = piste.left(3).toUpper();
    if (debut == u"B34" || debut == u"B37") return QStringLiteral("American exp.");
    if (debut == u"B36") return QStringLiteral("Diners club");
    if (debut == u"B38" || debut.startsWith(u"B4")) return QStringLiteral("Visa corner");
    if (debut.startsWith(u"B5")) return QStringLiteral("Eurocard");
    return QStringLiteral("Carte de crédit");
}

} // namespace

bool EstCarte(const QString& texte) {
    return texte.indexOf(u'^') >= 12;
}

QString EnleveDblChap(const QString& texte) {
    QString reduit = texte;
    return reduit.replace(QStringLiteral("^^"), QStringLiteral("^"));
}

QString PaysCarte(const QString& numero) {
    const QString debut = numero.toUpper();
    for (const Emetteur& e : Emetteurs)
        if (debut.startsWith(QLatin1String(e.prefixe))) return QLatin1String(e.pays);
    return {};
}

CarteLue LitCarte(const QString& texte, const QString& prenomActuel) {
    const QString piste = EnleveDblChap(texte);
    const qsizetype premier = piste.indexOf(u'^');
    const qsizetype second = piste.indexOf(u'^', premier + 1);
    CarteLue carte;
    carte.numero = piste.left(premier + 1 > 19 ? 17 : premier + 1);
    carte.pays = PaysCarte(carte.numero);

    const QString titulaire =
        second < 0 ? QString() : piste.mid(premier + 1, second - premier - 1).trimmed();
    QString prenom = prenomActuel;
    QString nom = titulaire;
    if (const qsizetype barre = titulaire.indexOf(u'/'); barre >= 0) {
        nom = titulaire.left(barre);
        prenom = titulaire.mid(barre + 1).trimmed();
    } else if (const qsizetype blanc = titulaire.indexOf(u' '); blanc >= 0) {
        const qsizetype deuxieme = titulaire.indexOf(u' ', blanc + 1);
        const qsizetype coupe = deuxieme < 0 ? blanc : deuxieme + 1;
        nom = titulaire.left(deuxieme < 0 ? blanc : coupe);
        prenom = titulaire.mid(coupe).trimmed();
    }
    MajusculeNom(prenom, 1);
    MajusculeNom(nom, 1);
    carte.nom = FiltreLettresAZ(nom);
    carte.prenom = FiltreLettresAZ(prenom);

    carte.genre = genreCarte(piste);
    if (second >= 0 && piste.size() >= second + 5) {
        const QString aamm = piste.mid(second + 1, 4);
        carte.echeance = aamm.mid(2, 2) + u'-' + aamm.left(2);
    }
    return carte;
}

} // namespace rental
