#include "rental/registration.h"

#include "common/openers.h"
#include "common/pickedchoice.h"
#include "platform/ui/form.h"
#include "rental/location.h"
#include "rental/tillhandover.h"

void registerRentalOpeners() {
    openers().Location = [] { ui::form<Location>().Show(ui::vbModal); };
    ui::keepReady<Location>();
    // The pick lists write into the rental window that opened them, while it is loaded.
    const auto loaded = [] { return dynamic_cast<Location*>(ui::loadedForm("Location")); };
    pickTargets().LocationHotel = [loaded](const PickedHotel& hotel) {
        if (Location* fenetre = loaded()) fenetre->CopieHotel(hotel);
    };
    pickTargets().LocationClient = [loaded](const PickedClient& client) {
        if (Location* fenetre = loaded()) fenetre->CopieClient(client);
    };
    registerTillHandOver();
}
