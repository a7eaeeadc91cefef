#include "common/cardtrack.h"

#include "common/fieldtext.h"

#include <QStringList>

#include <array>

namespace {

struct Emetteur {
    const char* prefixe;
    const char* pays;
};

// Tested in this order: every prefix of 4 characters, then of 5, then of 6. A number beginning
// "B3758" therefore reads as "B375".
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

// The number field holds at most 17 characters: "B", 15 digits and "^" at the most.
constexpr qsizetype LongueurNumero = 17;
constexpr qsizetype SeparateurMax = 19;

} // namespace

bool EstCarte(const QString& texte) {
    return texte.indexOf(u'^') >= 12;
}

QString PaysCarte(const QString& numero) {
    const QString debut = numero.toUpper();
    for (const Emetteur& e : Emetteurs)
        if (debut.startsWith(QLatin1String(e.prefixe))) return QLatin1String(e.pays);
    return {};
}

PisteCarte LitPisteCarte(const QString& piste) {
    const qsizetype premier = piste.indexOf(u'^');
    PisteCarte carte;
    // A longer number is cut between two characters: half of one would be stored as "?".
    carte.numero = premier + 1 > SeparateurMax ? common::debutTexte(piste, LongueurNumero)
                                               : piste.left(premier + 1);
    carte.pays = PaysCarte(carte.numero);
    const qsizetype second = premier < 0 ? -1 : piste.indexOf(u'^', premier + 1);
    if (second < 0) return carte;

    // The real separators, also after a number too long for its field.
    carte.titulaire = true;
    const QString titulaire = piste.mid(premier + 1, second - premier - 1).trimmed();
    carte.nom = titulaire;
    if (const qsizetype barre = titulaire.indexOf(u'/'); barre >= 0) {
        carte.nom = titulaire.left(barre);
        carte.prenom = titulaire.mid(barre + 1).trimmed();
    } else if (const qsizetype blanc = titulaire.indexOf(u' '); blanc >= 0) {
        const qsizetype deuxieme = titulaire.indexOf(u' ', blanc + 1);
        const qsizetype coupe = deuxieme < 0 ? blanc : deuxieme + 1;
        carte.nom = titulaire.left(coupe);
        carte.prenom = titulaire.mid(coupe).trimmed();
    }
    // YYMM read as four whole characters: half of an emoji would be stored as "?".
    QStringList aamm;
    for (qsizetype i = second + 1; i < piste.size() && aamm.size() < 4;) {
        const qsizetype n =
            piste[i].isHighSurrogate() && i + 1 < piste.size() && piste[i + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        aamm << piste.mid(i, n);
        i += n;
    }
    if (aamm.size() == 4) carte.echeance = aamm[2] + aamm[3] + u'-' + aamm[0] + aamm[1];
    return carte;
}
