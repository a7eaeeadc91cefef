#include "rentallists/locclient.h"

#include "common/globals.h"
#include "common/pickedchoice.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/keys.h"
#include "rentallists/picklist.h"

namespace {

// The design, in twips.
constexpr int WindowWidth = 9930;
constexpr int WindowHeight = 7785;
constexpr int KeyColumn = 0;
// The key column is hidden: the cursor stands on the name.
constexpr int NameColumn = 1;

// The client-search copy when the settings name one, else the main database.
std::shared_ptr<db::Database> clientDatabase() {
    if (GlbBaseClientRecherche.isEmpty()) return common::mainDatabase();
    return db::Database::open(sys::toLinuxPath(GlbBaseClientRecherche));
}

} // namespace

LocClient::LocClient() : Form(QStringLiteral("LocClient")) {
    rentallists::layOutPickList(*this, *Grid1, QStringLiteral("Liste des clients"), WindowWidth,
                                WindowHeight);
    Grid1->onKeyDown = [this](int& KeyCode, int) { Grid1_KeyDown(KeyCode); };
}

void LocClient::Form_Load() {
    using rentallists::PickColumn;
    const std::initializer_list<PickColumn> columns{
        {"Cle", 1, nullptr, PickColumn::Key}, {"Nom", 1800, "Nom"}, {"Prenom", 1500, "Prenom"},
        {"Adresse", 1800, "Adresse"},         {"Npa", 600, "Npa"},  {"Localite", 1500, "Localite"},
        {"Identite", 1500, "Identite"}};
    const int clients = rentallists::fillPickList(
        *Grid1, GlbRequeteClient.isEmpty() ? nullptr : clientDatabase().get(), GlbRequeteClient,
        columns);
    // The first client is current, also when it is the only one: the caption row cannot be.
    if (clients > 0) {
        Grid1->setRow(1);
        Grid1->setCol(NameColumn);
    }
}

void LocClient::Grid1_KeyDown(int& KeyCode) {
    if (KeyCode == ui::vbKeyEscape) {
        Unload();
        return;
    }
    if (KeyCode != ui::vbKeyReturn) return;
    const QString cle = Grid1->TextMatrix(Grid1->Row(), KeyColumn);
    const double numero = basic::Val(cle);
    // The caption row holds no client.
    if (numero == 0) return;
    db::Recordset client = clientDatabase()->openRecordset(
        QStringLiteral("Select * from Client where Cle = ") + basic::Str(numero));
    // A client deleted at another workstation since the list was read: nothing to copy.
    if (client.eof()) return;
    const PickedClient choisi{common::lisClient(client), cle};
    if (GlbAppelClient == 1 && pickTargets().CaisseClient) pickTargets().CaisseClient(choisi);
    if (GlbAppelClient == 2 && pickTargets().LocationClient) pickTargets().LocationClient(choisi);
    Unload();
}
