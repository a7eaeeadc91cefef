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
        <translation>Die Datei '%1' wurde nicht gefunden.</translation>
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
        <source>Unknown end of document &quot;%1&quot;</source>
        <translation>Unbekanntes Dokumentende „%1“</translation>
    </message>
</context>
<context>
    <name>rental</name>
    <message>
        <source>Another workstation has changed this rental record since it was opened: nothing was saved. Close the record and open it again to see its changes.</source>
        <translation>Ein anderer Arbeitsplatz hat diese Vermietung seit dem Öffnen geändert: nichts wurde gespeichert. Schliessen Sie die Vermietung und öffnen Sie sie erneut, um die Änderungen zu sehen.</translation>
    </message>
    <message>
        <source>The value %1 of %2 is beyond what the record can hold (%3 to %4): nothing was saved.</source>
        <translation>Der Wert %1 von %2 liegt ausserhalb dessen, was die Vermietung speichern kann (%3 bis %4): nichts wurde gespeichert.</translation>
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
</context>
</TS>
