<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QGestPrelucrari</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nu gasesc fisierul pentru formule</source>
        <translation>Cannot find the formula file</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sectiunea %1 lipseste din fisierul %2</source>
        <translation>Section %1 is missing from the file %2</translation>
    </message>
    <message>
        <source>Dialogul de parametri %1 nu este disponibil. Prelucrarea este anulata.</source>
        <translation>The parameter dialog %1 is not available. The processing is cancelled.</translation>
    </message>
    <message>
        <source>Eroare uu</source>
        <translation>Error uu</translation>
    </message>
</context>
<context>
    <name>QuorlixDb</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Driverul MySQL (QMYSQL) al Qt nu este instalat. Instalati pachetul libqt6sql6-mysql.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qtQuorlix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Suporta operatiile elementare si paranteze</source>
        <translation>Supports the basic operations and parentheses</translation>
    </message>
    <message>
        <source>&amp;Formula</source>
        <translation>&amp;Formula</translation>
    </message>
    <message>
        <source>&amp;Rezultat</source>
        <translation>&amp;Result</translation>
    </message>
    <message>
        <source>Optiuni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Numar zecimale</source>
        <translation>&amp;Number of decimals</translation>
    </message>
</context>
<context>
    <name>QAccountLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cont sintetic, folositi analiticele.</source>
        <translation>Synthetic account, use its analytic accounts.</translation>
    </message>
    <message>
        <source>Contul este setat nefolosit.</source>
        <translation>The account is set as not in use.</translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation>This account is not defined.</translation>
    </message>
    <message>
        <source>Cautare cont</source>
        <translation>Find account</translation>
    </message>
</context>
<context>
    <name>QCalculatorDialog</name>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Separator mii</source>
        <translation>Thousands separator</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Rezultatul nu este un numar (impartire la zero). Corectati formula.</source>
        <translation>The result is not a number (division by zero). Correct the formula.</translation>
    </message>
</context>
<context>
    <name>QDateLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Introduceti o data valida</source>
        <translation>Enter a valid date</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDoubleLineEdit</name>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
</context>
<context>
    <name>QJurnalLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acest jurnal nu este definit.</source>
        <translation>This journal is not defined.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Denumire Jurnal</source>
        <translation>Journal name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QNoEmptyLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol.</source>
        <translation>This field cannot be empty.</translation>
    </message>
</context>
<context>
    <name>QNoZeroDoubleLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi nul.</source>
        <translation>This field cannot be zero.</translation>
    </message>
</context>
<context>
    <name>QPlanContEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Simbol</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Denumire Cont</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>S/A</source>
        <translation>S/A</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
</context>
<context>
    <name>QQuorlixKeyboard</name>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Elvet</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QQuorlixLineEdit</name>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Caracter nepermis folositi `</source>
        <translation>Character not allowed, use `</translation>
    </message>
    <message>
        <source>Caracter nepermis folositi /</source>
        <translation>Character not allowed, use /</translation>
    </message>
</context>
<context>
    <name>QQuorlixTextViewer</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Print - F9</source>
        <translation>Print - F9</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Export in fisier PDF - F11</source>
        <translation>Export to PDF file - F11</translation>
    </message>
    <message>
        <source>Schimbare font pentru document</source>
        <translation>Change the document font</translation>
    </message>
    <message>
        <source>Print to dot matrix printer - F12</source>
        <translation>Print to dot matrix printer - F12</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Navigate the web</source>
        <translation>Navigate the web</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Print Document</translation>
    </message>
    <message>
        <source>Tiparirea nu a reusit.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Nu pot scrie fisierul PDF %1</source>
        <translation>Cannot write the PDF file %1</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul pentru listare</source>
        <translation>Cannot open the file for printing</translation>
    </message>
    <message>
        <source>Nu pot deschide imprimanta pentru listare</source>
        <translation>Cannot open the printer for printing</translation>
    </message>
    <message>
        <source>Listarea la imprimanta nu a reusit.</source>
        <translation>Sending to the printer failed.</translation>
    </message>
</context>
<context>
    <name>QDbfEditor</name>
    <message>
        <source>DBF open error</source>
        <translation>DBF open error</translation>
    </message>
    <message>
        <source>The name of the DBF file cannot name its tables: %1
