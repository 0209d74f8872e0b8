<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DbfExpression</name>
    <message>
        <source>A text in quotes is not closed.</source>
        <translation>A text in quotes is not closed.</translation>
    </message>
    <message>
        <source>A name in backticks is not closed.</source>
        <translation>A name in backticks is not closed.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a column of this file.</source>
        <translation>&quot;%1&quot; is not a column of this file.</translation>
    </message>
    <message>
        <source>%1() is not one of the functions a fill may use.</source>
        <translation>%1() is not one of the functions a fill may use.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a column of this file nor a function a fill may use.</source>
        <translation>&quot;%1&quot; is neither a column of this file nor a function a fill may use.</translation>
    </message>
    <message>
        <source>Comments (#) are not allowed.</source>
        <translation>Comments (#) are not allowed.</translation>
    </message>
    <message>
        <source>Only one expression: &quot;;&quot; is not allowed.</source>
        <translation>Only one expression: &quot;;&quot; is not allowed.</translation>
    </message>
    <message>
        <source>Comments (--) are not allowed.</source>
        <translation>Comments (--) are not allowed.</translation>
    </message>
    <message>
        <source>Comments (/* */) are not allowed.</source>
        <translation>Comments (/* */) are not allowed.</translation>
    </message>
    <message>
        <source>The parentheses are not balanced.</source>
        <translation>The parentheses are not balanced.</translation>
    </message>
    <message>
        <source>Only one expression: a comma belongs inside a function&apos;s parentheses.</source>
        <translation>Only one expression: a comma belongs inside a function&apos;s parentheses.</translation>
    </message>
    <message>
        <source>The character %1 is not allowed.</source>
        <translation>The character %1 is not allowed.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; urmeaza unei valori fara un operator intre ele.</source>
        <translation>&quot;%1&quot; follows a value with no operator between them.</translation>
    </message>
</context>
<context>
    <name>DbfLoader</name>
    <message>
        <source>fisierul se termina dupa %1 din %2 inregistrari (cate numara antetul)</source>
        <translation>the file ends after %1 of the %2 records counted by the header</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost citit intreg: %2.
Nu s-a importat nimic, nimic nu s-a schimbat.</source>
        <translation>File %1 was not read whole: %2.
Nothing was imported, nothing was changed.</translation>
    </message>
    <message>
        <source>fisierul contine %1 inregistrari, antetul numara doar %2</source>
        <translation>the file holds %1 records, the header counts only %2</translation>
    </message>
    <message>
        <source>inregistrarile au %1 octeti, campurile ocupa doar %2</source>
        <translation>the records are %1 bytes long, the fields take up only %2</translation>
    </message>
    <message>
        <source>campul data %1 are %2 octeti in loc de 8</source>
        <translation>date field %1 is %2 bytes long instead of 8</translation>
    </message>
    <message>
        <source>%1 nu este un fisier DBF: %2.</source>
        <translation>%1 is not a DBF file: %2.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2, campul %3: &quot;%4&quot; %5.
O suma citita altfel decat a fost scrisa nu se importa: nu s-a importat nimic, nimic nu s-a schimbat.</source>
        <translation>File %1, record %2, field %3: &quot;%4&quot; %5.
An amount read differently from how it was written is not imported: nothing was imported, nothing was changed.</translation>
    </message>
</context>
<context>
    <name>DbfTableLock</name>
    <message>
        <source>Tabelul de lucru %1 este folosit acum de %2, care a deschis sau importa un fisier cu acelasi nume.
Nu s-a incarcat nimic; incercati din nou dupa ce acela inchide fereastra sau isi termina importul.</source>
        <translation>The work table %1 is now in use by %2, who has opened or is importing a file with the same name.
Nothing was loaded; try again after that one closes the window or finishes the import.</translation>
    </message>
    <message>
        <source>o alta sesiune</source>
        <translation>another session</translation>
    </message>
    <message>
        <source>utilizatorul %1 de la %2 (conexiunea %3)</source>
        <translation>user %1 from %2 (connection %3)</translation>
    </message>
    <message>
        <source>alt utilizator (conexiunea %1 a serverului)</source>
        <translation>another user (server connection %1)</translation>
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
        <translation>Per code</translation>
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
        <source>&amp;Nume fisier</source>
        <translation>File &amp;name</translation>
    </message>
    <message>
        <source>Grupare</source>
        <translation>Grouping</translation>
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
    <message>
        <source>A&amp;rticol</source>
        <translation>A&amp;rticle</translation>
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
        <source>Afisare date actuale</source>
        <translation>Show current data</translation>
    </message>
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
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Data...</source>
        <translation>&amp;Date...</translation>
    </message>
    <message>
        <source>Data Curenta</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>&amp;Calculator...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>&amp;Afisari...</source>
        <translation>&amp;Show reports...</translation>
    </message>
    <message>
        <source>Afisari</source>
        <translation>Show reports</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Exit the application</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Editare configuratie</source>
        <translation>&amp;Edit configuration</translation>
    </message>
    <message>
        <source>Editare configuratie</source>
        <translation>Edit configuration</translation>
    </message>
    <message>
        <source>&amp;Detalii</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Detalii firma</source>
        <translation>Company details</translation>
    </message>
    <message>
        <source>&amp;Plan de conturi</source>
        <translation>&amp;Chart of accounts</translation>
    </message>
    <message>
        <source>Editare planul de conturi</source>
        <translation>Edit the chart of accounts</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>&amp;Sold initial</source>
        <translation>&amp;Opening balance</translation>
    </message>
    <message>
        <source>Editare solduri initiale</source>
        <translation>Edit opening balances</translation>
    </message>
    <message>
        <source>&amp;Curs valutar</source>
        <translation>&amp;Exchange rates</translation>
    </message>
    <message>
        <source>Editare curs valutar</source>
        <translation>Edit exchange rates</translation>
    </message>
    <message>
        <source>&amp;Jurnale</source>
        <translation>&amp;Journals</translation>
    </message>
    <message>
        <source>Editare jurnale</source>
        <translation>Edit journals</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>&amp;Arhiva jurnale</source>
        <translation>&amp;Journal archive</translation>
    </message>
    <message>
        <source>Arhiva jurnale</source>
        <translation>Journal archive</translation>
    </message>
    <message>
        <source>&amp;Operatii predefinite</source>
        <translation>&amp;Predefined operations</translation>
    </message>
    <message>
        <source>Editare operatii predefinite</source>
        <translation>Edit predefined operations</translation>
    </message>
    <message>
        <source>&amp;Intrari</source>
        <translation>&amp;Receipts</translation>
    </message>
    <message>
        <source>Intrari</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Iesi&amp;ri</source>
        <translation>&amp;Issues</translation>
    </message>
    <message>
        <source>Iesiri</source>
        <translation>Issues</translation>
    </message>
    <message>
        <source>&amp;Clienti</source>
        <translation>&amp;Customers</translation>
    </message>
    <message>
        <source>Clienti</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>&amp;Furnizori</source>
        <translation>&amp;Suppliers</translation>
    </message>
    <message>
        <source>Furnizori</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>&amp;Arhiva</source>
        <translation>&amp;Archive</translation>
    </message>
    <message>
        <source>Arhiva</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>&amp;Stocuri</source>
        <translation>&amp;Stocks</translation>
    </message>
    <message>
        <source>Stocuri</source>
        <translation>Stocks</translation>
    </message>
    <message>
        <source>&amp;Diverse</source>
        <translation>&amp;Miscellaneous</translation>
    </message>
    <message>
        <source>Diverse</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>&amp;Import Hostware</source>
        <translation>&amp;Import Hostware</translation>
    </message>
    <message>
        <source>Import date din Hostware</source>
        <translation>Import data from Hostware</translation>
    </message>
    <message>
        <source>&amp;Import Tarvom</source>
        <translation>&amp;Import Tarvom</translation>
    </message>
    <message>
        <source>Import date din Tarvom</source>
        <translation>Import data from Tarvom</translation>
    </message>
    <message>
        <source>&amp;Import Vanzari Sapel</source>
        <translation>&amp;Import Sapel sales</translation>
    </message>
    <message>
        <source>Import date din vanari Sapel</source>
        <translation>Import Sapel sales data</translation>
    </message>
    <message>
        <source>&amp;Generare PLU</source>
        <translation>&amp;Generate PLU</translation>
    </message>
    <message>
        <source>Generare PLU pentru vanzari Sapel</source>
        <translation>Generate PLU for Sapel sales</translation>
    </message>
    <message>
        <source>&amp;Editare DBF</source>
        <translation>&amp;Edit DBF</translation>
    </message>
    <message>
        <source>Editare fisiere DBF</source>
        <translation>Edit DBF files</translation>
    </message>
    <message>
        <source>&amp;Inventar</source>
        <translation>&amp;Inventory</translation>
    </message>
    <message>
        <source>Introducere inventar</source>
        <translation>Enter inventory</translation>
    </message>
    <message>
        <source>&amp;Monetar</source>
        <translation>&amp;Cash count</translation>
    </message>
    <message>
        <source>Monetar</source>
        <translation>Cash count</translation>
    </message>
    <message>
        <source>&amp;Prelucrari...</source>
        <translation>&amp;Processing...</translation>
    </message>
    <message>
        <source>Prelucrari</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>&amp;Listari ...</source>
        <translation>&amp;Listings ...</translation>
    </message>
    <message>
        <source>Listari</source>
        <translation>Listings</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>&amp;Normal Screen</source>
        <translation>&amp;Normal Screen</translation>
    </message>
    <message>
        <source>Normal Screen</source>
        <translation>Normal Screen</translation>
    </message>
    <message>
        <source>&amp;Application Font</source>
        <translation>&amp;Application Font</translation>
    </message>
    <message>
        <source>Application Font</source>
        <translation>Application Font</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Close the active window</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>Close &amp;All</translation>
    </message>
    <message>
        <source>Close all the windows</source>
        <translation>Close all the windows</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Move the focus to the next window</source>
        <translation>Move the focus to the next window</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>Pre&amp;vious</translation>
    </message>
    <message>
        <source>Move the focus to the previous window</source>
        <translation>Move the focus to the previous window</translation>
    </message>
    <message>
        <source>Shift+F6</source>
        <translation>Shift+F6</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Show the application&apos;s About box</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Show the Qt library&apos;s About box</source>
        <translation>Show the Qt library&apos;s About box</translation>
    </message>
    <message>
        <source>Manage databases</source>
        <translation>Manage databases</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Create a new database</translation>
    </message>
    <message>
        <source>Manage users</source>
        <translation>Manage users</translation>
    </message>
    <message>
        <source>Documente folosite</source>
        <translation>Documents in use</translation>
    </message>
    <message>
        <source>Fisiere pentru listare</source>
        <translation>Listing files</translation>
    </message>
    <message>
        <source>Editare fisiere pentru listare</source>
        <translation>Edit listing files</translation>
    </message>
    <message>
        <source>&amp;Personal</source>
        <translation>&amp;Personnel</translation>
    </message>
    <message>
        <source>Personal salariat</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>&amp;Salarii</source>
        <translation>&amp;Payroll</translation>
    </message>
    <message>
        <source>State de salarii</source>
        <translation>Payrolls</translation>
    </message>
    <message>
        <source>&amp;Mijloace Fixe</source>
        <translation>&amp;Fixed Assets</translation>
    </message>
    <message>
        <source>Mijloace Fixe</source>
        <translation>Fixed Assets</translation>
    </message>
    <message>
        <source>Contabilitate</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Intrari-Iesiri</source>
        <translation>Receipts-Issues</translation>
    </message>
    <message>
        <source>Clienti-Furnizori</source>
        <translation>Customers-Suppliers</translation>
    </message>
    <message>
        <source>Stoc-Arhiva</source>
        <translation>Stock-Archive</translation>
    </message>
    <message>
        <source>Configuratie</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Salarii</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Gestiune</source>
        <translation>&amp;Stock management</translation>
    </message>
    <message>
        <source>&amp;Prelucrari</source>
        <translation>&amp;Processing</translation>
    </message>
    <message>
        <source>Di&amp;verse</source>
        <translation>Mis&amp;cellaneous</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>C&amp;onfig</source>
        <translation>C&amp;onfig</translation>
    </message>
    <message>
        <source>&amp;Ferestre</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>A&amp;jutor</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>qtQuorlix 2.2.0</source>
        <translation>qtQuorlix 2.2.0</translation>
    </message>
    <message>
        <source>&lt;b align=&apos;center&apos;&gt;qtQuorlix&lt;/b&gt; &lt;p&gt;este un program de contabilitate si gestiune </source>
        <translation>&lt;b align=&apos;center&apos;&gt;qtQuorlix&lt;/b&gt; &lt;p&gt;is an accounting and stock-keeping program, </translation>
    </message>
    <message>
        <source>open source, multiplatform </source>
        <translation>open source, multiplatform, </translation>
    </message>
    <message>
        <source>care foloseste Qt pentru interfara utilizator </source>
        <translation>which uses Qt for the user interface </translation>
    </message>
    <message>
        <source>si MySQL pentru gestionarea bazei de date.&lt;/p&gt;</source>
        <translation>and MySQL for the database.&lt;/p&gt;</translation>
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
        <source>Jurnale</source>
        <translation>Journals</translation>
    </message>
    <message>
        <source>Planul de conturi</source>
        <translation>Chart of accounts</translation>
    </message>
    <message>
        <source>Solduri initiale</source>
        <translation>Opening balances</translation>
    </message>
    <message>
        <source>Curs valutar</source>
        <translation>Exchange rates</translation>
    </message>
    <message>
        <source>Operatii predefinite</source>
        <translation>Predefined operations</translation>
    </message>
    <message>
        <source>Tipuri de documente</source>
        <translation>Document types</translation>
    </message>
    <message>
        <source>Magazii</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>Grupe</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Articole</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Parteneri</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Persoane</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Grupe salariati</source>
        <translation>Employee groups</translation>
    </message>
    <message>
        <source>Inventar</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Facturi furnizori</source>
        <translation>Supplier invoices</translation>
    </message>
    <message>
        <source>Facturi clienti</source>
        <translation>Customer invoices</translation>
    </message>
    <message>
        <source>Generare PLU</source>
        <translation>Generate PLU</translation>
    </message>
    <message>
        <source>Import vanzari Sapel</source>
        <translation>Import Sapel sales</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Mijloace fixe</source>
        <translation>Fixed assets</translation>
    </message>
    <message>
        <source>Manage mysql users</source>
        <translation>Manage mysql users</translation>
    </message>
    <message>
        <source>Manage the databases and user rights</source>
        <translation>Manage the databases and user rights</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Editor - </source>
        <translation>Editor - </translation>
    </message>
    <message>
        <source>Editare diverse</source>
        <translation>Edit miscellaneous lists</translation>
    </message>
    <message>
        <source>Inchidere program</source>
        <translation>Closing the program</translation>
    </message>
    <message>
        <source>Fereastra &quot;%1&quot; nu s-a inchis, deci programul ramane deschis. Rezolvati ce arata fereastra (sau inchideti-o renuntand la modificari), apoi inchideti din nou programul.</source>
        <translation>The window &quot;%1&quot; did not close, so the program stays open. Deal with what the window shows (or close it, discarding the changes), then close the program again.</translation>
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
    <name>QAccountNameLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol.</source>
        <translation>This field cannot be empty.</translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation>This account is not defined.</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
    <name>QAmortizariTab</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Valoarea de intrare</source>
        <translation>Entry value</translation>
    </message>
    <message>
        <source>Amortizare totala</source>
        <translation>Total depreciation</translation>
    </message>
    <message>
        <source>Valoarea ramasa</source>
        <translation>Remaining value</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Amortizare lunara</source>
        <translation>Monthly depreciation</translation>
    </message>
    <message>
        <source>Adaugare</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Stergere amortizare lunara</source>
        <translation>Delete monthly depreciation</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;&lt;font color=&apos;red&apos;&gt;Are you sure?&lt;/font&gt;&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>QArhiva</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cautare document - F9</source>
        <translation>Search document - F9</translation>
    </message>
    <message>
        <source>Listare din arhiva - L</source>
        <translation>Print from archive - L</translation>
    </message>
    <message>
        <source>Anulare document - A</source>
        <translation>Cancel document - A</translation>
    </message>
    <message>
        <source>Documente de incasare/plata pentru documentul curent - I</source>
        <translation>Collection/payment documents for the current document - I</translation>
    </message>
    <message>
        <source>Editare arhiva - F3</source>
        <translation>Edit archive - F3</translation>
    </message>
    <message>
        <source>Prelucrari diverse efectuate pe documentele selectate</source>
        <translation>Various processing on the selected documents</translation>
    </message>
    <message>
        <source>Cautare detalii documente - F9</source>
        <translation>Search document details - F9</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Arhiva</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Cautare documente</source>
        <translation>Search documents</translation>
    </message>
    <message>
        <source>Cautare detalii documente</source>
        <translation>Search document details</translation>
    </message>
    <message>
        <source>Document creat de </source>
        <translation>Document created by </translation>
    </message>
    <message>
        <source> nu puteti modifica</source>
        <translation> - you cannot modify it</translation>
    </message>
    <message>
        <source>Numai documentele de intrare si iesire sunt modificabile</source>
        <translation>Only receipt and issue documents can be modified</translation>
    </message>
    <message>
        <source>Editare document arhivat</source>
        <translation>Edit archived document</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Partener</source>
        <translation>&amp;Partner</translation>
    </message>
    <message>
        <source>&amp;Nr document</source>
        <translation>Document &amp;number</translation>
    </message>
    <message>
        <source>Nr &amp;document aux</source>
        <translation>&amp;Aux. document number</translation>
    </message>
    <message>
        <source>D&amp;ata document</source>
        <translation>Document &amp;date</translation>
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
        <source>Luna inchisa nu mai puteti face modificari</source>
        <translation>The month is closed, you can no longer make changes</translation>
    </message>
    <message>
        <source> nu puteti anula</source>
        <translation> - you cannot cancel it</translation>
    </message>
    <message>
        <source>Anulare document din arhiva</source>
        <translation>Cancel document in the archive</translation>
    </message>
    <message>
        <source>Sunteti siguri?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Document anulat nu puteti anula inca odata</source>
        <translation>A cancelled document cannot be cancelled again</translation>
    </message>
    <message>
        <source>Anulati intai plata</source>
        <translation>Cancel the payment first</translation>
    </message>
    <message>
        <source>Anulati intai incasarea</source>
        <translation>Cancel the collection first</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Nu pot scrie fisierul </source>
        <translation>Cannot write the file </translation>
    </message>
    <message>
        <source>Document inchis nu se poate sterge</source>
        <translation>A closed document cannot be deleted</translation>
    </message>
    <message>
        <source>Stergere detalii arhiva</source>
        <translation>Delete archive details</translation>
    </message>
    <message>
        <source>Document inchis nu puteti adauga randuri</source>
        <translation>You cannot add rows to a closed document</translation>
    </message>
    <message>
        <source>Adaugare detalii arhiva</source>
        <translation>Add archive details</translation>
    </message>
    <message>
        <source>Document inchis nu se poate edita</source>
        <translation>A closed document cannot be edited</translation>
    </message>
    <message>
        <source>Editare detalii arhiva</source>
        <translation>Edit archive details</translation>
    </message>
    <message>
        <source>Intrari receptii cu amanunt</source>
        <translation>Retail goods receipts</translation>
    </message>
    <message>
        <source>Listare din arhiva</source>
        <translation>Print from archive</translation>
    </message>
    <message>
        <source>Documentele de tipul &quot;%1&quot; nu au o listare.</source>
        <translation>Documents of type &quot;%1&quot; have no printout.</translation>
    </message>
    <message>
        <source>Anulati intai plata: %1</source>
        <translation>Cancel the payment first: %1</translation>
    </message>
    <message>
        <source>Anulati intai incasarea: %1</source>
        <translation>Cancel the collection first: %1</translation>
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
    <name>QArhivaJurnalEditor</name>
    <message>
        <source>Listare centralizatoare - L</source>
        <translation>Print summaries - L</translation>
    </message>
    <message>
        <source>Reluare centralizatoare - ^C</source>
        <translation>Reprocess summaries - ^C</translation>
    </message>
    <message>
        <source>Cautare document - F9</source>
        <translation>Search document - F9</translation>
    </message>
    <message>
        <source>Import din Tarvel</source>
        <translation>Import from Tarvel</translation>
    </message>
    <message>
        <source>Cautare operatii - F9</source>
        <translation>Search operations - F9</translation>
    </message>
    <message>
        <source>Documente - ^Z</source>
        <translation>Documents - ^Z</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
</context>
<context>
    <name>QArticoleLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Acest articol nu este definit</source>
        <translation>This item is not defined</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QBankAccountTab</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Banca</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Filiala</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Adaugare Banca</source>
        <translation>Add bank</translation>
    </message>
    <message>
        <source>Editare Banca</source>
        <translation>Edit bank</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Fields with names not allowed: %1</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Stergere banca</source>
        <translation>Delete bank</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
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
    <message>
        <source>Numerele formulei sunt prea mari pentru calculator. Corectati formula.</source>
        <translation>The numbers in the formula are too large for the calculator. Correct the formula.</translation>
    </message>
    <message>
        <source>Formula nu se poate citi de la &quot;%1&quot;: calculatorul primeste numere (12,50), + - * / si paranteze. Corectati formula.</source>
        <translation>The formula cannot be read from &quot;%1&quot; on: the calculator takes numbers (12,50), + - * / and parentheses. Correct the formula.</translation>
    </message>
    <message>
        <source>Formula incepe fara un numar. Corectati formula.</source>
        <translation>The formula does not start with a number. Correct the formula.</translation>
    </message>
    <message>
        <source>Lipseste un numar dupa &quot;%1&quot;. Corectati formula.</source>
        <translation>A number is missing after &quot;%1&quot;. Correct the formula.</translation>
    </message>
    <message>
        <source>In calculator scrieti %1 sau %2.</source>
        <translation>In the calculator write %1 or %2.</translation>
    </message>
    <message>
        <source>Formula are %1 caractere; calculatorul citeste cel mult %2. Scurtati formula.</source>
        <translation>The formula has %1 characters; the calculator reads at most %2. Shorten the formula.</translation>
    </message>
    <message>
        <source>Formula are mai mult de %1 paranteze deschise una in alta. Simplificati formula.</source>
        <translation>The formula has more than %1 brackets opened one inside another. Simplify the formula.</translation>
    </message>
</context>
<context>
    <name>QCatalogueDetailsDialog</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Fields with names not allowed: %1</translation>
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
        <source>Tabela %1 nu are niciun rand pentru utilizatorul %2: valorile nu au fost salvate.</source>
        <translation>Table %1 has no row for user %2: the values were not saved.</translation>
    </message>
    <message>
        <source>Tabela %1 nu are niciun rand: valorile nu au fost salvate.</source>
        <translation>Table %1 has no rows: the values were not saved.</translation>
    </message>
</context>
<context>
    <name>QCatalogueForm</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Formular definit gresit: %1, %2, %3</source>
        <translation>Incorrectly defined form: %1, %2, %3</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Fields with names not allowed: %1</translation>
    </message>
    <message>
        <source>Inregistrarea nu mai exista</source>
        <translation>The record no longer exists</translation>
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
        <source>Formularul nu are campuri definite</source>
        <translation>The form has no defined fields</translation>
    </message>
    <message>
        <source>Formular definit gresit: %1, %2</source>
        <translation>Wrongly defined form: %1, %2</translation>
    </message>
</context>
<context>
    <name>QCatalogueSettingsTab</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Fields with names not allowed: %1</translation>
    </message>
    <message>
        <source>Tabela %1 nu are niciun rand: datele paginii nu pot fi citite si nu vor fi salvate.</source>
        <translation>Table %1 has no rows: the page data cannot be read and will not be saved.</translation>
    </message>
    <message>
        <source>Tabela %1 nu are niciun rand: datele paginii nu au fost salvate.</source>
        <translation>Table %1 has no rows: the page data was not saved.</translation>
    </message>
</context>
<context>
    <name>QCodBaraLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Lungimea codului trebuie sa fie de 13 caractere</source>
        <translation>The code must be 13 characters long</translation>
    </message>
    <message>
        <source>Acest cod nu este definit</source>
        <translation>This code is not defined</translation>
    </message>
</context>
<context>
    <name>QCodBareEditor</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cautare articole</source>
        <translation>Search items</translation>
    </message>
    <message>
        <source>Codul de bara %1 exista deja</source>
        <translation>Barcode %1 already exists</translation>
    </message>
    <message>
        <source>Adaugare cod bara</source>
        <translation>Add barcode</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Cod bara</source>
        <translation>&amp;Barcode</translation>
    </message>
    <message>
        <source>&amp;Articol</source>
        <translation>&amp;Article</translation>
    </message>
    <message>
        <source>&amp;Unitate de masura</source>
        <translation>&amp;Unit of measure</translation>
    </message>
    <message>
        <source>&amp;Grupa</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <source>Stergere cod bare</source>
        <translation>Delete barcodes</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti codul de bara curent&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current barcode&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Articolul exista in arhiva, nu se poate sterge</source>
        <translation>The item exists in the archive and cannot be deleted</translation>
    </message>
    <message>
        <source>Articolul exista in iesiri, nu se poate sterge</source>
        <translation>The item exists in stock issues and cannot be deleted</translation>
    </message>
    <message>
        <source>Articolul exista in intrari, nu se poate sterge</source>
        <translation>The item exists in stock receipts and cannot be deleted</translation>
    </message>
    <message>
        <source>Articolul exista in stocuri, nu se poate sterge</source>
        <translation>The item exists in stock and cannot be deleted</translation>
    </message>
    <message>
        <source>Codul de bare exista in inventar, nu se poate sterge</source>
        <translation>The barcode exists in the inventory and cannot be deleted</translation>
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
    <name>QConfigAppTab</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>Save password in the system keyring</source>
        <translation>Save password in the system keyring</translation>
    </message>
    <message>
        <source>Text edit read only</source>
        <translation>Text edit read only</translation>
    </message>
    <message>
        <source>Text editor read only</source>
        <translation>Text editor read only</translation>
    </message>
    <message>
        <source>Hide tool buttons</source>
        <translation>Hide tool buttons</translation>
    </message>
    <message>
        <source>Dialogs without tool buttons</source>
        <translation>Dialogs without tool buttons</translation>
    </message>
    <message>
        <source>Fara cod bara</source>
        <translation>Without barcode</translation>
    </message>
    <message>
        <source>Cod bara asignat automat</source>
        <translation>Automatically assigned barcode</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Intrari sorrend</source>
        <translation>Receipts order</translation>
    </message>
    <message>
        <source>Iesiri sorrend</source>
        <translation>Issues order</translation>
    </message>
    <message>
        <source>Edit fonts bigger than</source>
        <translation>Edit fonts bigger than</translation>
    </message>
    <message>
        <source>Intrari</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Iesiri</source>
        <translation>Issues</translation>
    </message>
    <message>
        <source>Edit font plus</source>
        <translation>Edit font plus</translation>
    </message>
    <message>
        <source>Limbajul aplicatiei</source>
        <translation>Application language</translation>
    </message>
    <message>
        <source>Romana</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Magyar</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Pentru schimbarea limbajului&lt;br&gt;trebuie sa reporniti aplicatia</source>
        <translation>To change the language&lt;br&gt;you must restart the application</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Parola salvata nu a putut fi stearsa: %1</source>
        <translation>The saved password could not be deleted: %1</translation>
    </message>
</context>
<context>
    <name>QCustomFieldColorsTab</name>
    <message>
        <source>Desktop&lt;/font&gt;</source>
        <translation>Desktop&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Character&lt;/font&gt;</source>
        <translation>Character&lt;/font&gt;</translation>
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
        <source>Logical&lt;/font&gt;</source>
        <translation>Logical&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Double click on the name to change color</source>
        <translation>Double click on the name to change color</translation>
    </message>
</context>
<context>
    <name>QDatabaseEditor</name>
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
        <source>Editare denumire firma - F3</source>
        <translation>Edit company name - F3</translation>
    </message>
    <message>
        <source>Adaugare firma in quorlix.companies - Insert</source>
        <translation>Add company to quorlix.companies - Insert</translation>
    </message>
    <message>
        <source>Stergere firma din quorlix.companies - Delete</source>
        <translation>Delete company from quorlix.companies - Delete</translation>
    </message>
    <message>
        <source>Creare firma noua</source>
        <translation>Create new company</translation>
    </message>
    <message>
        <source>Update the selected database</source>
        <translation>Update the selected database</translation>
    </message>
    <message>
        <source>Update all databases</source>
        <translation>Update all databases</translation>
    </message>
    <message>
        <source>Update the quorlix database</source>
        <translation>Update the quorlix database</translation>
    </message>
    <message>
        <source>Documente folosite de utilizator - Enter</source>
        <translation>Documents used by the user - Enter</translation>
    </message>
    <message>
        <source>Adaugare drept utilizator - Insert</source>
        <translation>Add user right - Insert</translation>
    </message>
    <message>
        <source>Stergere drept utilizator - Delete</source>
        <translation>Delete user right - Delete</translation>
    </message>
    <message>
        <source>Confirmare schimbari drepturi utilizatori</source>
        <translation>Confirm user rights changes</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Add a company to quorlix.companies</source>
        <translation>Add a company to quorlix.companies</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Database name</source>
        <translation>&amp;Database name</translation>
    </message>
    <message>
        <source>&amp;Denumire firma</source>
        <translation>Company &amp;name</translation>
    </message>
    <message>
        <source>Change company name</source>
        <translation>Change company name</translation>
    </message>
    <message>
        <source>Create new database</source>
        <translation>Create new database</translation>
    </message>
    <message>
        <source>&amp;Create new database</source>
        <translation>&amp;Create new database</translation>
    </message>
    <message>
        <source>Informatie</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>New database created</source>
        <translation>New database created</translation>
    </message>
    <message>
        <source>Stergere database</source>
        <translation>Delete database</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Din motive de siguranta nu se sterge baza de date, numai inregistrarea din quorlix.companies. Baza de date se poate sterge din mysql administrator&lt;/h1&gt;&lt;h2&gt;%1 (%2)&lt;/h2&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Doriti stergerea?&lt;/font&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;For safety reasons the database is not deleted, only the record in quorlix.companies. The database can be deleted from mysql administrator&lt;/h1&gt;&lt;h2&gt;%1 (%2)&lt;/h2&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Do you want to delete it?&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <source>Stergere operatie</source>
        <translation>Delete operation</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti drepturile utilizatorului %1@%2 &lt;font color=red&gt; &lt;/font&gt; pentru baza de date %3 &lt;font color=blue&gt;&lt;/font&gt;&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the rights of user %1@%2 &lt;font color=red&gt; &lt;/font&gt; for database %3 &lt;font color=blue&gt;&lt;/font&gt;&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Documente pentru %1</source>
        <translation>Documents for %1</translation>
    </message>
    <message>
        <source>Baza de date %1 ramasa de la o actualizare are tabele</source>
        <translation>Database %1 left over from an update has tables</translation>
    </message>
    <message>
        <source>coloana %1.%2 nu a fost preluata</source>
        <translation>column %1.%2 was not transferred</translation>
    </message>
    <message>
        <source>Tabela %1 nu are coloane comune</source>
        <translation>Table %1 has no common columns</translation>
    </message>
    <message>
        <source>%1: neschimbata (%2: %3)</source>
        <translation>%1: unchanged (%2: %3)</translation>
    </message>
    <message>
        <source>Nume de baza de date nepermis: %1</source>
        <translation>Database name not allowed: %1</translation>
    </message>
    <message>
        <source>Baza de date %1 nu exista sau nu are tabele</source>
        <translation>Database %1 does not exist or has no tables</translation>
    </message>
    <message>
        <source>sectiunea %1 din new_company.sql</source>
        <translation>section %1 of new_company.sql</translation>
    </message>
    <message>
        <source>%1: actualizata</source>
        <translation>%1: updated</translation>
    </message>
    <message>
        <source>tabele lasate neschimbate: %1</source>
        <translation>tables left unchanged: %1</translation>
    </message>
    <message>
        <source>sectiunea %1 din new_quorlix.sql</source>
        <translation>section %1 of new_quorlix.sql</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Quorlix updated. The application requires restart</source>
        <translation>Quorlix updated. The application requires restart</translation>
    </message>
    <message>
        <source>%1 este folosita de alte sesiuni: %2</source>
        <translation>%1 is in use by other sessions: %2</translation>
    </message>
    <message>
        <source>%1 a fost folosita de alte sesiuni in timpul actualizarii: %2</source>
        <translation>%1 was used by other sessions during the update: %2</translation>
    </message>
    <message>
        <source>alta sesiune a scris in %1 in timpul actualizarii (tabele: %2)</source>
        <translation>another session wrote into %1 during the update (tables: %2)</translation>
    </message>
    <message>
        <source>%1 nu a fost stearsa: nu s-a putut verifica (%2)</source>
        <translation>%1 was not deleted: it could not be checked (%2)</translation>
    </message>
    <message>
        <source>ATENTIE: alta sesiune a scris in %1 chiar inaintea schimbului; randurile ei sunt pastrate in %2 (tabele: %3)</source>
        <translation>WARNING: another session wrote into %1 just before the swap; its rows are kept in %2 (tables: %3)</translation>
    </message>
    <message>
        <source>%1 nu a putut fi stearsa (%2); stergeti-o cu: DROP DATABASE %3;</source>
        <translation>%1 could not be deleted (%2); delete it with: DROP DATABASE %3;</translation>
    </message>
    <message>
        <source>Firma %1 nu este inregistrata in catalog</source>
        <translation>Company %1 is not registered in the catalogue</translation>
    </message>
    <message>
        <source>Firma nu poate fi marcata in catalog (%1); actualizati intai baza de date quorlix (&quot;Update the quorlix database&quot;)</source>
        <translation>The company cannot be marked in the catalogue (%1); first update the quorlix database (&quot;Update the quorlix database&quot;)</translation>
    </message>
    <message>
        <source>Firma %1 este deja in curs de actualizare (%2)</source>
        <translation>Company %1 is already being updated (%2)</translation>
    </message>
    <message>
        <source>Firma %1 este deja in curs de actualizare</source>
        <translation>Company %1 is already being updated</translation>
    </message>
    <message>
        <source>semnul ramas de la o actualizare oprita a fost sters</source>
        <translation>the mark left by a stopped update was cleared</translation>
    </message>
    <message>
        <source>semnul de actualizare nu a putut fi sters (%1); stergeti-l cu: %2</source>
        <translation>the update mark could not be cleared (%1); clear it with: %2</translation>
    </message>
    <message>
        <source>%1 pozitii de stoc au luat valoarea loturilor lor, asa cum au postat-o documentele (diferenta %2)</source>
        <translation>%1 stock positions took the value of their batches, as the documents posted it (difference %2)</translation>
    </message>
    <message>
        <source>%1: neschimbata (catalogul quorlix nu a fost actualizat)</source>
        <translation>%1: unchanged (the quorlix catalogue was not updated)</translation>
    </message>
    <message>
        <source>Drepturile au fost retrase, dar sesiunile deschise ale lui %1 in %2 nu au putut fi inchise: %3</source>
        <translation>The rights were revoked, but the open sessions of %1 in %2 could not be closed: %3</translation>
    </message>
    <message>
        <source>Drepturile lui %1@%2 pentru %3 au fost retrase. Sesiuni deschise ale lui %1 in %3 inchise: %4</source>
        <translation>The rights of %1@%2 for %3 were revoked. Open sessions of %1 in %3 closed: %4</translation>
    </message>
    <message>
        <source>tabele al caror nume nu este un identificator simplu (doar litere, cifre si _), lasate neatinse de actualizare: %1</source>
        <translation>tables whose name is not a plain identifier (only letters, digits and _), left untouched by the update: %1</translation>
    </message>
    <message>
        <source>Coloana %1.%2 nu are un nume simplu</source>
        <translation>Column %1.%2 does not have a plain name</translation>
    </message>
</context>
<context>
    <name>QDatabaseLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Baza de date nepermis pentru adaugare in quorlix.companies</source>
        <translation>Database not allowed for adding to quorlix.companies</translation>
    </message>
    <message>
        <source>Eroare qw</source>
        <translation>qw error</translation>
    </message>
    <message>
        <source>Baza de date </source>
        <translation>Database </translation>
    </message>
    <message>
        <source> este incompatibil cu qtQuorlix</source>
        <translation> is incompatible with qtQuorlix</translation>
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
        <source>Loading %1: %2 of %3 records</source>
        <translation>Loading %1: %2 of %3 records</translation>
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
    <message>
        <source>The fill text must be one value or one expression over the columns of this file.
%1
Nothing was changed.</source>
        <translation>The fill text must be one value or one expression over the columns of this file.
%1
Nothing was changed.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost citit intreg: %2.
S-au incarcat inregistrarile gasite; salvarea va cere alt nume de fisier.</source>
        <translation>File %1 was not read whole: %2.
The records found were loaded; saving will ask for another file name.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost citit intreg (%2); salvarea peste el ar pierde date.
Alegeti alt fisier.</source>
        <translation>File %1 was not read whole (%2); saving over it would lose data.
Choose another file.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost citit intreg: nu se salveaza peste el.</source>
        <translation>File %1 was not read whole: it is not saved over.</translation>
    </message>
    <message>
        <source>lungimea antetului (%1 octeti) nu se potriveste cu fisierul (%2 octeti)</source>
        <translation>the header length (%1 bytes) does not match the file (%2 bytes)</translation>
    </message>
    <message>
        <source>octetul de versiune 0x%1 este al unui tabel dBase 7, cu descrieri de camp de 48 de octeti, pe care programul nu le citeste</source>
        <translation>version byte 0x%1 belongs to a dBase 7 table, with 48-byte field descriptors, which the program does not read</translation>
    </message>
    <message>
        <source>descrierea campurilor nu se incheie cu octetul 0x0D dupa ultimul camp</source>
        <translation>the field descriptors do not end with byte 0x0D after the last field</translation>
    </message>
    <message>
        <source>campurile ocupa %1 octeti, mai mult decat inregistrarea de %2 octeti</source>
        <translation>the fields take up %1 bytes, more than the %2-byte record</translation>
    </message>
    <message>
        <source>nu este un numar</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>are %1 zecimale, campul declara %2</source>
        <translation>has %1 decimals, the field declares %2</translation>
    </message>
    <message>
        <source>The DBF file %1 has a field name that cannot be a column name: &quot;%2&quot;
Field names may hold only letters, digits and underscore, at most 11.</source>
        <translation>The DBF file %1 has a field name that cannot be a column name: &quot;%2&quot;
Field names may hold only letters, digits and underscore, at most 11.</translation>
    </message>
    <message>
        <source>Litera &quot;%1&quot; din campul %2 (%3) nu exista in codul de pagina al fisierului.</source>
        <translation>The letter &quot;%1&quot; in field %2 (%3) does not exist in the code page of the file.</translation>
    </message>
    <message>
        <source>Cod de pagina</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Fisierul %1 nu spune in antet in ce cod de pagina sunt scrise literele si nu a fost ales niciunul.
Nu s-a importat nimic, nimic nu s-a schimbat.</source>
        <translation>The header of file %1 does not say in which code page the letters are written, and none was chosen.
Nothing was imported, nothing was changed.</translation>
    </message>
    <message>
        <source>Tabelul de lucru %1 nu mai este cel incarcat din %2: a fost incarcat din nou, din alt fisier sau de alta sesiune.
Nu s-a scris nimic in %2; inchideti fereastra si deschideti fisierul din nou.</source>
        <translation>The work table %1 is no longer the one loaded from %2: it was loaded again, from another file or by another session.
Nothing was written to %2; close the window and open the file again.</translation>
    </message>
    <message>
        <source>Litera &quot;%1&quot; nu exista in codul de pagina al fisierului (%2), deci nu poate fi scrisa in el.
Nu s-a schimbat nimic.</source>
        <translation>The letter &quot;%1&quot; does not exist in the code page of the file (%2), so it cannot be written into it.
Nothing was changed.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu spune in antet in ce cod de pagina sunt scrise literele.
Alegeti codul in care primele nume se citesc corect:</source>
        <translation>The header of file %1 does not say in which code page the letters are written.
Choose the code page in which the first few names read correctly:</translation>
    </message>
    <message>
        <source>nu incape in campul %1 I: cel mult %2.</source>
        <translation>does not fit the field %1 I: at most %2.</translation>
    </message>
    <message>
        <source>nu incape in campul %1 %2(%3,%4): cel mult %5.</source>
        <translation>does not fit the field %1 %2(%3,%4): at most %5.</translation>
    </message>
    <message>
        <source>In fisier: %1
Nu se poate citi ca numar; ramane asa daca nu scrieti o valoare.</source>
        <translation>In the file: %1
It cannot be read as a number; it stays so unless you type a value.</translation>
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
    <name>QDbfSqlModel</name>
    <message>
        <source>Nu se poate citi ca numar: ramane in fisier asa cum este, daca nu il editati.</source>
        <translation>It cannot be read as a number: it stays in the file as it is unless you edit it.</translation>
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
<context>
    <name>QDetaliiTabDialog</name>
    <message>
        <source>Save layout</source>
        <translation>Save layout</translation>
    </message>
    <message>
        <source>Failed to open %1
%2</source>
        <translation>Failed to open %1
%2</translation>
    </message>
    <message>
        <source>Load layout</source>
        <translation>Load layout</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost incarcat: linia %2 nu este valida (%3).
Nicio setare nu a fost schimbata.</source>
        <translation>File %1 was not loaded: line %2 is not valid (%3).
No setting was changed.</translation>
    </message>
    <message>
        <source>%1 linii care nu privesc dimensiunile si pozitiile ferestrelor au fost ignorate.</source>
        <translation>%1 lines not concerning window sizes and positions were ignored.</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>QDiverseEditor</name>
    <message>
        <source>Magazia exista in bonuri de transfer, nu se poate sterge</source>
        <translation>The warehouse exists in transfer notes and cannot be deleted</translation>
    </message>
    <message>
        <source>Magazia exista in arhiva, nu se poate sterge</source>
        <translation>The warehouse exists in the archive and cannot be deleted</translation>
    </message>
    <message>
        <source>Magazia exista in iesiri, nu se poate sterge</source>
        <translation>The warehouse exists in stock issues and cannot be deleted</translation>
    </message>
    <message>
        <source>Magazia exista in intrari, nu se poate sterge</source>
        <translation>The warehouse exists in stock receipts and cannot be deleted</translation>
    </message>
    <message>
        <source>Magazia exista in stocuri, nu se poate sterge</source>
        <translation>The warehouse exists in stock and cannot be deleted</translation>
    </message>
    <message>
        <source>Grupa exista in bonuri de transfer, nu se poate sterge</source>
        <translation>The group exists in transfer notes and cannot be deleted</translation>
    </message>
    <message>
        <source>Grupa exista in arhiva, nu se poate sterge</source>
        <translation>The group exists in the archive and cannot be deleted</translation>
    </message>
    <message>
        <source>Grupa exista in iesiri, nu se poate sterge</source>
        <translation>The group exists in stock issues and cannot be deleted</translation>
    </message>
    <message>
        <source>Grupa exista in intrari, nu se poate sterge</source>
        <translation>The group exists in stock receipts and cannot be deleted</translation>
    </message>
    <message>
        <source>Grupa exista in stocuri, nu se poate sterge</source>
        <translation>The group exists in stock and cannot be deleted</translation>
    </message>
    <message>
        <source>Articolul exista in arhiva, nu se poate sterge</source>
        <translation>The item exists in the archive and cannot be deleted</translation>
    </message>
    <message>
        <source>Articolul exista in iesiri, nu se poate sterge</source>
        <translation>The item exists in stock issues and cannot be deleted</translation>
    </message>
    <message>
        <source>Articolul exista in intrari, nu se poate sterge</source>
        <translation>The item exists in stock receipts and cannot be deleted</translation>
    </message>
    <message>
        <source>Articolul exista in stocuri, nu se poate sterge</source>
        <translation>The item exists in stock and cannot be deleted</translation>
    </message>
    <message>
        <source>Partenerul exista in arhiva, nu se poate sterge</source>
        <translation>The partner exists in the archive and cannot be deleted</translation>
    </message>
    <message>
        <source>Partenerul exista in facturi clienti, nu se poate sterge</source>
        <translation>The partner exists in customer invoices and cannot be deleted</translation>
    </message>
    <message>
        <source>Partenerul exista in facturi furnizori, nu se poate sterge</source>
        <translation>The partner exists in supplier invoices and cannot be deleted</translation>
    </message>
    <message>
        <source>Persoana exista in arhiva, nu se poate sterge</source>
        <translation>The person exists in the archive and cannot be deleted</translation>
    </message>
    <message>
        <source>Grupa de salarii exista in salarii, nu se poate sterge</source>
        <translation>The salary group exists in salaries and cannot be deleted</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti magazia curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current warehouse&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti grupa curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current group&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti articolul curent&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current item&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti partenerul curent&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current partner&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti persoana curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current person&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti grupa de salarii curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current salary group&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Import din alte aplicatii</source>
        <translation>Import from other applications</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cautare magazii</source>
        <translation>Search warehouses</translation>
    </message>
    <message>
        <source>Cautare grupe</source>
        <translation>Search groups</translation>
    </message>
    <message>
        <source>Cautare articole</source>
        <translation>Search items</translation>
    </message>
    <message>
        <source>Cautare partener</source>
        <translation>Search partner</translation>
    </message>
    <message>
        <source>Cautare persoana</source>
        <translation>Search person</translation>
    </message>
    <message>
        <source>Cautare grupe salariati</source>
        <translation>Search employee groups</translation>
    </message>
    <message>
        <source>Adaugare</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Stergere</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Calea catre Tarvom</source>
        <translation>Path to Tarvom</translation>
    </message>
    <message>
        <source>Importing dbf files</source>
        <translation>Importing dbf files</translation>
    </message>
    <message>
        <source>Magazia exista in inventar, nu se poate sterge</source>
        <translation>The warehouse exists in the inventory and cannot be deleted</translation>
    </message>
    <message>
        <source>Grupa exista in inventar, nu se poate sterge</source>
        <translation>The group exists in the inventory and cannot be deleted</translation>
    </message>
    <message>
        <source>Articolul exista in inventar, nu se poate sterge</source>
        <translation>The item exists in the inventory and cannot be deleted</translation>
    </message>
</context>
<context>
    <name>QDocumentIesireLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Acest document de iesire nu este definit</source>
        <translation>This issue document is not defined</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QDocumentIntrareLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Acest document de intrare nu este definit</source>
        <translation>This receipt document is not defined</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QDocumentLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Acest document nu este definit sau este inchis</source>
        <translation>This document is not defined or is closed</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QEvaluareLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Acest tip de evaluare nu este definit</source>
        <translation>This valuation type is not defined</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QExportSapelEditor</name>
    <message>
        <source>Generare - G</source>
        <translation>Generate - G</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Validate - V</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nu pot scrie fisierul </source>
        <translation>Cannot write the file </translation>
    </message>
</context>
<context>
    <name>QFacturiFurnizori</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Chitante - C</source>
        <translation>Payment receipts - C</translation>
    </message>
    <message>
        <source>Mark - Ins</source>
        <translation>Mark - Ins</translation>
    </message>
    <message>
        <source>UnMark - Del</source>
        <translation>Unmark - Del</translation>
    </message>
    <message>
        <source>Editare plata - Enter</source>
        <translation>Edit payment - Enter</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Validate - V</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Listare - L</source>
        <translation>Print - L</translation>
    </message>
    <message>
        <source>Cautare facturi furnizori</source>
        <translation>Search supplier invoices</translation>
    </message>
    <message>
        <source>Cautare facturi clienti</source>
        <translation>Search customer invoices</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Selectie</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Incasari/Plati</source>
        <translation>Collections/Payments</translation>
    </message>
    <message>
        <source>De plata:</source>
        <translation>To pay:</translation>
    </message>
    <message>
        <source>Valoarea de plata este zero</source>
        <translation>The amount to pay is zero</translation>
    </message>
    <message>
        <source>Valoarea de incasat este zero</source>
        <translation>The amount to collect is zero</translation>
    </message>
    <message>
        <source>Nu puteti plati pentru mai multi furnizori cu un singur document de plata</source>
        <translation>You cannot pay several suppliers with a single payment document</translation>
    </message>
    <message>
        <source>Nu puteti incasa de la mai multi clienti cu un singur document de incasare</source>
        <translation>You cannot collect from several customers with a single collection document</translation>
    </message>
    <message>
        <source>Documente de plata</source>
        <translation>Payment documents</translation>
    </message>
    <message>
        <source>Documente de incasare</source>
        <translation>Collection documents</translation>
    </message>
    <message>
        <source>Intre timp alt utilizator a schimbat sumele de achitat sau a platit facturi din lista: nu s-a platit nimic. Lista arata acum ce este in baza de date: verificati sumele de achitat si validati din nou.</source>
        <translation>Meanwhile another user changed the amounts to pay or paid invoices from the list: nothing was paid. The list now shows what is in the database: check the amounts to pay and validate again.</translation>
    </message>
    <message>
        <source>Intre timp alt utilizator a schimbat sumele de incasat sau a incasat facturi din lista: nu s-a incasat nimic. Lista arata acum ce este in baza de date: verificati sumele de incasat si validati din nou.</source>
        <translation>Meanwhile another user changed the amounts to collect or collected invoices from the list: nothing was collected. The list now shows what is in the database: check the amounts to collect and validate again.</translation>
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
    <name>QFormulaEngine</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Prelucrari</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Sunteti siguri?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Nu exista date in luna curenta sau datele au fost arhivate</source>
        <translation>There is no data in the current month or the data has been archived</translation>
    </message>
    <message>
        <source>Numele fisierului de formule nu este permis: %1</source>
        <translation>The formula file name is not allowed: %1</translation>
    </message>
    <message>
        <source>Formula %1 nu se afla in fisierul de formule %2</source>
        <translation>Formula %1 is not in the formula file %2</translation>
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
        <source>Prelucrarea s-a terminat fara sa inregistreze vreun document: nu a gasit nimic de inregistrat.</source>
        <translation>The processing ended without posting any document: it found nothing to post.</translation>
    </message>
</context>
<context>
    <name>QGenderLineEdit</name>
    <message>
        <source>Persoana cautata nu exista</source>
        <translation>The person searched for does not exist</translation>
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
    <name>QGestDocumenteEditor</name>
    <message>
        <source>Document utilizat</source>
        <translation>Document in use</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Select at least one row</translation>
    </message>
</context>
<context>
    <name>QGestPrelucrari</name>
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
    <message>
        <source>Numele bazei de date poate contine doar litere, cifre si _ (cel mult 64) si nu poate fi numele unei baze de date a serverului sau a catalogului.</source>
        <translation>The database name may hold only letters, digits and _ (at most 64) and may not be the name of a server or catalogue database.</translation>
    </message>
    <message>
        <source>Nu se poate crea baza de date</source>
        <translation>The database cannot be created</translation>
    </message>
    <message>
        <source>Baza de date %1 inceputa acum a fost stearsa; numele poate fi folosit din nou.</source>
        <translation>Database %1 just started has been deleted; the name can be used again.</translation>
    </message>
    <message>
        <source>Baza de date %1 inceputa acum nu a putut fi stearsa: %2</source>
        <translation>Database %1 just started could not be deleted: %2</translation>
    </message>
    <message>
        <source>Eroare </source>
        <translation>Error </translation>
    </message>
    <message>
        <source>Actualizare necesara</source>
        <translation>Update needed</translation>
    </message>
    <message>
        <source>Nimic nu a fost scris.</source>
        <translation>Nothing was written.</translation>
    </message>
</context>
<context>
    <name>QGestPrinting</name>
    <message>
        <source>Nu pot citi tabela de lucru %1, pe care o pregateste prelucrarea listarii. Listarea nu a fost scrisa.</source>
        <translation>Cannot read the work table %1, which the listing&apos;s processing prepares. The listing was not written.</translation>
    </message>
</context>
<context>
    <name>QGestUserDocumentsEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nume de baza de date nepermis: %1</source>
        <translation>Database name not allowed: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Denumire</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Adaugare document</source>
        <translation>Add document</translation>
    </message>
    <message>
        <source>Stergere document</source>
        <translation>Delete document</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Cautare document</source>
        <translation>Search document</translation>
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
        <source>Select at least a row</source>
        <translation>Select at least one row</translation>
    </message>
</context>
<context>
    <name>QGrupeLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Aceasta grupa nu este definita</source>
        <translation>This group is not defined</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QIconSizeTab</name>
    <message>
        <source>Tool bar size</source>
        <translation>Tool bar size</translation>
    </message>
    <message>
        <source>Tool button icon size</source>
        <translation>Tool button icon size</translation>
    </message>
</context>
<context>
    <name>QIesiriAmanunteDialog</name>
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
        <source>Stoc inexistent pentru codul dat</source>
        <translation>No stock for the given code</translation>
    </message>
</context>
<context>
    <name>QIesiriArticoleLineEdit</name>
    <message>
        <source>Stoc inexistent pentru codul dat</source>
        <translation>No stock for the given code</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QIesiriEditor</name>
    <message>
        <source>Stergere iesiri</source>
        <translation>Delete issues</translation>
    </message>
    <message>
        <source>Adaugare din stoc</source>
        <translation>Add from stock</translation>
    </message>
    <message>
        <source>Adaugare iesire nestocata</source>
        <translation>Add non-stock issue</translation>
    </message>
    <message>
        <source>&amp;Pret vanzare</source>
        <translation>&amp;Sale price</translation>
    </message>
    <message>
        <source>&amp;Cont venit</source>
        <translation>&amp;Income account</translation>
    </message>
    <message>
        <source>Salvare iesiri</source>
        <translation>Save issues</translation>
    </message>
    <message>
        <source>Editare Iesiri</source>
        <translation>Edit Issues</translation>
    </message>
    <message>
        <source>Iesiri</source>
        <translation>Issues</translation>
    </message>
</context>
<context>
    <name>QImportHostwareEditor</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Receptii</source>
        <translation>Goods received</translation>
    </message>
    <message>
        <source>Total cu TVA</source>
        <translation>Total incl. VAT</translation>
    </message>
    <message>
        <source>Total fara TVA</source>
        <translation>Total excl. VAT</translation>
    </message>
    <message>
        <source>Total TVA</source>
        <translation>Total VAT</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Cod partener</source>
        <translation>Partner code</translation>
    </message>
    <message>
        <source>Partener hostware</source>
        <translation>Hostware partner</translation>
    </message>
    <message>
        <source>Partener quorlix</source>
        <translation>Quorlix partner</translation>
    </message>
    <message>
        <source>Numar Document</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Vanzari</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>TVA</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Consum</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cautare date Hostware</source>
        <translation>Search Hostware data</translation>
    </message>
    <message>
        <source>Introduceti o data valida</source>
        <translation>Enter a valid date</translation>
    </message>
    <message>
        <source>Editare date de conectare Hostware</source>
        <translation>Edit Hostware connection data</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>&amp;Username</source>
        <translation>&amp;Username</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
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
        <source>Parola</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Parola nu a fost salvata: nu exista un portofel de parole (keyring) disponibil. Ramane valabila pana la inchiderea programului.</source>
        <translation>The password was not saved: no password wallet (keyring) is available. It stays valid until the program is closed.</translation>
    </message>
    <message>
        <source>Informatie</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Perioada a fost citita. Hostware are linii fara antet sau cu antetul fara data, care nu apartin niciunei receptii sau zile de vanzare si nu au fost citite:</source>
        <translation>The period has been read. Hostware has lines without a header or whose header has no date, which belong to no receipt or sales day and were not read:</translation>
    </message>
</context>
<context>
    <name>QImportSapelEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Validate - V</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fisier de importat</source>
        <translation>File to import</translation>
    </message>
    <message>
        <source>Nu gasesc fisierul pentru import</source>
        <translation>Cannot find the file to import</translation>
    </message>
    <message>
        <source>Cod eronat</source>
        <translation>Wrong code</translation>
    </message>
    <message>
        <source>Stergere</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fisierul nu a fost preluat, corectati liniile si reluati:</source>
        <translation>The file was not taken over; correct the lines and try again:</translation>
    </message>
    <message>
        <source>... si inca %1</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Lista completa a erorilor nu a putut fi scrisa in %1</source>
        <translation>The full list of errors could not be written to %1</translation>
    </message>
    <message>
        <source>Lista completa a erorilor: %1</source>
        <translation>Full list of errors: %1</translation>
    </message>
</context>
<context>
    <name>QImportTarvomEditor</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Receptii</source>
        <translation>Goods received</translation>
    </message>
    <message>
        <source>Total cu TVA</source>
        <translation>Total incl. VAT</translation>
    </message>
    <message>
        <source>Total TVA</source>
        <translation>Total VAT</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Cod partener</source>
        <translation>Partner code</translation>
    </message>
    <message>
        <source>Partener hostware</source>
        <translation>Hostware partner</translation>
    </message>
    <message>
        <source>Partener quorlix</source>
        <translation>Quorlix partner</translation>
    </message>
    <message>
        <source>Numar Document</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Vanzari</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>TVA</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Consum</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Cautare date Tarvom pentru import</source>
        <translation>Search Tarvom data for import</translation>
    </message>
</context>
<context>
    <name>QImportWindow</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Conectare - C</source>
        <translation>Connect - C</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Validate - V</translation>
    </message>
    <message>
        <source>Partener</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Cautare partener</source>
        <translation>Search partner</translation>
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
        <source>Partener Quorlix lipsa la </source>
        <translation>Missing Quorlix partner for </translation>
    </message>
</context>
<context>
    <name>QIntrariEditor</name>
    <message>
        <source>Stergere intrari</source>
        <translation>Delete receipts</translation>
    </message>
    <message>
        <source>Adaugare materiale</source>
        <translation>Add materials</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Adaugare intrare</source>
        <translation>Add receipt</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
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
        <source>&amp;Articol</source>
        <translation>&amp;Article</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Quantity</translation>
    </message>
    <message>
        <source>&amp;Pret intrare</source>
        <translation>&amp;Purchase price</translation>
    </message>
    <message>
        <source>&amp;Pret EUR</source>
        <translation>&amp;EUR price</translation>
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
        <source>Nu exista: </source>
        <translation>Does not exist: </translation>
    </message>
    <message>
        <source>Adaugare intrare nestocata</source>
        <translation>Add non-stock receipt</translation>
    </message>
    <message>
        <source>&amp;Cont cheltuieli</source>
        <translation>&amp;Expense account</translation>
    </message>
    <message>
        <source>Salvare intrari</source>
        <translation>Save receipts</translation>
    </message>
    <message>
        <source>Editare Intrari</source>
        <translation>Edit Receipts</translation>
    </message>
    <message>
        <source>Intrari receptii cu amanunt</source>
        <translation>Retail goods receipts</translation>
    </message>
    <message>
        <source>Intrari receptii cu amanunt 3</source>
        <translation>Retail goods receipts 3</translation>
    </message>
</context>
<context>
    <name>QIntrariFaraCodBaraDialog</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QIntretinuteTab</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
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
        <source>CNP</source>
        <translation>Personal code</translation>
    </message>
    <message>
        <source>Adaugare</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Fields with names not allowed: %1</translation>
    </message>
    <message>
        <source>Stergere persoana intretinuta</source>
        <translation>Delete dependant</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;&lt;font color=&apos;red&apos;&gt;Are you sure?&lt;/font&gt;&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>QInventoryCodBaraLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QInventoryEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cautare</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Intrari articole din inventar</source>
        <translation>Receipts of articles from inventory</translation>
    </message>
    <message>
        <source>Stergere intrari</source>
        <translation>Delete receipts</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>QInventoryInputDialog</name>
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
    <name>QJournalFrame</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Total Debit</source>
        <translation>Total Debit</translation>
    </message>
    <message>
        <source>Total Credit</source>
        <translation>Total Credit</translation>
    </message>
    <message>
        <source>Diferenta</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Cautare document</source>
        <translation>Search document</translation>
    </message>
    <message>
        <source>Cautare operatii</source>
        <translation>Search operations</translation>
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
    <name>QJurnaleEditor</name>
    <message>
        <source>Editare jurnale - F3</source>
        <translation>Edit journals - F3</translation>
    </message>
    <message>
        <source>Adaugare jurnale - Insert</source>
        <translation>Add journals - Insert</translation>
    </message>
    <message>
        <source>Stergere jurnale - Delete</source>
        <translation>Delete journals - Delete</translation>
    </message>
    <message>
        <source>Listare jurnale - P</source>
        <translation>Print journals - P</translation>
    </message>
    <message>
        <source>Listare centralizator jurnale </source>
        <translation>Print journal summary </translation>
    </message>
    <message>
        <source>Editare centralizatoare - F3</source>
        <translation>Edit summaries - F3</translation>
    </message>
    <message>
        <source>Adaugare centralizatoare - Insert</source>
        <translation>Add summaries - Insert</translation>
    </message>
    <message>
        <source>Stergere centralizatoare - Delete</source>
        <translation>Delete summaries - Delete</translation>
    </message>
    <message>
        <source>Listare centralizatoare - L</source>
        <translation>Print summaries - L</translation>
    </message>
    <message>
        <source>Reluare centralizatoare - ^C</source>
        <translation>Reprocess summaries - ^C</translation>
    </message>
    <message>
        <source>Cautare document - F9</source>
        <translation>Search document - F9</translation>
    </message>
    <message>
        <source>Editare documente - F3</source>
        <translation>Edit documents - F3</translation>
    </message>
    <message>
        <source>Adaugare document - Insert</source>
        <translation>Add document - Insert</translation>
    </message>
    <message>
        <source>Stergere document - Delete</source>
        <translation>Delete document - Delete</translation>
    </message>
    <message>
        <source>Incasari prin casa - Ctrl-Ins</source>
        <translation>Cash desk collections - Ctrl-Ins</translation>
    </message>
    <message>
        <source>Import din Tarvel</source>
        <translation>Import from Tarvel</translation>
    </message>
    <message>
        <source>Cautare operatii - F9</source>
        <translation>Search operations - F9</translation>
    </message>
    <message>
        <source>Editare operatii - Enter</source>
        <translation>Edit operations - Enter</translation>
    </message>
    <message>
        <source>Adaugare operatii - Insert</source>
        <translation>Add operations - Insert</translation>
    </message>
    <message>
        <source>Stergere operatii - Delete</source>
        <translation>Delete operations - Delete</translation>
    </message>
    <message>
        <source>Debit/Credit operatii - ^D</source>
        <translation>Debit/Credit operations - ^D</translation>
    </message>
    <message>
        <source>Diferenta - ^F</source>
        <translation>Difference - ^F</translation>
    </message>
    <message>
        <source>TVA - ^T</source>
        <translation>VAT - ^T</translation>
    </message>
    <message>
        <source>Cont Gest - ^X</source>
        <translation>Mgmt. account - ^X</translation>
    </message>
    <message>
        <source>Documente - ^Z</source>
        <translation>Documents - ^Z</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Op.predef:&lt;font&gt;&lt;font color=green&gt;</source>
        <translation>&lt;font color=red&gt;Predef. op.:&lt;font&gt;&lt;font color=green&gt;</translation>
    </message>
    <message>
        <source>Adaugare Jurnal</source>
        <translation>Add journal</translation>
    </message>
    <message>
        <source>Editare Jurnal</source>
        <translation>Edit journal</translation>
    </message>
    <message>
        <source>Adaugati intai un jurnal</source>
        <translation>Add a journal first</translation>
    </message>
    <message>
        <source>Adaugare Centralizator</source>
        <translation>Add summary</translation>
    </message>
    <message>
        <source>Editare Centralizator</source>
        <translation>Edit summary</translation>
    </message>
    <message>
        <source>Stergere jurnale</source>
        <translation>Delete journals</translation>
    </message>
    <message>
        <source>Sunteti siguri?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>In jurnal exista centralizatoare, nu se poate sterge</source>
        <translation>The journal contains summaries and cannot be deleted</translation>
    </message>
    <message>
        <source>Stergere centralizatoare</source>
        <translation>Delete summaries</translation>
    </message>
    <message>
        <source>In centralizator exista documente, nu se poate sterge</source>
        <translation>The summary contains documents and cannot be deleted</translation>
    </message>
    <message>
        <source>Document inchis nu se poate edita</source>
        <translation>A closed document cannot be edited</translation>
    </message>
    <message>
        <source>Adaugare Document</source>
        <translation>Add document</translation>
    </message>
    <message>
        <source>Editare Document</source>
        <translation>Edit document</translation>
    </message>
    <message>
        <source>Selectati un centralizator</source>
        <translation>Select a summary</translation>
    </message>
    <message>
        <source>Document inchis nu se poate sterge</source>
        <translation>A closed document cannot be deleted</translation>
    </message>
    <message>
        <source>Stergere documente</source>
        <translation>Delete documents</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Are you sure?&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Stergere document</source>
        <translation>Delete document</translation>
    </message>
    <message>
        <source>In document exista operatii, nu se poate sterge</source>
        <translation>The document contains operations and cannot be deleted</translation>
    </message>
    <message>
        <source>Document inchis nu se poate adauga incasarea din vanzari</source>
        <translation>Collections from sales cannot be added to a closed document</translation>
    </message>
    <message>
        <source>Nepermis</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>Optiune valabila numai la centralizatoarele monolitice</source>
        <translation>Option valid only for monolithic summaries</translation>
    </message>
    <message>
        <source>Incasari prin casa</source>
        <translation>Cash desk collections</translation>
    </message>
    <message>
        <source>&amp;Suma:</source>
        <translation>&amp;Amount:</translation>
    </message>
    <message>
        <source>Procent &amp;TVA:</source>
        <translation>&amp;VAT rate:</translation>
    </message>
    <message>
        <source>&amp;Cont venit:</source>
        <translation>&amp;Revenue account:</translation>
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
        <source>Adaugare Operatie</source>
        <translation>Add operation</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Document inchis nu puteti edita</source>
        <translation>You cannot edit a closed document</translation>
    </message>
    <message>
        <source>Editare Operatie</source>
        <translation>Edit operation</translation>
    </message>
    <message>
        <source>C&amp;ontul</source>
        <translation>Acc&amp;ount</translation>
    </message>
    <message>
        <source>Document inchis nu puteti sterge</source>
        <translation>You cannot delete a closed document</translation>
    </message>
    <message>
        <source>Stergere operatie</source>
        <translation>Delete operation</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti operatia curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current operation&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Optiune valabila numai la centralizatoarele generale</source>
        <translation>Option valid only for general summaries</translation>
    </message>
    <message>
        <source>Document inchis nu se poate modifica valoarea pentru contabilitatea de gestiune</source>
        <translation>The management accounting value cannot be changed on a closed document</translation>
    </message>
    <message>
        <source>Document inchis nu se poate recalcula diferenta</source>
        <translation>The difference cannot be recalculated on a closed document</translation>
    </message>
    <message>
        <source>Document inchis nu se poate recalcula TVA</source>
        <translation>VAT cannot be recalculated on a closed document</translation>
    </message>
    <message>
        <source>Document inchis nu puteti schimba debit/credit</source>
        <translation>You cannot swap debit/credit on a closed document</translation>
    </message>
    <message>
        <source>Fisierul %1 nu exista in %2, importul se opreste</source>
        <translation>File %1 does not exist in %2, the import stops</translation>
    </message>
</context>
<context>
    <name>QListDialogsTab</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Select at least a cell</source>
        <translation>Select at least one cell</translation>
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
    <name>QListDialogsTabDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Listari &amp;contabilitate</source>
        <translation>&amp;Accounting reports</translation>
    </message>
    <message>
        <source>Listari &amp;gestiune</source>
        <translation>&amp;Stock reports</translation>
    </message>
    <message>
        <source>Listari &amp;salarii</source>
        <translation>Sa&amp;lary reports</translation>
    </message>
    <message>
        <source>Editare fisiere pentru listare</source>
        <translation>Edit listing files</translation>
    </message>
</context>
<context>
    <name>QListariTab</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QListariTabDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Contabilitate</source>
        <translation>&amp;Accounting</translation>
    </message>
    <message>
        <source>&amp;Gestiune</source>
        <translation>&amp;Stock management</translation>
    </message>
    <message>
        <source>Listari</source>
        <translation>Listings</translation>
    </message>
</context>
<context>
    <name>QListingEngine</name>
    <message>
        <source>Nu gasesc fisierul format pentru listare</source>
        <translation>Cannot find the format file for printing</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nu pot scrie fisierul pentru listare </source>
        <translation>Cannot write the file for printing </translation>
    </message>
    <message>
        <source>Listare </source>
        <translation>Print </translation>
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
        <source>Sablonul %1: campul %2 are precizia %3; o listare foloseste cel mult %4 zecimale.
Listarea nu s-a facut.</source>
        <translation>Template %1: field %2 has precision %3; a printout uses at most %4 decimals.
The printout was not made.</translation>
    </message>
    <message>
        <source>Sablonul %1: numarul minim de linii este %2; o listare foloseste cel mult %3.
Listarea nu s-a facut.</source>
        <translation>Template %1: the minimum number of lines is %2; a printout uses at most %3.
The printout was not made.</translation>
    </message>
    <message>
        <source>listarea %1 nu mai are definitie</source>
        <translation>printout %1 no longer has a definition</translation>
    </message>
    <message>
        <source>Sablonul %1, sectiunile %2 (de la linia %3): interogarea lor a esuat. Listarea nu s-a facut.</source>
        <translation>Template %1, sections %2 (from line %3): their query failed. The printout was not made.</translation>
    </message>
</context>
<context>
    <name>QLoginDialog</name>
    <message>
        <source>Creare unei baze de date noi</source>
        <translation>Create a new database</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Login</translation>
    </message>
    <message>
        <source>&amp;Utilizator</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <source>&amp;Parola</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>&amp;Firma</source>
        <translation>&amp;Company</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <source>P&amp;ort</source>
        <translation>P&amp;ort</translation>
    </message>
    <message>
        <source>&amp;Socket</source>
        <translation>&amp;Socket</translation>
    </message>
    <message>
        <source>&amp;Detalii &gt;&gt;</source>
        <translation>&amp;Details &gt;&gt;</translation>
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
        <source>Quorlix lipseste</source>
        <translation>Quorlix missing</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Baza de date quorlix lipseste de pe server. Doriti crearea?&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;The quorlix database is missing from the server. Create it?&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Eroare 3</source>
        <translation>Error 3</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Nu exista nicio firma inregistrata. Creati una cu butonul de langa lista firmelor.</source>
        <translation>No company is registered. Create one with the button beside the company list.</translation>
    </message>
    <message>
        <source>Nu exista nicio firma la care utilizatorul sa aiba acces.</source>
        <translation>There is no company this user has access to.</translation>
    </message>
    <message>
        <source>Eroare 4</source>
        <translation>Error 4</translation>
    </message>
    <message>
        <source>Eroare 5</source>
        <translation>Error 5</translation>
    </message>
    <message>
        <source>Eroare 6</source>
        <translation>Error 6</translation>
    </message>
    <message>
        <source>Eroare f</source>
        <translation>Error f</translation>
    </message>
    <message>
        <source>Eroare b</source>
        <translation>Error b</translation>
    </message>
    <message>
        <source>Eroare c</source>
        <translation>Error c</translation>
    </message>
    <message>
        <source>Eroare d</source>
        <translation>Error d</translation>
    </message>
    <message>
        <source>Eroare 7</source>
        <translation>Error 7</translation>
    </message>
    <message>
        <source>Eroare 8</source>
        <translation>Error 8</translation>
    </message>
    <message>
        <source>Eroare a</source>
        <translation>Error a</translation>
    </message>
    <message>
        <source>Parola</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Eroare 2</source>
        <translation>Error 2</translation>
    </message>
    <message>
        <source>Firma aleasa nu mai este inregistrata in catalog.</source>
        <translation>The chosen company is no longer registered in the catalogue.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Quorlix created</source>
        <translation>Quorlix created</translation>
    </message>
    <message>
        <source>Eroare la crearea bazei de date quorlix</source>
        <translation>Error while creating the quorlix database</translation>
    </message>
    <message>
        <source>Create new database</source>
        <translation>Create new database</translation>
    </message>
    <message>
        <source>&amp;Create new database</source>
        <translation>&amp;Create new database</translation>
    </message>
    <message>
        <source>&amp;Database name</source>
        <translation>&amp;Database name</translation>
    </message>
    <message>
        <source>&amp;Denumire firma</source>
        <translation>Company &amp;name</translation>
    </message>
    <message>
        <source>Eroare h</source>
        <translation>Error h</translation>
    </message>
    <message>
        <source>Firma in curs de actualizare</source>
        <translation>Company being updated</translation>
    </message>
    <message>
        <source>Actualizare necesara</source>
        <translation>Update needed</translation>
    </message>
    <message>
        <source>Parola salvata nu a putut fi citita din portofelul de parole: %1
Introduceti parola; la conectare va fi salvata din nou.</source>
        <translation>The saved password could not be read from the password wallet: %1
Enter the password; it will be saved again when you connect.</translation>
    </message>
    <message>
        <source>Parola nu a fost salvata, deci va fi ceruta din nou la urmatoarea pornire.</source>
        <translation>The password was not saved, so it will be asked for again at the next start.</translation>
    </message>
    <message>
        <source>Pentru a o pastra, porniti un portofel de parole (GNOME Keyring, KWallet) si conectati-va din nou.</source>
        <translation>To keep it, start a password wallet (GNOME Keyring, KWallet) and connect again.</translation>
    </message>
</context>
<context>
    <name>QMagaziiLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Aceasta magazie nu este definita</source>
        <translation>This warehouse is not defined</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QMifixCodClasificareLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Cod gresit sau inexistent</source>
        <translation>Wrong or nonexistent code</translation>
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
    <name>QMifixEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Listari</source>
        <translation>Listings</translation>
    </message>
    <message>
        <source>Contabilizare amortizare lunara</source>
        <translation>Post monthly depreciation</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Cautare mijloc fix</source>
        <translation>Search fixed asset</translation>
    </message>
    <message>
        <source>Adaugare mijloc fix</source>
        <translation>Add fixed asset</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Stergere mijloace fixe</source>
        <translation>Delete fixed assets</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QMifixSearchDialog</name>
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
</context>
<context>
    <name>QMifixTab</name>
    <message>
        <source>Valoarea de intrare trebuie sa fie mai mare decat 0 (scris: &quot;%1&quot;).</source>
        <translation>The entry value must be greater than 0 (typed: &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Amortizare</source>
        <translation>Depreciation</translation>
    </message>
    <message>
        <source>Modificarea a fost salvata, dar amortizarea lunilor deja trecute (%1 luni, pana la %2/%3) ramane cea calculata inainte: valoarea, durata si luna de inceput noi nu o schimba.

Pentru lunile inca necontabilizate: pe pagina &quot;Amortizari lunare&quot; stergeti randurile de dupa luna de lucru si adaugati-le din nou (Adaugare - Ins) cu amortizarea lunara noua.</source>
        <translation>The change was saved, but the depreciation of the months already past (%1 months, up to %2/%3) stays as calculated before: the new value, useful life and starting month do not change it.

For the months not yet posted: on the &quot;Monthly depreciation&quot; page delete the rows after the working month and add them again (Add - Ins) with the new monthly depreciation.</translation>
    </message>
    <message>
        <source>Durata normata: %1</source>
        <translation>Useful life: %1</translation>
    </message>
    <message>
        <source>Valoarea de intrare: %1</source>
        <translation>Entry value: %1</translation>
    </message>
    <message>
        <source>Durata normata trebuie sa fie un numar intreg de ani, de la 1 la 1000.</source>
        <translation>The useful life must be a whole number of years, from 1 to 1000.</translation>
    </message>
    <message>
        <source>Valoarea de intrare trebuie sa fie mai mare decat 0.</source>
        <translation>The entry value must be greater than 0.</translation>
    </message>
    <message>
        <source>Durata normata trebuie sa fie un numar intreg de ani, de la 1 la 1000 (scris: &quot;%1&quot;).</source>
        <translation>The useful life must be a whole number of years, from 1 to 1000 (typed: &quot;%1&quot;).</translation>
    </message>
</context>
<context>
    <name>QMifixTabDialog</name>
    <message>
        <source>Editare mijloc fix</source>
        <translation>Edit fixed asset</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QMonetarEditor</name>
    <message>
        <source>Adaugare - Insert</source>
        <translation>Add - Insert</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Anulare cantitati</source>
        <translation>Cancel quantities</translation>
    </message>
    <message>
        <source>Listare monetar - L</source>
        <translation>Print cash denominations - L</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Moneda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Cantitate</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valoare</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Adaugare moneda</source>
        <translation>Add currency</translation>
    </message>
    <message>
        <source>Editare monetar</source>
        <translation>Edit cash denominations</translation>
    </message>
    <message>
        <source>&amp;Moneda</source>
        <translation>&amp;Currency</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Quantity</translation>
    </message>
    <message>
        <source>Stergere moneda curenta</source>
        <translation>Delete current currency</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti moneda curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current currency&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Are you sure?&lt;/font&gt;&lt;/h1&gt;</translation>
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
    <name>QObject</name>
    <message>
        <source>Explicatii</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Nr. Document</source>
        <translation>Document No.</translation>
    </message>
    <message>
        <source>Data Document</source>
        <translation>Document Date</translation>
    </message>
    <message>
        <source>Centralizator</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Cod</source>
        <translation>Code</translation>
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
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Simbol</source>
        <translation>Symbol</translation>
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
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <source>USD</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Denumire</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Fisier format</source>
        <translation>Format file</translation>
    </message>
    <message>
        <source>Fisier lista</source>
        <translation>List file</translation>
    </message>
    <message>
        <source>Implicit</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>U/M</source>
        <translation>U/M</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Localitate</source>
        <translation>Locality</translation>
    </message>
    <message>
        <source>Cod fiscal</source>
        <translation>Tax code</translation>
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
        <source>Nume</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>CNP</source>
        <translation>Personal code</translation>
    </message>
    <message>
        <source>Buletin</source>
        <translation>ID card</translation>
    </message>
    <message>
        <source>Centralizator 1</source>
        <translation>Summary 1</translation>
    </message>
    <message>
        <source>Centralizator 2</source>
        <translation>Summary 2</translation>
    </message>
    <message>
        <source>Utilizat</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Tip evaluare iesiri</source>
        <translation>Issue valuation type</translation>
    </message>
    <message>
        <source>Tip calcul salarii</source>
        <translation>Salary calculation type</translation>
    </message>
    <message>
        <source>Document intrare</source>
        <translation>Receipt document</translation>
    </message>
    <message>
        <source>Document iesire</source>
        <translation>Issue document</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Baza de date</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Employee no.</translation>
    </message>
    <message>
        <source>Nume si prenume</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Functia</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Salar brut</source>
        <translation>Gross salary</translation>
    </message>
    <message>
        <source>Impozit salar</source>
        <translation>Income tax</translation>
    </message>
    <message>
        <source>Avans</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Rest de plata</source>
        <translation>Left to pay</translation>
    </message>
    <message>
        <source>Explicatie</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Valoare</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Magazia</source>
        <translation>Store</translation>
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
        <source>Pret vanzare</source>
        <translation>Sale price</translation>
    </message>
    <message>
        <source>TVA</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Valoare fara TVA</source>
        <translation>Value excl. VAT</translation>
    </message>
    <message>
        <source>Pret intrare</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <source>Pret vanzare cu TVA</source>
        <translation>Sale price incl. VAT</translation>
    </message>
    <message>
        <source>Valoare intrare fara TVA</source>
        <translation>Purchase value excl. VAT</translation>
    </message>
    <message>
        <source>Cod Bara</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Pret intrare (CMP)</source>
        <translation>Purchase price (WAC)</translation>
    </message>
    <message>
        <source>Valoare intrare</source>
        <translation>Purchase value</translation>
    </message>
    <message>
        <source>Data intrare</source>
        <translation>Receipt date</translation>
    </message>
    <message>
        <source>Numar document</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Cant*Pret</source>
        <translation>Qty*Price</translation>
    </message>
    <message>
        <source>Total cu TVA</source>
        <translation>Total incl. VAT</translation>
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
        <source>Vanzari</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Tip doc</source>
        <translation>Doc. type</translation>
    </message>
    <message>
        <source>Nr.doc</source>
        <translation>Doc. number</translation>
    </message>
    <message>
        <source>Nr.doc.aux</source>
        <translation>Aux. doc. number</translation>
    </message>
    <message>
        <source>Data doc.</source>
        <translation>Date of doc.</translation>
    </message>
    <message>
        <source>Scadenta</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Partener</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Val.intr</source>
        <translation>Value in</translation>
    </message>
    <message>
        <source>Val.ies</source>
        <translation>Value out</translation>
    </message>
    <message>
        <source>Incasare</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Plata</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Doc.aux</source>
        <translation>Aux. document</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Data doc</source>
        <translation>Doc. date</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Intrari</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Iesiri</source>
        <translation>Issues</translation>
    </message>
    <message>
        <source>Incasari</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Plati</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>Fara TVA</source>
        <translation>Excl. VAT</translation>
    </message>
    <message>
        <source>Cu TVA</source>
        <translation>Incl. VAT</translation>
    </message>
    <message>
        <source>Prelucrare</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Fisier listare</source>
        <translation>Listing file</translation>
    </message>
    <message>
        <source>Format listare</source>
        <translation>Listing format</translation>
    </message>
    <message>
        <source>Furnizor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Total factura</source>
        <translation>Invoice total</translation>
    </message>
    <message>
        <source>Achitat</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Neachitat</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>De achitat</source>
        <translation>To pay</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Val.factura</source>
        <translation>Invoice value</translation>
    </message>
    <message>
        <source>Cod clasificare</source>
        <translation>Classification code</translation>
    </message>
    <message>
        <source>Data punerii in functiune</source>
        <translation>Date put into service</translation>
    </message>
    <message>
        <source>Durata normata</source>
        <translation>Useful life</translation>
    </message>
    <message>
        <source>Norma de amortizare</source>
        <translation>Depreciation rate</translation>
    </message>
    <message>
        <source>Dur.min</source>
        <translation>Min. life</translation>
    </message>
    <message>
        <source>Dur.max</source>
        <translation>Max. life</translation>
    </message>
    <message>
        <source>Cod bara</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Cota TVA</source>
        <translation>VAT rate</translation>
    </message>
    <message>
        <source>Data ultimei receptii</source>
        <translation>Date of last receipt</translation>
    </message>
    <message>
        <source>Casa</source>
        <translation>Cash register</translation>
    </message>
</context>
<context>
    <name>QOperatiiPredefiniteEditor</name>
    <message>
        <source>Editare operatii - F3</source>
        <translation>Edit operations - F3</translation>
    </message>
    <message>
        <source>Adaugare operatie - Insert</source>
        <translation>Add operation - Insert</translation>
    </message>
    <message>
        <source>Stergere operatie - Delete</source>
        <translation>Delete operation - Delete</translation>
    </message>
    <message>
        <source>Editare conturi - Enter</source>
        <translation>Edit accounts - Enter</translation>
    </message>
    <message>
        <source>Adaugare conturi - Insert</source>
        <translation>Add accounts - Insert</translation>
    </message>
    <message>
        <source>Stergere conturi - Delete</source>
        <translation>Delete accounts - Delete</translation>
    </message>
    <message>
        <source>Debit/Credit conturi - D</source>
        <translation>Debit/Credit accounts - D</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Adaugare operatie</source>
        <translation>Add operation</translation>
    </message>
    <message>
        <source>Editare operatie</source>
        <translation>Edit operation</translation>
    </message>
    <message>
        <source>Stergere operatii predefinite</source>
        <translation>Delete predefined operations</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Are you sure?&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Stergere operatie predefinita</source>
        <translation>Delete predefined operation</translation>
    </message>
    <message>
        <source>In operatie exista conturi, nu se poate sterge</source>
        <translation>The operation contains accounts and cannot be deleted</translation>
    </message>
    <message>
        <source>Alegeti mai intai o operatie predefinita.</source>
        <translation>Choose a predefined operation first.</translation>
    </message>
    <message>
        <source>Adaugare conturi operatia predefinita</source>
        <translation>Add accounts to the predefined operation</translation>
    </message>
    <message>
        <source>Editare conturi operatia predefinita</source>
        <translation>Edit accounts of the predefined operation</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Cont</source>
        <translation>&amp;Account</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stergere operatie</source>
        <translation>Delete operation</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti operatia curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current operation&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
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
        <translation>&amp;Mgmt. acc.</translation>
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
    <name>QParteneriLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Acest partener nu este definit</source>
        <translation>This partner is not defined</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QPersoaneLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>Aceasta persoane nu este definita</source>
        <translation>This person is not defined</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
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
    <name>QPersonalEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Stergere foto</source>
        <translation>Delete photo</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Dublu ckick pentru schimbarea imaginii</source>
        <translation>Double click to change the picture</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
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
        <source>CNP</source>
        <translation>Personal code</translation>
    </message>
    <message>
        <source>Cont BCR</source>
        <translation>BCR account</translation>
    </message>
    <message>
        <source>Cont Raiffeisen</source>
        <translation>Raiffeisen account</translation>
    </message>
    <message>
        <source>Cautare personal</source>
        <translation>Search staff</translation>
    </message>
    <message>
        <source>Adaugare salariat</source>
        <translation>Add employee</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Stergere salariati</source>
        <translation>Delete employees</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Salariatii cu salarii inregistrate nu se pot sterge:
%1</source>
        <translation>Employees with recorded salaries cannot be deleted:
%1</translation>
    </message>
</context>
<context>
    <name>QPersonalLineEdit</name>
    <message>
        <source>Persoana cautata nu exista</source>
        <translation>The person searched for does not exist</translation>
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
        <source>CNP %1 (marca %2)</source>
        <translation>CNP %1 (employee no. %2)</translation>
    </message>
    <message>
        <source>Mai multi salariati se numesc %1: %2.
Alegeti-l pe cel dorit din lista (F9 sau dublu click), dupa CNP.</source>
        <translation>Several employees are named %1: %2.
Pick the one you want from the list (F9 or double click), by CNP.</translation>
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
    <name>QPersonalTab</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QPersonalTabDialog</name>
    <message>
        <source>Editare date salariat</source>
        <translation>Edit employee data</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QPlanContEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cont existent in centralizatoare, nu se poate sterge</source>
        <translation>The account exists in summaries and cannot be deleted</translation>
    </message>
    <message>
        <source>Cont existent in definitii, nu se poate sterge</source>
        <translation>The account exists in definitions and cannot be deleted</translation>
    </message>
    <message>
        <source>Cont existent in operatii predefinite, nu se poate sterge</source>
        <translation>The account exists in predefined operations and cannot be deleted</translation>
    </message>
    <message>
        <source>Cont existent in solduri initiale, nu se poate sterge</source>
        <translation>The account exists in opening balances and cannot be deleted</translation>
    </message>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Listare - L</source>
        <translation>Print - L</translation>
    </message>
    <message>
        <source>Import din Tarvel</source>
        <translation>Import from Tarvel</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Cautare cont</source>
        <translation>Find account</translation>
    </message>
    <message>
        <source>Adaugare cont</source>
        <translation>Add account</translation>
    </message>
    <message>
        <source>Editare cont</source>
        <translation>Edit account</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>Simbol &amp;Cont</source>
        <translation>Account &amp;symbol</translation>
    </message>
    <message>
        <source>&amp;Denumire</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Tip Cont</source>
        <translation>Account &amp;type</translation>
    </message>
    <message>
        <source>Cont sintetic</source>
        <translation>Synthetic account</translation>
    </message>
    <message>
        <source>Cont analitic</source>
        <translation>Analytical account</translation>
    </message>
    <message>
        <source>&amp;Valid</source>
        <translation>&amp;Valid</translation>
    </message>
    <message>
        <source>Cont valid</source>
        <translation>Valid account</translation>
    </message>
    <message>
        <source>Cont acumulator</source>
        <translation>Accumulator account</translation>
    </message>
    <message>
        <source>Cont nefolosit</source>
        <translation>Unused account</translation>
    </message>
    <message>
        <source>Adaugare</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stergere cont</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Sunteti siguri?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Cont sintetic cu analitice, trebuie sa stergeti mai intai analiticele</source>
        <translation>Synthetic account with analytical accounts, you must delete the analytical accounts first</translation>
    </message>
    <message>
        <source>Contul nu poate fi facut acumulator</source>
        <translation>The account cannot be made an accumulator</translation>
    </message>
    <message>
        <source>Contul %1 are sold initial in %2: debitor %3, creditor %4. Mutati soldul pe un cont analitic inainte de a face contul acumulator</source>
        <translation>Account %1 has an opening balance in %2: debit %3, credit %4. Move the balance to an analytical account before making the account an accumulator</translation>
    </message>
    <message>
        <source>Contul %1 exista deja in planul de conturi. Alegeti alt simbol sau modificati contul existent.</source>
        <translation>Account %1 already exists in the chart of accounts. Choose another account symbol or edit the existing account.</translation>
    </message>
</context>
<context>
    <name>QPontajTab</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ianuarie</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februarie</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Martie</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Aprilie</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Iunie</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Iulie</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Septembrie</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Octombrie</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Noiembrie</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Decembrie</source>
        <translation>December</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Luni&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Monday&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Marti&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Tuesday&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Miercuri&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Wednesday&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Joi&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Thursday&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Vineri&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Friday&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;pink&apos;&gt;&lt;h2&gt;Sambata&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;pink&apos;&gt;&lt;h2&gt;Saturday&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;&lt;h2&gt;Duminica&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;&lt;h2&gt;Sunday&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Initializare pontaj cu orele lucrate</source>
        <translation>Initialize timesheet with hours worked</translation>
    </message>
    <message>
        <source>Initializare pontaj cu concedii</source>
        <translation>Initialize timesheet with annual leave</translation>
    </message>
    <message>
        <source>Initializare pontaj cu concediu de boala</source>
        <translation>Initialize timesheet with sick leave</translation>
    </message>
    <message>
        <source>Initializare pontaj cu invoit</source>
        <translation>Initialize timesheet with authorised absence</translation>
    </message>
    <message>
        <source>Initializare pontaj cu nemotivat</source>
        <translation>Initialize timesheet with unauthorised absence</translation>
    </message>
</context>
<context>
    <name>QQuantityLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cantitatea trebuie sa fie mai mare decat 0.</source>
        <translation>The quantity must be greater than 0.</translation>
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
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Campul primeste cel mult %1 caractere.</source>
        <translation>The field takes at most %1 characters.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>This field cannot be empty</translation>
    </message>
</context>
<context>
    <name>QQuorlixPrinting</name>
    <message>
        <source>Ianuarie</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februarie</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Martie</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Aprilie</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Iunie</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Iulie</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Septembrie</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Octombrie</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Noiembrie</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Decembrie</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Lista de salarii nu este valida: </source>
        <translation>The salary list is not valid: </translation>
    </message>
    <message>
        <source>Nu pot citi tabela de lucru %1, pe care o pregateste prelucrarea listarii. Listarea nu a fost scrisa.</source>
        <translation>Cannot read the work table %1, which the listing&apos;s processing prepares. The listing was not written.</translation>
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
    <message>
        <source>Navigare web</source>
        <translation>Web browsing</translation>
    </message>
    <message>
        <source>Programul ruleaza ca root, deci motorul web functioneaza fara sandbox: adresele web nu se deschid, se afiseaza doar fisiere locale. Pentru navigare porniti programul ca utilizator obisnuit.</source>
        <translation>The program is running as root, so the web engine works without a sandbox: web addresses are not opened, only local files are displayed. To browse, start the program as a regular user.</translation>
    </message>
</context>
<context>
    <name>QRecordBaseTab</name>
    <message>
        <source>setLineEditsText()</source>
        <translation>setLineEditsText()</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Formular definit gresit: %1, %2</source>
        <translation>Wrongly defined form: %1, %2</translation>
    </message>
</context>
<context>
    <name>QRetailLineDialog</name>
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
    <name>QSalarEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Search - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Listare</source>
        <translation>Listing</translation>
    </message>
    <message>
        <source>Prelucrari</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Export in fisier dbf</source>
        <translation>Export to dbf file</translation>
    </message>
    <message>
        <source>Arhivare si contabilizare</source>
        <translation>Archiving and posting</translation>
    </message>
    <message>
        <source>Import din alte aplicatii</source>
        <translation>Import from other applications</translation>
    </message>
    <message>
        <source>Configurare calcul salarii</source>
        <translation>Payroll calculation setup</translation>
    </message>
    <message>
        <source>Arhivare date curente</source>
        <translation>Archive current data</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cautare salariati</source>
        <translation>Search employees</translation>
    </message>
    <message>
        <source>Adaugare salariat</source>
        <translation>Add employee</translation>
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
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Stergere salariati</source>
        <translation>Delete employees</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Generare fisiere dbf</source>
        <translation>Generate dbf files</translation>
    </message>
    <message>
        <source>Calea pentru salvare</source>
        <translation>Save path</translation>
    </message>
    <message>
        <source>Loc pentru salvare</source>
        <translation>Save location</translation>
    </message>
    <message>
        <source>Calea pentru salvare fisierele dbf generate</source>
        <translation>Path for saving the generated dbf files</translation>
    </message>
    <message>
        <source>Afisare fisiere generate</source>
        <translation>Show generated files</translation>
    </message>
    <message>
        <source>Calea catre Tarvis</source>
        <translation>Path to Tarvis</translation>
    </message>
    <message>
        <source>Numele fisierului nu este permis: %1</source>
        <translation>File name not allowed: %1</translation>
    </message>
    <message>
        <source>Salarii necalculate</source>
        <translation>Salaries not calculated</translation>
    </message>
    <message>
        <source>Persoane intretinute</source>
        <translation>Dependants</translation>
    </message>
    <message>
        <source>Aceste persoane intretinute sunt scrise de mai multe ori cu acelasi CNP (de o versiune mai veche a programului); calculul salariilor le-a numarat o singura data:
%1

Stergeti randurile in plus din fisa salariatului, pagina &quot;Persoane intretinute&quot;.</source>
        <translation>These dependants are written several times with the same CNP (by an older version of the program); the payroll calculation counted them only once:
%1

Delete the extra rows from the employee&apos;s record, page &quot;Dependants&quot;.</translation>
    </message>
</context>
<context>
    <name>QSalarExport</name>
    <message>
        <source>Nu gasesc fisierul format pentru export</source>
        <translation>Cannot find the format file for export</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nu gasesc fisierul de structura pentru export</source>
        <translation>Cannot find the structure file for export</translation>
    </message>
    <message>
        <source>Fisierul de structura pentru export este invalid</source>
        <translation>The structure file for export is invalid</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Export </translation>
    </message>
    <message>
        <source>Eroare la scriere fisier dbf</source>
        <translation>Error writing dbf file</translation>
    </message>
    <message>
        <source>Sablonul %1: campul %2 are %3 zecimale; exportul foloseste cel mult %4.
Exportul nu s-a facut.</source>
        <translation>Template %1: field %2 has %3 decimals; the export uses at most %4.
The export was not made.</translation>
    </message>
    <message>
        <source>Suma %1 a campului %2 nu incape in cele %3 caractere ale sale, la inregistrarea lui %4.
Fisierul %5 nu s-a scris.</source>
        <translation>Amount %1 of field %2 does not fit into its %3 characters, in the record of %4.
File %5 was not written.</translation>
    </message>
</context>
<context>
    <name>QSalarGrupaLineEdit</name>
    <message>
        <source>Aceasta grupa nu este definita</source>
        <translation>This group is not defined</translation>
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
    <name>QSalarSarbatoriTab</name>
    <message>
        <source>Adaugare sarbatori legale</source>
        <translation>Add public holidays</translation>
    </message>
    <message>
        <source>Editare sarbatori legale</source>
        <translation>Edit public holidays</translation>
    </message>
    <message>
        <source>Stergere sarbatoare</source>
        <translation>Delete holiday</translation>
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
    <name>QSalarTabDialog</name>
    <message>
        <source>Editare date salariat</source>
        <translation>Edit employee data</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>CNP %1</source>
        <translation>CNP %1</translation>
    </message>
    <message>
        <source>Luna calculata</source>
        <translation>Calculated month</translation>
    </message>
</context>
<context>
    <name>QSalarValoriListTab</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>QSalarValoriTab</name>
    <message>
        <source>Adaugare valori si procente</source>
        <translation>Add values and percentages</translation>
    </message>
    <message>
        <source>Editare valori si procente</source>
        <translation>Edit values and percentages</translation>
    </message>
    <message>
        <source>Stergere valoare</source>
        <translation>Delete value</translation>
    </message>
</context>
<context>
    <name>QSalarValoriTabDialog</name>
    <message>
        <source>Configurare calcul salarii</source>
        <translation>Payroll calculation setup</translation>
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
    <name>QSettingsBaseTab</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>QSettingsTabDialog</name>
    <message>
        <source>Editare detalii firma</source>
        <translation>Edit company details</translation>
    </message>
    <message>
        <source>Conturi bancare</source>
        <translation>Bank accounts</translation>
    </message>
    <message>
        <source>Editare detalii aplicatie</source>
        <translation>Edit application details</translation>
    </message>
    <message>
        <source>Configurare aplicatie</source>
        <translation>Application configuration</translation>
    </message>
    <message>
        <source>Dimensiunea icoanelor</source>
        <translation>Icon size</translation>
    </message>
    <message>
        <source>Culoarea tipurilor de campuri</source>
        <translation>Field type colours</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Save configuration</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Load configuration</translation>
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
        <source>Persoane intretinute</source>
        <translation>Dependants</translation>
    </message>
    <message>
        <source>Pontaj</source>
        <translation>Timesheet</translation>
    </message>
    <message>
        <source>Salarii</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Configurare</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Diverse</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Procente si valori</source>
        <translation>Percentages and values</translation>
    </message>
    <message>
        <source>Sarbatori legale</source>
        <translation>Public holidays</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Amortizari lunare</source>
        <translation>Monthly depreciation</translation>
    </message>
</context>
<context>
    <name>QSoldInitialEditor</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Import din Tarvel</source>
        <translation>Import from Tarvel</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data de lucru nu este stabilita, anul soldurilor nu este cunoscut.</source>
        <translation>The working date is not set, the year of the balances is unknown.</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Account</translation>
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
        <source>An</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Diferenta</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Adaugare sold initial</source>
        <translation>Add opening balance</translation>
    </message>
    <message>
        <source>Editare sold initial</source>
        <translation>Edit opening balance</translation>
    </message>
    <message>
        <source>&amp;Cont</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <source>Sold &amp;Debitor</source>
        <translation>&amp;Debit balance</translation>
    </message>
    <message>
        <source>Sold C&amp;reditor</source>
        <translation>C&amp;redit balance</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Stergere sold initial</source>
        <translation>Delete opening balance</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti operatia curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the current operation&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>conturi care nu primesc solduri (sintetice cu analitice sau nefolosite): %1</source>
        <translation>accounts that take no balances (synthetic accounts with analytic accounts, or unused accounts): %1</translation>
    </message>
    <message>
        <source>conturi care lipsesc din planul de conturi: %1</source>
        <translation>accounts missing from the chart of accounts: %1</translation>
    </message>
    <message>
        <source>Soldurile initiale nu au fost importate. Fisierul %1 are solduri pe %2.</source>
        <translation>The opening balances were not imported. File %1 has balances on %2.</translation>
    </message>
    <message>
        <source>; si pe </source>
        <translation>; and on </translation>
    </message>
</context>
<context>
    <name>QStoc</name>
    <message>
        <source>Cautare stoc - F9</source>
        <translation>Search stock - F9</translation>
    </message>
    <message>
        <source>Marcare pentru iesire - Ins</source>
        <translation>Mark for issue - Ins</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Listare stoc - L</source>
        <translation>Stock listing - L</translation>
    </message>
    <message>
        <source>Fisa magazie pentru articolul curent - F</source>
        <translation>Stock card for the current article - F</translation>
    </message>
    <message>
        <source>Cautare stoc articole</source>
        <translation>Search article stock</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Selectie</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Stocuri</source>
        <translation>Stocks</translation>
    </message>
    <message>
        <source>Pentru magaziile cu identificare specifica trebuie sa alageti stocul din panoul din dreapta</source>
        <translation>For stores with specific identification you must choose the stock in the right-hand panel</translation>
    </message>
    <message>
        <source>Adaugare iesire</source>
        <translation>Add issue</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Quantity</translation>
    </message>
    <message>
        <source>&amp;Pret vanzare</source>
        <translation>&amp;Sale price</translation>
    </message>
    <message>
        <source>&amp;Pret EUR</source>
        <translation>&amp;EUR price</translation>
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
        <source>Cautare stoc</source>
        <translation>Search stock</translation>
    </message>
    <message>
        <source>Conditia de cantitate pastrata de cautare, &quot;%1&quot;, nu este o comparatie pe care programul o poate folosi (exemple: =0, &gt;0, &lt;100, between -10 and 10). Lista arata stocul fara aceasta conditie; corectati-o in cautare (F9).</source>
        <translation>The quantity condition kept by the search, &quot;%1&quot;, is not a comparison the program can use (examples: =0, &gt;0, &lt;100, between -10 and 10). The list shows the stock without this condition; correct it in the search (F9).</translation>
    </message>
    <message>
        <source>&amp;Pret vanzare cu TVA</source>
        <translation>&amp;Sale price incl. VAT</translation>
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
    <name>QStockLinesEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Denumire</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;U/M</source>
        <translation>&amp;UoM</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Quantity</translation>
    </message>
    <message>
        <source>&amp;Pret EUR</source>
        <translation>&amp;EUR price</translation>
    </message>
    <message>
        <source>&amp;Procent TVA</source>
        <translation>&amp;VAT rate</translation>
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
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare nestocate</source>
        <translation>Add non-stock items</translation>
    </message>
    <message>
        <source>Adaugare marfa</source>
        <translation>Add goods</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Validate - V</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
</context>
<context>
    <name>QTarvomSearchDialog</name>
    <message>
        <source>Afisare date actuale</source>
        <translation>Show current data</translation>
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
    <name>QTipGrupaSalarLineEdit</name>
    <message>
        <source>Acest tip de grupa nu este definita</source>
        <translation>This group type is not defined</translation>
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
    <name>QUsersEditor</name>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Parolele date sunt diferite</source>
        <translation>The given passwords differ</translation>
    </message>
    <message>
        <source>Parola nu poate fi goala</source>
        <translation>The password cannot be empty</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 exista deja</source>
        <translation>User %1@%2 already exists</translation>
    </message>
    <message>
        <source>Nu puteti sterge utilizatorul cu care sunteti conectat</source>
        <translation>You cannot delete the user you are connected with</translation>
    </message>
    <message>
        <source>Stergere utilizator</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Atentie!&lt;/h2&gt;&lt;/center&gt;&lt;p&gt;Ati ales sa stergeti utilizatorul ales. Sunteti siguri?</source>
        <translation>&lt;center&gt;&lt;h2&gt;Warning!&lt;/h2&gt;&lt;/center&gt;&lt;p&gt;You have chosen to delete the selected user. Are you sure?</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>&amp;Confirm password</source>
        <translation>&amp;Confirm password</translation>
    </message>
    <message>
        <source>&amp;New Password</source>
        <translation>&amp;New Password</translation>
    </message>
    <message>
        <source>&amp;Confirm new password</source>
        <translation>&amp;Confirm new password</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 a fost sters, dar sesiunile lui deschise nu au putut fi inchise: %3</source>
        <translation>User %1@%2 was deleted, but their open sessions could not be closed: %3</translation>
    </message>
    <message>
        <source>Informatie</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 a fost sters. Sesiuni deschise ale lui %1 inchise: %3</source>
        <translation>User %1@%2 was deleted. Open sessions of %1 closed: %3</translation>
    </message>
</context>
<context>
    <name>QValuteEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cursul trebuie sa fie un numar mai mare decat zero.</source>
        <translation>The exchange rate must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Edit - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Add - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Delete - Del</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Close - Esc</translation>
    </message>
    <message>
        <source>Adaugare curs valutar</source>
        <translation>Add exchange rate</translation>
    </message>
    <message>
        <source>Editare curs valutar</source>
        <translation>Edit exchange rates</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>Curs &amp;Euro</source>
        <translation>&amp;Euro rate</translation>
    </message>
    <message>
        <source>Curs &amp;USD</source>
        <translation>&amp;USD rate</translation>
    </message>
    <message>
        <source>Stergere curs valutar</source>
        <translation>Delete exchange rate</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti cursul valutar din data aleasa&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You have chosen to delete the exchange rate of the chosen date&lt;/h2&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>QuorlixAccounting</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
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
        <source>Import din alte aplicatii</source>
        <translation>Import from other applications</translation>
    </message>
    <message>
        <source>Calea catre Tarvel</source>
        <translation>Path to Tarvel</translation>
    </message>
    <message>
        <source>Numele fisierului nu este permis: %1</source>
        <translation>File name not allowed: %1</translation>
    </message>
</context>
<context>
    <name>QuorlixAccounts</name>
    <message>
        <source>Numele utilizatorului si host-ul nu pot fi goale</source>
        <translation>User name and host cannot be empty</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 nu exista</source>
        <translation>User %1@%2 does not exist</translation>
    </message>
    <message>
        <source>Parola nu poate fi goala</source>
        <translation>The password cannot be empty</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 exista deja</source>
        <translation>User %1@%2 already exists</translation>
    </message>
    <message>
        <source>Nume de baza de date nepermis: %1</source>
        <translation>Database name not allowed: %1</translation>
    </message>
    <message>
        <source>Numele &quot;root&quot; este rezervat administratorului: un cont cu acest nume (scris oricum, pe orice host) nu se creeaza si nu se modifica din program</source>
        <translation>The name &quot;root&quot; is reserved for the administrator: an account with this name (written in any case, on any host) is not created or changed from the program</translation>
    </message>
    <message>
        <source>Numele utilizatorului poate avea cel mult %1 caractere (cat pastreaza catalogul)</source>
        <translation>The user name may have at most %1 characters (as many as the catalogue keeps)</translation>
    </message>
    <message>
        <source>Numele %1 este deja folosit pe server de: %2. Un al doilea cont cu acelasi nume nu se creeaza: serverul ar alege la conectare unul dintre ele, oricare ar fi parola.</source>
        <translation>The name %1 is already used on the server by: %2. A second account with the same name is not created: on connecting, the server would pick one of them, whatever the password.</translation>
    </message>
    <message>
        <source>Numele %1 nu se poate folosi: programul il ia drept numele existent %2 (nu deosebeste literele mari de cele mici, nici literele cu diacritice de cele fara). Un cont nou cu acest nume ar lucra pe datele lui %2. Alegeti un nume care difera si prin alte litere.</source>
        <translation>The name %1 cannot be used: the program takes it for the existing name %2 (it does not tell capital letters from small ones, nor letters with diacritics from those without). A new account with this name would work on the data of %2. Choose a name that also differs in other letters.</translation>
    </message>
    <message>
        <source>Numele utilizatorului %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2): contul s-ar face sub alt nume. Scrieti numele doar cu litere, cifre si semne obisnuite.</source>
        <translation>The user name %1 holds characters the server cannot keep in its accounts (%2): the account would be made under another name. Write the name with letters, digits and ordinary signs only.</translation>
    </message>
    <message>
        <source>Numele utilizatorului %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2): contul s-ar face sub alt nume. Scrieti numele fara ele, de exemplu %3.</source>
        <translation>The user name %1 holds characters the server cannot keep in its accounts (%2): the account would be made under another name. Write the name without them, for instance %3.</translation>
    </message>
    <message>
        <source>Host-ul %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2). Scrieti host-ul fara ele.</source>
        <translation>The host %1 holds characters the server cannot keep in its accounts (%2). Write the host without them.</translation>
    </message>
    <message>
        <source>Serverul nu a pastrat numele %1@%2 asa cum a fost scris; contul facut de el (%3) a fost sters.</source>
        <translation>The server did not keep the name %1@%2 as it was written; the account it made (%3) was dropped.</translation>
    </message>
    <message>
        <source>Numele utilizatorului &quot;%1&quot; incepe sau se termina cu un spatiu: serverul nu pastreaza numele asa si conectarea cu el ar esua. Scrieti numele fara spatii la inceput si la sfarsit.</source>
        <translation>The user name &quot;%1&quot; starts or ends with a space: the server does not keep the name so and logging in with it would fail. Type the name without spaces at its start and end.</translation>
    </message>
    <message>
        <source>Host-ul &quot;%1&quot; incepe sau se termina cu un spatiu: serverul nu pastreaza host-ul asa si conectarea de pe el ar esua. Scrieti host-ul fara spatii la inceput si la sfarsit.</source>
        <translation>The host &quot;%1&quot; starts or ends with a space: the server does not keep the host so and logging in from it would fail. Type the host without spaces at its start and end.</translation>
    </message>
    <message>
        <source>Serverul nu a pastrat numele %1@%2 asa cum a fost scris, iar contul facut de el nu a putut fi sters: %3</source>
        <translation>The server did not keep the name %1@%2 as it was typed, and the account it made could not be dropped: %3</translation>
    </message>
