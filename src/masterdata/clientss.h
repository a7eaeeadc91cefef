#pragma once

#include "common/listemaitre.h"

#include <QChar>
#include <QString>

namespace db {
class Database;
} // namespace db

// The list of clients: the clients of GlbRequeteClient, the query it shares with the client pick
// list of the rental window and the till. From it the client editor changes, adds and deletes a
// client, the client search chooses what is listed, and Printing writes the listed clients'
// addresses to adresse.txt in the program folder.
class ClientSS : public common::ListeMaitre {
public:
    ClientSS();

    ui::CommandButton* Printing = new ui::CommandButton(this, "Printing");

    // Opens the client editor modally on GlbModeClient and GlbCleClient.
    static std::function<void()> ouvreEditeur;

    // The grid's seven columns, the header row current.
    void InitialiseListe();
    // The address export of Printing.
    void ExportAdressesClient();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    QString base() const override;

private:
    void placeControls();
};

namespace masterdata {

// The address export: the list query reading the nine fields of the address file in place of
// its own columns, with its criteria and order; a query of another shape stays as it is.
QString requeteAdresses(const QString& requete);

// The address file's text: its header line, then a line for each client of the list query in
// its order (those with an e-mail address alone when `emailSeulement`), each value as stored
// followed by the separator, each line ended by CR LF. basic::Error when the query fails.
QString texteAdresses(db::Database& base, const QString& requete, bool emailSeulement,
                      QChar separateur);

// Writes the text in place of the file (a Linux path), in Windows-1252. basic::Error when it
// cannot be written.
void ecritAdresses(const QString& fichier, const QString& texte);

} // namespace masterdata
