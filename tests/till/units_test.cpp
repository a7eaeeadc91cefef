// The day's sold-units file that the stock program reads, byte for byte.
#include "stockdb.h"

#include "platform/basic/datetime.h"
#include "support/killmidway.h"
#include "till/checkout.h"
#include "till/stock.h"
#include "till/stockunits.h"

#include <QSet>
#include <QVariant>
#include <QtEndian>

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using namespace till;

namespace VELLORA_TEST_FILE {

const QString Jour = QStringLiteral("05.03.2024");

// One 12-byte record: int16, int32, int32, int16, little-endian.
QByteArray record(qint16 a, qint32 b, qint32 c, qint16 d) {
    QByteArray r(12, '\0');
    qToLittleEndian(a, r.data());
    qToLittleEndian(b, r.data() + 2);
    qToLittleEndian(c, r.data() + 6);
    qToLittleEndian(d, r.data() + 10);
    return r;
}

class Units : public tilltest::StockInstalled {
protected:
    QString path() const { return sys::toLinuxPath(fichierVentesStock(Jour)); }
};

TEST_F(Units, NameOfTheDayInTheImportFolder) {
    EXPECT_EQ(fichierVentesStock(Jour),
              GlbEmplacementProgramme + QStringLiteral("\\Importe\\VtStockFN05.03.2024.lst"));
}

TEST_F(Units, FirstUnitOfTheDay) {
    EcritVenteStock(Jour, 1, 4711, 3);
    EXPECT_EQ(bytes(fichierVentesStock(Jour)).toHex(),
              (record(0, 2, 0, 0) + record(1, 4711, 3, 0)).toHex());
}

// A line of three units from the movement: three records, the header naming the last.
TEST_F(Units, ThreeUnitLine) {
    tilltest::StockInstalled::addRow("Stock", {{"numero", 123456789}, {"numMagasin", 9}});
    const auto base = common::mainDatabase();
    MouvementStock stock(*base, testsupport::testNow());
    stock.MajStockVente(*ligneStock("912345678912", "30.00", "03 Ski"));
    stock.MajStockVente(*ligneStock("912345678912", "0.00", "00 Ski"));
    stock.MajStockVente(*ligneStock("912345678912", "-10.00", "-01 Ski"));
    EXPECT_TRUE(bytes(fichierVentesStock(Jour)).isEmpty()); // nothing before ecritVentesEnAttente
    ecritVentesEnAttente(*base);
    const QByteArray unit = record(9, 123456789, 12, 0);
    EXPECT_EQ(bytes(fichierVentesStock(Jour)).toHex(),
              (record(0, 4, 0, 0) + unit + unit + unit).toHex());
}

// A header of 0 counts as 1; its last field stays as it was read.
TEST_F(Units, HeaderOfZeroAndItsLastField) {
    QFile existing(path());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write(record(0, 0, 0, 77));
    existing.close();
    EcritVenteStock(Jour, 2, 10, 1);
    EXPECT_EQ(bytes(fichierVentesStock(Jour)).toHex(),
              (record(0, 2, 0, 77) + record(2, 10, 1, 0)).toHex());
    EcritVenteStock(Jour, 3, 11, 2);
    EXPECT_EQ(bytes(fichierVentesStock(Jour)).mid(0, 12).toHex(), record(0, 3, 0, 77).toHex());
    EXPECT_EQ(bytes(fichierVentesStock(Jour)).mid(24).toHex(), record(3, 11, 2, 0).toHex());
}

// Two workstations appending at once: every unit gets its own record.
TEST_F(Units, TwoProcessesLoseNoRecord) {
    constexpr int PerProcess = 400;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = fork();
        ASSERT_GE(children[k], 0);
        if (children[k] == 0) {
            close(start[1]);
            char go;
            // Both begin when the parent closes the pipe.
            if (read(start[0], &go, 1) != 0) _exit(2);
            try {
                for (int i = 0; i < PerProcess; ++i)
                    EcritVenteStock(Jour, qint16(k + 1), (k + 1) * 100000 + i, 1);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const QByteArray file = bytes(fichierVentesStock(Jour));
    ASSERT_EQ(file.size(), 12 * (2 * PerProcess + 1));
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 2), 2 * PerProcess + 1);
    QSet<qint32> articles;
    for (int n = 1; n <= 2 * PerProcess; ++n)
        articles.insert(qFromLittleEndian<qint32>(file.constData() + 12 * n + 2));
    for (int k = 1; k <= 2; ++k)
        for (int i = 0; i < PerProcess; ++i)
            EXPECT_TRUE(articles.contains(k * 100000 + i)) << k << ' ' << i;
}

// A unit waiting in the database, with the header number kept before its writing began (none:
// its writing never began).
void enAttente(db::Database& base, std::optional<qint32> avant) {
    db::Recordset u = base.openRecordset(QStringLiteral("VenteStockAttente"));
    u.addNew();
    u["Jour"] = Jour;
    u["Magasin"] = 1;
    u["Article"] = 4711;
    u["Taille"] = 3;
    if (avant) u["Avant"] = *avant;
    u.update();
}

// A waiting unit reaches its file once, wherever a stop left its writing: not begun, cut off
// after its record, or after its header; another workstation's unit after it meanwhile.
TEST_F(Units, AWaitingUnitIsWrittenOnce) {
    const QByteArray nous = record(1, 4711, 3, 0);
    const QByteArray autre = record(2, 99, 1, 0);
    const struct {
        const char* label;
        std::optional<qint32> avant;
        QByteArray avantFichier;
        QByteArray apres;
    } cases[] = {
        {"not begun", std::nullopt, {}, record(0, 2, 0, 0) + nous},
        {"claimed only", 1, {}, record(0, 2, 0, 0) + nous},
        {"record written", 1, record(0, 0, 0, 0) + nous, record(0, 2, 0, 0) + nous},
        {"header written", 1, record(0, 2, 0, 0) + nous, record(0, 2, 0, 0) + nous},
        {"another unit first", 1, record(0, 2, 0, 0) + autre, record(0, 3, 0, 0) + autre + nous},
    };
    const auto base = common::mainDatabase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(path());
        if (!c.avantFichier.isEmpty()) {
            QFile fichier(path());
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(c.avantFichier);
        }
        enAttente(*base, c.avant);
        ecritVentesEnAttente(*base);
        EXPECT_EQ(bytes(fichierVentesStock(Jour)).toHex(), c.apres.toHex());
        EXPECT_EQ(base->openRecordset(QStringLiteral("Select count(*) from VenteStockAttente"))
                      .value(0)
                      .toInt(),
                  0);
    }
}