</context>
<context>
    <name>QuorlixAmounts</name>
    <message>
        <source>&quot;%1&quot; nu este un numar. Scrieti cifrele cu virgula sau punct inainte de zecimale (12,50).</source>
        <translation>&quot;%1&quot; is not a number. Write the digits with a comma or a point before the decimals (12,50).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: campul primeste doar numere intregi.</source>
        <translation>&quot;%1&quot;: the field takes whole numbers only.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: campul pastreaza cel mult %2 zecimale.</source>
        <translation>&quot;%1&quot;: the field keeps at most %2 decimals.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; este prea mare: campul primeste cel mult %2.</source>
        <translation>&quot;%1&quot; is too large: the field takes at most %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; se poate citi in doua feluri: %2 (punct zecimal) sau %3 (punct intre mii).</source>
        <translation>&quot;%1&quot; can be read two ways: %2 (decimal point) or %3 (thousands point).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; se poate citi in doua feluri: %2 (virgula zecimala) sau %3 (virgula intre mii).</source>
        <translation>&quot;%1&quot; can be read two ways: %2 (decimal comma) or %3 (thousands comma).</translation>
    </message>
</context>
<context>
    <name>QuorlixCnp</name>
    <message>
        <source>%1 %2 (marca %3)</source>
        <translation>%1 %2 (employee no. %3)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>CNP-ul &quot;%1&quot; nu este valid: are %2 caractere; un CNP are exact 13 cifre.</source>
        <translation>The CNP &quot;%1&quot; is not valid: it has %2 characters; a CNP has exactly 13 digits.</translation>
    </message>
    <message>
        <source>CNP-ul &quot;%1&quot; nu este valid: cifra de control (ultima) nu se potriveste. Verificati cifrele.</source>
        <translation>The CNP &quot;%1&quot; is not valid: the check digit (the last one) does not match. Check the digits.</translation>
    </message>
    <message>
        <source>CNP-ul %1 il are deja salariatul %2. Un CNP apartine unui singur salariat.</source>
        <translation>CNP %1 already belongs to employee %2. A CNP belongs to one employee only.</translation>
    </message>
    <message>
        <source>Completati CNP-ul persoanei intretinute: dupa el se numara persoanele in intretinere.</source>
        <translation>Fill in the dependant&apos;s CNP: dependants are counted by it.</translation>
    </message>
    <message>
        <source>CNP-ul %1 il are deja persoana intretinuta %2 a acestui salariat: aceeasi persoana nu se numara de doua ori.</source>
        <translation>CNP %1 already belongs to this employee&apos;s dependant %2: the same person is not counted twice.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2</source>
        <translation>File %1, record %2</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2 (%3)</source>
        <translation>File %1, record %2 (%3)</translation>
    </message>
    <message>
        <source>: CNP-ul %1 il au mai multi salariati (%2), deci nu se stie al cui este.</source>
        <translation>: CNP %1 is held by several employees (%2), so it is not known whose it is.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarile %2: acelasi CNP %3 (%4); un CNP apartine unui singur salariat.</source>
        <translation>File %1, records %2: the same CNP %3 (%4); a CNP belongs to a single employee.</translation>
    </message>
    <message>
        <source>: CNP-ul %1 nu este al niciunui salariat, nici din %2, nici din lista salariatilor.</source>
        <translation>: CNP %1 belongs to no employee, neither in %2 nor in the list of employees.</translation>
    </message>
    <message>
        <source>Fisierele nu s-au importat, nimic nu s-a schimbat: un CNP are 13 cifre, ultima fiind cifra de control, si apartine unui singur salariat.

