#pragma once

#include <QString>

#include <functional>

// Loads the Configuration record (currency rates and names, course remarks, course time slots)
// and the department types of TypeArticle from the article-archive database
// GlbBaseDonneearticle into their globals, once at start-up. An empty table is reported through
// `message` (resource texts 599 and 600, OK only) and the load goes on; Null fields give 0, "-"
// or the empty text. A department-type table longer than the usual 30 rows is loaded whole.
// A database that cannot be opened, or a missing field, is basic::Error naming the database as
// the settings give it.
void ChargeConfiguration(const std::function<void(const QString&)>& message);
