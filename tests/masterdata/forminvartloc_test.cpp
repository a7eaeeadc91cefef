/*
 * Tests the rental inventory window FormInvArtLoc. Command1 picks a scanned file, ListeTypeArticle
 * checks article types, and Command2 asks for confirmation and then deletes the articles of the
 * checked types that are neither in the file nor named by a rental line. The run also writes a
 * report to a fixed path. The fixture builds eight articles of three types and three returned
 * rental lines. Its helpers pret and lance fix the order of calls: the file is chosen before types
 * are checked, and queued events are delivered after the click. Other cases cover refusals, failed
 * writes and reads, the menu entry, and the layout in three languages.
 */
#include "masterdata.h"
#include "support/casename.h"

#include "masterdata/forminvartloc.h"
#include "support/layoutcheck.h"
#include "support/progressrecord.h"
#include "support/writefailures.h"

#include <QDir>
#include <QFile>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The fixed report path, mapped to the local file system with sys::toLinuxPath; each completed run
// replaces its contents.
const QString Resultat = QStringLiteral("c:\\userdat\\magasin\\location\\InvArt05.03.2024.txt");
// The confirmation question every run asks; the tests queue Yes or No for it by this exact text.
const QString Question = QStringLiteral("Etes-vous sûr de vouloir lancer l'inventaire ?");

// The articles of three types, rental lines naming some of them, and a scanned file.
class FormInvArtLocWindow : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // Four SKI, three CHAUSSURES and one CASQUE article; " B6 " has blanks around its number,
        // and B7 has a brand with a non-ASCII letter and a padded model.
        const Champs lignes[] = {
            {{"NumArticle", "A1"}, {"Type", "SKI"}, {"marque", "Head"}, {"Modele", "Kore"}},
            {{"NumArticle", "A2"}, {"Type", "SKI"}},
            {{"NumArticle", "A3"}, {"Type", "SKI"}},
            {{"NumArticle", "R4"}, {"Type", "SKI"}},
            {{"NumArticle", "R5"}, {"Type", "CHAUSSURES"}},
            {{"NumArticle", " B6 "}, {"Type", "CHAUSSURES"}},
            {{"NumArticle", "B7"},
             {"Type", "CHAUSSURES"},
             {"marque", QStringLiteral("Völkl")},
             {"Modele", " RX "}},
            {{"NumArticle", "C8"}, {"Type", "CASQUE"}}};
        for (const Champs& champs : lignes)
            article(champs);
        // A line long since returned counts as well.
        db::Recordset detail = common::mainDatabase()->openRecordset(QStringLiteral("DetaiLoc"));
        // R4 and R5 are real articles; " X10 " names no article and has blanks, and it appears
        // trimmed in the report as one to add.
        for (const char* numero : {"R4", "R5", " X10 "}) {
            detail.addNew();
            detail["Article"] = QLatin1String(numero);
            detail["Rendu"] = true;
            detail.update();
        }
    }

    // The inventory file in the case's folder.
    QString scanne(const QByteArray& contenu) const {
        // Written in the case's own root folder, so each case gets a separate file.
        const QString chemin = root.path() + QStringLiteral("/scan.txt");
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
        return chemin;
    }

    // The window with the file chosen and the types checked by their places in the list.
    FormInvArtLoc& pret(const QString& fichier, std::initializer_list<int> coches) {
        FormInvArtLoc& window = uitest::shown<FormInvArtLoc>();
        // Queued before the click, so the file dialog that Command1 opens takes this answer.
        dialogs.chooseFile(fichier);
        click(window.Command1);
        // Indexes are places in the type list: 0 is CASQUE, as the first test checks, and 1 and 2
        // are the other two types.
        for (int i : coches)
            window.ListeTypeArticle->setSelected(i, true);
        return window;
    }

    // Command2 pressed, and the events it queued delivered, as before the clerk's next press.
    static void lance(FormInvArtLoc& window) {
        click(window.Command2);
        QCoreApplication::processEvents();
    }

    static QByteArray resultat() {
        QFile fichier(sys::toLinuxPath(Resultat));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<none>");
    }

    static QStringList numeros() { return articles({"NumArticle"}); }
    // All eight article numbers as stored, in the order articles() lists them when nothing has
    // been deleted.
    const QStringList tous{"A1", "A2", "A3", "R4", "R5", " B6 ", "B7", "C8"};
};