%1

Corectati CNP-urile in Tarvis (sau in fisa salariatilor) si importati din nou.</source>
        <translation>The files were not imported, nothing was changed: a CNP has 13 digits, the last being the check digit, and belongs to a single employee.

%1

Correct the CNPs in Tarvis (or in the employee records) and import again.</translation>
    </message>
    <message>
        <source>%1 (inregistrarea %2)</source>
        <translation>%1 (record %2)</translation>
    </message>
    <message>
        <source>%1 (inregistrarile %2)</source>
        <translation>%1 (records %2)</translation>
    </message>
    <message>
        <source>, doar prin literele mari si mici</source>
        <translation>, only in capital and small letters</translation>
    </message>
    <message>
        <source>, doar prin diacritice</source>
        <translation>, only in diacritics</translation>
    </message>
    <message>
        <source>, doar prin literele mari si mici si prin diacritice</source>
        <translation>, only in capital and small letters and in diacritics</translation>
    </message>
    <message>
        <source>NUME &quot;%1&quot;, PRENUME &quot;%2&quot;</source>
        <translation>NUME &quot;%1&quot;, PRENUME &quot;%2&quot;</translation>
    </message>
    <message>
        <source>impartirea numelui intre NUME si PRENUME</source>
        <translation>the split of the name between NUME and PRENUME</translation>
    </message>
    <message>
        <source>numele de familie (NUME)</source>
        <translation>the surname (NUME)</translation>
    </message>
    <message>
        <source>prenumele (PRENUME)</source>
        <translation>the first name (PRENUME)</translation>
    </message>
    <message>
        <source>sexul (SEX)</source>
        <translation>the sex (SEX)</translation>
    </message>
    <message>
        <source>contul (IBAN)</source>
        <translation>the account (IBAN)</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarile %2: acelasi CNP %3 (%4), dar difera %5. Importul nu alege intre ele: lasati aceleasi date in fiecare inregistrare a salariatului.</source>
        <translation>File %1, records %2: the same CNP %3 (%4), but %5 differs. The import does not choose between them: leave the same data in every record of the employee.</translation>
    </message>
    <message>
        <source>Difera %1.</source>
        <translation>%1 differs.</translation>
    </message>
