// The rental contract printed from the rental window to the recording printer: its layouts read
// against kept logs, the payment sentence, the comment block, page breaks, copies, language,
// record number and failures.
#include "rental.h"

#include "common/printing.h"
#include "platform/print/printers.h"
#include "rental/contract.h"
#include "support/qtprint.h"

#include <QFile>
#include <QImage>

#include <sqlite3.h>

namespace VELLORA_TEST_FILE {

using namespace rental;

// The events of a record log: texts as "x,y:text", "page" for each new page, other events by
// their kind.
QStringList events(const QString& path) {
    QStringList out;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly)) return out;
    // Each log line holds tab-separated fields. For a text, f[1] is "x=…", f[2] is "y=…" and the
    // last field is "text=…", so a line "text\tx=500\ty=1300\t…\ttext=ab" gives "500,1300:ab". A
    // missing log gives an empty list, which the tests read as nothing printed.
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'\t');
        if (f[0] == QLatin1String("text"))
            out << f[1].mid(2) + u',' + f[2].mid(2) + u':' + f.last().mid(5);
        else if (f[0] == QLatin1String("newpage"))
            out << QStringLiteral("page");
        else
            out << f[0];
    }
    return out;
}

qsizetype countOf(const QStringList& list, const QString& item) {
    return list.count(item);
}

class Contract : public rentaltest::Installed {
protected:
    // These options are process-wide globals, so each is set to a fixed value before every test;
    // the kept logs depend on them.
    void SetUp() override {
        Installed::SetUp();
        GlbHistoriqueEnc = 0;
        GlbHistoriqueTotal = 0;
        GlbEncUnivers = 0;
        GlbOptionCaisse = 0;
        GlbClientRec = 0;
        GlbSuiviLog = 0;
        GlbControleCle = 0;
        GlbImprimeReglage = 1;
    }

