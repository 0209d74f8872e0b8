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
    <message>
        <source>A&amp;rticol</source>
        <translation>A&amp;rticle</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Quantity</translation>
    </message>
    <message>
        <source>Pret &amp;intrare</source>
        <translation>&amp;Purchase price</translation>
    </message>
    <message>
        <source>Pret &amp;vanzare</source>
        <translation>&amp;Sale price</translation>
    </message>
    <message>
        <source>Numai intrarile</source>
        <translation>Receipts only</translation>
    </message>
    <message>
        <source>Numai iesirile</source>
        <translation>Issues only</translation>
    </message>
    <message>
        <source>Numai fel document curent</source>
        <translation>Current document type only</translation>
    </message>
    <message>
        <source>Sortare dupa</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Articol</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Cantitate</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Pret intrare</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <source>Pret vanzare</source>
        <translation>Sale price</translation>
    </message>
    <message>
        <source>Data operatie</source>
        <translation>Operation date</translation>
    </message>
    <message>
        <source>Nesortat</source>
        <translation>Unsorted</translation>
    </message>
    <message>
        <source>&amp;Partener</source>
        <translation>&amp;Partner</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>Doc.&amp;aux</source>
        <translation>A&amp;ux. doc.</translation>
    </message>
    <message>
        <source>Numai tip document curent</source>
        <translation>Current document kind only</translation>
    </message>
    <message>
        <source>Toate</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Partener</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Numar document</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Numar doc.aux</source>
        <translation>Aux. document number</translation>
    </message>
    <message>
        <source>&amp;Explicatii</source>
        <translation>&amp;Explanation</translation>
    </message>
    <message>
        <source>Numai in jurnalul curent</source>
        <translation>Current journal only</translation>
    </message>
    <message>
        <source>Numai in centralizatorul curent</source>
        <translation>Current summary only</translation>
    </message>
    <message>
        <source>Explicatii</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Centralizator</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>&amp;Suma</source>
        <translation>&amp;Amount</translation>
    </message>
    <message>
        <source>Numai facturile neachitate</source>
        <translation>Unpaid invoices only</translation>
    </message>
    <message>
        <source>Optiuni2</source>
        <translation>Options 2</translation>
    </message>
    <message>
        <source>&amp;Nume sau prenume</source>
        <translation>&amp;Surname or first name</translation>
    </message>
    <message>
        <source>&amp;Grupa</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <source>&amp;Tip grupa</source>
        <translation>Group &amp;type</translation>
    </message>
    <message>
        <source>&amp;Rest de plata</source>
        <translation>&amp;Left to pay</translation>
    </message>
    <message>
        <source>Nume sau prenume</source>
        <translation>Surname or first name</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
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
    <name>QArhivaDetaliiSearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC begins with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>Exemple:
=100
between 100 and 200
&lt;1000</source>
        <translation>Examples:
=100
between 100 and 200
&lt;1000</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QArhivaDocumenteSearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC begins with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B begins with B
B contains B
B$ ends with B</translation>
    </message>
    <message>
        <source>Afisare anulate</source>
        <translation>Show cancelled</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QDocumentSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B begins with B
B contains B
B$ ends with B</translation>
    </message>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC begins with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QFacturiSearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC begins with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B begins with B
B contains B
B$ ends with B</translation>
    </message>
    <message>
        <source>Exemple:
=100
between 100 and 200
&lt;1000</source>
        <translation>Examples:
=100
between 100 and 200
&lt;1000</translation>
    </message>
    <message>
        <source>Numai in perioada aleasa</source>
        <translation>Within the chosen period only</translation>
    </message>
    <message>
        <source>Numai partenerul ales</source>
        <translation>Chosen partner only</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QHostwareSearchDialog</name>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QNumericFilterLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Filtru numeric nepermis: &quot;%1&quot;.
Scrieti o comparatie cu un numar, de exemplu:
=100
between 100 and 200
&lt;1000
&gt;0</source>
        <translation>Invalid numeric filter: &quot;%1&quot;.
Type a comparison with a number, for example:
=100
between 100 and 200
&lt;1000
&gt;0</translation>
    </message>
</context>
<context>
    <name>QOperatiiSearchDialog</name>
    <message>
        <source>Perioada</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>De &amp;la</source>
        <translation>&amp;From</translation>
    </message>
    <message>
        <source>&amp;Pana la</source>
        <translation>&amp;To</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Exemple:
=100
between 100 and 200
&lt;1000</source>
        <translation>Examples:
=100
between 100 and 200
&lt;1000</translation>
    </message>
    <message>
        <source>&amp;Cont</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <source>F9 - Cautare</source>
        <translation>F9 - Search</translation>
    </message>
    <message>
        <source>&amp;Suma</source>
        <translation>&amp;Amount</translation>
    </message>
    <message>
        <source>&amp;Explicatii</source>
        <translation>&amp;Explanation</translation>
    </message>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B begins with B
B contains B
B$ ends with B</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC begins with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>&amp;C.gest</source>
        <translation>&amp;Stock acc.</translation>
    </message>
    <message>
        <source>Afisare numai conturi si valori</source>
        <translation>Accounts and amounts only</translation>
    </message>
    <message>
        <source>Optiuni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Numai in jurnalul curent</source>
        <translation>Current journal only</translation>
    </message>
    <message>
        <source>Numai in centralizatorul curent</source>
        <translation>Current summary only</translation>
    </message>
    <message>
        <source>Toate</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Amandoua</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Sortare dupa</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Debit/Credit</source>
        <translation>Debit/Credit</translation>
    </message>
    <message>
        <source>Explicatii</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Numar document</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Data operatie</source>
        <translation>Operation date</translation>
    </message>
    <message>
        <source>Nesortat</source>
        <translation>Unsorted</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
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
    <name>QSalarSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B begins with B
B contains B
B$ ends with B</translation>
    </message>
    <message>
        <source>Cauta valori cu F9</source>
        <translation>Look values up with F9</translation>
    </message>
    <message>
        <source>Exemple:
=0, between -10 and 10 &gt;0 &lt;100</source>
        <translation>Examples:
=0, between -10 and 10 &gt;0 &lt;100</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QStocPreturiSearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC begins with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>Exemple:
=100
between 100 and 200
&lt;1000</source>
        <translation>Examples:
=100
between 100 and 200
&lt;1000</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QuorlixDb</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished"></translation>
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
</TS>
