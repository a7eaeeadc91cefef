<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>db</name>
    <message>
        <source>the database is in use by another user</source>
        <translation>the database is in use by another user</translation>
    </message>
    <message>
        <source>the database file cannot be written</source>
        <translation>the database file cannot be written</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Could not find file '%1'.</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>The code page %1 of the printer %2 is not supported</source>
        <translation>The code page %1 of the printer %2 is not supported</translation>
    </message>
    <message>
        <source>The printer %1 names no log file</source>
        <translation>The printer %1 names no log file</translation>
    </message>
    <message>
        <source>Invalid printer orientation %1</source>
        <translation>Invalid printer orientation %1</translation>
    </message>
    <message>
        <source>Picture file not found: %1</source>
        <translation>Picture file not found: %1</translation>
    </message>
    <message>
        <source>Invalid picture %1: %2</source>
        <translation>Invalid picture %1: %2</translation>
    </message>
    <message>
        <source>Only a PDF file or a record log can be added as a printer, not &quot;%1&quot;</source>
        <translation>Only a PDF file or a record log can be added as a printer, not "%1"</translation>
    </message>
    <message>
        <source>No printer named &quot;%1&quot; is installed</source>
        <translation>No printer named "%1" is installed</translation>
    </message>
    <message>
        <source>No printer takes the device command %1: it was skipped.</source>
        <translation>No printer takes the device command %1: it was skipped.</translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed: the document was not printed.</source>
        <translation>The printer %1 is no longer installed: the document was not printed.</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Cannot print on %1</translation>
    </message>
    <message>
        <source>The document could not be printed on %1</source>
        <translation>The document could not be printed on %1</translation>
    </message>
    <message>
        <source>Document printed into the file %1</source>
        <translation>Document printed into the file %1</translation>
    </message>
    <message>
        <source>Cannot start lp to print on %1: %2</source>
        <translation>Cannot start lp to print on %1: %2</translation>
    </message>
    <message>
        <source>The print spooler does not answer for the printer %1</source>
        <translation>The print spooler does not answer for the printer %1</translation>
    </message>
    <message>
        <source>The printer %1 refused the job: %2</source>
        <translation>The printer %1 refused the job: %2</translation>
    </message>
    <message>
        <source>Cannot write the print log %1: %2</source>
        <translation>Cannot write the print log %1: %2</translation>
    </message>
    <message>
        <source>Unknown end of document &quot;%1&quot;</source>
        <translation>Unknown end of document "%1"</translation>
    </message>
</context>
<context>
    <name>rental</name>
    <message>
        <source>Another workstation has changed this rental record since it was opened: nothing was saved. Close the record and open it again to see its changes.</source>
        <translation>Another workstation has changed this rental record since it was opened: nothing was saved. Close the record and open it again to see its changes.</translation>
    </message>
    <message>
        <source>The value %1 of %2 is beyond what the record can hold (%3 to %4): nothing was saved.</source>
        <translation>The value %1 of %2 is beyond what the record can hold (%3 to %4): nothing was saved.</translation>
    </message>
</context>
<context>
    <name>sys</name>
    <message>
        <source>The program %1 did not end within %2 seconds: it was stopped.</source>
        <translation>The program %1 did not end within %2 seconds: it was stopped.</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
</context>
<context>
    <name>till</name>
    <message>
        <source>The credit slip %1 was settled at another till meanwhile: the sale is not recorded.</source>
        <translation>The credit slip %1 was settled at another till meanwhile: the sale is not recorded.</translation>
    </message>
    <message>
        <source>The units sold are not all in the stock program&apos;s file yet: %1</source>
        <translation>The units sold are not all in the stock program's file yet: %1</translation>
    </message>
</context>
</TS>
