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
    <name>QDialog</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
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
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Driverul MySQL (QMYSQL) al Qt nu este instalat. Instalati pachetul libqt6sql6-mysql.</source>
        <translation>The Qt MySQL driver (QMYSQL) is not installed. Install the package libqt6sql6-mysql.</translation>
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
