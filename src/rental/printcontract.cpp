// The rental window's contract print: the questions, the rental printer, and the copies of the
// record on screen (rental/contract.h).
#include "common/globals.h"
#include "common/language.h"
#include "common/printing.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/strings.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/contract.h"
#include "rental/lines.h"
#include "rental/location.h"

#include <QImageReader>

#include <limits>

// Copies the window's controls into a plain snapshot, so the contract and card code read values
// without touching the controls. The grid lines come from lignesGrille.
rental::FicheContrat Location::ficheContrat() const {
    rental::FicheContrat f;
    f.Nom = Text1->Text();
    f.Prenom = text2->Text();
    f.Identite = Text7->Text();
    f.Adresse = Text3->Text();
    f.Hotel = Text9->Text();
    f.Npa = Text4->Text();
    f.Localite = Text5->Text();
    f.Pays = Combo1->Text();
    f.Telephone = Text6->Text();
    f.Categorie = Combo2->Text();
    f.NumCarteCredit = TextCarteCredit->Text();
    f.DateEcheance = TextEcheance->Text();
    f.lignes = lignesGrille();
    f.Assurance = Text11->Text();
    f.Escompte = Text12->Text();
    f.Rabais = Text13->Text();
    f.Encaissement = Text14->Text();
    f.EncaisseAvant = Text19->Text();
    f.AEncaisse = Label18->Caption();
    f.TotalAssurance = TotalAssurance->Caption();
    f.TotalBrut = TotalBrut->Caption();
    f.TotalRabais = TotalRabais->Caption();
    f.TypePaiement = Combo5->Text();
    f.Employe = ComboEmploye->Text();
    f.Commentaire = Text15->Text();
    return f;
}

// Prints GlbNbrePage copies of the contract on the rental printer. Any basic::Error thrown inside,
// including one wrapped as EchecContrat, ends the document if the printer was reached and shows
// the error's description.
void Location::ImprimeFiche() {
    rental::Contrat contrat;
    contrat.fiche = ficheContrat();
    contrat.modeLocation = GlbModeLocation;
    print::Printer* printer = nullptr;
    try {
        const QString question = common::langue("ImpQuelLangueImp") + QStringLiteral("\r\r") +
                                 common::langue("ImpQuelOpt1") + u'\r' +
                                 common::langue("ImpQuelOpt2") + u'\r' +
                                 common::langue("ImpQuelOpt3");
        // The printer is switched before print::printer() is read, so the pointer and the page
        // size used below belong to the rental printer.
        BasculeImprimante(GlbImprimanteLoc);
        printer = &print::printer();
        // The language is asked only when GlbLangueFiche is 1, proposing the current GlbNumLangue.
        // Otherwise fichierImpression gets an empty text.
        GlbFichierImpression = rental::fichierImpression(
            GlbLangueFiche == 1 ? ui::InputBox(question, {}, basic::Trim(basic::Str(GlbNumLangue)))
                                : QString());
        contrat.reglages = rental::lisReglagesContrat();
        // The layout depends on the page size and on whether the settings ask for two images, so
        // the settings must be read first.
        contrat.page =
            rental::miseEnPage(printer->Width(), printer->Height(), contrat.reglages.deuxImages);
        try {
            contrat.textes = rental::lisTextesImpression(GlbFichierImpression);
        } catch (const basic::Error& e) {
            // Wraps the error with the file name, so the final message says which texts could not
            // be read.
            throw rental::EchecContrat(
                QStringLiteral("Textes d'impression ") + GlbFichierImpression, e);
        }
        GlbMatricielle = GlbMatricielleFiche;
        printer->setOrientation(GlbOrientation != 0 ? print::Portrait : print::Landscape);
        if (GlbCombienPage == 1) {
            // The typed count is rounded: 2.6 gives 3 copies. A count of 0 or less prints nothing,
            // through the check that follows.
            const double copies = basic::Round(basic::Val(
                ui::InputBox(QStringLiteral("Combien de page(s)"), QStringLiteral("Nbre Page(s)"),
                             basic::Trim(basic::Str(GlbNbrePage)))));
            // Checked before the narrowing cast, since a count such as 40000 would not fit a
            // qint16.
            if (copies < std::numeric_limits<qint16>::min() ||
                copies > std::numeric_limits<qint16>::max()) {
                ui::MsgBox(QStringLiteral("Nombre de pages trop grand : rien n'est imprimé."),
                           ui::vbExclamation);
                return;
            }
            GlbNbrePage = qint16(copies);
        }
        if (GlbNbrePage < 1) return;

        if (GlbBoolImpressionLogo == 1) {
            // A scale of 0 is taken as 5 and kept in the global, so later prints use it too.
            if (GlbEchelleLogo == 0) GlbEchelleLogo = 5;
            // Without its logo the contract is still worth printing.
            const QString logo = sys::toLinuxPath(GlbEmplacementProgramme + "\\logoimp.bmp");
            const QSize pixels = QImageReader(logo).size();
            if (pixels.isValid()) {
                contrat.logo = logo;
                // The printed size is the pixel size times the scale: 100x40 pixels at scale 5
                // gives 500x200.
                contrat.tailleLogo = QSizeF(pixels) * GlbEchelleLogo;
            } else {
                ui::MsgBox(QStringLiteral("Le logo ") + logo +
                               QStringLiteral(" n'a pas pu être lu : le contrat est imprimé sans."),
                           ui::vbExclamation);
            }
        }
        if (GlbGrandeurSignature < 1) {
            ui::MsgBox(QStringLiteral(
                "Veuillez definir le parametre GrandeurSignature dans le loccon.ini"));
            // After the message the print goes on with a size of 2, which is kept for later
            // prints.
            GlbGrandeurSignature = 2;
        }
        try {
            contrat.numero = rental::RetourneNumFiche(baseOuverte(), LabelNumFiche->Caption());
        } catch (const basic::Error& e) {
            throw rental::EchecContrat(QStringLiteral("Numéro de la fiche"), e);
        }
        // When more than one copy is asked, NewPage follows every copy, the last one included.
        for (qint16 copie = 1; copie <= GlbNbrePage; ++copie) {
            try {
                rental::imprimeCopie(*printer, baseOuverte(), contrat);
            } catch (const rental::EchecContrat&) {
                // An EchecContrat already names its cause and passes through unchanged. Any other
                // error is attributed to the printer.
                throw;
            } catch (const basic::Error& e) {
                throw rental::EchecContrat(QStringLiteral("Imprimante ") + printer->DeviceName(),
                                           e);
            }
            if (GlbNbrePage > 1) printer->NewPage();
        }
        printer->EndDoc();
    } catch (const basic::Error& e) {
        // EndDoc is called only if the printer was reached, so an error thrown before the printer
        // was chosen does not touch it.
        if (printer) printer->EndDoc();
        ui::MsgBox(QStringLiteral("Le contrat n'a pas été imprimé.\r") + e.description(),
                   ui::vbCritical);
    }
}
