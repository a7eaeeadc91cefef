#pragma once

#include <QString>

#include <optional>

// The portable bar-code reader: its program (c:\Korbal\Korbal.EXE with its settings file
// confcom1.ini) writes the scans it holds into the scan file and ends; each scan then becomes a
// line of the rental window (Location::ImportBarMan), filled from the article as if its number
// had been typed.
namespace rental {

inline const QString FichierScans = QStringLiteral("c:\\userdat\\magasin\\location\\Barman.bar");

// The article number of a line of the scan file: the text after its second comma (the whole
// line when it has fewer), a leading capital "I" dropped, read as the number it begins with.
// None for a code of 2 characters or fewer and for one that does not begin with a number.
std::optional<QString> numeroScan(const QString& ligne);

} // namespace rental