</context>
<context>
    <name>QuorlixCompanyNames</name>
    <message>
        <source>Nume de baza de date nepermis: %1</source>
        <translation>Database name not allowed: %1</translation>
    </message>
    <message>
        <source>Numele bazei de date are cel mult %1 caractere</source>
        <translation>The database name has at most %1 characters</translation>
    </message>
    <message>
        <source>Baza de date %1 exista deja</source>
        <translation>Database %1 already exists</translation>
    </message>
    <message>
        <source>Denumirea firmei are %1 caractere; se pastreaza cel mult %2. Scurtati denumirea.</source>
        <translation>The company name has %1 characters; at most %2 are kept. Shorten the name.</translation>
    </message>
</context>
<context>
    <name>QuorlixDb</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Firma %1 este in curs de actualizare de catre administrator: nu se poate lucra in ea pana la sfarsitul actualizarii.

Daca nu mai ruleaza nicio actualizare (programul s-a oprit in timpul ei), semnul ramas se sterge cand administratorul (root) intra in firma; apoi el porneste din nou &quot;Update the selected database&quot; din Config &gt; Manage databases. Se poate sterge si pe server:
%2</source>
        <translation>Company %1 is being updated by the administrator: nobody can work in it until the update ends.

If no update runs any more (the program stopped during it), the mark left behind is cleared when the administrator (root) logs in to the company; he then starts &quot;Update the selected database&quot; again from Config &gt; Manage databases. It can also be cleared on the server:
%2</translation>
    </message>
    <message>
        <source>Firma %1 purta semnul unei actualizari care nu mai ruleaza (programul s-a oprit in timpul ei). Semnul a fost sters; baza de date este cea de dinaintea actualizarii sau cea actualizata, intreaga. Porniti din nou actualizarea din Config &gt; Manage databases.</source>
        <translation>Company %1 carried the mark of an update that no longer runs (the program stopped during it). The mark has been cleared; the database is whole, as it was before the update or updated. Start the update again from Config &gt; Manage databases.</translation>
    </message>
    <message>
        <source>%1 (baza de date %2)</source>
        <translation>%1 (database %2)</translation>
    </message>
    <message>
        <source>Firma %1 a fost facuta de o versiune mai veche a programului: tabelele ei trebuie actualizate inainte de a se lucra in ea.</source>
        <translation>Company %1 was made by an older version of the program: its tables must be updated before anyone works in it.</translation>
    </message>
    <message>
        <source>Catalogul quorlix a fost facut de o versiune mai veche a programului: trebuie actualizat inainte de a se lucra in firma %1.</source>
        <translation>The quorlix catalogue was made by an older version of the program: it must be updated before anyone works in company %1.</translation>
    </message>
    <message>
        <source>Actualizarea o face administratorul (root): in meniul Config &gt; Manage databases, butonul &quot;Update all databases&quot;, apoi porneste programul din nou.</source>
        <translation>The administrator (root) runs the update: in the menu Config &gt; Manage databases, the button &quot;Update all databases&quot;, then starts the program again.</translation>
    </message>
    <message>
        <source>%1 a fost facuta de o versiune mai veche a programului: tabelele ei trebuie actualizate inainte de a se lucra in ea.</source>
        <translation>%1 was made by an older version of the program: its tables must be updated before anyone works in it.</translation>
    </message>
    <message>
        <source>Catalogul quorlix a fost facut de o versiune mai veche a programului: trebuie actualizat inainte de a se lucra in %1.</source>
        <translation>The quorlix catalogue was made by an older version of the program: it must be updated before anyone works in %1.</translation>
    </message>
