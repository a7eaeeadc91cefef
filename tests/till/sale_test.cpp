// The storing of a sale, without its window: all rows or none, the slip that another till
// closed, and one moment for every row.
#include "stockdb.h"
#include "till.h"

#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "support/writefailures.h"
#include "till/checkout.h"
#include "till/stockunits.h"

#include <QFile>

#include <sqlite3.h>

namespace VELLORA_TEST_FILE {

using tilltest::StockInstalled;

// Article 101234567, size 2, of shop 3.
constexpr char CodeStockVente[] = "310123456702";

class Sale : public tilltest::Installed {
protected:
    void SetUp() override {
        tilltest::Installed::SetUp();
        StockInstalled::addRow("Stock", {{"numero", 101234567}, {"numMagasin", 3}, {"Stock1", 5}});
        StockInstalled::addRow("DetailStock", {{"Proprietaire", 101234567},
                                               {"NoTaille", 2},
                                               {"numMagasin", 3},
                                               {"Stock", 5},
                                               {"QV", 0}});
        const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
        db::Recordset slip = credit->openRecordset(QStringLiteral("PretClient"));
        slip.addNew();
        pret = slip["Cle"].value().toInt();
        slip["Actif"] = true;
        slip.update();
        client = storedClient();
    }

    static qint32 storedClient() {
        db::Recordset row = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
        row.addNew();
        const qint32 cle = row["Cle"].value().toInt();
        row["Nom"] = QStringLiteral("Muster");
        row["CAClient"] = 100.0;
        row.update();
        return cle;
    }

    // A named sale with a department line and two units of a stock article, on the loaded slip
    // of a known client.
    till::Vente vente() const {
        till::Vente v;
        v.moment = testsupport::testNow();
        const auto ligne = [](const char* quantite, const char* rubrique, const char* prix,
                              const char* total, const char* code) {
            till::SaisieLigne s;
            s.Quantite = QLatin1String(quantite);
            s.Rayon = QLatin1String(rubrique);
            s.Prixpce = QLatin1String(prix);
            s.RabaisPourcent = QStringLiteral("0");
            s.PrixTotalPce = QLatin1String(total);
            s.TypeRayon = QStringLiteral("1");
            s.CodeStock = QLatin1String(code);
            return till::textesLigne(s, till::ColonneRabais::Valeur);
        };
        v.lignes << ligne("1", "Ski service", "12.50", "12.50", "0")
                 << ligne("2", "Chaussures", "60.00", "120.00", CodeStockVente);
        v.EncaissementTotal = v.EncaissementArrondi = QStringLiteral("132.50");
        v.FraisPourcent = QStringLiteral("0");
        v.TypePaiement = QStringLiteral("Comptant");
        v.CleFiche = QString::number(pret);
        v.client.bloc.Nom = QStringLiteral("Muster");
        v.client.bloc.Prenom = QStringLiteral("Hans");
        v.client.bloc.CAClient = QStringLiteral("100");
        v.client.NumeroClient = QString::number(client);
        return v;
    }

    // The till showing the sale's lines, for Muster Hans.
    Caisse& montre(Caisse& till) const {
        for (const till::TextesLigne& t : vente().lignes) {
            till.DetailArticle->AddItem(t.Ligne);
            till.DetailTypeRayon->AddItem(t.TypeRayon);
            till.ListAcheteur->AddItem(t.Acheteur);
            till.DetailArticle2->AddItem(t.LigneComplete);
            till.LstDate->AddItem(t.Date);
            till.Listrabais->AddItem(t.RabaisFr);
            till.Totaux->AddItem(t.PrixTotalPce);
            till.ListNet->AddItem(t.Prixpce);
            till.StockList->AddItem(t.CodeStock);
            till.ListDesc->AddItem(t.Description);
        }
        till.CalculeTotauxCaisse();
        till.Text1->setText(QStringLiteral("Muster"));
        till.Text2->setText(QStringLiteral("Hans"));
        return till;
    }

    // The main, stock and credit files, byte for byte, and the sold-units files of two days.
    QList<QByteArray> fichiers() const {
        QList<QByteArray> contenus;
        for (const QString& f :
             {base().path(), sys::toLinuxPath(GlbBaseDonneeStock), sys::toLinuxPath(GlbBasePret)}) {
            QFile fichier(f);
            contenus << (fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray());
        }
        for (const char* jour : {"04.03.2024", "05.03.2024"})
            contenus << StockInstalled::bytes(till::fichierVentesStock(QLatin1String(jour)));
        return contenus;
    }

    qint64 nombre(const QString& requete) const {
        return base().openRecordset(requete).value(0).toLongLong();
    }

