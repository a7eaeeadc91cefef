#pragma once

#include "platform/basic/error.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace db {
class Database;
} // namespace db

namespace print {
class Printer;
} // namespace print

// The rental contract: one or more copies of the record on screen, saved or not, on the rental
// printer, each copy one page (more when its lines or comment run long) or, in the double layout,
// two images of it side by side on one sheet. Positions are hundredths of the copy width and
// follow the printer's current line; the wording comes from the print-text file of the language
// chosen for the contract.
namespace rental {

// What the contract prints of the rental window, read once as it prints, named after the fields
// that hold it.
struct FicheContrat {
    QString Nom, Prenom, Identite, Adresse, Hotel, Npa, Localite, Pays, Telephone, Categorie;
    QString NumCarteCredit, DateEcheance;
    QList<QStringList> lignes; // the grid's rows, every cell
    QString Assurance, Escompte, Rabais, Encaissement, EncaisseAvant;
    QString AEncaisse, TotalAssurance, TotalBrut, TotalRabais;
    QString TypePaiement, Employe, Commentaire;
};

// LOCCONF.ini [CONFIGURATION], read at each print: the font factor (a value of 0 or less, a
// missing one too, counts as 1: every scaled size would otherwise print at 1 point), two images
// per sheet, the banner and the title line.
struct ReglagesContrat {
    double facteurPolice = 1;
    bool deuxImages = false;
    bool banniere = false;
    bool titre = false;
};
ReglagesContrat lisReglagesContrat();

// The copy width R (the page width, or the page width / 2.09 rounded with two images) and the
// column unit u = R / 100: every position is k·u, and k·u + R in the right image.
struct MiseEnPage {
    double hauteur = 0; // the page height read with the width, the table's page limit
    qint16 R = 0;
    double u = 0;
    bool deuxImages = false;
};
MiseEnPage miseEnPage(double largeur, double hauteur, bool deuxImages);

// The print-text file of the language answer: "1" to "3" French, German, English; any other
// answer (an empty one, a blank before the digit) French.
QString fichierImpression(const QString& reponse);

// The print texts of the contract, read from the file with LitFichierIni (section IMPRESSION);
// a missing key is empty, a missing file basic::Error 53.
using TextesImpression = QHash<QString, QString>;
TextesImpression lisTextesImpression(const QString& fichier);

// The payment sentence: the amount cashed and the payment type, what changed since the record
// was opened (EncaisseAvant not 0), and what is still due.
QString phrasePaiement(const FicheContrat& fiche, const TextesImpression& textes);

// Prints a free text below the printer's current line: cut at each CR (whose LF is skipped) and
// after every 66 characters, breaking the page past GlbChangementPage of its height; with
// `deuxImages` -1 each piece is printed again `decalage` further right. Pieces start at
// 5 × unite + baseX; a piece wider than `largeur` is wrapped at blanks onto the lines below it.
void ImprimeBlocTexte(print::Printer& printer, const QString& texte, qint16 deuxImages, qint16 pas,
                      qint16 decalage, qint32 baseX, double unite, double largeur);

// One print of the contract: everything but the window's texts is decided before the copies.
struct Contrat {
    FicheContrat fiche;
    ReglagesContrat reglages;
    MiseEnPage page;
    TextesImpression textes;
    QString numero;    // the record number printed
    QString logo;      // the logo's file (a Linux path), when it is printed
    QSizeF tailleLogo; // its printed size
    qint16 modeLocation = 1;
};

// A failure of the print that says what it was reading.
class EchecContrat : public basic::Error {
public:
    EchecContrat(const QString& quoi, const basic::Error& e);
};

// One copy, from the top of its page to its closing block; the mounting sheets of its lines
// come from `base` (a failure to read one is an EchecContrat). Errors of the printer are the
// caller's.
void imprimeCopie(print::Printer& printer, db::Database& base, const Contrat& contrat);

// The record number a contract prints: the loaded record's, else the number the save of a new
// record will store (the Location counter's next one, past the numbers in use when the save
// checks them).
QString RetourneNumFiche(db::Database& base, const QString& LabelNumFiche);

} // namespace rental