</context>
<context>
    <name>QuorlixFields</name>
    <message>
        <source>Campul &quot;%1&quot; primeste cel mult %2 caractere; textul are %3.</source>
        <translation>Field &quot;%1&quot; takes at most %2 characters; the text has %3.</translation>
    </message>
    <message>
        <source>Campul &quot;%1&quot;: %2</source>
        <translation>Field &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 (cu zecimale)</source>
        <translation>%1 (with decimals)</translation>
    </message>
    <message>
        <source>Ce numar ati vrut sa scrieti?</source>
        <translation>Which number did you mean to write?</translation>
    </message>
</context>
<context>
    <name>QuorlixHostware</name>
    <message>
        <source>Nu am primit cheia randului adaugat</source>
        <translation>The key of the added row was not received</translation>
    </message>
    <message>
        <source>liniile de receptie cu fhonum %1 (%2) nu au antet in tabela arufho</source>
        <translation>the receipt lines with fhonum %1 (%2) have no header in the arufho table</translation>
    </message>
    <message>
        <source>liniile de vanzare cu szlnum %1 (%2) nu au zi in tabela venszl</source>
        <translation>the sales lines with szlnum %1 (%2) have no day in the venszl table</translation>
    </message>
    <message>
        <source>%1: suma &apos;%2&apos; din Hostware nu este un numar. Nu s-a citit nimic.</source>
        <translation>%1: the amount &apos;%2&apos; in Hostware is not a number. Nothing was read.</translation>
    </message>
    <message>
        <source>Receptia %1 (%2 in Hostware)</source>
        <translation>Receipt %1 (%2 in Hostware)</translation>
    </message>
    <message>
        <source>receptia %1 (%2 in Hostware, din %3)</source>
        <translation>receipt %1 (%2 in Hostware, of %3)</translation>
    </message>
    <message>
        <source>%1: codul de partener &apos;%2&apos; lipseste din tabela hotpar</source>
        <translation>%1: the partner code &apos;%2&apos; is missing from the hotpar table</translation>
    </message>
    <message>
        <source>%1: codul de partener &apos;%2&apos; apare de mai multe ori in tabela hotpar</source>
        <translation>%1: the partner code &apos;%2&apos; appears more than once in the hotpar table</translation>
    </message>
    <message>
        <source>Vanzarile din %1</source>
        <translation>Sales of %1</translation>
    </message>
    <message>
        <source>Hostware are randuri pe care importul le-ar pierde sau le-ar dubla. Nu s-a citit nimic; corectati-le in Hostware si cititi din nou:</source>
        <translation>Hostware has rows that the import would lose or double. Nothing was read; correct them in Hostware and read again:</translation>
    </message>
    <message>
        <source>si inca %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>liniile de receptie cu fhonum %1 (%2) au antetul fara data in tabela arufho</source>
        <translation>the receipt lines with fhonum %1 (%2) have a header without a date in the table arufho</translation>
    </message>
    <message>
        <source>liniile de vanzare cu szlnum %1 (%2) au ziua fara data in tabela venszl</source>
        <translation>the sales lines with szlnum %1 (%2) have a day without a date in the table venszl</translation>
    </message>