    QString logPath() const { return root.path("Location.log"); }
    QStringList printed() const { return events(logPath()); }
    QStringList logLines() const {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly)) return {};
        // The temporary root is replaced by "<root>" so the kept logs stay the same wherever the
        // test runs.
        return QString::fromUtf8(log.readAll())
            .replace(root.path(), QStringLiteral("<root>"))
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // A mounting sheet stored under a key.
    static void sheet(double cle) {
        // The sheet is keyed by DateFiche; record() puts the same key, 45321.4375, into row 0's
        // ColFicheMontage, so the contract reads this sheet.
        db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("FicheMontage"));
        r.addNew();
        r["DateFiche"] = cle;
        r["Prenom"] = QStringLiteral("Lea");
        r["Poids"] = 75;
        r["Chaussures"] = QStringLiteral("305");
        r["Taille"] = 170;
        r["Age"] = 30;
        r["Niveau"] = 0;
        r.update();
    }

    // A new record on screen: client, amounts, a comment, a returned and paid line with its
    // mounting sheet, a row without article and a plain line.
    Location& record() {
        Location& w = open(1);
        w.LabelNumFiche->setText(QStringLiteral("123"));
        w.Text1->setText(QStringLiteral("Dupont"));
        w.text2->setText(QStringLiteral("Anne"));
        w.Text7->setText(QStringLiteral("X123"));
        w.Text3->setText(QStringLiteral("Rue du Lac 4"));
        w.Text9->setText(QStringLiteral("Chalet Bleu"));
        w.Text4->setText(QStringLiteral("1950"));
        w.Text5->setText(QStringLiteral("Sion"));
        w.Combo1->setText(QStringLiteral("Suisse"));
        w.Text6->setText(QStringLiteral("027 000 00 00"));
        w.TextCarteCredit->setText(QStringLiteral("4111"));
        w.TextEcheance->setText(QStringLiteral("12/26"));
        w.Text11->setText(QStringLiteral("8"));
        w.Text12->setText(QStringLiteral("1.5"));
        w.Text13->setText(QStringLiteral("10"));
        w.Text14->setText(QStringLiteral("50"));
        w.Text19->setText(QStringLiteral("20"));
        w.Label18->setText(QStringLiteral("22.40"));
        w.TotalAssurance->setText(QStringLiteral("4.80"));
        w.TotalBrut->setText(QStringLiteral("64.80"));
        w.TotalRabais->setText(QStringLiteral("6.48"));
        w.Combo5->setText(QStringLiteral("Cash"));
        w.ComboEmploye->setText(QStringLiteral("Roth Paul \\5"));
        // A two-line comment with CR LF, which the comment block prints as separate lines.
        w.Text15->setText(QStringLiteral("Retour vendredi\r\nSkis fartés"));
        sheet(45321.4375);
        w.Grid1->setRows(3);
        // Row 0 is returned, paid and has a mounting sheet and deposit; row 1 has no article; row
        // 2 is a plain line. Values follow the order of colonnes below.
        const char* lignes[3][12] = {
            {"Oui", "Oui", "05.03.2024", "07.03.2024", "A100", "Anne-Marie", "Roth", " Oui ",
             "Rossi Hero", "A", "36.00", "2.88"},
            {"Non", "Non", "05.03.2024", "07.03.2024", "", "", "", "Non", "", "", "", ""},
            {"Non", "Non", "05.03.2024", "07.03.2024", "A200", "", "", "Non", "Atomic", "B",
             "24.50", "1.92"},
        };
        const int colonnes[12] = {ColRendu,   ColPaye,   ColDu,       ColAu,
                                  ColArticle, ColLoueur, ColConsigne, ColBat,
                                  ColMarques, ColCat,    ColMontant,  ColMontantAss};
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 12; ++i)
                w.Grid1->setTextMatrix(row, colonnes[i], QString::fromUtf8(lignes[row][i]));
        // Links row 0 to the sheet stored just above.
        w.Grid1->setTextMatrix(0, ColFicheMontage, QStringLiteral("45321.4375"));
        return w;
    }

    // The record log against the kept one of its layout (VELLORA_GOLDEN_UPDATE=1 rewrites it).
    void expectGolden(const char* name) {
        const QString path = QStringLiteral(VELLORA_RENTAL_GOLDEN "/") + QLatin1String(name);
        const QStringList lines = logLines();
        // With the variable set, the current log is written as the kept one, with a final newline,
        // and nothing is compared.
        if (qEnvironmentVariableIsSet("VELLORA_GOLDEN_UPDATE")) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write((lines.join(u'\n') + u'\n').toUtf8());
            return;
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        // Empty lines are skipped on both sides, so a trailing newline in the kept file does not
        // matter.
        EXPECT_EQ(lines, QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts));
    }
};

TEST_F(Contract, SingleLayoutPrintsTheRecordAsKept) {
    // A logo of 4 by 2 pixels, drawn at its size times the logo scale.
    QImage logo(4, 2, QImage::Format_RGB32);
    logo.fill(Qt::black);
    // The logo is read from c/VELLORA/logoimp.bmp under the root; its size times the scale gives
    // the drawn size.
    ASSERT_TRUE(logo.save(root.path("c/VELLORA/logoimp.bmp"), "BMP"));
    GlbBoolImpressionLogo = 1;
    GlbEchelleLogo = 0; // taken as 5
    Location& w = record();
    click(w.Command7);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The zero scale is written back as 5, not only used as 5.
    EXPECT_EQ(GlbEchelleLogo, 5);
    expectGolden("contract_single.log");
}

TEST_F(Contract, DoubleLayoutPrintsTwoImagesAsKept) {
    set("LOCCONF.ini", "CONFIGURATION", "ImpressionPageA4", "1");
    set("LOCCONF.ini", "CONFIGURATION", "ZappingSys", "1");
    set("LOCCONF.ini", "CONFIGURATION", "BoolImprimeTitre", "1");
    // No font factor counts as 1, not 0.
    set("LOCCONF.ini", "CONFIGURATION", "FacteurPolice", "0");
    GlbModeLocation = 0;
    click(record().Command7);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    expectGolden("contract_double.log");
}

