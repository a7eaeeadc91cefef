<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>db</name>
    <message>
        <source>the database is in use by another user</source>
        <translation>die Datenbank wird von einem anderen Benutzer verwendet</translation>
    </message>
    <message>
        <source>the database file cannot be written</source>
        <translation>die Datenbankdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>value &apos;%1&apos;</source>
        <translation>Wert &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid path.</source>
        <translation>&apos;%1&apos; ist kein gültiger Pfad.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a database file.</source>
        <translation>&apos;%1&apos; ist ein Ordner, keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;.</source>
        <translation>Nicht erkanntes Datenbankformat &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Item not found in this collection: table &apos;%1&apos; in %2</source>
        <translation>Element in dieser Auflistung nicht gefunden: Tabelle &apos;%1&apos; in %2</translation>
    </message>
    <message>
        <source>Table &apos;%1&apos; already exists.</source>
        <translation>Die Tabelle &apos;%1&apos; ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>Die Tabelle &apos;%1&apos; ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; already exists in table &apos;%2&apos;.</source>
        <translation>Das Feld &apos;%1&apos; ist in der Tabelle &apos;%2&apos; bereits vorhanden.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field &apos;%1&apos; of table &apos;%2&apos;.</source>
        <translation>Element in dieser Auflistung nicht gefunden: Feld &apos;%1&apos; der Tabelle &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Object variable not set: the data control has no database yet.</source>
        <translation>Objektvariable nicht festgelegt: das Datensteuerelement hat noch keine Datenbank.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another program.</source>
        <translation>Die Datenbank &apos;%1&apos; wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The compacted copy &apos;%1&apos; is damaged: %2</source>
        <translation>Die komprimierte Kopie &apos;%1&apos; ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The compacted copy &apos;%1&apos; differs from the database in its tables or rows.</source>
        <translation>Die komprimierte Kopie &apos;%1&apos; weicht in Tabellen oder Zeilen von der Datenbank ab.</translation>
    </message>
    <message>
        <source>Cannot remove &apos;%1&apos;</source>
        <translation>&apos;%1&apos; kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot copy to &apos;%1&apos;</source>
        <translation>Kopieren nach &apos;%1&apos; nicht möglich</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; cannot be copied onto itself.</source>
        <translation>Die Datenbank &apos;%1&apos; kann nicht auf sich selbst kopiert werden.</translation>
    </message>
    <message>
        <source>Copy of &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Kopie von &apos;%1&apos; nach &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use in this program.</source>
        <translation>Die Datenbank &apos;%1&apos; wird in diesem Programm verwendet.</translation>
    </message>
    <message>
        <source>Compaction of &apos;%1&apos;</source>
        <translation>Komprimieren von &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &apos;%1&apos;.</source>
        <translation>Die Zugriffsrechte von &apos;%1&apos; können nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Cannot rename &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>&apos;%1&apos; kann nicht in &apos;%2&apos; umbenannt werden</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Invalid SQL statement; expected &apos;SELECT&apos;</source>
        <translation>Ungültige SQL-Anweisung; &apos;SELECT&apos; erwartet</translation>
    </message>
    <message>
        <source>Characters found after end of SQL statement</source>
        <translation>Zeichen nach dem Ende der SQL-Anweisung gefunden</translation>
    </message>
    <message>
        <source>Syntax error (missing operator)</source>
        <translation>Syntaxfehler (fehlender Operator)</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Ausdruck zu tief verschachtelt</translation>
    </message>
    <message>
        <source>%1 in expression &apos;%2&apos; (at character %3).</source>
        <translation>%1 im Ausdruck &apos;%2&apos; (bei Zeichen %3).</translation>
    </message>
    <message>
        <source>%1 in query &apos;%2&apos; (at character %3).</source>
        <translation>%1 in der Abfrage &apos;%2&apos; (bei Zeichen %3).</translation>
    </message>
    <message>
        <source>Invalid bracketing of name</source>
        <translation>Ungültige Klammerung des Namens</translation>
    </message>
    <message>
        <source>Syntax error in string</source>
        <translation>Syntaxfehler in Zeichenfolge</translation>
    </message>
    <message>
        <source>Syntax error in date</source>
        <translation>Syntaxfehler in Datum</translation>
    </message>
    <message>
        <source>Invalid character &apos;%1&apos;</source>
        <translation>Ungültiges Zeichen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Ausdruck zu komplex</translation>
    </message>
    <message>
        <source>SELECT expected after UNION</source>
        <translation>SELECT nach UNION erwartet</translation>
    </message>
    <message>
        <source>Syntax error in ORDER BY clause</source>
        <translation>Syntaxfehler in ORDER BY-Klausel</translation>
    </message>
    <message>
        <source>SELECT expected</source>
        <translation>SELECT erwartet</translation>
    </message>
    <message>
        <source>TOP needs a whole number</source>
        <translation>TOP verlangt eine ganze Zahl</translation>
    </message>
    <message>
        <source>TOP ... PERCENT is not supported</source>
        <translation>TOP ... PERCENT wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Name expected after AS</source>
        <translation>Name nach AS erwartet</translation>
    </message>
    <message>
        <source>The SELECT statement includes a reserved word or an argument name that is misspelled or missing, or the punctuation is incorrect</source>
        <translation>Die SELECT-Anweisung enthält ein reserviertes Wort oder einen Argumentnamen, der falsch geschrieben ist oder fehlt, oder die Zeichensetzung ist falsch</translation>
    </message>
    <message>
        <source>BY expected after GROUP</source>
        <translation>BY nach GROUP erwartet</translation>
    </message>
    <message>
        <source>Syntax error in FROM clause</source>
        <translation>Syntaxfehler in FROM-Klausel</translation>
    </message>
    <message>
        <source>Syntax error in JOIN operation</source>
        <translation>Syntaxfehler in JOIN-Operation</translation>
    </message>
    <message>
        <source>NULL expected after IS</source>
        <translation>NULL nach IS erwartet</translation>
    </message>
    <message>
        <source>Between operator without And</source>
        <translation>Between-Operator ohne And</translation>
    </message>
    <message>
        <source>In operator without () in</source>
        <translation>In-Operator ohne ()</translation>
    </message>
    <message>
        <source>Missing )</source>
        <translation>Fehlende )</translation>
    </message>
    <message>
        <source>Expression too complex: too many &amp; terms</source>
        <translation>Ausdruck zu komplex: zu viele &amp;-Glieder</translation>
    </message>
    <message>
        <source>Syntax error (missing operand)</source>
        <translation>Syntaxfehler (fehlender Operand)</translation>
    </message>
    <message>
        <source>Invalid use of &apos;.&apos;</source>
        <translation>Ungültige Verwendung von &apos;.&apos;</translation>
    </message>
    <message>
        <source>Undefined function &apos;%1&apos;</source>
        <translation>Undefinierte Funktion &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrong number of arguments used with function &apos;%1&apos;</source>
        <translation>Falsche Anzahl von Argumenten für die Funktion &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Number too long</source>
        <translation>Zahl zu lang</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Ungültige Zahl</translation>
    </message>
    <message>
        <source>Out of memory: a column of the record set holds too much text.</source>
        <translation>Nicht genügend Speicher: eine Spalte der Datensatzgruppe enthält zu viel Text.</translation>
    </message>
    <message>
        <source>Data type conversion error: &apos;%1&apos; in field &apos;%2&apos;.</source>
        <translation>Datentypkonvertierungsfehler: &apos;%1&apos; im Feld &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; cannot contain a Null value.</source>
        <translation>Das Feld &apos;%1&apos; kann keinen Nullwert enthalten.</translation>
    </message>
    <message>
        <source>Overflow in field &apos;%1&apos;.</source>
        <translation>Überlauf im Feld &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is too small to accept the %2 characters of the value (at most %3).</source>
        <translation>Das Feld &apos;%1&apos; ist zu klein für die %2 Zeichen des Werts (höchstens %3).</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; cannot be a zero-length string.</source>
        <translation>Das Feld &apos;%1&apos; darf keine leere Zeichenfolge sein.</translation>
    </message>
    <message>
        <source>Object variable not set: the record set is not open.</source>
        <translation>Objektvariable nicht festgelegt: die Datensatzgruppe ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The record set has been closed.</source>
        <translation>Die Datensatzgruppe wurde geschlossen.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist in %2.</source>
        <translation>Die Tabelle &apos;%1&apos; ist in %2 nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 in query &apos;%2&apos;</source>
        <translation>%1 in der Abfrage &apos;%2&apos;</translation>
    </message>
    <message>
        <source>query &apos;%1&apos;</source>
        <translation>Abfrage &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>Der Datensatz ist gelöscht.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Keine gültige Textmarke.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field &apos;%1&apos; of &apos;%2&apos;.</source>
        <translation>Element in dieser Auflistung nicht gefunden: Feld &apos;%1&apos; von &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field number %1 of &apos;%2&apos;.</source>
        <translation>Element in dieser Auflistung nicht gefunden: Feld Nummer %1 von &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit (field &apos;%1&apos;).</source>
        <translation>Update oder CancelUpdate ohne AddNew oder Edit (Feld &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; cannot be updated.</source>
        <translation>Das Feld &apos;%1&apos; kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Cannot update: &apos;%1&apos; is read-only.</source>
        <translation>Aktualisierung nicht möglich: &apos;%1&apos; ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update oder CancelUpdate ohne AddNew oder Edit.</translation>
    </message>
    <message>
        <source>table &apos;%1&apos;</source>
        <translation>Tabelle &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Record is deleted: another workstation deleted it from table &apos;%1&apos; meanwhile.</source>
        <translation>Der Datensatz ist gelöscht: ein anderer Arbeitsplatz hat ihn inzwischen aus der Tabelle &apos;%1&apos; gelöscht.</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>The code page %1 of the printer %2 is not supported</source>
        <translation>Die Codepage %1 des Druckers %2 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The printer %1 names no log file</source>
        <translation>Der Drucker %1 nennt keine Protokolldatei</translation>
    </message>
    <message>
        <source>Invalid printer orientation %1</source>
        <translation>Ungültige Druckerausrichtung %1</translation>
    </message>
    <message>
        <source>Picture file not found: %1</source>
        <translation>Bilddatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Invalid picture %1: %2</source>
        <translation>Ungültiges Bild %1: %2</translation>
    </message>
    <message>
        <source>Only a PDF file or a record log can be added as a printer, not &quot;%1&quot;</source>
        <translation>Nur eine PDF-Datei oder ein Druckprotokoll kann als Drucker hinzugefügt werden, nicht „%1“</translation>
    </message>
    <message>
        <source>No printer named &quot;%1&quot; is installed</source>
        <translation>Kein Drucker mit dem Namen „%1“ ist installiert</translation>
    </message>
    <message>
        <source>No printer takes the device command %1: it was skipped.</source>
        <translation>Kein Drucker nimmt den Gerätebefehl %1 an: er wurde übersprungen.</translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed: the document was not printed.</source>
        <translation>Der Drucker %1 ist nicht mehr installiert: das Dokument wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Drucken auf %1 nicht möglich</translation>
    </message>
    <message>
        <source>The document could not be printed on %1</source>
        <translation>Das Dokument konnte nicht auf %1 gedruckt werden</translation>
    </message>
    <message>
        <source>Document printed into the file %1</source>
        <translation>Dokument in die Datei %1 gedruckt</translation>
    </message>
    <message>
        <source>Cannot start lp to print on %1: %2</source>
        <translation>lp kann zum Drucken auf %1 nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The print spooler does not answer for the printer %1</source>
        <translation>Die Druckwarteschlange antwortet nicht für den Drucker %1</translation>
    </message>
    <message>
        <source>The printer %1 refused the job: %2</source>
        <translation>Der Drucker %1 hat den Auftrag abgelehnt: %2</translation>
    </message>
    <message>
        <source>Cannot write the print log %1: %2</source>
        <translation>Das Druckprotokoll %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unknown value &quot;%1&quot; of %2: cut, formfeed or nothing</source>
        <translation>Unbekannter Wert „%1“ von %2: cut, formfeed oder nichts</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>der Drucker ist angehalten</translation>
    </message>
    <message>
        <source>the job was aborted</source>
        <translation>der Auftrag wurde abgebrochen</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>der Auftrag wurde storniert</translation>
    </message>
    <message>
        <source>the job is stopped</source>
        <translation>der Auftrag ist angehalten</translation>
    </message>
    <message>
        <source>the job is held</source>
        <translation>der Auftrag wird zurückgehalten</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; printed on %2</source>
        <translation>Dokument „%1“ auf %2 gedruckt</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; not printed on %2: %3</source>
        <translation>Dokument „%1“ nicht auf %2 gedruckt: %3</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; was not printed on the printer %2: %3.</source>
        <translation>Das Dokument „%1“ wurde nicht auf dem Drucker %2 gedruckt: %3.</translation>
    </message>
    <message>
        <source>device command %1</source>
        <translation>Druckerbefehl %1</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; sent to the printer %2</source>
        <translation>Dokument „%1“ an den Drucker %2 gesendet</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; sent to the printer %2 (job %3)</source>
        <translation>Dokument „%1“ an den Drucker %2 gesendet (Auftrag %3)</translation>
    </message>
</context>
<context>
    <name>rental</name>
    <message>
        <source>Another workstation has changed this rental record since it was opened: nothing was saved. Close the record and open it again to see its changes.</source>
        <translation>Ein anderer Arbeitsplatz hat diese Vermietung seit dem Öffnen geändert: nichts wurde gespeichert. Schliessen Sie die Vermietung und öffnen Sie sie erneut, um die Änderungen zu sehen.</translation>
    </message>
</context>
<context>
    <name>settingsfiles</name>
    <message>
        <source>No reference list has the number %1.</source>
        <translation>Keine Referenzliste hat die Nummer %1.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; is refused: the readers of the list would not read it back as it stands (a comma splits it; a double quote first, blanks at its ends or a character the file cannot hold change it). Nothing was written.</source>
        <translation>Der Eintrag &quot;%1&quot; wird abgelehnt: die Liste würde ihn nicht so zurücklesen, wie er steht (ein Komma teilt ihn; ein Anführungszeichen am Anfang, Leerzeichen an seinen Enden oder ein Zeichen, das die Datei nicht fassen kann, ändern ihn). Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The list file %1 cannot be written: nothing was saved. %2</source>
        <translation>Die Listendatei %1 kann nicht geschrieben werden: nichts wurde gespeichert. %2</translation>
    </message>
    <message>
        <source>The print-text file %1 cannot be written: nothing was saved.</source>
        <translation>Die Drucktextdatei %1 kann nicht geschrieben werden: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The print texts were saved in %1, but the settings file %2 cannot be written: the print settings were not saved.</source>
        <translation>Die Drucktexte wurden in %1 gespeichert, aber die Einstellungsdatei %2 kann nicht geschrieben werden: die Druckeinstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>No printer answers to &quot;%1&quot;: it was saved, but printing will go to the printer in use until one of that name is installed.</source>
        <translation>Kein Drucker antwortet auf &quot;%1&quot;: der Name wurde gespeichert, aber gedruckt wird auf dem aktuellen Drucker, bis einer dieses Namens installiert ist.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to 32767: nothing was saved.</source>
        <translation>%1: &quot;%2&quot; ist keine ganze Zahl von 0 bis 32767: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The print text %1 &quot;%2&quot; cannot be kept as typed: a character the file cannot hold, or a double quote in a text that holds a comma or ends in a blank. Nothing was saved.</source>
        <translation>Der Drucktext %1 &quot;%2&quot; kann nicht so behalten werden, wie er steht: ein Zeichen, das die Datei nicht fassen kann, oder ein Anführungszeichen in einem Text mit einem Komma oder einem Leerzeichen am Ende. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The list file %1 was changed at another workstation since this list was loaded: nothing was saved. Open the list again to see the changes.</source>
        <translation>Die Listendatei %1 wurde an einem anderen Arbeitsplatz geändert, seit diese Liste geladen wurde: nichts wurde gespeichert. Öffnen Sie die Liste erneut, um die Änderungen zu sehen.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The till number &quot;%1&quot; is not a whole number from -32768 to 32767: nothing was saved.</source>
        <translation>Die Kassennummer &quot;%1&quot; ist keine ganze Zahl von -32768 bis 32767: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an hour from 00:00 to 23:59: nothing was saved.</source>
        <translation>%1: &quot;%2&quot; ist keine Uhrzeit von 00:00 bis 23:59: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The text of %1 is longer than the %2 characters the field holds: nothing was saved.</source>
        <translation>Der Text von %1 ist länger als die %2 Zeichen, die das Feld fasst: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: nothing was saved.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved, but not the settings record (currencies, course remarks and times): %2</source>
        <translation>Die Einstellungsdatei %1 wurde gespeichert, nicht aber der Einstellungssatz (Währungen, Kursbemerkungen und -zeiten): %2</translation>
    </message>
    <message>
        <source>The settings database %1 cannot be opened: nothing was saved. %2</source>
        <translation>Die Einstellungsdatenbank %1 kann nicht geöffnet werden: nichts wurde gespeichert. %2</translation>
    </message>
    <message>
        <source>the department &quot;%1&quot;</source>
        <translation>die Abteilung &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the payment type &quot;%1&quot;</source>
        <translation>die Zahlungsart &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the float of till %1 on %2</source>
        <translation>den Kassenbestand der Kasse %1 vom %2</translation>
    </message>
    <message>
        <source>The settings record (currencies, course remarks and times) cannot be written: nothing was saved. %1</source>
        <translation>Der Einstellungsdatensatz (Währungen, Kursbemerkungen und -zeiten) kann nicht geschrieben werden: nichts wurde gespeichert. %1</translation>
    </message>
    <message>
        <source>the settings record (currencies, course remarks and times)</source>
        <translation>den Einstellungsdatensatz (Währungen, Kursbemerkungen und -zeiten)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from -32768 to 32767. Nothing was saved.</source>
        <translation>%1: &quot;%2&quot; ist keine ganze Zahl von -32768 bis 32767. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The key %1 of %2 was changed since the dialog showed it: nothing was saved. Open the dialog again to see it.</source>
        <translation>Der Schlüssel %1 von %2 wurde geändert, seit das Fenster ihn angezeigt hat: nichts wurde gespeichert. Öffnen Sie das Fenster erneut, um ihn zu sehen.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be kept in the settings file, which holds at most 254 characters of Windows-1252 a value. Nothing was saved.</source>
        <translation>%1: &quot;%2&quot; kann nicht in der Einstellungsdatei gespeichert werden, die höchstens 254 Zeichen Windows-1252 je Wert fasst. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Another workstation has deleted this row since the list was shown: nothing was saved.</source>
        <translation>Ein anderer Arbeitsplatz hat diese Zeile seit der Anzeige der Liste gelöscht: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>There is no till %1: till numbers go up to 32767. The list shows the floats of no till.</source>
        <translation>Es gibt keine Kasse %1: die Kassennummern gehen bis 32767. Die Liste zeigt das Wechselgeld keiner Kasse.</translation>
    </message>
</context>
<context>
    <name>sys</name>
    <message>
        <source>The program %1 did not end within %2 seconds: it was stopped.</source>
        <translation>Das Programm %1 hat sich nicht innerhalb von %2 Sekunden beendet: es wurde angehalten.</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
</context>
<context>
    <name>till</name>
    <message>
        <source>The credit slip %1 was settled at another till meanwhile: the sale is not recorded.</source>
        <translation>Der Kreditschein %1 wurde inzwischen an einer anderen Kasse abgeschlossen: der Verkauf ist nicht erfasst.</translation>
    </message>
    <message>
        <source>The units sold are not all in the stock program&apos;s file yet: %1</source>
        <translation>Die verkauften Artikel sind noch nicht alle in der Datei des Lagerprogramms: %1</translation>
    </message>
    <message>
        <source>The credit slip %1 no longer exists: the till shows no slip.</source>
        <translation>Der Kreditschein %1 existiert nicht mehr: die Kasse zeigt keinen Schein.</translation>
    </message>
    <message>
        <source>Nothing was recorded: %1</source>
        <translation>Nichts wurde erfasst: %1</translation>
    </message>
    <message>
        <source>The credit account %1 was already deleted; its %2 lines are deleted now.</source>
        <translation>Das Kreditkonto %1 war bereits gelöscht; seine %2 Zeilen werden jetzt gelöscht.</translation>
    </message>
    <message>
        <source>The credit file %1 cannot be read: %2</source>
        <translation>Die Kreditdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The credit slip %1 no longer exists.</source>
        <translation>Der Kreditschein %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The credit slip %1 no longer exists: nothing was recorded.</source>
        <translation>Der Kreditschein %1 existiert nicht mehr: nichts wurde erfasst.</translation>
    </message>
    <message>
        <source>The credit slip %1 was closed at another till meanwhile: nothing was recorded.</source>
        <translation>Der Kreditschein %1 wurde inzwischen an einer anderen Kasse geschlossen: nichts wurde erfasst.</translation>
    </message>
    <message>
        <source>The credit slip %1 was settled at another till meanwhile: nothing was recorded.</source>
        <translation>Der Kreditschein %1 wurde inzwischen an einer anderen Kasse abgeschlossen: nichts wurde erfasst.</translation>
    </message>
    <message>
        <source>The credit slip is recorded, but its ticket could not be printed: %1</source>
        <translation>Der Kreditschein ist erfasst, aber sein Beleg konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>%1 holds at most %2 characters: &quot;%3&quot; is longer. Nothing was saved.</source>
        <translation>%1 fasst höchstens %2 Zeichen: «%3» ist länger. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The value %1 of %2 is beyond what the record can hold (%3 to %4): nothing was saved.</source>
        <translation>Der Wert %1 von %2 liegt ausserhalb dessen, was der Datensatz speichern kann (%3 bis %4): nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date for %2: nothing was saved.</source>
        <translation>«%1» ist kein Datum für %2: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Another workstation has deleted %1 since it was shown: nothing was saved.</source>
        <translation>Ein anderer Arbeitsplatz hat %1 seit der Anzeige gelöscht: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Another workstation has changed %1 since it was shown: nothing was saved. Open it again to see the changes.</source>
        <translation>Ein anderer Arbeitsplatz hat %1 seit der Anzeige geändert: nichts wurde gespeichert. Öffnen Sie es erneut, um die Änderungen zu sehen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2: nothing was saved.</source>
        <translation>«%1» ist keine Zahl für %2: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>«%1» ist kein Datum.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond what this field can hold.</source>
        <translation>«%1» ist grösser, als dieses Feld aufnehmen kann.</translation>
    </message>
</context>
<context>
    <name>masterdata</name>
    <message>
        <source>No more sellers can be added: nothing was saved.</source>
        <translation>Es können keine weiteren Verkäufer hinzugefügt werden: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>the client %1 %2 (%3)</source>
        <translation>den Kunden %1 %2 (%3)</translation>
    </message>
    <message>
        <source>the hotel %1</source>
        <translation>das Hotel %1</translation>
    </message>
    <message>
        <source>the category %1</source>
        <translation>die Kategorie %1</translation>
    </message>
    <message>
        <source>the seller %1 %2</source>
        <translation>den Verkäufer %1 %2</translation>
    </message>
    <message>
        <source>the tariff %1</source>
        <translation>den Tarif %1</translation>
    </message>
    <message>
        <source>the article %1</source>
        <translation>den Artikel %1</translation>
    </message>
    <message>
        <source>No article is listed: nothing was exported.</source>
        <translation>Kein Artikel ist aufgelistet: nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>No tariff has the key %1: another workstation may have deleted it.</source>
        <translation>Kein Tarif hat den Schlüssel %1: ein anderer Arbeitsplatz hat ihn vielleicht gelöscht.</translation>
    </message>
    <message>
        <source>The client %1 no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>Den Kunden %1 gibt es nicht mehr: ein anderer Arbeitsplatz hat ihn gelöscht. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The clients of the list could not be read:</source>
        <translation>Die Kunden der Liste konnten nicht gelesen werden:</translation>
    </message>
    <message>
        <source>The tariff table is full: no key is left for a new tariff. Nothing was saved.</source>
        <translation>Die Tariftabelle ist voll: für einen neuen Tarif ist kein Schlüssel mehr frei. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>This article is no longer in the archive: nothing changed.</source>
        <translation>Dieser Artikel ist nicht mehr im Archiv: nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>invoicing</name>
    <message>
        <source>An invoice holds at most %1 sale lines and %2 deposits: nothing was written to %3.</source>
        <translation>Eine Rechnung enthält höchstens %1 Verkaufszeilen und %2 Anzahlungen: nichts wurde in %3 geschrieben.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The printer %1 failed: %2</source>
        <translation>Der Drucker %1 hat versagt: %2</translation>
    </message>
    <message>
        <source>The table configuration is empty.</source>
        <translation>Die Tabelle configuration ist leer.</translation>
    </message>
    <message>
        <source>The invoice database %1 cannot be used: %2</source>
        <translation>Die Rechnungsdatenbank %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>The invoice was not recorded in %1, none of its rows: %2</source>
        <translation>Die Rechnung wurde nicht in %1 gespeichert (keine ihrer Zeilen): %2</translation>
    </message>
    <message>
        <source>The rental of %1 was not invoiced, none of its rows were written, and the run stops here: %2</source>
        <translation>Die Miete von %1 wurde nicht verrechnet, keine ihrer Zeilen wurde geschrieben, und die Verrechnung bricht hier ab: %2</translation>
    </message>
    <message>
        <source>The rental of %1 was invoiced meanwhile at another workstation; it is left as it is.</source>
        <translation>Die Miete von %1 wurde inzwischen an einem anderen Arbeitsplatz verrechnet; sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>No credit slip of the run was written: %1</source>
        <translation>Keiner der Kreditzettel dieses Laufs wurde geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>courses</name>
    <message>
        <source>The course sheet was not saved and nothing was booked: %1</source>
        <translation>Das Kursblatt wurde nicht gespeichert und nichts wurde verbucht: %1</translation>
    </message>
    <message>
        <source>Another workstation has deleted this course sheet since it was shown: nothing was saved.</source>
        <translation>Eine andere Arbeitsstation hat dieses Kursblatt seit seiner Anzeige gelöscht: Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The payment is booked, but the cash drawer did not open: %1</source>
        <translation>Die Zahlung ist verbucht, aber die Kassenschublade hat sich nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>The copy of the course sheet was not stored: %1</source>
        <translation>Die Kopie des Kursblatts wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The print on %1 failed: %2</source>
        <translation>Der Druck auf %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The rental printer &quot;%1&quot; is not installed: nothing was printed.</source>
        <translation>Der Vermietungsdrucker &quot;%1&quot; ist nicht installiert: nichts wurde gedruckt.</translation>
    </message>
</context>
<context>
    <name>articles</name>
    <message>
        <source>The articles could not be archived, none was moved: %1</source>
        <translation>Die Artikel konnten nicht archiviert werden, keiner wurde verschoben: %1</translation>
    </message>
    <message>
        <source>No article has these numbers; they stay listed, the others were archived: %1</source>
        <translation>Kein Artikel trägt diese Nummern; sie bleiben in der Liste, die anderen wurden archiviert: %1</translation>
    </message>
    <message>
        <source>The list could not be handled, no article was changed: %1</source>
        <translation>Die Liste konnte nicht bearbeitet werden, kein Artikel wurde geändert: %1</translation>
    </message>
    <message>
        <source>Nothing was replaced: %1</source>
        <translation>Nichts wurde ersetzt: %1</translation>
    </message>
    <message>
        <source>The items were not put into rental service: %1</source>
        <translation>Die Artikel wurden nicht in die Vermietung übernommen: %1</translation>
    </message>
    <message>
        <source>The inventory stopped, no article was deleted: %1</source>
        <translation>Die Inventur wurde abgebrochen, kein Artikel wurde gelöscht: %1</translation>
    </message>
</context>
<context>
    <name>basic</name>
    <message>
        <source>The file %1 is not text in Windows-1252, UTF-8 or UTF-16: it was not read.</source>
        <translation>Die Datei %1 ist kein Text in Windows-1252, UTF-8 oder UTF-16: sie wurde nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>rentallists</name>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>&quot;%1&quot; ist kein Datum.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond what the sheet can hold (-32768 to 32767): nothing was saved.</source>
        <translation>%1 &quot;%2&quot; übersteigt, was das Blatt fassen kann (-32768 bis 32767): nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The query of this criterion cannot be read (%1): no article is listed.</source>
        <translation>Die Abfrage dieses Kriteriums kann nicht gelesen werden (%1): kein Artikel wird aufgelistet.</translation>
    </message>
    <message>
        <source>This criterion no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>Dieses Kriterium gibt es nicht mehr: ein anderer Arbeitsplatz hat es gelöscht. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>This reservation no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>Diese Reservation gibt es nicht mehr: ein anderer Arbeitsplatz hat sie gelöscht. Nichts wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Card numbers run from %1 to %2: nothing was written.</source>
        <translation>Die Kartennummern reichen von %1 bis %2: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Line %1: the field %2 holds %3 characters, more than its %4. Nothing was imported.</source>
        <translation>Zeile %1: das Feld %2 enthält %3 Zeichen, mehr als seine %4. Nichts wurde importiert.</translation>
    </message>
</context>
<context>
    <name>rentallists</name>
    <message>
        <source>this mounting sheet</source>
        <translation>dieses Montageblatt</translation>
    </message>
    <message>
        <source>the criterion %1</source>
        <translation>das Kriterium %1</translation>
    </message>
    <message>
        <source>the reservation of %1</source>
        <translation>die Reservierung von %1</translation>
    </message>
</context>
<context>
    <name>mainwindow</name>
    <message>
        <source>The client-search copy %1 cannot be made: %2</source>
        <translation>Die Kopie für die Kundensuche %1 kann nicht erstellt werden: %2</translation>
    </message>
</context>
<context>
    <name>basic</name>
    <message>
        <source>Bad record length: %1</source>
        <translation>Falsche Datensatzlänge: %1</translation>
    </message>
    <message>
        <source>Bad record length: %1 bytes for records of %2</source>
        <translation>Falsche Datensatzlänge: %1 Bytes für Datensätze von %2</translation>
    </message>
    <message>
        <source>Bad record length: field at %1 of %2 bytes</source>
        <translation>Falsche Datensatzlänge: Feld bei %1 mit %2 Bytes</translation>
    </message>
    <message>
        <source>Bad record number: %1</source>
        <translation>Falsche Datensatznummer: %1</translation>
    </message>
    <message>
        <source>File already closed: %1</source>
        <translation>Datei bereits geschlossen: %1</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>Datei existiert bereits: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Input past end of file: %1</source>
        <translation>Einlesen hinter Dateiende: %1</translation>
    </message>
    <message>
        <source>Invalid procedure call: %1</source>
        <translation>Unzulässiger Prozeduraufruf: %1</translation>
    </message>
    <message>
        <source>Invalid procedure call: DateSerial(%1, %2, %3)</source>
        <translation>Unzulässiger Prozeduraufruf: DateSerial(%1, %2, %3)</translation>
    </message>
    <message>
        <source>Invalid procedure call: Round to %1 digits</source>
        <translation>Unzulässiger Prozeduraufruf: Round auf %1 Stellen</translation>
    </message>
    <message>
        <source>Invalid procedure call: date pattern &apos;%1&apos;</source>
        <translation>Unzulässiger Prozeduraufruf: Datumsformat &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid procedure call: number pattern &apos;%1&apos;</source>
        <translation>Unzulässiger Prozeduraufruf: Zahlenformat &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of string space: %1 characters</source>
        <translation>Nicht genügend Zeichenfolgenspeicher: %1 Zeichen</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Overflow: %1 is no date</source>
        <translation>Überlauf: %1 ist kein Datum</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>Pfad nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1</translation>
    </message>
    <message>
        <source>Permission denied: cannot lock %1 (%2)</source>
        <translation>Zugriff verweigert: %1 kann nicht gesperrt werden (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: &apos;%1&apos; is not a date</source>
        <translation>Typen unverträglich: &apos;%1&apos; ist kein Datum</translation>
    </message>
    <message>
        <source>Type mismatch: &apos;%1&apos; is not a number</source>
        <translation>Typen unverträglich: &apos;%1&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>Type mismatch: cannot write a %1</source>
        <translation>Typen unverträglich: ein %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Type mismatch: no date</source>
        <translation>Typen unverträglich: kein Datum</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Cannot remove last non-fixed row</source>
        <translation>Die letzte nicht fixierte Zeile kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Formular wird bereits angezeigt; kann nicht modal angezeigt werden</translation>
    </message>
    <message>
        <source>Invalid Col value</source>
        <translation>Ungültiger Col-Wert</translation>
    </message>
    <message>
        <source>Invalid FixedCols value</source>
        <translation>Ungültiger FixedCols-Wert</translation>
    </message>
    <message>
        <source>Invalid FixedRows value</source>
        <translation>Ungültiger FixedRows-Wert</translation>
    </message>
    <message>
        <source>Invalid Row value</source>
        <translation>Ungültiger Row-Wert</translation>
    </message>
    <message>
        <source>Invalid index</source>
        <translation>Ungültiger Index</translation>
    </message>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Ungültiges Bild: %1</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Unzulässiger Prozeduraufruf oder unzulässiges Argument</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Ungültiger Index für Eigenschaftenfeld</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>Default file missing from the program: %1</source>
        <translation>Im Programm fehlt die Standarddatei: %1</translation>
    </message>
    <message>
        <source>No main database in the installation&apos;s locati.ini</source>
        <translation>Keine Hauptdatenbank in der locati.ini der Installation</translation>
    </message>
    <message>
        <source>%1 holds a shop already</source>
        <translation>%1 enthält bereits ein Geschäft</translation>
    </message>
    <message>
        <source>No article archive in the installation&apos;s settings</source>
        <translation>Kein Artikelarchiv in den Einstellungen der Installation</translation>
    </message>
</context>
<context>
    <name>schema</name>
    <message>
        <source>%1 : no folder Archive in the path</source>
        <translation>%1: kein Ordner Archive im Pfad</translation>
    </message>
    <message>
        <source>The database is missing but copies of it are there (%1): put the right one back under its name or remove them.</source>
        <translation>Die Datenbank fehlt, aber es gibt Kopien davon (%1): benennen Sie die richtige wieder in ihren Namen um oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>The file cannot be created.</source>
        <translation>Die Datei kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unknown kind of database</source>
        <translation>Unbekannte Art von Datenbank</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Die Datei existiert bereits.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>%1 : the setting names no database file</source>
        <translation>%1: die Einstellung nennt keine Datenbankdatei</translation>
    </message>
    <message>
        <source>Control array element &apos;%1&apos; doesn&apos;t exist: %2 names more than %1 installation folders</source>
        <translation>Steuerelementfeld-Element &apos;%1&apos; existiert nicht: %2 nennt mehr als %1 Installationsordner</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Overflow: every hotel key up to 32767 is taken</source>
        <translation>Überlauf: alle Hotelschlüssel bis 32767 sind vergeben</translation>
    </message>
    <message>
        <source>The program&apos;s text table is missing.</source>
        <translation>Die Texttabelle des Programms fehlt.</translation>
    </message>
</context>
<context>
    <name>masterdata</name>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation>Element in dieser Auflistung nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>the file is not a database or is damaged</source>
        <translation>die Datei ist keine Datenbank oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file cannot be read or written</source>
        <translation>die Datei kann nicht gelesen oder geschrieben werden</translation>
    </message>
</context>
</TS>
