#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace rental {

// The first record number at or above `numero` that no Location row of the database uses; the
// caller's number becomes it too. One look-up per number tried.
qint32 ControleCle(db::Database& base, qint32& numero);

// The grid rows (their cells) that hold an article, and those of them marked returned with the
// yes text of the current language.
qint16 CompteArticles(const QList<QStringList>& lignes);
qint16 CompteArticlesRendus(const QList<QStringList>& lignes);

} // namespace rental
