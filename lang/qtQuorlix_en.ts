<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Dialog</name>
    <message>
        <source>Sortare dupa</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;Denumire</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Unitate de masura</source>
        <translation>&amp;Unit of measure</translation>
    </message>
    <message>
        <source>Cod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Denumire</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Unitate de masura</source>
        <translation>Unit of measure</translation>
    </message>
    <message>
        <source>Nesortat</source>
        <translation>Unsorted</translation>
    </message>
    <message>
        <source>&amp;Cod Bara</source>
        <translation>&amp;Barcode</translation>
    </message>
    <message>
        <source>&amp;Articol</source>
        <translation>&amp;Article</translation>
    </message>
    <message>
        <source>Numai datele introduse de utilizatorul curent</source>
        <translation>Only the data entered by the current user</translation>
    </message>
    <message>
        <source>Toate</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Cod Bara</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Articol</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Tip evaluare</source>
        <translation>Valuation type</translation>
    </message>
    <message>
        <source>Cod &amp;fiscal</source>
        <translation>&amp;Tax code</translation>
    </message>
    <message>
        <source>&amp;Localitate</source>
        <translation>&amp;Locality</translation>
    </message>
    <message>
        <source>&amp;Judet</source>
        <translation>C&amp;ounty</translation>
    </message>
    <message>
        <source>&amp;Cont bancar</source>
        <translation>Bank &amp;account</translation>
    </message>
    <message>
        <source>&amp;Banca</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>Cod fiscal</source>
        <translation>Tax code</translation>
    </message>
    <message>
        <source>Localitate</source>
        <translation>Locality</translation>
    </message>
    <message>
        <source>Judet</source>
        <translation>County</translation>
    </message>
    <message>
        <source>Cont bancar</source>
        <translation>Bank account</translation>
    </message>
    <message>
        <source>Banca</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>&amp;Nume si prenume</source>
        <translation>&amp;Full name</translation>
    </message>
    <message>
        <source>&amp;CNP</source>
        <translation>Personal &amp;code</translation>
    </message>
    <message>
        <source>Numar &amp;buletin</source>
        <translation>&amp;ID card number</translation>
    </message>
    <message>
        <source>Nume si prenume</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>CNP</source>
        <translation>Personal code</translation>
    </message>
    <message>
        <source>Numar buletin</source>
        <translation>ID card number</translation>
    </message>
    <message>
        <source>&amp;Nume</source>
        <translation>&amp;Surname</translation>
    </message>
    <message>
        <source>&amp;Prenume</source>
        <translation>&amp;First name</translation>
    </message>
    <message>
        <source>Nume</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Prenume</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Zi nastere</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Detaliat</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Pe case</source>
        <translation>Per register</translation>
    </message>
    <message>
        <source>Pe coduri</source>
        <translation>Per barcode</translation>
    </message>
    <message>
        <source>&amp;Magazia</source>
        <translation>&amp;Store</translation>
    </message>
    <message>
        <source>&amp;Grupa</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <source>Cod &amp;bara</source>
        <translation>&amp;Barcode</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Quantity</translation>
    </message>
    <message>
        <source>&amp;Cantitate 
in panoul 
din dreapta</source>
        <translation>&amp;Quantity 
in the right 
pane</translation>
    </message>
    <message>
        <source>Magazia</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Cod bara</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Cantitate</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Optiuni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Nume fisier</source>
        <translation>File &amp;name</translation>
    </message>
    <message>
        <source>Grupare</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suporta operatiile elementare si paranteze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rezultat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numar zecimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Fisier cu vanzari</source>
        <translation>Sales file</translation>
    </message>
    <message>
        <source>Nume fisier</source>
        <translation>File name</translation>
    </message>
</context>
<context>
    <name>QAccountLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Cont sintetic, folositi analiticele.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contul este setat nefolosit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cautare cont</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAccountSearchDialog</name>
    <message>
        <source>Optiuni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Tip cont</source>
        <translation>Account type</translation>
    </message>
    <message>
        <source>Sortat dupa</source>
        <translation>Sorted by</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC starts with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>Contul incepe cu</source>
        <translation>Account starts with</translation>
    </message>
    <message>
        <source>45 Incepe cu 45</source>
        <translation>45 starts with 45</translation>
    </message>
    <message>
        <source>Regexp cont</source>
        <translation>Account regexp</translation>
    </message>
    <message>
        <source>Exemple:
^45 incepe cu 45
45 contine 45
45$ set termina cu 45</source>
        <translation>Examples:
^45 starts with 45
45 contains 45
45$ ends with 45</translation>
    </message>
    <message>
        <source>Denumire cont</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Afisare conturi valide</source>
        <translation>Show valid accounts</translation>
    </message>
    <message>
        <source>Afisare conturi acumulatoare</source>
        <translation>Show accumulator accounts</translation>
    </message>
    <message>
        <source>Afisare conturi nefolosite</source>
        <translation>Show accounts not in use</translation>
    </message>
    <message>
        <source>Afisare conturi analitice</source>
        <translation>Show analytic accounts</translation>
    </message>
    <message>
        <source>Afisare conturi sintetice</source>
        <translation>Show synthetic accounts</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Denumire</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>QArticoleSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
</context>
<context>
    <name>QCalculatorDialog</name>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator mii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Rezultatul nu este un numar (impartire la zero). Corectati formula.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCodBareSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
</context>
<context>
    <name>QDateLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Introduceti o data valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDoubleLineEdit</name>
    <message>
        <source>Calculator</source>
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
<context>
    <name>QGrupeSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
</context>
<context>
    <name>QInventorySearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC starts with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>Cod Bara - 13 caractere</source>
        <translation>Barcode - 13 characters</translation>
    </message>
</context>
<context>
    <name>QJurnalLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Acest jurnal nu este definit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denumire Jurnal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMagaziiSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
</context>
<context>
    <name>QNoEmptyLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QNoVerifyNoEmptyArticolLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
</context>
<context>
    <name>QNoZeroDoubleLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi nul.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QNumericFilterLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Filtru numeric nepermis: &quot;%1&quot;.
Scrieti o comparatie cu un numar, de exemplu:
=100
between 100 and 200
&lt;1000
&gt;0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QParteneriSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
</context>
<context>
    <name>QPersoaneSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
</context>
<context>
    <name>QPersonalSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
</context>
<context>
    <name>QPlanContEditor</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denumire Cont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QQuorlixKeyboard</name>
    <message>
        <source>Rendben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elvet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QQuorlixLineEdit</name>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Caracter nepermis folositi `</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caracter nepermis folositi /</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSalarGrupaSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
</context>
<context>
    <name>QSapelImportSearchDialog</name>
    <message>
        <source>Fisier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>QStocArticoleSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Examples:
^B starts with B
B contains B
B$ ends with B</translation>
    </message>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Examples:
^FC starts with FC
FC contains FC
FC$ ends with FC</translation>
    </message>
    <message>
        <source>Exemple:
=0, between -10 and 10 &gt;0 &lt;100</source>
        <translation>Examples:
=0, between -10 and 10 &gt;0 &lt;100</translation>
    </message>
    <message>
        <source>Salvare query</source>
        <translation>Save query</translation>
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
