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
        <translation>&amp;Processings...</translation>
    </message>
    <message>
        <source>Prelucrari</source>
        <translation>Processings</translation>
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
        <translation>&amp;Stock</translation>
    </message>
    <message>
        <source>&amp;Prelucrari</source>
        <translation>&amp;Processings</translation>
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
<context>
    <name>QDialog</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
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
        <source>Parola nu a fost salvata: nu exista un portofel de parole (keyring) disponibil.</source>
        <translation>The password was not saved: no keyring is available.</translation>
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
        <source>Error</source>
        <translation>Error</translation>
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
        <source>Numele bazei de date poate contine doar litere, cifre si _ (cel mult 64) si nu poate fi numele unei baze de date a serverului sau a catalogului.</source>
        <translation>The database name may hold only letters, digits and _ (at most 64) and may not be the name of a server or catalogue database.</translation>
    </message>
    <message>
        <source>Eroare </source>
        <translation>Error </translation>
    </message>
    <message>
        <source>Nu se poate crea baza de date</source>
        <translation>The database cannot be created</translation>
    </message>
    <message>
        <source>Eroare h</source>
        <translation>Error h</translation>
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
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Driverul MySQL (QMYSQL) al Qt nu este instalat. Instalati pachetul libqt6sql6-mysql.</source>
        <translation>Qt&apos;s MySQL driver (QMYSQL) is not installed. Install the package libqt6sql6-mysql.</translation>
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
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Numele fisierului de formule nu este permis: %1</source>
        <translation>The formula file name is not allowed: %1</translation>
    </message>
    <message>
        <source>Nu gasesc fisierul pentru formule</source>
        <translation>Cannot find the formula file</translation>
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
</context>
</TS>
