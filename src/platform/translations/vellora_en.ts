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
        <translation>Could not find file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>value &apos;%1&apos;</source>
        <translation>value &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid path.</source>
        <translation>&apos;%1&apos; is not a valid path.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a database file.</source>
        <translation>&apos;%1&apos; is a folder, not a database file.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: %2</source>
        <translation>Cannot open &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;.</source>
        <translation>Unrecognized database format &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Item not found in this collection: table &apos;%1&apos; in %2</source>
        <translation>Item not found in this collection: table &apos;%1&apos; in %2</translation>
    </message>
    <message>
        <source>Table &apos;%1&apos; already exists.</source>
        <translation>Table &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>The table &apos;%1&apos; does not exist.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; already exists in table &apos;%2&apos;.</source>
        <translation>The field &apos;%1&apos; already exists in table &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field &apos;%1&apos; of table &apos;%2&apos;.</source>
        <translation>Item not found in this collection: field &apos;%1&apos; of table &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Object variable not set: the data control has no database yet.</source>
        <translation>Object variable not set: the data control has no database yet.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another program.</source>
        <translation>The database &apos;%1&apos; is in use by another program.</translation>
    </message>
    <message>
        <source>The compacted copy &apos;%1&apos; is damaged: %2</source>
        <translation>The compacted copy &apos;%1&apos; is damaged: %2</translation>
    </message>
    <message>
        <source>The compacted copy &apos;%1&apos; differs from the database in its tables or rows.</source>
        <translation>The compacted copy &apos;%1&apos; differs from the database in its tables or rows.</translation>
    </message>
    <message>
        <source>Cannot remove &apos;%1&apos;</source>
        <translation>Cannot remove &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot copy to &apos;%1&apos;</source>
        <translation>Cannot copy to &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; cannot be copied onto itself.</source>
        <translation>The database &apos;%1&apos; cannot be copied onto itself.</translation>
    </message>
    <message>
        <source>Copy of &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Copy of &apos;%1&apos; to &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use in this program.</source>
        <translation>The database &apos;%1&apos; is in use in this program.</translation>
    </message>
    <message>
        <source>Compaction of &apos;%1&apos;</source>
        <translation>Compaction of &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &apos;%1&apos;.</source>
        <translation>Cannot set the permissions of &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot rename &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Cannot rename &apos;%1&apos; to &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Invalid SQL statement; expected &apos;SELECT&apos;</source>
        <translation>Invalid SQL statement; expected &apos;SELECT&apos;</translation>
    </message>
    <message>
        <source>Characters found after end of SQL statement</source>
        <translation>Characters found after end of SQL statement</translation>
    </message>
    <message>
        <source>Syntax error (missing operator)</source>
        <translation>Syntax error (missing operator)</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Expression nested too deeply</translation>
    </message>
    <message>
        <source>%1 in expression &apos;%2&apos; (at character %3).</source>
        <translation>%1 in expression &apos;%2&apos; (at character %3).</translation>
    </message>
    <message>
        <source>%1 in query &apos;%2&apos; (at character %3).</source>
        <translation>%1 in query &apos;%2&apos; (at character %3).</translation>
    </message>
    <message>
        <source>Invalid bracketing of name</source>
        <translation>Invalid bracketing of name</translation>
    </message>
    <message>
        <source>Syntax error in string</source>
        <translation>Syntax error in string</translation>
    </message>
    <message>
        <source>Syntax error in date</source>
        <translation>Syntax error in date</translation>
    </message>
    <message>
        <source>Invalid character &apos;%1&apos;</source>
        <translation>Invalid character &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Expression too complex</source>
        <translation>Expression too complex</translation>
    </message>
    <message>
        <source>SELECT expected after UNION</source>
        <translation>SELECT expected after UNION</translation>
    </message>
    <message>
        <source>Syntax error in ORDER BY clause</source>
        <translation>Syntax error in ORDER BY clause</translation>
    </message>
    <message>
        <source>SELECT expected</source>
        <translation>SELECT expected</translation>
    </message>
    <message>
        <source>TOP needs a whole number</source>
        <translation>TOP needs a whole number</translation>
    </message>
    <message>
        <source>TOP ... PERCENT is not supported</source>
        <translation>TOP ... PERCENT is not supported</translation>
    </message>
    <message>
        <source>Name expected after AS</source>
        <translation>Name expected after AS</translation>
    </message>
    <message>
        <source>The SELECT statement includes a reserved word or an argument name that is misspelled or missing, or the punctuation is incorrect</source>
        <translation>The SELECT statement includes a reserved word or an argument name that is misspelled or missing, or the punctuation is incorrect</translation>
    </message>
    <message>
        <source>BY expected after GROUP</source>
        <translation>BY expected after GROUP</translation>
    </message>
    <message>
        <source>Syntax error in FROM clause</source>
        <translation>Syntax error in FROM clause</translation>
    </message>
    <message>
        <source>Syntax error in JOIN operation</source>
        <translation>Syntax error in JOIN operation</translation>
    </message>
    <message>
        <source>NULL expected after IS</source>
        <translation>NULL expected after IS</translation>
    </message>
    <message>
        <source>Between operator without And</source>
        <translation>Between operator without And</translation>
    </message>
    <message>
        <source>In operator without () in</source>
        <translation>In operator without () in</translation>
    </message>
    <message>
        <source>Missing )</source>
        <translation>Missing )</translation>
    </message>
    <message>
        <source>Expression too complex: too many &amp; terms</source>
        <translation>Expression too complex: too many &amp; terms</translation>
    </message>
    <message>
        <source>Syntax error (missing operand)</source>
        <translation>Syntax error (missing operand)</translation>
    </message>
    <message>
        <source>Invalid use of &apos;.&apos;</source>
        <translation>Invalid use of &apos;.&apos;</translation>
    </message>
    <message>
        <source>Undefined function &apos;%1&apos;</source>
        <translation>Undefined function &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrong number of arguments used with function &apos;%1&apos;</source>
        <translation>Wrong number of arguments used with function &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Number too long</source>
        <translation>Number too long</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Out of memory: a column of the record set holds too much text.</source>
        <translation>Out of memory: a column of the record set holds too much text.</translation>
    </message>
    <message>
        <source>Data type conversion error: &apos;%1&apos; in field &apos;%2&apos;.</source>
        <translation>Data type conversion error: &apos;%1&apos; in field &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; cannot contain a Null value.</source>
        <translation>The field &apos;%1&apos; cannot contain a Null value.</translation>
    </message>
    <message>
        <source>Overflow in field &apos;%1&apos;.</source>
        <translation>Overflow in field &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is too small to accept the %2 characters of the value (at most %3).</source>
        <translation>The field &apos;%1&apos; is too small to accept the %2 characters of the value (at most %3).</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; cannot be a zero-length string.</source>
        <translation>The field &apos;%1&apos; cannot be a zero-length string.</translation>
    </message>
    <message>
        <source>Object variable not set: the record set is not open.</source>
        <translation>Object variable not set: the record set is not open.</translation>
    </message>
    <message>
        <source>The record set has been closed.</source>
        <translation>The record set has been closed.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist in %2.</source>
        <translation>The table &apos;%1&apos; does not exist in %2.</translation>
    </message>
    <message>
        <source>%1 in query &apos;%2&apos;</source>
        <translation>%1 in query &apos;%2&apos;</translation>
    </message>
    <message>
        <source>query &apos;%1&apos;</source>
        <translation>query &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>No current record.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>Record is deleted.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Not a valid bookmark.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field &apos;%1&apos; of &apos;%2&apos;.</source>
        <translation>Item not found in this collection: field &apos;%1&apos; of &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Item not found in this collection: field number %1 of &apos;%2&apos;.</source>
        <translation>Item not found in this collection: field number %1 of &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit (field &apos;%1&apos;).</source>
        <translation>Update or CancelUpdate without AddNew or Edit (field &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; cannot be updated.</source>
        <translation>Field &apos;%1&apos; cannot be updated.</translation>
    </message>
    <message>
        <source>Cannot update: &apos;%1&apos; is read-only.</source>
        <translation>Cannot update: &apos;%1&apos; is read-only.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update or CancelUpdate without AddNew or Edit.</translation>
    </message>
    <message>
        <source>table &apos;%1&apos;</source>
        <translation>table &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Record is deleted: another workstation deleted it from table &apos;%1&apos; meanwhile.</source>
        <translation>Record is deleted: another workstation deleted it from table &apos;%1&apos; meanwhile.</translation>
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
        <translation>Only a PDF file or a record log can be added as a printer, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No printer named &quot;%1&quot; is installed</source>
        <translation>No printer named &quot;%1&quot; is installed</translation>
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
        <source>Unknown value &quot;%1&quot; of %2: cut, formfeed or nothing</source>
        <translation>Unknown value &quot;%1&quot; of %2: cut, formfeed or nothing</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>the printer is stopped</translation>
    </message>
    <message>
        <source>the job was aborted</source>
        <translation>the job was aborted</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>the job was cancelled</translation>
    </message>
    <message>
        <source>the job is stopped</source>
        <translation>the job is stopped</translation>
    </message>
    <message>
        <source>the job is held</source>
        <translation>the job is held</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; printed on %2</source>
        <translation>Document &quot;%1&quot; printed on %2</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; not printed on %2: %3</source>
        <translation>Document &quot;%1&quot; not printed on %2: %3</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; was not printed on the printer %2: %3.</source>
        <translation>The document &quot;%1&quot; was not printed on the printer %2: %3.</translation>
    </message>
    <message>
        <source>device command %1</source>
        <translation>device command %1</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; sent to the printer %2</source>
        <translation>Document &quot;%1&quot; sent to the printer %2</translation>
    </message>
    <message>
        <source>Document &quot;%1&quot; sent to the printer %2 (job %3)</source>
        <translation>Document &quot;%1&quot; sent to the printer %2 (job %3)</translation>
    </message>
</context>
<context>
    <name>rental</name>
    <message>
        <source>Another workstation has changed this rental record since it was opened: nothing was saved. Close the record and open it again to see its changes.</source>
        <translation>Another workstation has changed this rental record since it was opened: nothing was saved. Close the record and open it again to see its changes.</translation>
    </message>
</context>
<context>
    <name>settingsfiles</name>
    <message>
        <source>No reference list has the number %1.</source>
        <translation>No reference list has the number %1.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; is refused: the readers of the list would not read it back as it stands (a comma splits it; a double quote first, blanks at its ends or a character the file cannot hold change it). Nothing was written.</source>
        <translation>The entry &quot;%1&quot; is refused: the readers of the list would not read it back as it stands (a comma splits it; a double quote first, blanks at its ends or a character the file cannot hold change it). Nothing was written.</translation>
    </message>
    <message>
        <source>The list file %1 cannot be written: nothing was saved. %2</source>
        <translation>The list file %1 cannot be written: nothing was saved. %2</translation>
    </message>
    <message>
        <source>The print-text file %1 cannot be written: nothing was saved.</source>
        <translation>The print-text file %1 cannot be written: nothing was saved.</translation>
    </message>
    <message>
        <source>The print texts were saved in %1, but the settings file %2 cannot be written: the print settings were not saved.</source>
        <translation>The print texts were saved in %1, but the settings file %2 cannot be written: the print settings were not saved.</translation>
    </message>
    <message>
        <source>No printer answers to &quot;%1&quot;: it was saved, but printing will go to the printer in use until one of that name is installed.</source>
        <translation>No printer answers to &quot;%1&quot;: it was saved, but printing will go to the printer in use until one of that name is installed.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to 32767: nothing was saved.</source>
        <translation>%1: &quot;%2&quot; is not a whole number from 0 to 32767: nothing was saved.</translation>
    </message>
    <message>
        <source>The print text %1 &quot;%2&quot; cannot be kept as typed: a character the file cannot hold, or a double quote in a text that holds a comma or ends in a blank. Nothing was saved.</source>
        <translation>The print text %1 &quot;%2&quot; cannot be kept as typed: a character the file cannot hold, or a double quote in a text that holds a comma or ends in a blank. Nothing was saved.</translation>
    </message>
    <message>
        <source>The list file %1 was changed at another workstation since this list was loaded: nothing was saved. Open the list again to see the changes.</source>
        <translation>The list file %1 was changed at another workstation since this list was loaded: nothing was saved. Open the list again to see the changes.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The till number &quot;%1&quot; is not a whole number from -32768 to 32767: nothing was saved.</source>
        <translation>The till number &quot;%1&quot; is not a whole number from -32768 to 32767: nothing was saved.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an hour from 00:00 to 23:59: nothing was saved.</source>
        <translation>%1: &quot;%2&quot; is not an hour from 00:00 to 23:59: nothing was saved.</translation>
    </message>
    <message>
        <source>The text of %1 is longer than the %2 characters the field holds: nothing was saved.</source>
        <translation>The text of %1 is longer than the %2 characters the field holds: nothing was saved.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: nothing was saved.</source>
        <translation>The settings file %1 cannot be written: nothing was saved.</translation>
    </message>
    <message>
        <source>The settings file %1 was saved, but not the settings record (currencies, course remarks and times): %2</source>
        <translation>The settings file %1 was saved, but not the settings record (currencies, course remarks and times): %2</translation>
    </message>
    <message>
        <source>The settings database %1 cannot be opened: nothing was saved. %2</source>
        <translation>The settings database %1 cannot be opened: nothing was saved. %2</translation>
    </message>
    <message>
        <source>the department &quot;%1&quot;</source>
        <translation>the department &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the payment type &quot;%1&quot;</source>
        <translation>the payment type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the float of till %1 on %2</source>
        <translation>the float of till %1 on %2</translation>
    </message>
    <message>
        <source>The settings record (currencies, course remarks and times) cannot be written: nothing was saved. %1</source>
        <translation>The settings record (currencies, course remarks and times) cannot be written: nothing was saved. %1</translation>
    </message>
    <message>
        <source>the settings record (currencies, course remarks and times)</source>
        <translation>the settings record (currencies, course remarks and times)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from -32768 to 32767. Nothing was saved.</source>
        <translation>%1: &quot;%2&quot; is not a whole number from -32768 to 32767. Nothing was saved.</translation>
    </message>
    <message>
        <source>The key %1 of %2 was changed since the dialog showed it: nothing was saved. Open the dialog again to see it.</source>
        <translation>The key %1 of %2 was changed since the dialog showed it: nothing was saved. Open the dialog again to see it.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be kept in the settings file, which holds at most 254 characters of Windows-1252 a value. Nothing was saved.</source>
        <translation>%1: &quot;%2&quot; cannot be kept in the settings file, which holds at most 254 characters of Windows-1252 a value. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>Another workstation has deleted this row since the list was shown: nothing was saved.</source>
        <translation>Another workstation has deleted this row since the list was shown: nothing was saved.</translation>
    </message>
    <message>
        <source>There is no till %1: till numbers go up to 32767. The list shows the floats of no till.</source>
        <translation>There is no till %1: till numbers go up to 32767. The list shows the floats of no till.</translation>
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
    <message>
        <source>The credit slip %1 no longer exists: the till shows no slip.</source>
        <translation>The credit slip %1 no longer exists: the till shows no slip.</translation>
    </message>
    <message>
        <source>Nothing was recorded: %1</source>
        <translation>Nothing was recorded: %1</translation>
    </message>
    <message>
        <source>The credit account %1 was already deleted; its %2 lines are deleted now.</source>
        <translation>The credit account %1 was already deleted; its %2 lines are deleted now.</translation>
    </message>
    <message>
        <source>The credit file %1 cannot be read: %2</source>
        <translation>The credit file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The credit slip %1 no longer exists.</source>
        <translation>The credit slip %1 no longer exists.</translation>
    </message>
    <message>
        <source>The credit slip %1 no longer exists: nothing was recorded.</source>
        <translation>The credit slip %1 no longer exists: nothing was recorded.</translation>
    </message>
    <message>
        <source>The credit slip %1 was closed at another till meanwhile: nothing was recorded.</source>
        <translation>The credit slip %1 was closed at another till meanwhile: nothing was recorded.</translation>
    </message>
    <message>
        <source>The credit slip %1 was settled at another till meanwhile: nothing was recorded.</source>
        <translation>The credit slip %1 was settled at another till meanwhile: nothing was recorded.</translation>
    </message>
    <message>
        <source>The credit slip is recorded, but its ticket could not be printed: %1</source>
        <translation>The credit slip is recorded, but its ticket could not be printed: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>%1 holds at most %2 characters: &quot;%3&quot; is longer. Nothing was saved.</source>
        <translation>%1 holds at most %2 characters: &quot;%3&quot; is longer. Nothing was saved.</translation>
    </message>
    <message>
        <source>The value %1 of %2 is beyond what the record can hold (%3 to %4): nothing was saved.</source>
        <translation>The value %1 of %2 is beyond what the record can hold (%3 to %4): nothing was saved.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date for %2: nothing was saved.</source>
        <translation>&quot;%1&quot; is not a date for %2: nothing was saved.</translation>
    </message>
    <message>
        <source>Another workstation has deleted %1 since it was shown: nothing was saved.</source>
        <translation>Another workstation has deleted %1 since it was shown: nothing was saved.</translation>
    </message>
    <message>
        <source>Another workstation has changed %1 since it was shown: nothing was saved. Open it again to see the changes.</source>
        <translation>Another workstation has changed %1 since it was shown: nothing was saved. Open it again to see the changes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number for %2: nothing was saved.</source>
        <translation>&quot;%1&quot; is not a number for %2: nothing was saved.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>&quot;%1&quot; is not a date.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond what this field can hold.</source>
        <translation>&quot;%1&quot; is beyond what this field can hold.</translation>
    </message>
</context>
<context>
    <name>masterdata</name>
    <message>
        <source>No more sellers can be added: nothing was saved.</source>
        <translation>No more sellers can be added: nothing was saved.</translation>
    </message>
    <message>
        <source>the client %1 %2 (%3)</source>
        <translation>the client %1 %2 (%3)</translation>
    </message>
    <message>
        <source>the hotel %1</source>
        <translation>the hotel %1</translation>
    </message>
    <message>
        <source>the category %1</source>
        <translation>the category %1</translation>
    </message>
    <message>
        <source>the seller %1 %2</source>
        <translation>the seller %1 %2</translation>
    </message>
    <message>
        <source>the tariff %1</source>
        <translation>the tariff %1</translation>
    </message>
    <message>
        <source>the article %1</source>
        <translation>the article %1</translation>
    </message>
    <message>
        <source>No article is listed: nothing was exported.</source>
        <translation>No article is listed: nothing was exported.</translation>
    </message>
    <message>
        <source>No tariff has the key %1: another workstation may have deleted it.</source>
        <translation>No tariff has the key %1: another workstation may have deleted it.</translation>
    </message>
    <message>
        <source>The client %1 no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>The client %1 no longer exists: another workstation has deleted it. Nothing was saved.</translation>
    </message>
    <message>
        <source>The clients of the list could not be read:</source>
        <translation>The clients of the list could not be read:</translation>
    </message>
    <message>
        <source>The tariff table is full: no key is left for a new tariff. Nothing was saved.</source>
        <translation>The tariff table is full: no key is left for a new tariff. Nothing was saved.</translation>
    </message>
    <message>
        <source>This article is no longer in the archive: nothing changed.</source>
        <translation>This article is no longer in the archive: nothing changed.</translation>
    </message>
</context>
<context>
    <name>invoicing</name>
    <message>
        <source>An invoice holds at most %1 sale lines and %2 deposits: nothing was written to %3.</source>
        <translation>An invoice holds at most %1 sale lines and %2 deposits: nothing was written to %3.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>The printer %1 failed: %2</source>
        <translation>The printer %1 failed: %2</translation>
    </message>
    <message>
        <source>The table configuration is empty.</source>
        <translation>The table configuration is empty.</translation>
    </message>
    <message>
        <source>The invoice database %1 cannot be used: %2</source>
        <translation>The invoice database %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>The invoice was not recorded in %1, none of its rows: %2</source>
        <translation>The invoice was not recorded in %1, none of its rows: %2</translation>
    </message>
    <message>
        <source>The rental of %1 was not invoiced, none of its rows were written, and the run stops here: %2</source>
        <translation>The rental of %1 was not invoiced, none of its rows were written, and the run stops here: %2</translation>
    </message>
    <message>
        <source>The rental of %1 was invoiced meanwhile at another workstation; it is left as it is.</source>
        <translation>The rental of %1 was invoiced meanwhile at another workstation; it is left as it is.</translation>
    </message>
    <message>
        <source>No credit slip of the run was written: %1</source>
        <translation>No credit slip of the run was written: %1</translation>
    </message>
</context>
<context>
    <name>courses</name>
    <message>
        <source>The course sheet was not saved and nothing was booked: %1</source>
        <translation>The course sheet was not saved and nothing was booked: %1</translation>
    </message>
    <message>
        <source>Another workstation has deleted this course sheet since it was shown: nothing was saved.</source>
        <translation>Another workstation has deleted this course sheet since it was shown: nothing was saved.</translation>
    </message>
    <message>
        <source>The payment is booked, but the cash drawer did not open: %1</source>
        <translation>The payment is booked, but the cash drawer did not open: %1</translation>
    </message>
    <message>
        <source>The copy of the course sheet was not stored: %1</source>
        <translation>The copy of the course sheet was not stored: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>The print on %1 failed: %2</source>
        <translation>The print on %1 failed: %2</translation>
    </message>
    <message>
        <source>The rental printer &quot;%1&quot; is not installed: nothing was printed.</source>
        <translation>The rental printer &quot;%1&quot; is not installed: nothing was printed.</translation>
    </message>
</context>
<context>
    <name>articles</name>
    <message>
        <source>The articles could not be archived, none was moved: %1</source>
        <translation>The articles could not be archived, none was moved: %1</translation>
    </message>
    <message>
        <source>No article has these numbers; they stay listed, the others were archived: %1</source>
        <translation>No article has these numbers; they stay listed, the others were archived: %1</translation>
    </message>
    <message>
        <source>The list could not be handled, no article was changed: %1</source>
        <translation>The list could not be handled, no article was changed: %1</translation>
    </message>
    <message>
        <source>Nothing was replaced: %1</source>
        <translation>Nothing was replaced: %1</translation>
    </message>
    <message>
        <source>The items were not put into rental service: %1</source>
        <translation>The items were not put into rental service: %1</translation>
    </message>
    <message>
        <source>The inventory stopped, no article was deleted: %1</source>
        <translation>The inventory stopped, no article was deleted: %1</translation>
    </message>
</context>
<context>
    <name>basic</name>
    <message>
        <source>The file %1 is not text in Windows-1252, UTF-8 or UTF-16: it was not read.</source>
        <translation>The file %1 is not text in Windows-1252, UTF-8 or UTF-16: it was not read.</translation>
    </message>
</context>
<context>
    <name>rentallists</name>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>&quot;%1&quot; is not a date.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond what the sheet can hold (-32768 to 32767): nothing was saved.</source>
        <translation>%1 &quot;%2&quot; is beyond what the sheet can hold (-32768 to 32767): nothing was saved.</translation>
    </message>
    <message>
        <source>The query of this criterion cannot be read (%1): no article is listed.</source>
        <translation>The query of this criterion cannot be read (%1): no article is listed.</translation>
    </message>
    <message>
        <source>This criterion no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>This criterion no longer exists: another workstation has deleted it. Nothing was saved.</translation>
    </message>
    <message>
        <source>This reservation no longer exists: another workstation has deleted it. Nothing was saved.</source>
        <translation>This reservation no longer exists: another workstation has deleted it. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Card numbers run from %1 to %2: nothing was written.</source>
        <translation>Card numbers run from %1 to %2: nothing was written.</translation>
    </message>
    <message>
        <source>Line %1: the field %2 holds %3 characters, more than its %4. Nothing was imported.</source>
        <translation>Line %1: the field %2 holds %3 characters, more than its %4. Nothing was imported.</translation>
    </message>
</context>
<context>
    <name>rentallists</name>
    <message>
        <source>this mounting sheet</source>
        <translation>this mounting sheet</translation>
    </message>
    <message>
        <source>the criterion %1</source>
        <translation>the criterion %1</translation>
    </message>
    <message>
        <source>the reservation of %1</source>
        <translation>the reservation of %1</translation>
    </message>
</context>
<context>
    <name>mainwindow</name>
    <message>
        <source>The client-search copy %1 cannot be made: %2</source>
        <translation>The client-search copy %1 cannot be made: %2</translation>
    </message>
</context>
<context>
    <name>basic</name>
    <message>
        <source>Bad record length: %1</source>
        <translation>Bad record length: %1</translation>
    </message>
    <message>
        <source>Bad record length: %1 bytes for records of %2</source>
        <translation>Bad record length: %1 bytes for records of %2</translation>
    </message>
    <message>
        <source>Bad record length: field at %1 of %2 bytes</source>
        <translation>Bad record length: field at %1 of %2 bytes</translation>
    </message>
    <message>
        <source>Bad record number: %1</source>
        <translation>Bad record number: %1</translation>
    </message>
    <message>
        <source>File already closed: %1</source>
        <translation>File already closed: %1</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>File already exists: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Input past end of file: %1</source>
        <translation>Input past end of file: %1</translation>
    </message>
    <message>
        <source>Invalid procedure call: %1</source>
        <translation>Invalid procedure call: %1</translation>
    </message>
    <message>
        <source>Invalid procedure call: DateSerial(%1, %2, %3)</source>
        <translation>Invalid procedure call: DateSerial(%1, %2, %3)</translation>
    </message>
    <message>
        <source>Invalid procedure call: Round to %1 digits</source>
        <translation>Invalid procedure call: Round to %1 digits</translation>
    </message>
    <message>
        <source>Invalid procedure call: date pattern &apos;%1&apos;</source>
        <translation>Invalid procedure call: date pattern &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid procedure call: number pattern &apos;%1&apos;</source>
        <translation>Invalid procedure call: number pattern &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of string space: %1 characters</source>
        <translation>Out of string space: %1 characters</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Overflow: %1 is no date</source>
        <translation>Overflow: %1 is no date</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>Path not found: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Path/File access error: %1</translation>
    </message>
    <message>
        <source>Permission denied: cannot lock %1 (%2)</source>
        <translation>Permission denied: cannot lock %1 (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: &apos;%1&apos; is not a date</source>
        <translation>Type mismatch: &apos;%1&apos; is not a date</translation>
    </message>
    <message>
        <source>Type mismatch: &apos;%1&apos; is not a number</source>
        <translation>Type mismatch: &apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>Type mismatch: cannot write a %1</source>
        <translation>Type mismatch: cannot write a %1</translation>
    </message>
    <message>
        <source>Type mismatch: no date</source>
        <translation>Type mismatch: no date</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>the file could not be written whole</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Cannot remove last non-fixed row</source>
        <translation>Cannot remove last non-fixed row</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Form already displayed; can&apos;t show modally</translation>
    </message>
    <message>
        <source>Invalid Col value</source>
        <translation>Invalid Col value</translation>
    </message>
    <message>
        <source>Invalid FixedCols value</source>
        <translation>Invalid FixedCols value</translation>
    </message>
    <message>
        <source>Invalid FixedRows value</source>
        <translation>Invalid FixedRows value</translation>
    </message>
    <message>
        <source>Invalid Row value</source>
        <translation>Invalid Row value</translation>
    </message>
    <message>
        <source>Invalid index</source>
        <translation>Invalid index</translation>
    </message>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Invalid picture: %1</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Invalid procedure call or argument</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Invalid property array index</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Invalid property value</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscript out of range</translation>
    </message>
</context>
<context>
    <name>install</name>
    <message>
        <source>Default file missing from the program: %1</source>
        <translation>Default file missing from the program: %1</translation>
    </message>
    <message>
        <source>No main database in the installation&apos;s locati.ini</source>
        <translation>No main database in the installation&apos;s locati.ini</translation>
    </message>
    <message>
        <source>%1 holds a shop already</source>
        <translation>%1 holds a shop already</translation>
    </message>
    <message>
        <source>No article archive in the installation&apos;s settings</source>
        <translation>No article archive in the installation&apos;s settings</translation>
    </message>
</context>
<context>
    <name>schema</name>
    <message>
        <source>%1 : no folder Archive in the path</source>
        <translation>%1 : no folder Archive in the path</translation>
    </message>
    <message>
        <source>The database is missing but copies of it are there (%1): put the right one back under its name or remove them.</source>
        <translation>The database is missing but copies of it are there (%1): put the right one back under its name or remove them.</translation>
    </message>
    <message>
        <source>The file cannot be created.</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>Unknown kind of database</source>
        <translation>Unknown kind of database</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>The file already exists.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>%1 : the setting names no database file</source>
        <translation>%1 : the setting names no database file</translation>
    </message>
    <message>
        <source>Control array element &apos;%1&apos; doesn&apos;t exist: %2 names more than %1 installation folders</source>
        <translation>Control array element &apos;%1&apos; doesn&apos;t exist: %2 names more than %1 installation folders</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Overflow: every hotel key up to 32767 is taken</source>
        <translation>Overflow: every hotel key up to 32767 is taken</translation>
    </message>
    <message>
        <source>The program&apos;s text table is missing.</source>
        <translation>The program&apos;s text table is missing.</translation>
    </message>
</context>
<context>
    <name>masterdata</name>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation>Item not found in this collection: %1</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>the file is not a database or is damaged</source>
        <translation>the file is not a database or is damaged</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the file cannot be read or written</source>
        <translation>the file cannot be read or written</translation>
    </message>
</context>
</TS>