Use only letters, digits and underscore, at most %2 characters, before the first dot.</source>
        <translation>The name of the DBF file cannot name its tables: %1
Use only letters, digits and underscore, at most %2 characters, before the first dot.</translation>
    </message>
    <message>
        <source>The DBF file has a field name that cannot be a column name: &quot;%1&quot;
Field names may hold only letters, digits and underscore, at most 11.</source>
        <translation>The DBF file has a field name that cannot be a column name: &quot;%1&quot;
Field names may hold only letters, digits and underscore, at most 11.</translation>
    </message>
    <message>
        <source>The value %1 of the field %2 does not fit into its %3 characters.</source>
        <translation>The value %1 of the field %2 does not fit into its %3 characters.</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fill - F</source>
        <translation>Fill - F</translation>
    </message>
    <message>
        <source>Edit - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Add - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Delete - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Close - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>%1 is open in this window and its table has the same name.
Close this window before opening %2.</source>
        <translation>%1 is open in this window and its table has the same name.
Close this window before opening %2.</translation>
    </message>
    <message>
        <source>Editor - </source>
        <translation>Editor - </translation>
    </message>
    <message>
        <source>%1 cannot be loaded while a DBF editor window shows a file of the same name.
Save and close that window first.</source>
        <translation>%1 cannot be loaded while a DBF editor window shows a file of the same name.
Save and close that window first.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Loading %1: %2 of %3 records</source>
        <translation>Loading %1: %2 of %3 records</translation>
    </message>
    <message>
        <source>The file %1 ends after %2 of the %3 records its header counts; the records found were loaded.</source>
        <translation>The file %1 ends after %2 of the %3 records its header counts; the records found were loaded.</translation>
    </message>
    <message>
        <source>DBF write error</source>
        <translation>DBF write error</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Do you want to save the changes?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Do you want to save the changes?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select at least a cell</source>
        <translation>Select at least a cell</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Unsupported field (yet)</source>
        <translation>Unsupported field (yet)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>The file contains unsupported fields.</source>
        <translation>The file contains unsupported fields.</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Select at least a row</translation>
    </message>
    <message>
        <source>Delete current row</source>
        <translation>Delete current row</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You are about to delete the current record&lt;/h3&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You are about to delete the current record&lt;/h3&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Fill value or expression</source>
        <translation>Fill value or expression</translation>
    </message>
    <message>
        <source>FPT open error</source>
        <translation>FPT open error</translation>
    </message>
    <message>
        <source>DBT open error</source>
        <translation>DBT open error</translation>
    </message>
    <message>
        <source>Memo data</source>
        <translation>Memo data</translation>
    </message>
    <message>
        <source>The text from the memo file</source>
        <translation>The text from the memo file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QDbfFieldColorsTab</name>
    <message>
        <source>Character&lt;/font&gt;</source>
        <translation>Character&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Currency&lt;/font&gt;</source>
        <translation>Currency&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Numeric&lt;/font&gt;</source>
        <translation>Numeric&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Date&lt;/font&gt;</source>
        <translation>Date&lt;/font&gt;</translation>
    </message>
    <message>
        <source>DateTime&lt;/font&gt;</source>
        <translation>DateTime&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Double&lt;/font&gt;</source>
        <translation>Double&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Integer&lt;/font&gt;</source>
        <translation>Integer&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Logical&lt;/font&gt;</source>
        <translation>Logical&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Memo&lt;/font&gt;</source>
        <translation>Memo&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Memo4&lt;/font&gt;</source>
        <translation>Memo4&lt;/font&gt;</translation>
    </message>
    <message>
        <source>General&lt;/font&gt;</source>
        <translation>General&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Double click on the name to change color</source>
        <translation>Double click on the name to change color</translation>
    </message>
</context>
<context>
    <name>QDbfStructureTab</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
</context>
<context>
    <name>QDbfTabDialog</name>
    <message>
        <source>DBF file structure</source>
        <translation>DBF file structure</translation>
    </message>
    <message>
        <source>Field type&apos;s colors</source>
        <translation>Field type&apos;s colors</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Configure DBF viewer</source>
        <translation>Configure DBF viewer</translation>
    </message>
</context>
</TS>