TEST_F(FormInvArtLocWindow, DeletesWhatIsNeitherScannedNorRentedAndWritesTheResult) {
    // Records each progress job, so the run can be seen to open one job, close it and end at 100.
    testsupport::RecordedProgress progression;
    ui::UseProgressService avecProgression(progression);
    // A trailing blank, another letter case, twice, an empty line, CR LF ends and a last line
    // without one; an article of a type not checked.
    const QString fichier = scanne("A1 \r\na2\r\nA3\r\nA3\r\nR5\r\n\r\nB6\r\nC8");
    // Types 1 and 2 are checked, which leaves CASQUE at index 0 unchecked.
    FormInvArtLoc& window = pret(fichier, {1, 2});
    EXPECT_EQ(window.LabelFichier->text(), fichier);
    ASSERT_EQ(window.ListeTypeArticle->ListCount(), 3);
    EXPECT_EQ(window.ListeTypeArticle->List(0), QStringLiteral("CASQUE"));

    // Queued before the click, so the confirmation is answered Yes without blocking.
    dialogs.answer(Question, ui::vbYes);
    lance(window);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 2); // the file chosen and the question, nothing at the end
    // The question follows a warning about the deletion and the report name, joined with \r
    // breaks.
    EXPECT_EQ(dialogs.shown()[1].text,
              QStringLiteral("Attention tous les articles qui ne se trouverons pas dans votre "
                             "inventaire seront effacés de la table des ARTICLES.\rVous pourrez "
                             "consulter la liste des articles effacer dans le fichier : InvArt "
                             "jj.MM.aaaa .txt\r\r") +
                  Question);
    EXPECT_EQ(dialogs.shown()[1].buttons, ui::vbYesNo + ui::vbQuestion);
    // The window stays loaded after a run, so the later runs reuse it.
    EXPECT_TRUE(window.isLoaded());
    // A1 and A2 go because "A1 " and "a2" are compared as written and match nothing; B7 goes
    // unscanned. A3 and " B6 " were scanned, R4 and R5 are rented, and C8 is of the unchecked
    // type.
    EXPECT_EQ(numeros(), (QStringList{"A3", "R4", "R5", " B6 ", "C8"}));
    // Deleted articles come first with brand and model: B7's model is trimmed to RX, and Völkl is
    // written with the single Latin-1 byte 0xF6. The lines to add follow, among them the second
    // A3, the blank line, C8 of the unchecked type, and the rental numbers X10 and R5.
    EXPECT_EQ(resultat(), QByteArray("Efface l'article;A1;Head;Kore\r\n"
                                     "Efface l'article;A2;;\r\n"
                                     "Efface l'article;B7;V\xf6lkl;RX\r\n"
                                     "Article a ajouter dans la base;A1 ;;\r\n"
                                     "Article a ajouter dans la base;a2;;\r\n"
                                     "Article a ajouter dans la base;A3;;\r\n"
                                     "Article a ajouter dans la base;;;\r\n"
                                     "Article a ajouter dans la base;C8;;\r\n"
                                     "Article a ajouter dans la base;X10;;\r\n"
                                     "Article a ajouter dans la base;R5;;\r\n"));
    EXPECT_EQ(progression.jobs(), 1);
    EXPECT_EQ(progression.openJobs(), 0);
    EXPECT_EQ(progression.last().value, 100);

    // The file is read again by the next run; without one only the rental lines count.
    dialogs.answer(Question, ui::vbYes);
    // Same file and types again: every remaining article is scanned, rented or of the unchecked
    // CASQUE type, so nothing more goes.
    lance(window);
    EXPECT_EQ(numeros(), (QStringList{"A3", "R4", "R5", " B6 ", "C8"}));
    // With the label cleared no file is read, so only rental lines protect articles.
    window.LabelFichier->setText(QString());
    // CASQUE is now checked too, which lets C8 be deleted.
    window.ListeTypeArticle->setSelected(0, true);
    dialogs.answer(Question, ui::vbYes);
    lance(window);
    // With no file and every type checked, only the rented R4 and R5 survive.
    EXPECT_EQ(numeros(), (QStringList{"R4", "R5"}));
    // The report holds only this run's lines: B6 is written trimmed, and X10 is the one rental
    // number with no article.
    EXPECT_EQ(resultat(), QByteArray("Efface l'article;A3;;\r\n"
                                     "Efface l'article;B6;;\r\n"
                                     "Efface l'article;C8;;\r\n"
                                     "Article a ajouter dans la base;X10;;\r\n"));
}

