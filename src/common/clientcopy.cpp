#include "common/clientcopy.h"

#include "common/globals.h"
#include "platform/db/maintenance.h"
#include "platform/sys/paths.h"

#include <QFileInfo>
#include <QSet>

namespace common {

namespace {

const QString Alias = QStringLiteral("clientrech");

// The connections that hold the copy attached for a save.
QSet<const db::Database*>& jointes() {
    static QSet<const db::Database*> bases;
    return bases;
}

QString cheminCopie() {
    return GlbBaseClientRecherche.isEmpty() ? QString() : sys::toLinuxPath(GlbBaseClientRecherche);
}

} // namespace

void assureCopieClients() {
    const QString copie = cheminCopie();
    if (copie.isEmpty() || QFileInfo::exists(copie)) return;
    db::copyDatabase(sys::toLinuxPath(GlbBase), copie);
}

CopieClients::CopieClients(db::Database& base) : base_(base) {
    // Inside a transaction already: the save that holds it joins the copy, or none does.
    if (base.inTransaction()) return;
    const QFileInfo copie(cheminCopie());
    if (copie.filePath().isEmpty() || !copie.exists() ||
        copie.canonicalFilePath() == QFileInfo(base.path()).canonicalFilePath())
        return;
    attache_.emplace(base, copie.filePath(), Alias);
    jointes().insert(&base);
}

CopieClients::~CopieClients() {
    if (attache_) jointes().remove(&base_);
}

qint32 enregistreClientSeul(db::Database& base, const std::function<qint32()>& ecrit) {
    const CopieClients copie(base);
    db::Transaction transaction(base);
    const qint32 cle = ecrit();
    transaction.commit();
    return cle;
}

void reporteClient(db::Database& base, qint32 cle) {
    if (!jointes().contains(&base)) return;
    const QString ou = QStringLiteral(" where Cle = ") + QString::number(cle);
    const QString copie = Alias + QStringLiteral(".Client");
    base.deleteRows(QStringLiteral("Select * from ") + copie + ou);
    // The row as the main file holds it now, the key kept, a field the copy lacks left out.
    base.copyRows(QStringLiteral("Select * from Client") + ou, copie);
}

} // namespace common
