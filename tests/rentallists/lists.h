#pragma once

#include "common/language.h"
#include "support/installed.h"

namespace liststest {

inline const QString Base = "c:\\userdat\\magasin\\location\\Locati.MDB";
inline const QString Archive = "c:\\userdat\\magasin\\location\\Archive\\2023.mdb";

// The windows of the rental lists on the installation's main database and season archive, in
// French, showing the current records.
class Installed : public testsupport::Installed {
protected:
    void SetUp() override {
        testsupport::Installed::SetUp();
        GlbBase = Base;
        GlbBaseArchive = Archive;
        GlbFichierLangue = FichierFrancais;
        GlbModeAppel = 40;
    }
};

} // namespace liststest
