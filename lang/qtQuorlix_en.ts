<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</TS>