    qint32 pret = 0;
    qint32 client = 0;
};

// Whichever write of the sale fails, every file stays as it was and nothing waits for the
// sold-units file.
TEST_F(Sale, AFailureAtEachWriteLeavesEveryFileAsItWas) {
    till::ChoixVente choix;
    choix.client = true;
    till::VenteStockee stockee;
    bool refused = false;
    const int writes = testsupport::failEachWrite(
        {base().path(), sys::toLinuxPath(GlbBaseDonneeStock), sys::toLinuxPath(GlbBasePret)},
        {root.path()},
        [&] {
            refused = false;
            try {
                stockee = till::stockeVente(base(), vente(), choix);
            } catch (const basic::Error&) {
                refused = true;
            }
        },
        [&] {
            EXPECT_TRUE(refused);
            till::ecritVentesEnAttente(base());
            EXPECT_TRUE(
                StockInstalled::bytes(till::fichierVentesStock(QStringLiteral("05.03.2024")))
                    .isEmpty());
        });
    // The client, the journal's two rows, the slip, the stock's two rows, the two waiting
    // units, the client row of the sale, and the counters of the new rows.
    EXPECT_EQ(writes, 12);
    EXPECT_EQ(stockee.client, client);
    EXPECT_EQ(stockee.chiffreAffaires, 232.5);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from Caisse")), 2);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from CaisseClient")), 1);
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from VenteStockAttente")), 2);
    EXPECT_EQ(base().openRecordset(QStringLiteral("Select CAClient from Client")).value(0),
              QVariant(232.5));
    till::ecritVentesEnAttente(base());
    EXPECT_EQ(nombre(QStringLiteral("Select count(*) from VenteStockAttente")), 0);
    EXPECT_EQ(StockInstalled::bytes(till::fichierVentesStock(QStringLiteral("05.03.2024"))).size(),
              36);
}

// A slip that another till closed after this one loaded it is not settled again: nothing of
// the sale is written, and the till says why and stays open with its lines.
TEST_F(Sale, ASlipClosedAtAnotherTillIsRefused) {
    Caisse& till = this->till();
    montre(till);
    till.ClePret->setText(QString::number(pret));
    // The other till.
    {
        db::Recordset slip = db::Database::open(sys::toLinuxPath(GlbBasePret))
                                 ->openRecordset(QStringLiteral("PretClient"));
        slip.edit();
        slip["Actif"] = false;
        slip.update();
    }
    const QList<QByteArray> avant = fichiers();
    dialogs.answer(QString::number(pret), ui::vbOK);
    press(till.Text3, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().first().title, "Error");
    EXPECT_TRUE(fichiers() == avant);
    ASSERT_EQ(ui::loadedForm(QStringLiteral("Caisse")), &till);
    EXPECT_EQ(till.DetailArticle->ListCount(), 2);
}

// The rows of a sale that runs across midnight all carry the day and time it began; its units
// go to that day's file.
TEST_F(Sale, ASaleAcrossMidnightTakesOneMoment) {
    const QDateTime debut(QDate(2024, 3, 4), QTime(23, 59, 59));
    basic::setClock(debut);
    // Each journal row the sale writes moves the clock on by a second.
    sqlite3_create_function(
        base().handle(), "avance", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context*, int, sqlite3_value**) { basic::setClock(basic::Now().addSecs(1)); },
        nullptr, nullptr);
    ASSERT_EQ(sqlite3_exec(base().handle(),
                           "CREATE TEMP TRIGGER horloge AFTER INSERT ON main.Caisse BEGIN SELECT "
                           "avance(); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    Caisse& till = this->till();
    montre(till);
    GlbTicketAuto = 1;
    QTest::mouseClick(till.Command2, Qt::LeftButton);
    ASSERT_EQ(ui::loadedForm(QStringLiteral("Caisse")), nullptr);
    EXPECT_GT(basic::Now(), debut.addSecs(1)); // the clock did move on
    for (const char* table : {"Caisse", "CaisseClient"}) {
        SCOPED_TRACE(table);
        db::Recordset rows =
            base().openRecordset(QStringLiteral("Select Date, Heure from ") + QLatin1String(table));
        ASSERT_FALSE(rows.eof());
        for (; !rows.eof(); rows.moveNext()) {
            EXPECT_EQ(rows.value("Date"), QVariant(QDateTime(debut.date(), QTime())));
            EXPECT_EQ(rows.value("Heure"), QVariant(debut));
        }
    }
    EXPECT_EQ(StockInstalled::bytes(till::fichierVentesStock(QStringLiteral("04.03.2024"))).size(),
              36);
    EXPECT_TRUE(
        StockInstalled::bytes(till::fichierVentesStock(QStringLiteral("05.03.2024"))).isEmpty());
}

} // namespace VELLORA_TEST_FILE
