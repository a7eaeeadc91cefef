<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>db</name>
    <message>
        <source>the database is in use by another user</source>
        <translation>la base de données est utilisée par un autre utilisateur</translation>
    </message>
    <message>
        <source>the database file cannot be written</source>
        <translation>le fichier de la base de données ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Fichier '%1' introuvable.</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>The code page %1 of the printer %2 is not supported</source>
        <translation>La page de codes %1 de l'imprimante %2 n'est pas prise en charge</translation>
    </message>
    <message>
        <source>The printer %1 names no log file</source>
        <translation>L'imprimante %1 ne nomme aucun fichier journal</translation>
    </message>
    <message>
        <source>Invalid printer orientation %1</source>
        <translation>Orientation d'imprimante %1 incorrecte</translation>
    </message>
    <message>
        <source>Picture file not found: %1</source>
        <translation>Fichier d'image introuvable : %1</translation>
    </message>
    <message>
        <source>Invalid picture %1: %2</source>
        <translation>Image %1 incorrecte : %2</translation>
    </message>
    <message>
        <source>Only a PDF file or a record log can be added as a printer, not &quot;%1&quot;</source>
        <translation>Seul un fichier PDF ou un journal d'impression peut être ajouté comme imprimante, pas « %1 »</translation>
    </message>
    <message>
        <source>No printer named &quot;%1&quot; is installed</source>
        <translation>Aucune imprimante nommée « %1 » n'est installée</translation>
    </message>
    <message>
        <source>No printer takes the device command %1: it was skipped.</source>
        <translation>Aucune imprimante ne reçoit la commande %1 : elle n'a pas été envoyée.</translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed: the document was not printed.</source>
        <translation>L'imprimante %1 n'est plus installée : le document n'a pas été imprimé.</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Impossible d'imprimer sur %1</translation>
    </message>
    <message>
        <source>The document could not be printed on %1</source>
        <translation>Le document n'a pas pu être imprimé sur %1</translation>
    </message>
    <message>
        <source>Document printed into the file %1</source>
        <translation>Document imprimé dans le fichier %1</translation>
    </message>
    <message>
        <source>Cannot start lp to print on %1: %2</source>
        <translation>Impossible de lancer lp pour imprimer sur %1 : %2</translation>
    </message>
    <message>
        <source>The print spooler does not answer for the printer %1</source>
        <translation>Le gestionnaire d'impression ne répond pas pour l'imprimante %1</translation>
    </message>
    <message>
        <source>The printer %1 refused the job: %2</source>
        <translation>L'imprimante %1 a refusé le travail : %2</translation>
    </message>
    <message>
        <source>Cannot write the print log %1: %2</source>
        <translation>Impossible d'écrire le journal d'impression %1 : %2</translation>
    </message>
    <message>
        <source>Unknown end of document &quot;%1&quot;</source>
        <translation>Fin de document « %1 » inconnue</translation>
    </message>
</context>
<context>
    <name>rental</name>
    <message>
        <source>Another workstation has changed this rental record since it was opened: nothing was saved. Close the record and open it again to see its changes.</source>
        <translation>Un autre poste a modifié cette fiche de location depuis son ouverture : rien n&apos;a été enregistré. Fermez la fiche et ouvrez-la à nouveau pour voir ses modifications.</translation>
    </message>
    <message>
        <source>The value %1 of %2 is beyond what the record can hold (%3 to %4): nothing was saved.</source>
        <translation>La valeur %1 de %2 dépasse ce que la fiche peut contenir (%3 à %4) : rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>sys</name>
    <message>
        <source>The program %1 did not end within %2 seconds: it was stopped.</source>
        <translation>Le programme %1 ne s'est pas terminé dans les %2 secondes : il a été arrêté.</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
</context>
<context>
    <name>till</name>
    <message>
        <source>The credit slip %1 was settled at another till meanwhile: the sale is not recorded.</source>
        <translation>La fiche de crédit %1 a été soldée entre-temps à une autre caisse : la vente n'est pas enregistrée.</translation>
    </message>
    <message>
        <source>The units sold are not all in the stock program&apos;s file yet: %1</source>
        <translation>Les articles vendus ne sont pas encore tous dans le fichier du programme de stock : %1</translation>
    </message>
</context>
</TS>