TEST_F(Contract, FixedPitchLayoutLeavesTheSizesAsKept) {
    GlbMatricielleFiche = 1;
    // The printer keeps the font the shop gave it.
    BasculeImprimante(GlbImprimanteLoc);
    // The rental printer is made current first, so the font name is set on that printer.
    print::printer().setFontName(QStringLiteral("16 cpi"));
    Location& w = record();
    w.TextCarteCredit->setText({});
    GlbModeLocation = 3; // a return prints no history line
    click(w.Command7);
    // The fixed-pitch option for records turns on the global fixed-pitch mode during the print.
    EXPECT_EQ(GlbMatricielle, 1);
    expectGolden("contract_fixedpitch.log");
}

// A text of the record log with its box, by the recording printer's metrics: a character 12
// twips wide and a line 24 twips high per point of size.
struct Imprime {
    int page;
    double x, y, fin, bas, taille;
    QString texte;
};

QList<Imprime> textesImprimes(const QString& path) {
    QList<Imprime> out;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly)) return out;
    // Pages count from 1, and each newpage event raises the count for the texts that follow it.
    int page = 1;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'\t');
        if (f[0] == QLatin1String("newpage")) ++page;
        if (f[0] != QLatin1String("text")) continue;
        QHash<QString, QString> v;
        // Each field is split at its first '=' only, so a text that contains '=' keeps it.
        for (const QString& field : f.mid(1))
            v.insert(field.section(u'=', 0, 0), field.section(u'=', 1));
        Imprime a{page, v["x"].toDouble(),    v["y"].toDouble(), 0,
                  0,    v["size"].toDouble(), v["text"]};
        // For "ab" at size 10 and x 500, fin is 500 + 2 × 12 × 10 = 740; with y 1300, bas is 1300
        // + 240 = 1540.
        a.fin = a.x + a.texte.size() * 12 * a.taille;
        a.bas = a.y + 24 * a.taille;
        out << a;
    }
    return out;
}