</context>
<context>
    <name>QuorlixHostware::Posting</name>
    <message>
        <source>Contul %1 nu exista in planul de conturi</source>
        <translation>Account %1 does not exist in the chart of accounts</translation>
    </message>
    <message>
        <source>%1: TVA %2 la valoarea fara TVA %3 nu corespunde niciunei cote din tabela cotelor TVA. Nu s-a inregistrat nimic.</source>
        <translation>%1: VAT %2 on the value without VAT %3 matches no rate in the VAT rates table. Nothing was posted.</translation>
    </message>
    <message>
        <source>Receptia %1</source>
        <translation>Receipt %1</translation>
    </message>
    <message>
        <source>%1 are randuri cu parteneri, date sau numere de document diferite. Nu s-a inregistrat nimic.</source>
        <translation>%1 has rows with different partners, dates or document numbers. Nothing was posted.</translation>
    </message>
    <message>
        <source>Vanzarile din %1</source>
        <translation>Sales of %1</translation>
    </message>
    <message>
        <source>Cota TVA %1% nu are cont de TVA deductibila in tabela cotelor TVA</source>
        <translation>VAT rate %1% has no deductible VAT account in the VAT rates table</translation>
    </message>
    <message>
        <source>Cota TVA %1% nu are cont de TVA colectata in tabela cotelor TVA</source>
        <translation>VAT rate %1% has no collected VAT account in the VAT rates table</translation>
    </message>
    <message>
        <source>Receptia %1 (furnizor %2, din %3) are cheia documentului %4 din %5, furnizor %6, inregistrat la un import anterior. Nu s-a inregistrat nimic. Pentru a inregistra receptia noua, anulati intai documentul anterior.</source>
        <translation>Receipt %1 (supplier %2, of %3) has the key of document %4 of %5, supplier %6, posted by an earlier import. Nothing was posted. To post the new receipt, first cancel the earlier document.</translation>
    </message>