// Units appended until a kill: the header names only records that are there, and the next unit
// follows the last of them.
TEST_F(Units, AKillBetweenTheTwoWritesTearsNoHeader) {
    for (int essai = 0; essai < 10; ++essai) {
        QFile::remove(path());
        ASSERT_TRUE(testsupport::killMidway([](const std::function<void()>& premier) {
            for (qint32 i = 1;; ++i) {
                EcritVenteStock(Jour, 1, i, 1);
                if (i == 1) premier();
            }
        }));
        EcritVenteStock(Jour, 1, 0x7FFFFFFF, 1);
        const QByteArray file = bytes(fichierVentesStock(Jour));
        const qint32 dernier = qFromLittleEndian<qint32>(file.constData() + 2);
        ASSERT_GE(file.size(), 12 * dernier);
        for (qint32 n = 2; n < dernier; ++n)
            ASSERT_EQ(qFromLittleEndian<qint32>(file.constData() + 12 * (n - 1) + 2), n - 1)
                << "record " << n;
        EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 12 * (dernier - 1) + 2), 0x7FFFFFFF);
    }
}

// Sales killed at any point, the program then started again: every unit of every sale that
// was committed is in the file exactly once.
TEST_F(Units, SalesKilledThenRestartedWriteEveryUnitOnce) {
    addRow("Stock", {{"numero", 4711}, {"numMagasin", 1}});
    till::SaisieLigne s;
    s.Quantite = QStringLiteral("3");
    s.Rayon = QStringLiteral("Chaussures");
    s.Prixpce = QStringLiteral("10.00");
    s.RabaisPourcent = QStringLiteral("0");
    s.PrixTotalPce = QStringLiteral("30.00");
    s.CodeStock = QStringLiteral("100000471103");
    till::Vente vente;
    vente.moment = testsupport::testNow();
    vente.lignes << till::textesLigne(s, till::ColonneRabais::Valeur);
    vente.EncaissementTotal = QStringLiteral("30.00");
    vente.CleFiche = QStringLiteral("0");
    for (int essai = 0; essai < 10; ++essai) {
        ASSERT_TRUE(testsupport::killMidway([&](const std::function<void()>& premier) {
            const auto base = db::Database::open(sys::toLinuxPath(GlbBase));
            for (int i = 0;; ++i) {
                till::stockeVente(*base, vente, {});
                till::ecritVentesEnAttente(*base);
                if (i == 0) premier();
            }
        }));
        ecritVentesEnAttente(*common::mainDatabase()); // the next start
        const int vendues =
            fields(QStringLiteral("Select QuantiteVendue from Stock"), {"QuantiteVendue"})
                .value(0)
                .toInt();
        const QByteArray file = bytes(fichierVentesStock(Jour));
        ASSERT_EQ(file.size(), 12 * (vendues + 1)) << essai;
        EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 2), vendues + 1);
        for (int n = 1; n <= vendues; ++n)
            ASSERT_EQ(file.mid(12 * n, 12).toHex(), record(1, 4711, 3, 0).toHex());
    }
}

} // namespace VELLORA_TEST_FILE