// Long values in every block, in both layouts and at two font factors: each text of the record
// is printed whole (a wrapped one in lines that follow each other in its image), none below 6
// points, none over another text, past its copy's edge or past the printable area.
TEST_F(Contract, EveryTextIsPrintedWholeBesideTheOthers) {
    // Long enough that the comment block has to wrap it.
    const QString decline = QStringLiteral(
        ": le magasin decline toute responsabilite en cas d'accident de vol ou de perte du "
        "materiel loue sur les pistes comme en dehors et pendant toute la duree de la location.");
    const QString impression = root.path("c/userdat/magasin/location/impfrn.txt");
    QFile textes(impression);
    ASSERT_TRUE(textes.open(QIODevice::ReadOnly));
    // Byte for byte, whatever the file's code page.
    QString contenu = QString::fromLatin1(textes.readAll());
    textes.close();
    // Only the value after ImpDeclineToute= is replaced, up to the end of its line.
    contenu.replace(QRegularExpression(QStringLiteral("ImpDeclineToute=[^\r\n]*")),
                    "ImpDeclineToute=" + decline);
    ASSERT_TRUE(textes.open(QIODevice::WriteOnly));
    textes.write(contenu.toLatin1());
    textes.close();

    const QString nom = QStringLiteral("Zurbriggen-Bonvin de Courtenay");
    const QString identite = QStringLiteral("Passeport X123456789");
    const QString marque = QStringLiteral("Rossignol Hero Elite Multi Turn Ti Konect 171 PX18");
    // These texts are compared with all blanks removed and case ignored. That way a wrap at a
    // blank still matches, and so does the client name printed in capitals.
    const QStringList entiers = {
        QStringLiteral("Contrat n°  : 1234567"),
        QStringLiteral("Loué à ") + nom + QStringLiteral(" Anne"),
        QStringLiteral("Pièce d'identité : ") + identite,
        marque,
        QStringLiteral("1250.00"),
        QStringLiteral("1315.80"),
        QStringLiteral("Fiche de location ") + decline,
    };
    // An amount broken over two lines would read as two: each is one printed text.
    const QStringList montants = {QStringLiteral("1250.00"), QStringLiteral("1315.80")};
    const struct {
        bool deuxImages;
        const char* facteur;
    } cases[] = {{false, "1"}, {true, "1"}, {false, "0.7"}, {true, "0.7"}};
    for (const auto& c : cases) {
        const std::string cas = (c.deuxImages ? "double, " : "single, ") + std::string(c.facteur);
        // Removed so each case reads only its own print.
        QFile::remove(logPath());
        set("LOCCONF.ini", "CONFIGURATION", "ImpressionPageA4", c.deuxImages ? "1" : "0");
        set("LOCCONF.ini", "CONFIGURATION", "FacteurPolice", c.facteur);
        Location& w = record();
        w.LabelNumFiche->setText(QStringLiteral("1234567"));
        w.Text1->setText(nom);
        w.Text7->setText(identite);
        w.Grid1->setTextMatrix(2, ColMarques, marque);
        w.Grid1->setTextMatrix(2, ColMontant, QStringLiteral("1250.00"));
        w.TotalBrut->setText(QStringLiteral("1315.80"));
        w.Label18->setText(QStringLiteral("1265.80"));
        click(w.Command7);
        EXPECT_TRUE(dialogs.shown().isEmpty()) << cas;

        // R of the A4 layout in twips is taken as where the second copy begins. Texts left of it
        // belong to image 0; their right edge may not pass it, and image 1's may not pass the page
        // width 11906.
        const double copie = miseEnPage(11906, 16838, c.deuxImages).R;
        QList<Imprime> t = textesImprimes(logPath());
        // A blank prints nothing.
        t.removeIf([](const Imprime& a) { return a.texte.trimmed().isEmpty(); });
        ASSERT_FALSE(t.isEmpty()) << cas;
        QString images[2];
        QStringList montantsImprimes[2];
        for (qsizetype i = 0; i < t.size(); ++i) {
            const Imprime& a = t[i];
            const std::string texte = a.texte.toStdString();
            images[a.x < copie ? 0 : 1] += a.texte;
            montantsImprimes[a.x < copie ? 0 : 1] << a.texte.trimmed();
            EXPECT_GE(a.taille, 6) << cas << ": " << texte;
            EXPECT_LE(a.fin, (a.x < copie ? copie : 11906) + 0.01) << cas << ": " << texte;
            // Each pair is checked once. The 0.01 margin keeps boxes that only touch from counting
            // as overlapping.
            for (const Imprime& b : t.mid(i + 1)) {
                const bool dessus = a.page == b.page && a.x < b.fin - 0.01 && b.x < a.fin - 0.01 &&
                                    a.y < b.bas - 0.01 && b.y < a.bas - 0.01;
                EXPECT_FALSE(dessus) << cas << ": " << texte << " over " << b.texte.toStdString();
            }
        }
        for (int image = 0; image < (c.deuxImages ? 2 : 1); ++image) {
            for (const QString& entier : entiers)
                EXPECT_TRUE(images[image].remove(u' ').contains(QString(entier).remove(u' '),
                                                                Qt::CaseInsensitive))
                    << cas << ", image " << image << ": " << entier.toStdString();
            for (const QString& montant : montants)
                EXPECT_TRUE(montantsImprimes[image].contains(montant))
                    << cas << ", image " << image << ": " << montant.toStdString();
        }
    }
}

TEST_F(Contract, PaymentSentenceSaysWhatWasCashedAndWhatIsDue) {
    // Short texts stand in for the print-text keys, so the expected sentences can be read
    // directly.
    const TextesImpression textes{{"ImpPaye", "Payé"},
                                  {"ImpResteDu", "Reste dû"},
                                  {"RenduMod", "rendus"},
                                  {"EncAprMod", "encaissés"}};
    const struct {
        const char *EncaisseAvant, *Encaissement, *AEncaisse, *phrase;
    } cases[] = {
        {"0", "50", "0.00", "Payé 50.00. Cash"},
        {"20", "15", "0", "Payé 15.00. Cash. 5.00 rendus"},
        {"20", "30", "0", "Payé 30.00. Cash. 10.00 encaissés"},
        {"20", "20", "-1", "Payé 20.00. Cash."},
        {"0", "0", " 22.40", "Reste dû  22.40"},
        {"0", "1 5", "17.40", "Payé 15.00. Cash Reste dû17.40"},
    };
    for (const auto& c : cases) {
        FicheContrat f;
        f.EncaisseAvant = QLatin1String(c.EncaisseAvant);
        f.Encaissement = QLatin1String(c.Encaissement);
        f.AEncaisse = QLatin1String(c.AEncaisse);
        f.TypePaiement = QStringLiteral("Cash");
        EXPECT_EQ(phrasePaiement(f, textes), QString::fromUtf8(c.phrase)) << c.phrase;
    }
}