</context>
<context>
    <name>QuorlixJournalImport</name>
    <message>
        <source>Import din alte aplicatii</source>
        <translation>Import from other applications</translation>
    </message>
    <message>
        <source>Calea catre Tarvel</source>
        <translation>Path to Tarvel</translation>
    </message>
    <message>
        <source>From archive</source>
        <translation>From archive</translation>
    </message>
    <message>
        <source>From current month</source>
        <translation>From current month</translation>
    </message>
    <message>
        <source>From Tarvom</source>
        <translation>From Tarvom</translation>
    </message>
    <message>
        <source>From Tarvis</source>
        <translation>From Tarvis</translation>
    </message>
    <message>
        <source>Import dbf files</source>
        <translation>Import dbf files</translation>
    </message>
    <message>
        <source>Delete prev. gener.</source>
        <translation>Delete prev. gener.</translation>
    </message>
    <message>
        <source>Importing dbf files</source>
        <translation>Importing dbf files</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2 (documentul %3 din %4): contul &quot;%5&quot; nu exista in planul de conturi sau nu primeste inregistrari.
Nu s-a importat nimic.</source>
        <translation>File %1, record %2 (document %3 of %4): account &quot;%5&quot; does not exist in the chart of accounts or takes no postings.
Nothing was imported.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2 (documentul %3): data &quot;%4&quot; lipseste sau nu este o data valida.
Nu s-a importat nimic.</source>
        <translation>File %1, record %2 (document %3): the date &quot;%4&quot; is missing or is not a valid date.
Nothing was imported.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2 (documentul %3 din %4): coloana DC are &quot;%5&quot; in loc de D (debit) sau C (credit).
Nu s-a importat nimic.</source>
        <translation>File %1, record %2 (document %3 of %4): the DC column holds &quot;%5&quot; instead of D (debit) or C (credit).
Nothing was imported.</translation>
    </message>
    <message>
        <source>Fisierul %1: documentul %2 din %3 nu are debitele egale cu creditele (diferenta %4).
Nu s-a importat nimic.</source>
        <translation>File %1: document %2 of %3 does not have debits equal to credits (difference %4).
Nothing was imported.</translation>
    </message>
    <message>
        <source>Tabelul %1 nu a fost incarcat din %2 de un import: lipseste sau l-a incarcat editorul DBF, care nu verifica sumele (o suma ilizibila, de pilda cu stelute, are 0 in tabelul lui).
Nu s-a importat nimic. Importati cu &quot;%3&quot; bifat: fisierul se citeste din nou si fiecare suma se verifica.</source>
        <translation>The table %1 was not loaded from %2 by an import: it is missing or the DBF editor loaded it, which does not check the amounts (an unreadable amount, with stars for instance, holds 0 in its table).
Nothing was imported. Import with &quot;%3&quot; ticked: the file is read again and every amount is checked.</translation>
    </message>
