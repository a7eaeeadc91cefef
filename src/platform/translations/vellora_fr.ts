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
        <translation>Fichier &apos;%1&apos; introuvable.</translation>
    </message>
    <message>
        <source>value &apos;%1&apos;</source>
        <translation>valeur &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid path.</source>
        <translation>&apos;%1&apos; n&apos;est pas un chemin valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a database file.</source>
        <translation>&apos;%1&apos; est un dossier, pas un fichier de base de données.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;.</source>
        <translation>Format de base de données non reconnu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Item not found in this collection: table &apos;%1&apos; in %2</source>
        <translation>Élément non trouvé dans cette collection : table &apos;%1&apos; dans %2</translation>
    </message>
    <message>
        <source>Table &apos;%1&apos; already exists.</source>
        <translation>La table &apos;%1&apos; existe déjà.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>La table &apos;%1&apos; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; already exists in table &apos;%2&apos;.</source>
        <translation>Le champ &apos;%1&apos; existe déjà dans la table &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field &apos;%1&apos; of table &apos;%2&apos;.</source>
        <translation>Élément non trouvé dans cette collection : champ &apos;%1&apos; de la table &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Object variable not set: the data control has no database yet.</source>
        <translation>Variable objet non définie : le contrôle de données n&apos;a pas encore de base de données.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another program.</source>
        <translation>La base de données &apos;%1&apos; est utilisée par un autre programme.</translation>
    </message>
    <message>
        <source>The compacted copy &apos;%1&apos; is damaged: %2</source>
        <translation>La copie compactée &apos;%1&apos; est endommagée : %2</translation>
    </message>
    <message>
        <source>The compacted copy &apos;%1&apos; differs from the database in its tables or rows.</source>
        <translation>La copie compactée &apos;%1&apos; diffère de la base de données dans ses tables ou ses lignes.</translation>
    </message>
    <message>
        <source>Cannot remove &apos;%1&apos;</source>
        <translation>Impossible de supprimer &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot copy to &apos;%1&apos;</source>
        <translation>Impossible de copier vers &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; cannot be copied onto itself.</source>
        <translation>La base de données &apos;%1&apos; ne peut pas être copiée sur elle-même.</translation>
    </message>
    <message>
        <source>Copy of &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Copie de &apos;%1&apos; vers &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use in this program.</source>
        <translation>La base de données &apos;%1&apos; est utilisée dans ce programme.</translation>
    </message>
    <message>
        <source>Compaction of &apos;%1&apos;</source>
        <translation>Compactage de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &apos;%1&apos;.</source>
        <translation>Impossible de définir les droits de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot rename &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Impossible de renommer &apos;%1&apos; en &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Invalid SQL statement; expected &apos;SELECT&apos;</source>
        <translation>Instruction SQL non valide ; &apos;SELECT&apos; attendu</translation>
    </message>
    <message>
        <source>Characters found after end of SQL statement</source>
        <translation>Caractères trouvés après la fin de l&apos;instruction SQL</translation>
    </message>
    <message>
        <source>Syntax error (missing operator)</source>
        <translation>Erreur de syntaxe (opérateur absent)</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Expression trop imbriquée</translation>
    </message>
    <message>
        <source>%1 in expression &apos;%2&apos; (at character %3).</source>
        <translation>%1 dans l&apos;expression &apos;%2&apos; (au caractère %3).</translation>
    </message>
    <message>
        <source>%1 in query &apos;%2&apos; (at character %3).</source>
        <translation>%1 dans la requête &apos;%2&apos; (au caractère %3).</translation>
    </message>
    <message>
        <source>Invalid bracketing of name</source>
        <translation>Crochets de nom non valides</translation>
    </message>
    <message>
        <source>Syntax error in string</source>
        <translation>Erreur de syntaxe dans la chaîne</translation>
    </message>
    <message>
        <source>Syntax error in date</source>
        <translation>Erreur de syntaxe dans la date</translation>
    </message>
    <message>
        <source>Invalid character &apos;%1&apos;</source>
        <translation>Caractère non valide &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Expression trop complexe</translation>
    </message>
    <message>
        <source>SELECT expected after UNION</source>
        <translation>SELECT attendu après UNION</translation>
    </message>
    <message>
        <source>Syntax error in ORDER BY clause</source>
        <translation>Erreur de syntaxe dans la clause ORDER BY</translation>
    </message>
    <message>
        <source>SELECT expected</source>
        <translation>SELECT attendu</translation>
    </message>
    <message>
        <source>TOP needs a whole number</source>
        <translation>TOP demande un nombre entier</translation>
    </message>
    <message>
        <source>TOP ... PERCENT is not supported</source>
        <translation>TOP ... PERCENT n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>Name expected after AS</source>
        <translation>Nom attendu après AS</translation>
    </message>
    <message>
        <source>The SELECT statement includes a reserved word or an argument name that is misspelled or missing, or the punctuation is incorrect</source>
        <translation>L&apos;instruction SELECT contient un mot réservé ou un nom d&apos;argument mal orthographié ou absent, ou la ponctuation est incorrecte</translation>
    </message>
    <message>
        <source>BY expected after GROUP</source>
        <translation>BY attendu après GROUP</translation>
    </message>
    <message>
        <source>Syntax error in FROM clause</source>
        <translation>Erreur de syntaxe dans la clause FROM</translation>
    </message>
    <message>
        <source>Syntax error in JOIN operation</source>
        <translation>Erreur de syntaxe dans l&apos;opération JOIN</translation>
    </message>
    <message>
        <source>NULL expected after IS</source>
        <translation>NULL attendu après IS</translation>
    </message>
    <message>
        <source>Between operator without And</source>
        <translation>Opérateur Between sans And</translation>
    </message>
    <message>
        <source>In operator without () in</source>
        <translation>Opérateur In sans ()</translation>
    </message>
    <message>
        <source>Missing )</source>
        <translation>) manquante</translation>
    </message>
    <message>
        <source>Expression too complex: too many &amp; terms</source>
        <translation>Expression trop complexe : trop de termes &amp;</translation>
    </message>
    <message>
        <source>Syntax error (missing operand)</source>
        <translation>Erreur de syntaxe (opérande absent)</translation>
    </message>
    <message>
        <source>Invalid use of &apos;.&apos;</source>
        <translation>Utilisation non valide de &apos;.&apos;</translation>
    </message>
    <message>
        <source>Undefined function &apos;%1&apos;</source>
        <translation>Fonction non définie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrong number of arguments used with function &apos;%1&apos;</source>
        <translation>Nombre d&apos;arguments incorrect pour la fonction &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Number too long</source>
        <translation>Nombre trop long</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Nombre non valide</translation>
    </message>
    <message>
        <source>Out of memory: a column of the record set holds too much text.</source>
        <translation>Mémoire insuffisante : une colonne du jeu d&apos;enregistrements contient trop de texte.</translation>
    </message>
    <message>
        <source>Data type conversion error: &apos;%1&apos; in field &apos;%2&apos;.</source>
        <translation>Erreur de conversion de type de données : &apos;%1&apos; dans le champ &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; cannot contain a Null value.</source>
        <translation>Le champ &apos;%1&apos; ne peut pas contenir de valeur Null.</translation>
    </message>
    <message>
        <source>Overflow in field &apos;%1&apos;.</source>
        <translation>Dépassement de capacité dans le champ &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is too small to accept the %2 characters of the value (at most %3).</source>
        <translation>Le champ &apos;%1&apos; est trop petit pour accepter les %2 caractères de la valeur (au plus %3).</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; cannot be a zero-length string.</source>
        <translation>Le champ &apos;%1&apos; ne peut pas être une chaîne vide.</translation>
    </message>
    <message>
        <source>Object variable not set: the record set is not open.</source>
        <translation>Variable objet non définie : le jeu d&apos;enregistrements n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The record set has been closed.</source>
        <translation>Le jeu d&apos;enregistrements a été fermé.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist in %2.</source>
        <translation>La table &apos;%1&apos; n&apos;existe pas dans %2.</translation>
    </message>
    <message>
        <source>%1 in query &apos;%2&apos;</source>
        <translation>%1 dans la requête &apos;%2&apos;</translation>
    </message>
    <message>
        <source>query &apos;%1&apos;</source>
        <translation>requête &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>L&apos;enregistrement est supprimé.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Signet non valide.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field &apos;%1&apos; of &apos;%2&apos;.</source>
        <translation>Élément non trouvé dans cette collection : champ &apos;%1&apos; de &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field number %1 of &apos;%2&apos;.</source>
        <translation>Élément non trouvé dans cette collection : champ numéro %1 de &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit (field &apos;%1&apos;).</source>
        <translation>Update ou CancelUpdate sans AddNew ni Edit (champ &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; cannot be updated.</source>
        <translation>Le champ &apos;%1&apos; ne peut pas être mis à jour.</translation>
    </message>
    <message>
        <source>Cannot update: &apos;%1&apos; is read-only.</source>
        <translation>Mise à jour impossible : &apos;%1&apos; est en lecture seule.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update ou CancelUpdate sans AddNew ni Edit.</translation>
    </message>
    <message>
        <source>table &apos;%1&apos;</source>
        <translation>table &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Record is deleted: another workstation deleted it from table &apos;%1&apos; meanwhile.</source>
        <translation>L&apos;enregistrement est supprimé : un autre poste l&apos;a supprimé de la table &apos;%1&apos; entre-temps.</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>The code page %1 of the printer %2 is not supported</source>
        <translation>La page de codes %1 de l&apos;imprimante %2 n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>The printer %1 names no log file</source>
        <translation>L&apos;imprimante %1 ne nomme aucun fichier journal</translation>
    </message>
    <message>
        <source>Invalid printer orientation %1</source>
        <translation>Orientation d&apos;imprimante %1 incorrecte</translation>
    </message>
    <message>
        <source>Picture file not found: %1</source>
        <translation>Fichier d&apos;image introuvable : %1</translation>
    </message>
    <message>
        <source>Invalid picture %1: %2</source>
        <translation>Image %1 incorrecte : %2</translation>
    </message>
    <message>
        <source>Only a PDF file or a record log can be added as a printer, not &quot;%1&quot;</source>
        <translation>Seul un fichier PDF ou un journal d&apos;impression peut être ajouté comme imprimante, pas « %1 »</translation>
    </message>
    <message>
        <source>No printer named &quot;%1&quot; is installed</source>
        <translation>Aucune imprimante nommée « %1 » n&apos;est installée</translation>
    </message>
    <message>
        <source>No printer takes the device command %1: it was skipped.</source>
        <translation>Aucune imprimante ne reçoit la commande %1 : elle n&apos;a pas été envoyée.</translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed: the document was not printed.</source>
        <translation>L&apos;imprimante %1 n&apos;est plus installée : le document n&apos;a pas été imprimé.</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Impossible d&apos;imprimer sur %1</translation>
    </message>
    <message>
        <source>The document could not be printed on %1</source>
        <translation>Le document n&apos;a pas pu être imprimé sur %1</translation>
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
        <translation>Le gestionnaire d&apos;impression ne répond pas pour l&apos;imprimante %1</translation>
    </message>
    <message>
        <source>The printer %1 refused the job: %2</source>
        <translation>L&apos;imprimante %1 a refusé le travail : %2</translation>
    </message>
    <message>
        <source>Cannot write the print log %1: %2</source>
        <translation>Impossible d&apos;écrire le journal d&apos;impression %1 : %2</translation>
    </message>
    <message>
        <source>Unknown value &quot;%1&quot; of %2: cut, formfeed or nothing</source>
        <translation>Valeur « %1 » de %2 inconnue : cut, formfeed ou rien</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>l&apos;imprimante est arrêtée</translation>
    </message>
    <message>
        <source>the job was aborted</source>
        <translation>le travail a été interrompu</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>le travail a été annulé</translation>
    </message>
    <message>
        <source>the job is stopped</source>
        <translation>le travail est arrêté</translation>
    </message>
    <message>
        <source>the job is held</source>
        <translation>le travail est retenu</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; printed on %2</source>
        <translation>Document « %1 » imprimé sur %2</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; not printed on %2: %3</source>
        <translation>Document « %1 » non imprimé sur %2 : %3</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; was not printed on the printer %2: %3.</source>
        <translation>Le document « %1 » n&apos;a pas été imprimé sur l&apos;imprimante %2 : %3.</translation>
    </message>
    <message>
        <source>device command %1</source>
        <translation>commande d&apos;imprimante %1</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; sent to the printer %2</source>
        <translation>Document « %1 » envoyé à l&apos;imprimante %2</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; sent to the printer %2 (job %3)</source>
        <translation>Document « %1 » envoyé à l&apos;imprimante %2 (travail %3)</translation>
    </message>
</context>
<context>
    <name>rental</name>
    <message>
        <source>Another workstation has changed this rental record since it was opened: nothing was saved. Close the record and open it again to see its changes.</source>
        <translation>Un autre poste a modifié cette fiche de location depuis son ouverture : rien n&apos;a été enregistré. Fermez la fiche et ouvrez-la à nouveau pour voir ses modifications.</translation>
    </message>
</context>
<context>
    <name>settingsfiles</name>
    <message>
        <source>No reference list has the number %1.</source>
        <translation>Aucune liste de référence ne porte le numéro %1.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; is refused: the readers of the list would not read it back as it stands (a comma splits it; a double quote first, blanks at its ends or a character the file cannot hold change it). Nothing was written.</source>
        <translation>L&apos;entrée &quot;%1&quot; est refusée : la liste ne la relirait pas telle quelle (une virgule la coupe en deux ; un guillemet au début, des blancs à ses bouts ou un caractère que le fichier ne peut contenir la changent). Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The list file %1 cannot be written: nothing was saved. %2</source>
        <translation>Le fichier de liste %1 ne peut pas être écrit : rien n&apos;a été enregistré. %2</translation>
    </message>
    <message>
        <source>The print-text file %1 cannot be written: nothing was saved.</source>
        <translation>Le fichier des textes d&apos;impression %1 ne peut pas être écrit : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The print texts were saved in %1, but the settings file %2 cannot be written: the print settings were not saved.</source>
        <translation>Les textes d&apos;impression ont été enregistrés dans %1, mais le fichier de configuration %2 ne peut pas être écrit : les réglages d&apos;impression n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>No printer answers to &quot;%1&quot;: it was saved, but printing will go to the printer in use until one of that name is installed.</source>
        <translation>Aucune imprimante ne répond à &quot;%1&quot; : le nom a été enregistré, mais l&apos;impression ira à l&apos;imprimante en cours tant qu&apos;aucune de ce nom n&apos;est installée.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to 32767: nothing was saved.</source>
        <translation>%1 : &quot;%2&quot; n&apos;est pas un nombre entier de 0 à 32767 : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The print text %1 &quot;%2&quot; cannot be kept as typed: a character the file cannot hold, or a double quote in a text that holds a comma or ends in a blank. Nothing was saved.</source>
        <translation>Le texte d&apos;impression %1 &quot;%2&quot; ne peut pas être gardé tel quel : un caractère que le fichier ne peut contenir, ou un guillemet dans un texte qui contient une virgule ou finit par un blanc. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The list file %1 was changed at another workstation since this list was loaded: nothing was saved. Open the list again to see the changes.</source>
        <translation>Le fichier de liste %1 a été modifié à un autre poste depuis le chargement de cette liste : rien n&apos;a été enregistré. Ouvrez à nouveau la liste pour voir les changements.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The till number &quot;%1&quot; is not a whole number from -32768 to 32767: nothing was saved.</source>
        <translation>Le numéro de caisse &quot;%1&quot; n&apos;est pas un nombre entier de -32768 à 32767 : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an hour from 00:00 to 23:59: nothing was saved.</source>
        <translation>%1 : &quot;%2&quot; n&apos;est pas une heure de 00:00 à 23:59 : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The text of %1 is longer than the %2 characters the field holds: nothing was saved.</source>
        <translation>Le texte de %1 dépasse les %2 caractères que le champ contient : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: nothing was saved.</source>
        <translation>Le fichier de configuration %1 ne peut pas être écrit : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved, but not the settings record (currencies, course remarks and times): %2</source>
        <translation>Le fichier de configuration %1 a été enregistré, mais pas la fiche de configuration (devises, remarques et horaires des cours) : %2</translation>
    </message>
    <message>
        <source>The settings database %1 cannot be opened: nothing was saved. %2</source>
        <translation>La base de données de configuration %1 ne peut pas être ouverte : rien n&apos;a été enregistré. %2</translation>
    </message>
    <message>
        <source>the department &quot;%1&quot;</source>
        <translation>le rayon &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the payment type &quot;%1&quot;</source>
        <translation>le type de paiement &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the float of till %1 on %2</source>
        <translation>le fond de la caisse %1 du %2</translation>
    </message>
    <message>
        <source>The settings record (currencies, course remarks and times) cannot be written: nothing was saved. %1</source>
        <translation>La fiche de configuration (devises, remarques et horaires des cours) ne peut pas être écrite : rien n&apos;a été enregistré. %1</translation>
    </message>
    <message>
        <source>the settings record (currencies, course remarks and times)</source>
        <translation>la fiche de configuration (devises, remarques et horaires des cours)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from -32768 to 32767. Nothing was saved.</source>
        <translation>%1 : &quot;%2&quot; n&apos;est pas un nombre entier de -32768 à 32767. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The key %1 of %2 was changed since the dialog showed it: nothing was saved. Open the dialog again to see it.</source>
        <translation>La clé %1 de %2 a été modifiée depuis que la fenêtre l&apos;a affichée : rien n&apos;a été enregistré. Ouvrez à nouveau la fenêtre pour la voir.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be kept in the settings file, which holds at most 254 characters of Windows-1252 a value. Nothing was saved.</source>
        <translation>%1 : &quot;%2&quot; ne peut pas être gardé dans le fichier de configuration, qui contient au plus 254 caractères Windows-1252 par valeur. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Another workstation has deleted this row since the list was shown: nothing was saved.</source>
        <translation>Un autre poste a supprimé cette ligne depuis l&apos;affichage de la liste : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>There is no till %1: till numbers go up to 32767. The list shows the floats of no till.</source>
        <translation>Il n&apos;y a pas de caisse %1 : les numéros de caisse vont jusqu&apos;à 32767. La liste ne montre le fond d&apos;aucune caisse.</translation>
    </message>
</context>
<context>
    <name>sys</name>
    <message>
        <source>The program %1 did not end within %2 seconds: it was stopped.</source>
        <translation>Le programme %1 ne s&apos;est pas terminé dans les %2 secondes : il a été arrêté.</translation>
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
    <message>
        <source>The credit slip %1 no longer exists: the till shows no slip.</source>
        <translation>La fiche de crédit %1 n&apos;existe plus : la caisse n&apos;affiche aucune fiche.</translation>
    </message>
    <message>
        <source>Nothing was recorded: %1</source>
        <translation>Rien n&apos;a été enregistré : %1</translation>
    </message>
    <message>
        <source>The credit account %1 was already deleted; its %2 lines are deleted now.</source>
        <translation>Le compte de crédit %1 était déjà supprimé ; ses %2 lignes sont supprimées maintenant.</translation>
    </message>
    <message>
        <source>The credit file %1 cannot be read: %2</source>
        <translation>Le fichier des crédits %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The credit slip %1 no longer exists.</source>
        <translation>La fiche de crédit %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The credit slip %1 no longer exists: nothing was recorded.</source>
        <translation>La fiche de crédit %1 n&apos;existe plus : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The credit slip %1 was closed at another till meanwhile: nothing was recorded.</source>
        <translation>La fiche de crédit %1 a été fermée entre-temps à une autre caisse : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The credit slip %1 was settled at another till meanwhile: nothing was recorded.</source>
        <translation>La fiche de crédit %1 a été soldée entre-temps à une autre caisse : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The credit slip is recorded, but its ticket could not be printed: %1</source>
        <translation>La fiche de crédit est enregistrée, mais son ticket n&apos;a pas pu être imprimé : %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>%1 holds at most %2 characters: &quot;%3&quot; is longer. Nothing was saved.</source>
        <translation>%1 contient au plus %2 caractères : « %3 » est plus long. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The value %1 of %2 is beyond what the record can hold (%3 to %4): nothing was saved.</source>
        <translation>La valeur %1 de %2 dépasse ce que la fiche peut contenir (%3 à %4) : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date for %2: nothing was saved.</source>
        <translation>« %1 » n&apos;est pas une date pour %2 : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Another workstation has deleted %1 since it was shown: nothing was saved.</source>
        <translation>Un autre poste a supprimé %1 depuis son affichage : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Another workstation has changed %1 since it was shown: nothing was saved. Open it again to see the changes.</source>
        <translation>Un autre poste a modifié %1 depuis son affichage : rien n&apos;a été enregistré. Ouvrez-le à nouveau pour voir les modifications.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2: nothing was saved.</source>
        <translation>« %1 » n&apos;est pas un nombre pour %2 : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>« %1 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>« %1 » n&apos;est pas une date.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond what this field can hold.</source>
        <translation>« %1 » dépasse ce que ce champ peut contenir.</translation>
    </message>
</context>
<context>
    <name>masterdata</name>
    <message>
        <source>No more sellers can be added: nothing was saved.</source>
        <translation>Aucun autre vendeur ne peut être ajouté : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>the client %1 %2 (%3)</source>
        <translation>le client %1 %2 (%3)</translation>
    </message>
    <message>
        <source>the hotel %1</source>
        <translation>l&apos;hôtel %1</translation>
    </message>
    <message>
        <source>the category %1</source>
        <translation>la catégorie %1</translation>
    </message>
    <message>
        <source>the seller %1 %2</source>
        <translation>le vendeur %1 %2</translation>
    </message>
    <message>
        <source>the tariff %1</source>
        <translation>le tarif %1</translation>
    </message>
    <message>
        <source>the article %1</source>
        <translation>l&apos;article %1</translation>
    </message>
    <message>
        <source>No article is listed: nothing was exported.</source>
        <translation>Aucun article n&apos;est listé : rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>No tariff has the key %1: another workstation may have deleted it.</source>
        <translation>Aucun tarif n&apos;a la clé %1 : un autre poste l&apos;a peut-être supprimé.</translation>
    </message>
    <message>
        <source>The client %1 no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>Le client %1 n&apos;existe plus : un autre poste l&apos;a supprimé. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The clients of the list could not be read:</source>
        <translation>Les clients de la liste n&apos;ont pas pu être lus :</translation>
    </message>
    <message>
        <source>The tariff table is full: no key is left for a new tariff. Nothing was saved.</source>
        <translation>La table des tarifs est pleine : il ne reste aucune clé pour un nouveau tarif. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>This article is no longer in the archive: nothing changed.</source>
        <translation>Cet article n&apos;est plus dans l&apos;archive : rien n&apos;a changé.</translation>
    </message>
</context>
<context>
    <name>invoicing</name>
    <message>
        <source>An invoice holds at most %1 sale lines and %2 deposits: nothing was written to %3.</source>
        <translation>Une facture contient au plus %1 lignes de vente et %2 acomptes : rien n&apos;a été écrit dans %3.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>The printer %1 failed: %2</source>
        <translation>L&apos;imprimante %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The table configuration is empty.</source>
        <translation>La table configuration est vide.</translation>
    </message>
    <message>
        <source>The invoice database %1 cannot be used: %2</source>
        <translation>La base de données des factures %1 n&apos;est pas utilisable : %2</translation>
    </message>
    <message>
        <source>The invoice was not recorded in %1, none of its rows: %2</source>
        <translation>La facture n&apos;a pas été enregistrée dans %1 (aucune de ses lignes) : %2</translation>
    </message>
    <message>
        <source>The rental of %1 was not invoiced, none of its rows were written, and the run stops here: %2</source>
        <translation>La location de %1 n&apos;a pas été facturée, aucune de ses lignes n&apos;a été écrite, et la facturation s&apos;arrête ici : %2</translation>
    </message>
    <message>
        <source>The rental of %1 was invoiced meanwhile at another workstation; it is left as it is.</source>
        <translation>La location de %1 a été facturée entre-temps sur un autre poste ; elle reste telle quelle.</translation>
    </message>
    <message>
        <source>No credit slip of the run was written: %1</source>
        <translation>Aucune fiche de crédit de la facturation n&apos;a été écrite : %1</translation>
    </message>
</context>
<context>
    <name>courses</name>
    <message>
        <source>The course sheet was not saved and nothing was booked: %1</source>
        <translation>La fiche de cours n&apos;a pas été enregistrée et rien n&apos;a été encaissé : %1</translation>
    </message>
    <message>
        <source>Another workstation has deleted this course sheet since it was shown: nothing was saved.</source>
        <translation>Un autre poste a supprimé cette fiche de cours depuis son affichage : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The payment is booked, but the cash drawer did not open: %1</source>
        <translation>Le paiement est encaissé, mais le tiroir-caisse ne s&apos;est pas ouvert : %1</translation>
    </message>
    <message>
        <source>The copy of the course sheet was not stored: %1</source>
        <translation>La copie de la fiche de cours n&apos;a pas été enregistrée : %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The print on %1 failed: %2</source>
        <translation>L&apos;impression sur %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The rental printer &quot;%1&quot; is not installed: nothing was printed.</source>
        <translation>L&apos;imprimante de location &quot;%1&quot; n&apos;est pas installée : rien n&apos;a été imprimé.</translation>
    </message>
</context>
<context>
    <name>articles</name>
    <message>
        <source>The articles could not be archived, none was moved: %1</source>
        <translation>Les articles n&apos;ont pas pu être archivés, aucun n&apos;a été déplacé : %1</translation>
    </message>
    <message>
        <source>No article has these numbers; they stay listed, the others were archived: %1</source>
        <translation>Aucun article ne porte ces numéros ; ils restent dans la liste, les autres ont été archivés : %1</translation>
    </message>
    <message>
        <source>The list could not be handled, no article was changed: %1</source>
        <translation>La liste n&apos;a pas pu être traitée, aucun article n&apos;a été modifié : %1</translation>
    </message>
    <message>
        <source>Nothing was replaced: %1</source>
        <translation>Rien n&apos;a été remplacé : %1</translation>
    </message>
    <message>
        <source>The items were not put into rental service: %1</source>
        <translation>Les articles n&apos;ont pas été mis en location : %1</translation>
    </message>
    <message>
        <source>The inventory stopped, no article was deleted: %1</source>
        <translation>L&apos;inventaire s&apos;est arrêté, aucun article n&apos;a été effacé : %1</translation>
    </message>
</context>
<context>
    <name>basic</name>
    <message>
        <source>The file %1 is not text in Windows-1252, UTF-8 or UTF-16: it was not read.</source>
        <translation>Le fichier %1 n&apos;est pas un texte en Windows-1252, UTF-8 ou UTF-16 : il n&apos;a pas été lu.</translation>
    </message>
</context>
<context>
    <name>rentallists</name>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>&quot;%1&quot; n&apos;est pas une date.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond what the sheet can hold (-32768 to 32767): nothing was saved.</source>
        <translation>%1 &quot;%2&quot; dépasse ce que la fiche peut contenir (-32768 à 32767) : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The query of this criterion cannot be read (%1): no article is listed.</source>
        <translation>La requête de ce critère ne peut pas être lue (%1) : aucun article n&apos;est listé.</translation>
    </message>
    <message>
        <source>This criterion no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>Ce critère n&apos;existe plus : un autre poste l&apos;a supprimé. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>This reservation no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>Cette réservation n&apos;existe plus : un autre poste l&apos;a supprimée. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Card numbers run from %1 to %2: nothing was written.</source>
        <translation>Les numéros de carte vont de %1 à %2 : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Line %1: the field %2 holds %3 characters, more than its %4. Nothing was imported.</source>
        <translation>Ligne %1 : le champ %2 contient %3 caractères, plus que ses %4. Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>rentallists</name>
    <message>
        <source>this mounting sheet</source>
        <translation>cette fiche de montage</translation>
    </message>
    <message>
        <source>the criterion %1</source>
        <translation>le critère %1</translation>
    </message>
    <message>
        <source>the reservation of %1</source>
        <translation>la réservation de %1</translation>
    </message>
</context>
<context>
    <name>mainwindow</name>
    <message>
        <source>The client-search copy %1 cannot be made: %2</source>
        <translation>La copie de recherche des clients %1 ne peut pas être créée : %2</translation>
    </message>
</context>
<context>
    <name>basic</name>
    <message>
        <source>Bad record length: %1</source>
        <translation>Longueur d&apos;enregistrement incorrecte : %1</translation>
    </message>
    <message>
        <source>Bad record length: %1 bytes for records of %2</source>
        <translation>Longueur d&apos;enregistrement incorrecte : %1 octets pour des enregistrements de %2</translation>
    </message>
    <message>
        <source>Bad record length: field at %1 of %2 bytes</source>
        <translation>Longueur d&apos;enregistrement incorrecte : champ à %1 de %2 octets</translation>
    </message>
    <message>
        <source>Bad record number: %1</source>
        <translation>Numéro d&apos;enregistrement incorrect : %1</translation>
    </message>
    <message>
        <source>File already closed: %1</source>
        <translation>Fichier déjà fermé : %1</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>Le fichier existe déjà : %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Input past end of file: %1</source>
        <translation>Tentative de lecture après la fin du fichier : %1</translation>
    </message>
    <message>
        <source>Invalid procedure call: %1</source>
        <translation>Appel de procédure incorrect : %1</translation>
    </message>
    <message>
        <source>Invalid procedure call: DateSerial(%1, %2, %3)</source>
        <translation>Appel de procédure incorrect : DateSerial(%1, %2, %3)</translation>
    </message>
    <message>
        <source>Invalid procedure call: Round to %1 digits</source>
        <translation>Appel de procédure incorrect : Round à %1 décimales</translation>
    </message>
    <message>
        <source>Invalid procedure call: date pattern &apos;%1&apos;</source>
        <translation>Appel de procédure incorrect : format de date &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid procedure call: number pattern &apos;%1&apos;</source>
        <translation>Appel de procédure incorrect : format de nombre &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of string space: %1 characters</source>
        <translation>Espace de chaîne insuffisant : %1 caractères</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Overflow: %1 is no date</source>
        <translation>Dépassement de capacité : %1 n&apos;est pas une date</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>Chemin d&apos;accès introuvable : %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier : %1</translation>
    </message>
    <message>
        <source>Permission denied: cannot lock %1 (%2)</source>
        <translation>Permission refusée : %1 ne peut pas être verrouillé (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: &apos;%1&apos; is not a date</source>
        <translation>Type incompatible : &apos;%1&apos; n&apos;est pas une date</translation>
    </message>
    <message>
        <source>Type mismatch: &apos;%1&apos; is not a number</source>
        <translation>Type incompatible : &apos;%1&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Type mismatch: cannot write a %1</source>
        <translation>Type incompatible : un %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Type mismatch: no date</source>
        <translation>Type incompatible : pas de date</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>le fichier n&apos;a pas pu être écrit en entier</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Cannot remove last non-fixed row</source>
        <translation>Impossible de supprimer la dernière ligne non fixe</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Feuille déjà affichée ; affichage modal impossible</translation>
    </message>
    <message>
        <source>Invalid Col value</source>
        <translation>Valeur de Col incorrecte</translation>
    </message>
    <message>
        <source>Invalid FixedCols value</source>
        <translation>Valeur de FixedCols incorrecte</translation>
    </message>
    <message>
        <source>Invalid FixedRows value</source>
        <translation>Valeur de FixedRows incorrecte</translation>
    </message>
    <message>
        <source>Invalid Row value</source>
        <translation>Valeur de Row incorrecte</translation>
    </message>
    <message>
        <source>Invalid index</source>
        <translation>Index incorrect</translation>
    </message>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Image incorrecte : %1</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Index de tableau de propriété incorrect</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété incorrecte</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L&apos;indice n&apos;appartient pas à la sélection</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>Default file missing from the program: %1</source>
        <translation>Fichier par défaut absent du programme : %1</translation>
    </message>
    <message>
        <source>No main database in the installation&apos;s locati.ini</source>
        <translation>Aucune base de données principale dans le locati.ini de l&apos;installation</translation>
    </message>
    <message>
        <source>%1 holds a shop already</source>
        <translation>%1 contient déjà un magasin</translation>
    </message>
    <message>
        <source>No article archive in the installation&apos;s settings</source>
        <translation>Aucune archive des articles dans les réglages de l&apos;installation</translation>
    </message>
</context>
<context>
    <name>schema</name>
    <message>
        <source>%1 : no folder Archive in the path</source>
        <translation>%1 : pas de dossier Archive dans le chemin</translation>
    </message>
    <message>
        <source>The database is missing but copies of it are there (%1): put the right one back under its name or remove them.</source>
        <translation>La base de données manque, mais des copies en existent (%1) : remettez la bonne sous son nom ou supprimez-les.</translation>
    </message>
    <message>
        <source>The file cannot be created.</source>
        <translation>Le fichier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Unknown kind of database</source>
        <translation>Type de base de données inconnu</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>%1 : the setting names no database file</source>
        <translation>%1 : le réglage ne nomme aucun fichier de base de données</translation>
    </message>
    <message>
        <source>Control array element &apos;%1&apos; doesn&apos;t exist: %2 names more than %1 installation folders</source>
        <translation>L&apos;élément de groupe de contrôles &apos;%1&apos; n&apos;existe pas : %2 nomme plus de %1 dossiers d&apos;installation</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Overflow: every hotel key up to 32767 is taken</source>
        <translation>Dépassement de capacité : toutes les clés d&apos;hôtel jusqu&apos;à 32767 sont prises</translation>
    </message>
    <message>
        <source>The program&apos;s text table is missing.</source>
        <translation>La table des textes du programme manque.</translation>
    </message>
</context>
<context>
    <name>masterdata</name>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation>Élément non trouvé dans cette collection : %1</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>the file is not a database or is damaged</source>
        <translation>le fichier n&apos;est pas une base de données ou il est endommagé</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file cannot be read or written</source>
        <translation>le fichier ne peut pas être lu ou écrit</translation>
    </message>
</context>
</TS>