TEST_F(Contract, TextBlockCutsAtLineEndsAndEvery66Characters) {
    // ImprimeBlocTexte is called with 300, which matches the 300-twip steps between printed lines
    // in the expected logs.
    GlbChangementPage = 0.75; // of 16838: the limit is 12628.5, a new page goes on at 1684
    const QString a66(66, u'a');
    const struct {
        const char* name;
        QString text;
        double startY;
        qint16 twice;
        QStringList printed;
        double endY;
    } cases[] = {
        {"empty", "", 1000, 0, {}, 1540},
        {"ten", "abcdefghij", 1000, 0, {"500,1300:abcdefghij"}, 1540},
        {"hundred",
         a66 + QString(34, u'b'),
         1000,
         0,
         {"500,1000:" + a66, "500,1300:" + QString(34, u'b')},
         1540},
        {"crlf", "a\r\nb", 1000, 0, {"500,1300:a", "500,1600:b"}, 1840},
        {"cr alone", "a\rXb", 1000, 0, {"500,1300:a", "500,1600:b"}, 1840},
        {"trailing", "a\r\n", 1000, 0, {"500,1300:a"}, 1840},
        {"twice", "ab", 1000, -1, {"500,1300:ab", "5500,1300:ab"}, 1540},
        {"line end past the limit",
         "a\r\nb",
         12500,
         0,
         {"500,12800:a", "page", "500,1984:b"},
         2224},
        {"piece past the limit",
         a66 + "cd",
         12700,
         0,
         {"page", "500,1684:" + a66, "500,1984:cd"},
         2224},
    };
    for (const auto& c : cases) {
        const QString path = root.path(QStringLiteral("bloc.log"));
        QFile::remove(path);
        {
            print::Printer printer(QStringLiteral("record:") + path);
            printer.setFontSize(10);
            // The dot opens the document, so the events below start after it.
            printer.Print(QStringLiteral("."));
            printer.setCurrentY(c.startY);
            // The "twice" case (-1) prints each line again 5000 to the right (500 → 5500), the
            // same 5000 passed here.
            ImprimeBlocTexte(printer, c.text, c.twice, 300, 5000, 0, 100, 9500);
            EXPECT_EQ(printer.CurrentY(), c.endY) << c.name;
            printer.EndDoc();
        }
        QStringList got = events(path);
        got.removeFirst(); // document
        got.removeFirst(); // the dot that opened it
        got.removeLast();  // enddoc
        EXPECT_EQ(got, c.printed) << c.name;
    }
}

TEST_F(Contract, LongTableBreaksThePageOnceWithoutHeadings) {
    Location& w = record();
    // Thirty articles: the first 27 fill the first page.
    w.Grid1->setRows(31);
    for (int row = 3; row < 31; ++row)
        w.Grid1->setTextMatrix(row, ColArticle, QStringLiteral("B%1").arg(row));
    click(w.Command7);
    const QStringList p = printed();
    const auto warning = std::find_if(p.cbegin(), p.cend(), [](const QString& e) {
        return e.endsWith(QLatin1String(":Attention page suivante..."));
    });
    ASSERT_NE(warning, p.cend());
    // The warning is printed at x 0, and the new page follows right after it.
    EXPECT_TRUE(warning->startsWith(QLatin1String("0,"))) << warning->toStdString();
    EXPECT_EQ(*(warning + 1), "page");
    // The next row one line step below 10 per cent of the new page.
    const double y = warning[2].section(u',', 1).section(u':', 0, 0).toDouble();
    // round(0.1 × 16838) = 1684, plus a 288 step gives 1972.
    EXPECT_EQ(y, std::round(0.1 * 16838) + 288);
    EXPECT_EQ(p.filter(QStringLiteral("Attention page suivante")).size(), 1);
    // The "Article" heading appears only once, on the first page.
    EXPECT_EQ(p.filter(QRegularExpression(QStringLiteral(":Article$"))).size(), 1);
    EXPECT_EQ(countOf(p, "page"), 1);
}