</context>
<context>
    <name>QuorlixJournalPostings</name>
    <message>
        <source>Suma nu este un numar valid: %1</source>
        <translation>The amount is not a valid number: %1</translation>
    </message>
    <message>
        <source>Procentul TVA nu este un numar valid: %1</source>
        <translation>The VAT rate is not a valid number: %1</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Select at least one row</translation>
    </message>
    <message>
        <source>Contul centralizatorului nu este definit in planul de conturi</source>
        <translation>The summary account is not defined in the chart of accounts</translation>
    </message>
    <message>
        <source>Contul de venit %1 nu este definit in planul de conturi</source>
        <translation>Revenue account %1 is not defined in the chart of accounts</translation>
    </message>
    <message>
        <source>Procentul TVA %1 nu este definit in tabela de TVA</source>
        <translation>VAT rate %1 is not defined in the VAT table</translation>
    </message>
    <message>
        <source>Contul de TVA %1 nu este definit in planul de conturi</source>
        <translation>VAT account %1 is not defined in the chart of accounts</translation>
    </message>
    <message>
        <source>Partea operatiei trebuie sa fie debit (0) sau credit (1)</source>
        <translation>The operation side must be debit (0) or credit (1)</translation>
    </message>
    <message>
        <source>Camp necunoscut: %1</source>
        <translation>Unknown field: %1</translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation>This account is not defined.</translation>
    </message>
    <message>
        <source>Procentul TVA nu este setat in configurare</source>
        <translation>The VAT rate is not set in the configuration</translation>
    </message>
    <message>
        <source>Centralizatorul nu are marcata partea debit sau credit</source>
        <translation>The summary has no debit or credit side marked</translation>
    </message>
</context>
<context>
    <name>QuorlixKeyring</name>
    <message>
        <source>Nu exista un portofel de parole (keyring) pornit in aceasta sesiune.</source>
        <translation>No password wallet (keyring) is running in this session.</translation>
    </message>
    <message>
        <source>Portofelul de parole (keyring) a refuzat accesul; poate este blocat.</source>
        <translation>The password wallet (keyring) refused access; it may be locked.</translation>
    </message>
    <message>
        <source>Portofelul de parole (keyring) nu a raspuns.</source>
        <translation>The password wallet (keyring) did not answer.</translation>
    </message>
    <message>
        <source>Detalii: %1</source>
        <translation>Details: %1</translation>
    </message>
</context>
<context>
    <name>QuorlixLayoutFile</name>
    <message>
        <source>lipseste cheia sau semnul &quot;=&quot;</source>
        <translation>the key or the &quot;=&quot; sign is missing</translation>
    </message>
    <message>
        <source>valoarea nu are forma @Tip(...)</source>
        <translation>the value is not of the form @Type(...)</translation>
    </message>
    <message>
        <source>se asteapta doua numere intregi</source>
        <translation>two integers expected</translation>
    </message>
    <message>
        <source>se asteapta un numar intreg</source>
        <translation>an integer expected</translation>
    </message>
    <message>
        <source>se asteapta true sau false</source>
        <translation>true or false expected</translation>
    </message>
    <message>
        <source>textul nu are delimitatori</source>
        <translation>the text has no delimiters</translation>
    </message>
    <message>
        <source>tip necunoscut: %1</source>
        <translation>unknown type: %1</translation>
    </message>
    <message>
        <source>tip gresit pentru cheia %1</source>
        <translation>wrong type for key %1</translation>
    </message>
    <message>
        <source>valoare in afara limitelor pentru cheia %1</source>
        <translation>value out of range for key %1</translation>
    </message>
</context>
<context>
    <name>QuorlixMifix</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation>This account is not defined.</translation>
    </message>
    <message>
        <source>Cont sintetic, folositi analiticele.</source>
        <translation>Synthetic account, use the analytic accounts.</translation>
    </message>
    <message>
        <source>Contul este setat nefolosit.</source>
        <translation>The account is set as unused.</translation>
    </message>
    <message>
        <source>Mijlocul fix nu mai exista</source>
        <translation>The fixed asset no longer exists</translation>
    </message>
    <message>
        <source>Mijlocul fix nu are data punerii in functiune sau durata normata de cel putin un an: nu se calculeaza amortizarea</source>
        <translation>The fixed asset has no date put into service or no useful life of at least one year: no depreciation is calculated</translation>
    </message>
    <message>
        <source>Nu este stabilita data de lucru</source>
        <translation>The working date is not set</translation>
    </message>
    <message>
        <source>Contul %1: %2</source>
        <translation>Account %1: %2</translation>
    </message>
    <message>
        <source>Mijloace fixe fara cont de amortizare: %1</source>
        <translation>Fixed assets without a depreciation account: %1</translation>
    </message>
    <message>
        <source>Contul %1 (%2): %3</source>
        <translation>Account %1 (%2): %3</translation>
    </message>
    <message>
        <source>Nu s-a putut citi documentul contabil nou</source>
        <translation>The new accounting document could not be read</translation>
    </message>
</context>
<context>
    <name>QuorlixPhotos</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Imaginea este prea mare</source>
        <translation>The image is too large</translation>
    </message>
    <message>
        <source>Fisierul nu contine imagine</source>
        <translation>The file does not contain an image</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Salariatul nu mai exista (a fost sters intre timp): fotografia nu a fost salvata.</source>
        <translation>The employee no longer exists (deleted in the meantime): the photo was not saved.</translation>
    </message>
</context>
<context>
    <name>QuorlixRecord</name>
    <message>
        <source>Inregistrarea a fost stearsa intre timp (de alt utilizator): ce ati scris nu a fost salvat.
Formularul ramane deschis cu datele scrise; inchideti-l cu Cancel.</source>
        <translation>The record was deleted in the meantime (by another user): what you typed was not saved.
The form stays open with the typed data; close it with Cancel.</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>cel mult %1 caractere</source>
        <translation>at most %1 characters</translation>
    </message>
    <message>
        <source>un numar de cel mult %1 cifre inainte de zecimale si %2 zecimale (cel mult %3)</source>
        <translation>a number of at most %1 digits before the decimals and %2 decimals (at most %3)</translation>
    </message>
    <message>
        <source>un numar intreg de cel mult %1 cifre</source>
        <translation>a whole number of at most %1 digits</translation>
    </message>
    <message>
        <source>o data de forma an-luna-zi</source>
        <translation>a date in the form year-month-day</translation>
    </message>
    <message>
        <source>Valoarea campului %1 nu a fost salvata: nu incape in camp.</source>
        <translation>The value of field %1 was not saved: it does not fit in the field.</translation>
    </message>
    <message>
        <source>Valoarea campului &quot;%1&quot; nu a fost salvata: nu incape in camp.</source>
        <translation>The value of field &quot;%1&quot; was not saved: it does not fit in the field.</translation>
    </message>
    <message>
        <source>Campul primeste %1.</source>
        <translation>The field takes %1.</translation>
    </message>
</context>
<context>
    <name>QuorlixRunReport</name>
    <message>
        <source>cota CAS a salariatului (%)</source>
        <translation>employee&apos;s CAS rate (%)</translation>
    </message>
    <message>
        <source>cota CASS a salariatului (%)</source>
        <translation>employee&apos;s CASS rate (%)</translation>
    </message>
    <message>
        <source>cota impozitului pe venit (%)</source>
        <translation>income tax rate (%)</translation>
    </message>
    <message>
        <source>cota contributiei asiguratorii pentru munca (%)</source>
        <translation>work insurance contribution rate (%)</translation>
    </message>
    <message>
        <source>salariul minim brut pe tara</source>
        <translation>national gross minimum wage</translation>
    </message>
    <message>
        <source>pragul peste salariul minim pana la care se acorda deducerea personala</source>
        <translation>threshold above the minimum wage up to which the personal deduction is granted</translation>
    </message>
    <message>
        <source>treapta de venit a deducerii personale (trebuie sa fie mai mare decat 0)</source>
        <translation>income step of the personal deduction (must be greater than 0)</translation>
    </message>
    <message>
        <source>punctele scazute din deducere pentru fiecare treapta</source>
        <translation>points taken off the deduction for each step</translation>
    </message>
    <message>
        <source>deducerea personala fara persoane in intretinere (%)</source>
        <translation>personal deduction with no dependants (%)</translation>
    </message>
    <message>
        <source>deducerea personala pentru o persoana in intretinere (%)</source>
        <translation>personal deduction with one dependant (%)</translation>
    </message>
    <message>
        <source>deducerea personala pentru doua persoane in intretinere (%)</source>
        <translation>personal deduction with two dependants (%)</translation>
    </message>
    <message>
        <source>deducerea personala pentru trei persoane in intretinere (%)</source>
        <translation>personal deduction with three dependants (%)</translation>
    </message>
    <message>
        <source>deducerea personala pentru patru sau mai multe persoane in intretinere (%)</source>
        <translation>personal deduction with four or more dependants (%)</translation>
    </message>
    <message>
        <source>Valoarea %1 (%2) lipseste din valorile salariale sau nu este valida. Adaugati-o in valorile salariale (codul %1) si rulati din nou.</source>
        <translation>The value %1 (%2) is missing from the salary values or is not valid. Add it to the salary values (code %1) and run again.</translation>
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
        <source>Fisierul %1 nu este scris in UTF-8: linia %2 contine caractere care nu pot fi citite. Salvati fisierul cu codificarea UTF-8. Nu s-a rulat nimic din el.</source>
        <translation>File %1 is not written in UTF-8: line %2 holds characters that cannot be read. Save the file with UTF-8 encoding. Nothing in it was run.</translation>
    </message>
    <message>
        <source>Un cont din fisierul importat lipseste din planul de conturi sau nu primeste inregistrari (un cont sintetic cu analitice, un cont nefolosit).</source>
        <translation>An account in the imported file is missing from the chart of accounts or takes no postings (a synthetic account with analytic accounts, an unused account).</translation>
    </message>
    <message>
        <source>O inregistrare din fisierul importat nu spune daca este debit (D) sau credit (C).</source>
        <translation>A record in the imported file does not say whether it is debit (D) or credit (C).</translation>
    </message>
    <message>
        <source>Un document din fisierul importat nu are o data valida.</source>
        <translation>A document in the imported file does not have a valid date.</translation>
    </message>
    <message>
        <source>Un document din fisierul importat nu este echilibrat: totalul debitelor difera de totalul creditelor.</source>
        <translation>A document in the imported file is not balanced: the total of the debits differs from the total of the credits.</translation>
    </message>
    <message>
        <source>Un cont din fisierul de solduri lipseste din planul de conturi sau nu primeste inregistrari (un cont sintetic cu analitice, un cont nefolosit).</source>
        <translation>An account in the balances file is missing from the chart of accounts or takes no postings (a synthetic account with analytic accounts, an unused account).</translation>
    </message>
    <message>
        <source>Contul 121 (profit si pierdere) lipseste din planul de conturi.</source>
        <translation>Account 121 (profit and loss) is missing from the chart of accounts.</translation>
    </message>
    <message>
        <source>Legatura cu serverul s-a pierdut (serverul s-a oprit); nimic din aceasta prelucrare nu a fost scris.</source>
        <translation>The connection to the server was lost (the server stopped); nothing from this processing was written.</translation>
    </message>
    <message>
        <source>Nu s-a modificat nimic.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>Fisierul %1, sectiunea %2, linia %3:</source>
        <translation>File %1, section %2, line %3:</translation>
    </message>
    <message>
        <source>Nu gasesc scriptul</source>
        <translation>Cannot find the script</translation>
    </message>
    <message>
        <source>Legatura cu serverul s-a pierdut chiar la salvare: nu se stie daca s-a scris ceva. Verificati daca documentul a fost salvat inainte de a-l face din nou.</source>
        <translation>The connection to the server was lost just while saving: it is not known whether anything was written. Check whether the document was saved before doing it again.</translation>
    </message>
</context>
<context>
    <name>QuorlixSalaryCheck</name>
    <message>
        <source>marca %1</source>
        <translation>employee no. %1</translation>
    </message>
    <message>
        <source>%1 (CNP %2)</source>
        <translation>%1 (CNP %2)</translation>
    </message>
    <message>
        <source>Salariile acestor angajati au fost modificate dupa ultimul calcul:
%1

Rulati intai calculul salariilor (Prelucrari, &quot;Calcul salarii&quot;).</source>
        <translation>The salaries of these employees were changed after the last calculation:
%1

First run the payroll calculation (Processing, &quot;Calcul salarii&quot;).</translation>
    </message>
    <message>
        <source>Salariile acestor angajati sunt din luni deja calculate, pe care calculul salariilor nu le mai ia, si au fost modificate dupa calcul:
%1

Deschideti fiecare salariu (Editare) si apasati OK: programul arata ce cifre ale lunii raman si, daca le pastrati, salariul nu mai este oprit.</source>
        <translation>The salaries of these employees are from months already calculated, which the payroll calculation no longer takes, and were changed after the calculation:
%1

Open each salary (Edit) and press OK: the program shows which figures of the month stay and, if you keep them, the salary is no longer blocked.</translation>
    </message>
    <message>
        <source>%1 %2 (marca %3): %4, CNP %5, %6 randuri</source>
        <translation>%1 %2 (employee no. %3): %4, CNP %5, %6 rows</translation>
    </message>
    <message>
        <source>%1, luna %2</source>
        <translation>%1, month %2</translation>
    </message>
    <message>
        <source>

Fisierele nu au fost generate.</source>
        <translation>

The files were not generated.</translation>
    </message>
    <message>
        <source>

Lista ar arata cifrele vechi. Listati totusi?</source>
        <translation>

The list would show the old figures. Print anyway?</translation>
    </message>
    <message>
        <source>Salariul din luna %1 este calculat, iar calculul salariilor ia doar luna %2 si salariile necalculate: brutul si avansul de aici nu mai schimba cifrele lunii %1.
CAS, CASS, impozitul, salarul net si restul de plata raman cele calculate (rest de plata %3); pe acestea le platesc fisierele pentru banca si le arata listele.

Salvati asa?</source>
        <translation>The salary for month %1 is calculated, and the payroll calculation takes only month %2 and the salaries not yet calculated: the gross and the advance here no longer change the figures of month %1.
CAS, CASS, the income tax, the net salary and the amount left to pay stay as calculated (left to pay %3); these are what the bank files pay and the lists show.

Save as it is?</translation>
    </message>
</context>
<context>
    <name>QuorlixSapel</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data curenta nu este stabilita</source>
        <translation>The current date is not set</translation>
    </message>
    <message>
        <source>Intre timp alt utilizator a validat aceste vanzari: ele sunt inregistrate. Nu cititi din nou fisierul (F9), altfel vanzarile s-ar inregistra de doua ori.</source>
        <translation>Meanwhile another user validated these sales: they are recorded. Do not read the file again (F9), or the sales would be recorded twice.</translation>
    </message>
</context>
<context>
    <name>QuorlixSettingsCheck</name>
    <message>
        <source>Setari</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Setarile nu au putut fi scrise in fisierul %1 (fisier sau dosar protejat la scriere, ori disc plin).
Ce ati schimbat in setari in aceasta sesiune nu va fi regasit la pornirea urmatoare. Verificati drepturile asupra fisierului.</source>
        <translation>The settings could not be written to the file %1 (write-protected file or folder, or a full disk).
What you changed in the settings in this session will not be there at the next start. Check the rights on the file.</translation>
    </message>
</context>
<context>
    <name>QuorlixStatementCheck</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sectiunea %1 din fisierul %2 nu a fost rulata: instructiunea de la linia %3 ar incheia tranzactia, iar ce s-ar fi facut inaintea ei nu ar mai putea fi anulat. Nu s-a modificat nimic.

%4</source>
        <translation>Section %1 of file %2 was not run: the statement at line %3 would end the transaction, and what had been done before it could no longer be undone. Nothing was changed.

%4</translation>
    </message>
    <message>
        <source>Tranzactia prelucrarii s-a incheiat inainte de sfarsitul ei. Ce s-a scris pana atunci a ramas in baza de date si nu a putut fi anulat; verificati datele.</source>
        <translation>The processing transaction ended before the processing was finished. What had been written until then remained in the database and could not be undone; check the data.</translation>
    </message>
    <message>
        <source>Un alt utilizator valida in acelasi moment. Nu s-a scris nimic: validati din nou.</source>
        <translation>Another user was validating at the same moment. Nothing was written: validate again.</translation>
    </message>
    <message>
        <source>Un alt utilizator valida in acelasi moment. Nu s-a citit nimic: cand a terminat, cititi din nou fisierul, daca vanzarile din el nu au fost validate intre timp.</source>
        <translation>Another user was validating at the same moment. Nothing was read: when they have finished, read the file again, if its sales have not been validated meanwhile.</translation>
    </message>
</context>
<context>
    <name>QuorlixStockLines</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QuorlixStockRules</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Luna de lucru nu poate fi verificata</source>
        <translation>The working month cannot be checked</translation>
    </message>
    <message>
        <source>Nu exista curs EUR la data </source>
        <translation>There is no EUR exchange rate for the date </translation>
    </message>
    <message>
        <source>Luna inchisa nu mai puteti crea documente</source>
        <translation>The month is closed, you can no longer create documents</translation>
    </message>
    <message>
        <source>Luna inchisa nu mai puteti face modificari</source>
        <translation>The month is closed, you can no longer make changes</translation>
    </message>
</context>
<context>
    <name>QuorlixWorkingDate</name>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data de lucru</source>
        <translation>Working date</translation>
    </message>
    <message>
        <source>Data de lucru a fost schimbata din alta fereastra a programului (alt calculator sau alta pornire): aici se vede %1, dar data memorata este acum %2.

Cu ce data se face inregistrarea?</source>
        <translation>The working date was changed from another window of the program (another computer or another start): here it shows %1, but the stored date is now %2.

Which date is the entry made on?</translation>
    </message>
    <message>
        <source>Cu %1 (cea afisata)</source>
        <translation>On %1 (the one shown)</translation>
    </message>
    <message>
        <source>Cu %1 (cea noua)</source>
        <translation>On %1 (the new one)</translation>
    </message>
    <message>
        <source>Renunt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Driverul MySQL (QMYSQL) al Qt nu este instalat. Instalati pachetul libqt6sql6-mysql.</source>
        <translation>Qt&apos;s MySQL driver (QMYSQL) is not installed. Install the package libqt6sql6-mysql.</translation>
    </message>
</context>
</TS>
