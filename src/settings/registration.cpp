/*
 * Installs, in the shared openers table, one function per settings dialog that shows that dialog
 * modally; the password opener also hands back what its dialog answered.
 */
#include "settings/registration.h"

#include "common/openers.h"
#include "settings/configloc.h"
#include "settings/confimp.h"
#include "settings/fondcaisse.h"
#include "settings/formpassword.h"
#include "settings/listeed.h"
#include "settings/rayons.h"

void registerSettingsOpeners() {
    openers().ConfigLoc = [] { ui::form<ConfigLoc>().Show(ui::vbModal); };
    openers().Rayons = [] { ui::form<Rayons>().Show(ui::vbModal); };
    openers().FondCaisseSS = [] { ui::form<FondCaisseSS>().Show(ui::vbModal); };
    openers().FormPassword = [] {
        std::optional<QString> reponse;
        FormPassword& invite = ui::form<FormPassword>();
        // reponse stays empty unless the form calls repond before Show returns, so closing without
        // an answer gives an empty optional.
        invite.repond = [&reponse](const QString& texte) { reponse = texte; };
        invite.Show(ui::vbModal);
        return reponse;
    };
    openers().ConfImp = [] { ui::form<ConfImp>().Show(ui::vbModal); };
    openers().Liste = [] { ui::form<Liste>().Show(ui::vbModal); };
}