TEST_F(Contract, CopiesEachOnTheirOwnPagesAndNoEmptySheet) {
    // With this option the print asks how many copies to make.
    GlbCombienPage = 1;
    GlbGrandeurSignature = 0;
    Location& w = record();
    dialogs.type(QStringLiteral("Combien de page(s)"), QStringLiteral("3"));
    dialogs.answer(QStringLiteral("GrandeurSignature"), ui::vbOK);
    click(w.Command7);
    EXPECT_EQ(GlbNbrePage, 3);
    QStringList p = printed();
    EXPECT_EQ(countOf(p, "document"), 1);
    // Three copies in one document make two page breaks and no blank sheet at the end.
    EXPECT_EQ(countOf(p, "page"), 2);
    EXPECT_EQ(p.last(), "enddoc");
    EXPECT_EQ(p.filter(QStringLiteral("Contrat n°  : 123")).size(), 3);

    // The default is the last answer; the signature message came once in the run.
    QFile::remove(logPath());
    dialogs.type(QStringLiteral("Combien de page(s)"), QStringLiteral("x"));
    click(w.Command7);
    // An answer that is not a number sets the count to 0 and nothing is printed.
    EXPECT_EQ(GlbNbrePage, 0);
    EXPECT_TRUE(printed().isEmpty());
    dialogs.type(QStringLiteral("Combien de page(s)"), QStringLiteral("70000"));
    dialogs.answer(QStringLiteral("Nombre de pages trop grand"), ui::vbOK);
    click(w.Command7);
    EXPECT_EQ(GlbNbrePage, 0);
    EXPECT_TRUE(printed().isEmpty());
    // Each question offers the previous answer as its default: 1 at first, then 3, then 0 after
    // "x".
    EXPECT_EQ(dialogs.inputDefaults(), (QStringList{"1", "3", "0"}));
    EXPECT_EQ(dialogs.count(QStringLiteral("GrandeurSignature")), 1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(Contract, LanguageAnswerChoosesThePrintTexts) {
    GlbLangueFiche = 1;
    GlbNumLangue = 1;
    // Landscape is 0 here, and it is logged as orientation=2.
    GlbOrientation = 0; // landscape
    const struct {
        const char* answer;
        const char* file;
        const char* words;
    } cases[] = {
        {"2", "impall.txt", "Vermietet an DUPONT "},
        {" 2", "impfrn.txt", "Loué à DUPONT "},
        {"3", "impAng.txt", "Rented to DUPONT "},
        {"", "impfrn.txt", "Loué à DUPONT "},
    };
    Location& w = record();
    for (const auto& c : cases) {
        QFile::remove(logPath());
        dialogs.type(QStringLiteral("\r\r"), QLatin1String(c.answer));
        click(w.Command7);
        EXPECT_TRUE(GlbFichierImpression.endsWith(QLatin1String(c.file))) << c.answer;
        EXPECT_EQ(printed().filter(QString::fromUtf8(c.words)).size(), 1) << c.answer;
        EXPECT_EQ(logLines().first(), "document\torientation=2");
    }
    EXPECT_EQ(dialogs.inputDefaults().first(), "1");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// The counter never gives a number twice: after the last record was deleted, a new one prints
// and stores the number after it.
TEST_F(Contract, NewRecordPrintsTheNumberItsSaveStores) {
    // Two records are stored so the last one can be deleted; the counter must still move past its
    // number.
    const qint32 premier = storedRecord(false);
    const qint32 dernier = storedRecord(false);
    ASSERT_EQ(dernier, premier + 1);
    common::mainDatabase()
        ->openRecordset(QStringLiteral("Select * from Location where Cle = ") +
                        QString::number(dernier))
        .remove();
    Location& w = record();
    // Number 0 marks a record not yet numbered; saving with F9 takes the next number, and that
    // number is printed.
    w.LabelNumFiche->setText(QStringLiteral("0"));
    dialogs.answer(QStringLiteral("Voulez-vous imprimer la fiche"), ui::vbYes);
    press(w.Text1, Qt::Key_F9);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(GlbCleLocation, dernier + 1);
    EXPECT_EQ(printed().filter(QStringLiteral(":Contrat n°  : %1").arg(dernier + 1)).size(), 1);
}

TEST_F(Contract, SavesAskToPrintUnlessPrintingIsAutomatic) {
    const struct {
        qint16 mode;
        const char* label24;
        int answer; // 0: no question
        bool prints;
    } cases[] = {
        {1, "Impression automatique activée", 0, true},
        {1, "Impression automatique désactivée", ui::vbNo, false},
        {0, "Impression automatique activée", ui::vbYes, true},
        {3, "Impression automatique activée", 0, false},
    };
    // dialogs keeps counting across rounds, so the expected question count is kept as a running
    // total.
    int questions = 0;
    for (const auto& c : cases) {
        QFile::remove(logPath());
        GlbCleLocation = storedRecord(false);
        Location& w = open(c.mode);
        w.Text1->setText(QStringLiteral("Muster"));
        w.MaskedEditDateD->setText(QStringLiteral("05.03.2024"));
        w.MaskedEditDateF->setText(QStringLiteral("07.03.2024"));
        w.Text14->setText(QStringLiteral("10"));
        w.Label24->setText(QString::fromUtf8(c.label24));
        // In mode 1, Label24 says whether printing is automatic; mode 0 always asks; mode 3
        // neither asks nor prints.
        if (c.answer) {
            dialogs.answer(QStringLiteral("Voulez-vous imprimer la fiche"), c.answer);
            ++questions;
        }
        press(w.Text1, Qt::Key_F9);
        EXPECT_EQ(dialogs.count(QStringLiteral("Voulez-vous imprimer la fiche")), questions)
            << c.mode;
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.mode;
        EXPECT_EQ(printed().contains("enddoc"), c.prints) << c.mode;
        // After the save, the window is unloaded in every mode.
        EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location"))) << c.mode;
    }
}

TEST_F(Contract, FailuresEndTheDocumentAndSayWhatFailed) {
    Location& w = record();
    // A missing logo is only a warning.
    GlbBoolImpressionLogo = 1;
    dialogs.answer(QStringLiteral("logoimp.bmp"), ui::vbOK);
    click(w.Command7);
    EXPECT_EQ(printed().filter(QStringLiteral(":Contrat n°")).size(), 1);
    GlbBoolImpressionLogo = 0;

    // A mounting sheet that cannot be read stops the print halfway.
    QFile::remove(logPath());
    // The table is dropped through the raw SQLite handle, so reading the mounting sheet fails
    // while the rest of the database stays usable.
    ASSERT_EQ(sqlite3_exec(common::mainDatabase()->handle(), "DROP TABLE FicheMontage", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    dialogs.answer(QStringLiteral("Fiche de montage 45321.4375"), ui::vbOK);
    click(w.Command7);
    QStringList p = printed();
    EXPECT_EQ(p.last(), "enddoc");
    // The print stops before the signature block but still ends the document.
    EXPECT_TRUE(p.filter(QStringLiteral("Signature")).isEmpty());

    // Without its print-text file nothing is printed.
    QFile::remove(logPath());
    ASSERT_TRUE(QFile::remove(root.path("c/userdat/magasin/location/impfrn.txt")));
    dialogs.answer(QStringLiteral("impfrn.txt"), ui::vbOK);
    click(w.Command7);
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // Every message except the logo warning starts with the sentence saying the contract was not
    // printed.
    for (const ui::ScriptedDialogs::Shown& shown : dialogs.shown())
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Le contrat n'a pas été imprimé")) ||
                    shown.text.contains(QStringLiteral("logo")))
            << shown.text.toStdString();
}

} // namespace VELLORA_TEST_FILE