TEST_F(FormInvArtLocWindow, AsksFirstAndDoesNothingWithoutATypeOrAYes) {
    // The chosen path does not exist and no type is checked.
    FormInvArtLoc& window = pret(QStringLiteral("/nowhere/scan.txt"), {});
    // An empty file choice leaves the label at the earlier path.
    dialogs.chooseFile(QString());
    click(window.Command1);
    EXPECT_EQ(window.LabelFichier->text(), QStringLiteral("/nowhere/scan.txt"));

    // With no type checked, Command2 shows this critical message instead of the question.
    dialogs.answer(QStringLiteral("Vous devez selectionner le type d'article"), ui::vbOK);
    lance(window);
    EXPECT_EQ(dialogs.shown().last().buttons, ui::vbCritical);

    // No: the missing file is not even read.
    window.ListeTypeArticle->setSelected(2, true);
    // Answering No stops the run before the missing file would be read, so no read error appears
    // and nothing changes.
    dialogs.answer(Question, ui::vbNo);
    lance(window);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().size(), 4); // two file dialogs, the message and the question
    EXPECT_EQ(numeros(), tous);
    EXPECT_EQ(resultat(), QByteArray("<none>"));
}

TEST_F(FormInvArtLocWindow, AFailureAnywhereLeavesEveryArticleAndNoResult) {
    const QString fichier = scanne("A3\r\n");
    const QString dossier = QFileInfo(sys::toLinuxPath(Resultat)).path();
    // The helper is given the database file and the report folder. Its action resets the forms and
    // queues answers with answerEvery so it can start over from scratch, and its second lambda
    // checks that the window is still loaded.
    const int writes = testsupport::failEachWrite(
        {sys::toLinuxPath(GlbBase)}, {dossier},
        [&] {
            ui::resetForms();
            dialogs.answerEvery(Question, ui::vbYes)
                .answerEvery(testsupport::WriteFailureText, ui::vbOK);
            lance(pret(fichier, {0, 1, 2}));
        },
        [&] { EXPECT_NE(ui::loadedForm(QStringLiteral("FormInvArtLoc")), nullptr); });
    EXPECT_EQ(writes, 5);
    // End state: A3 kept as scanned, R4 and R5 kept as rented; every other article is gone because
    // all three types were checked.
    EXPECT_EQ(numeros(), (QStringList{"A3", "R4", "R5"}));

    // A result that cannot be written, and an inventory file that cannot be read, stop the run
    // before anything is deleted.
    article({{"NumArticle", "D9"}, {"Type", "SKI"}});
    const auto echoue = [&](const QString& lu) {
        ui::resetForms();
        FormInvArtLoc& window = pret(lu, {1}); // SKI, the last type left
        dialogs.answer(Question, ui::vbYes)
            .answer(QStringLiteral("aucun article n'a été effacé"), ui::vbOK);
        lance(window);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        EXPECT_EQ(numeros(), (QStringList{"A3", "R4", "R5", "D9"}));
    };
    const QString place = sys::toLinuxPath(Resultat);
    // The earlier report file is replaced by a folder of the same name, so writing the report
    // fails.
    ASSERT_TRUE(QFile::remove(place));
    ASSERT_TRUE(QDir().mkpath(place));
    echoue(fichier);
    // With the folder gone the report could be written again, but the inventory file named here is
    // missing, so reading fails.
    ASSERT_TRUE(QDir().rmdir(place));
    echoue(root.path() + QStringLiteral("/missing.txt"));
    // Neither failing run left a report behind.
    EXPECT_EQ(resultat(), QByteArray("<none>"));
}

TEST_F(FormInvArtLocWindow, OpensFromItsMenuItem) {
    // The checks run on the window as opened by openers().FormInvArtLoc.
    during<FormInvArtLoc>(
        QStringLiteral("FormInvArtLoc"), openers().FormInvArtLoc, [](FormInvArtLoc& window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Inventaire Article de location"));
            // Tab moves from the type list to Command1 and then to Command2.
            EXPECT_EQ(uitest::tabChain(),
                      (QStringList{"ListeTypeArticle", "Command1", "Command2"}));
        });
}

// The window in each language (1 French, 2 German, 3 English), with a long path chosen.
class FormInvArtLocScreens : public FormInvArtLocWindow,
                             public ::testing::WithParamInterface<qint16> {};

TEST_P(FormInvArtLocScreens, ShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    // A long path fills LabelFichier, so the layout check covers a label far wider than usual.
    FormInvArtLoc& window = pret(QStringLiteral("/home/magasin/inventaires/saison 2023-2024/"
                                                "inventaire du matériel de location.txt"),
                                 {});
    // Command1 keeps this French caption in all three languages.
    EXPECT_EQ(window.Command1->text(), QStringLiteral("1. Ouvrir le fichier inventaire"));
    EXPECT_EQ(uitest::layoutFaults(&window), QStringList());
    uitest::pictureOf(&window, QStringLiteral("FormInvArtLoc-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, FormInvArtLocScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
