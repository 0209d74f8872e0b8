<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Dialog</name>
    <message>
        <source>Suporta operatiile elementare si paranteze</source>
        <translation>Alapműveletek és zárójelek használhatók</translation>
    </message>
    <message>
        <source>&amp;Formula</source>
        <translation>&amp;Képlet</translation>
    </message>
    <message>
        <source>&amp;Rezultat</source>
        <translation>&amp;Eredmény</translation>
    </message>
    <message>
        <source>Optiuni</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>&amp;Numar zecimale</source>
        <translation>&amp;Tizedesjegyek száma</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>&amp;Data...</source>
        <translation>&amp;Dátum...</translation>
    </message>
    <message>
        <source>Data Curenta</source>
        <translation>Aktuális dátum</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>&amp;Számológép...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Számológép</translation>
    </message>
    <message>
        <source>&amp;Afisari...</source>
        <translation>&amp;Megjelenítés...</translation>
    </message>
    <message>
        <source>Afisari</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Kilépés a programból</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>&amp;Editare configuratie</source>
        <translation>&amp;Beállítások szerkesztése</translation>
    </message>
    <message>
        <source>Editare configuratie</source>
        <translation>Beállítások szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Detalii</source>
        <translation>&amp;Részletek</translation>
    </message>
    <message>
        <source>Detalii firma</source>
        <translation>Cég adatai</translation>
    </message>
    <message>
        <source>&amp;Plan de conturi</source>
        <translation>&amp;Számlatükör</translation>
    </message>
    <message>
        <source>Editare planul de conturi</source>
        <translation>Számlatükör szerkesztése</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>&amp;Sold initial</source>
        <translation>&amp;Nyitó egyenleg</translation>
    </message>
    <message>
        <source>Editare solduri initiale</source>
        <translation>Nyitó egyenlegek szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Curs valutar</source>
        <translation>&amp;Árfolyam</translation>
    </message>
    <message>
        <source>Editare curs valutar</source>
        <translation>Árfolyamok szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Jurnale</source>
        <translation>&amp;Naplók</translation>
    </message>
    <message>
        <source>Editare jurnale</source>
        <translation>Naplók szerkesztése</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>&amp;Arhiva jurnale</source>
        <translation>Napló&amp;archívum</translation>
    </message>
    <message>
        <source>Arhiva jurnale</source>
        <translation>Naplóarchívum</translation>
    </message>
    <message>
        <source>&amp;Operatii predefinite</source>
        <translation>&amp;Előre megadott műveletek</translation>
    </message>
    <message>
        <source>Editare operatii predefinite</source>
        <translation>Előre megadott műveletek szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Intrari</source>
        <translation>&amp;Bevételezések</translation>
    </message>
    <message>
        <source>Intrari</source>
        <translation>Bevételezések</translation>
    </message>
    <message>
        <source>Iesi&amp;ri</source>
        <translation>&amp;Kiadások</translation>
    </message>
    <message>
        <source>Iesiri</source>
        <translation>Kiadások</translation>
    </message>
    <message>
        <source>&amp;Clienti</source>
        <translation>&amp;Vevők</translation>
    </message>
    <message>
        <source>Clienti</source>
        <translation>Vevők</translation>
    </message>
    <message>
        <source>&amp;Furnizori</source>
        <translation>&amp;Szállítók</translation>
    </message>
    <message>
        <source>Furnizori</source>
        <translation>Szállítók</translation>
    </message>
    <message>
        <source>&amp;Arhiva</source>
        <translation>&amp;Archívum</translation>
    </message>
    <message>
        <source>Arhiva</source>
        <translation>Archívum</translation>
    </message>
    <message>
        <source>&amp;Stocuri</source>
        <translation>&amp;Készletek</translation>
    </message>
    <message>
        <source>Stocuri</source>
        <translation>Készletek</translation>
    </message>
    <message>
        <source>&amp;Diverse</source>
        <translation>&amp;Egyebek</translation>
    </message>
    <message>
        <source>Diverse</source>
        <translation>Egyebek</translation>
    </message>
    <message>
        <source>&amp;Import Hostware</source>
        <translation>Hostware &amp;import</translation>
    </message>
    <message>
        <source>Import date din Hostware</source>
        <translation>Adatok importja Hostware-ből</translation>
    </message>
    <message>
        <source>&amp;Import Tarvom</source>
        <translation>Tarvom &amp;import</translation>
    </message>
    <message>
        <source>Import date din Tarvom</source>
        <translation>Adatok importja Tarvomból</translation>
    </message>
    <message>
        <source>&amp;Import Vanzari Sapel</source>
        <translation>Sapel eladások &amp;importja</translation>
    </message>
    <message>
        <source>Import date din vanari Sapel</source>
        <translation>Sapel eladások importja</translation>
    </message>
    <message>
        <source>&amp;Generare PLU</source>
        <translation>&amp;PLU készítése</translation>
    </message>
    <message>
        <source>Generare PLU pentru vanzari Sapel</source>
        <translation>PLU készítése a Sapel eladásokhoz</translation>
    </message>
    <message>
        <source>&amp;Editare DBF</source>
        <translation>&amp;DBF szerkesztése</translation>
    </message>
    <message>
        <source>Editare fisiere DBF</source>
        <translation>DBF fájlok szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Inventar</source>
        <translation>&amp;Leltár</translation>
    </message>
    <message>
        <source>Introducere inventar</source>
        <translation>Leltár felvétele</translation>
    </message>
    <message>
        <source>&amp;Monetar</source>
        <translation>&amp;Címletjegyzék</translation>
    </message>
    <message>
        <source>Monetar</source>
        <translation>Címletjegyzék</translation>
    </message>
    <message>
        <source>&amp;Prelucrari...</source>
        <translation>&amp;Feldolgozások...</translation>
    </message>
    <message>
        <source>Prelucrari</source>
        <translation>Feldolgozások</translation>
    </message>
    <message>
        <source>&amp;Listari ...</source>
        <translation>&amp;Listák ...</translation>
    </message>
    <message>
        <source>Listari</source>
        <translation>Listák</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Teljes képernyő</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>&amp;Normal Screen</source>
        <translation>&amp;Normál nézet</translation>
    </message>
    <message>
        <source>Normal Screen</source>
        <translation>Normál nézet</translation>
    </message>
    <message>
        <source>&amp;Application Font</source>
        <translation>&amp;Program betűtípusa</translation>
    </message>
    <message>
        <source>Application Font</source>
        <translation>Program betűtípusa</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Az aktív ablak bezárása</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Összes bezárása</translation>
    </message>
    <message>
        <source>Close all the windows</source>
        <translation>Minden ablak bezárása</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Következő</translation>
    </message>
    <message>
        <source>Move the focus to the next window</source>
        <translation>Ugrás a következő ablakra</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Előző</translation>
    </message>
    <message>
        <source>Move the focus to the previous window</source>
        <translation>Ugrás az előző ablakra</translation>
    </message>
    <message>
        <source>Shift+F6</source>
        <translation>Shift+F6</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>A program névjegye</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>A &amp;Qt névjegye</translation>
    </message>
    <message>
        <source>Show the Qt library&apos;s About box</source>
        <translation>A Qt könyvtár névjegye</translation>
    </message>
    <message>
        <source>Manage databases</source>
        <translation>Adatbázisok kezelése</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message>
        <source>Manage users</source>
        <translation>Felhasználók kezelése</translation>
    </message>
    <message>
        <source>Documente folosite</source>
        <translation>Használt bizonylatok</translation>
    </message>
    <message>
        <source>Fisiere pentru listare</source>
        <translation>Listázó fájlok</translation>
    </message>
    <message>
        <source>Editare fisiere pentru listare</source>
        <translation>Listázó fájlok szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Personal</source>
        <translation>&amp;Személyzet</translation>
    </message>
    <message>
        <source>Personal salariat</source>
        <translation>Alkalmazottak</translation>
    </message>
    <message>
        <source>&amp;Salarii</source>
        <translation>&amp;Bérek</translation>
    </message>
    <message>
        <source>State de salarii</source>
        <translation>Bérjegyzékek</translation>
    </message>
    <message>
        <source>&amp;Mijloace Fixe</source>
        <translation>&amp;Tárgyi eszközök</translation>
    </message>
    <message>
        <source>Mijloace Fixe</source>
        <translation>Tárgyi eszközök</translation>
    </message>
    <message>
        <source>Contabilitate</source>
        <translation>Könyvelés</translation>
    </message>
    <message>
        <source>Intrari-Iesiri</source>
        <translation>Bevételezés-Kiadás</translation>
    </message>
    <message>
        <source>Clienti-Furnizori</source>
        <translation>Vevők-Szállítók</translation>
    </message>
    <message>
        <source>Stoc-Arhiva</source>
        <translation>Készlet-Archívum</translation>
    </message>
    <message>
        <source>Configuratie</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Salarii</source>
        <translation>Bérek</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy.MM.dd.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Adatok</translation>
    </message>
    <message>
        <source>&amp;Gestiune</source>
        <translation>&amp;Készletkezelés</translation>
    </message>
    <message>
        <source>&amp;Prelucrari</source>
        <translation>&amp;Feldolgozások</translation>
    </message>
    <message>
        <source>Di&amp;verse</source>
        <translation>&amp;Egyebek</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>C&amp;onfig</source>
        <translation>Be&amp;állítás</translation>
    </message>
    <message>
        <source>&amp;Ferestre</source>
        <translation>&amp;Ablakok</translation>
    </message>
    <message>
        <source>A&amp;jutor</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>qtQuorlix 2.2.0</source>
        <translation>qtQuorlix 2.2.0</translation>
    </message>
    <message>
        <source>&lt;b align=&apos;center&apos;&gt;qtQuorlix&lt;/b&gt; &lt;p&gt;este un program de contabilitate si gestiune </source>
        <translation>&lt;b align=&apos;center&apos;&gt;qtQuorlix&lt;/b&gt; &lt;p&gt;egy könyvelő és készletkezelő program, </translation>
    </message>
    <message>
        <source>open source, multiplatform </source>
        <translation>nyílt forráskódú, több platformon futó, </translation>
    </message>
    <message>
        <source>care foloseste Qt pentru interfara utilizator </source>
        <translation>amely a felhasználói felülethez a Qt-t </translation>
    </message>
    <message>
        <source>si MySQL pentru gestionarea bazei de date.&lt;/p&gt;</source>
        <translation>és az adatbázishoz a MySQL-t használja.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Jurnale</source>
        <translation>Naplók</translation>
    </message>
    <message>
        <source>Planul de conturi</source>
        <translation>Számlatükör</translation>
    </message>
    <message>
        <source>Solduri initiale</source>
        <translation>Nyitó egyenlegek</translation>
    </message>
    <message>
        <source>Curs valutar</source>
        <translation>Árfolyamok</translation>
    </message>
    <message>
        <source>Operatii predefinite</source>
        <translation>Előre megadott műveletek</translation>
    </message>
    <message>
        <source>Tipuri de documente</source>
        <translation>Bizonylattípusok</translation>
    </message>
    <message>
        <source>Magazii</source>
        <translation>Raktárak</translation>
    </message>
    <message>
        <source>Grupe</source>
        <translation>Csoportok</translation>
    </message>
    <message>
        <source>Articole</source>
        <translation>Cikkek</translation>
    </message>
    <message>
        <source>Parteneri</source>
        <translation>Partnerek</translation>
    </message>
    <message>
        <source>Persoane</source>
        <translation>Személyek</translation>
    </message>
    <message>
        <source>Grupe salariati</source>
        <translation>Alkalmazotti csoportok</translation>
    </message>
    <message>
        <source>Inventar</source>
        <translation>Leltár</translation>
    </message>
    <message>
        <source>Facturi furnizori</source>
        <translation>Szállítói számlák</translation>
    </message>
    <message>
        <source>Facturi clienti</source>
        <translation>Vevői számlák</translation>
    </message>
    <message>
        <source>Generare PLU</source>
        <translation>PLU készítése</translation>
    </message>
    <message>
        <source>Import vanzari Sapel</source>
        <translation>Sapel eladások importja</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Személyzet</translation>
    </message>
    <message>
        <source>Mijloace fixe</source>
        <translation>Tárgyi eszközök</translation>
    </message>
    <message>
        <source>Manage mysql users</source>
        <translation>MySQL felhasználók kezelése</translation>
    </message>
    <message>
        <source>Manage the databases and user rights</source>
        <translation>Adatbázisok és jogosultságok kezelése</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Editor - </source>
        <translation>Szerkesztő - </translation>
    </message>
    <message>
        <source>Editare diverse</source>
        <translation>Egyebek szerkesztése</translation>
    </message>
</context>
<context>
    <name>QAccountLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cont sintetic, folositi analiticele.</source>
        <translation>Szintetikus számla, használja az analitikus számlákat.</translation>
    </message>
    <message>
        <source>Contul este setat nefolosit.</source>
        <translation>A számla nem használtként van beállítva.</translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation>Ez a számla nincs meghatározva.</translation>
    </message>
    <message>
        <source>Cautare cont</source>
        <translation>Számla keresése</translation>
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
        <translation>Ezres elválasztó</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Rezultatul nu este un numar (impartire la zero). Corectati formula.</source>
        <translation>Az eredmény nem szám (nullával való osztás). Javítsa a képletet.</translation>
    </message>
</context>
<context>
    <name>QDateLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Introduceti o data valida</source>
        <translation>Adjon meg érvényes dátumot</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
</context>
<context>
    <name>QDoubleLineEdit</name>
    <message>
        <source>Calculator</source>
        <translation>Számológép</translation>
    </message>
</context>
<context>
    <name>QGestPrelucrari</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Nu gasesc fisierul pentru formule</source>
        <translation>Nem találom a képletfájlt</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Sectiunea %1 lipseste din fisierul %2</source>
        <translation>A(z) %1 szakasz hiányzik a(z) %2 fájlból</translation>
    </message>
    <message>
        <source>Dialogul de parametri %1 nu este disponibil. Prelucrarea este anulata.</source>
        <translation>A(z) %1 paraméterablak nem érhető el. A feldolgozás megszakadt.</translation>
    </message>
    <message>
        <source>Eroare uu</source>
        <translation>Hiba uu</translation>
    </message>
</context>
<context>
    <name>QJurnalLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Acest jurnal nu este definit.</source>
        <translation>Ez a napló nincs meghatározva.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Denumire Jurnal</source>
        <translation>Napló neve</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QLoginDialog</name>
    <message>
        <source>Creare unei baze de date noi</source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Bejelentkezés</translation>
    </message>
    <message>
        <source>&amp;Utilizator</source>
        <translation>&amp;Felhasználó</translation>
    </message>
    <message>
        <source>&amp;Parola</source>
        <translation>&amp;Jelszó</translation>
    </message>
    <message>
        <source>&amp;Firma</source>
        <translation>&amp;Cég</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Kiszolgáló</translation>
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
        <translation>&amp;Részletek &gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Quorlix lipseste</source>
        <translation>Hiányzik a quorlix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Baza de date quorlix lipseste de pe server. Doriti crearea?&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;A quorlix adatbázis hiányzik a kiszolgálóról. Létrehozza?&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Eroare 3</source>
        <translation>Hiba 3</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Cég</translation>
    </message>
    <message>
        <source>Nu exista nicio firma inregistrata. Creati una cu butonul de langa lista firmelor.</source>
        <translation>Nincs bejegyzett cég. Hozzon létre egyet a céglista melletti gombbal.</translation>
    </message>
    <message>
        <source>Nu exista nicio firma la care utilizatorul sa aiba acces.</source>
        <translation>Nincs olyan cég, amelyhez a felhasználónak hozzáférése van.</translation>
    </message>
    <message>
        <source>Eroare 4</source>
        <translation>Hiba 4</translation>
    </message>
    <message>
        <source>Eroare 5</source>
        <translation>Hiba 5</translation>
    </message>
    <message>
        <source>Eroare 6</source>
        <translation>Hiba 6</translation>
    </message>
    <message>
        <source>Eroare f</source>
        <translation>Hiba f</translation>
    </message>
    <message>
        <source>Eroare b</source>
        <translation>Hiba b</translation>
    </message>
    <message>
        <source>Eroare c</source>
        <translation>Hiba c</translation>
    </message>
    <message>
        <source>Eroare d</source>
        <translation>Hiba d</translation>
    </message>
    <message>
        <source>Eroare 7</source>
        <translation>Hiba 7</translation>
    </message>
    <message>
        <source>Eroare 8</source>
        <translation>Hiba 8</translation>
    </message>
    <message>
        <source>Eroare a</source>
        <translation>Hiba a</translation>
    </message>
    <message>
        <source>Parola</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Parola nu a fost salvata: nu exista un portofel de parole (keyring) disponibil.</source>
        <translation>A jelszó nem lett elmentve: nincs elérhető jelszótároló (keyring).</translation>
    </message>
    <message>
        <source>Eroare 2</source>
        <translation>Hiba 2</translation>
    </message>
    <message>
        <source>Firma aleasa nu mai este inregistrata in catalog.</source>
        <translation>A választott cég már nincs bejegyezve a katalógusban.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Quorlix created</source>
        <translation>A quorlix létrejött</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Eroare la crearea bazei de date quorlix</source>
        <translation>Hiba a quorlix adatbázis létrehozásakor</translation>
    </message>
    <message>
        <source>Create new database</source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message>
        <source>&amp;Create new database</source>
        <translation>Új adatbázis &amp;létrehozása</translation>
    </message>
    <message>
        <source>&amp;Database name</source>
        <translation>&amp;Adatbázis neve</translation>
    </message>
    <message>
        <source>&amp;Denumire firma</source>
        <translation>&amp;Cégnév</translation>
    </message>
    <message>
        <source>Numele bazei de date poate contine doar litere, cifre si _ (cel mult 64) si nu poate fi numele unei baze de date a serverului sau a catalogului.</source>
        <translation>Az adatbázis neve csak betűket, számjegyeket és _ jelet tartalmazhat (legfeljebb 64-et), és nem lehet a kiszolgáló vagy a katalógus adatbázisának neve.</translation>
    </message>
    <message>
        <source>Eroare </source>
        <translation>Hiba </translation>
    </message>
    <message>
        <source>Nu se poate crea baza de date</source>
        <translation>Az adatbázis nem hozható létre</translation>
    </message>
    <message>
        <source>Eroare h</source>
        <translation>Hiba h</translation>
    </message>
</context>
<context>
    <name>QNoEmptyLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol.</source>
        <translation>Ez a mező nem lehet üres.</translation>
    </message>
</context>
<context>
    <name>QNoZeroDoubleLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi nul.</source>
        <translation>Ez a mező nem lehet nulla.</translation>
    </message>
</context>
<context>
    <name>QPlanContEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Simbol</source>
        <translation>Számlaszám</translation>
    </message>
    <message>
        <source>Denumire Cont</source>
        <translation>Számla neve</translation>
    </message>
    <message>
        <source>S/A</source>
        <translation>Sz/A</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Érvényes</translation>
    </message>
</context>
<context>
    <name>QQuorlixKeyboard</name>
    <message>
        <source>Rendben</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Elvet</source>
        <translation>Elvet</translation>
    </message>
</context>
<context>
    <name>QQuorlixLineEdit</name>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Caracter nepermis folositi `</source>
        <translation>Nem megengedett karakter, használja ezt: `</translation>
    </message>
    <message>
        <source>Caracter nepermis folositi /</source>
        <translation>Nem megengedett karakter, használja ezt: /</translation>
    </message>
</context>
<context>
    <name>QQuorlixTextViewer</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul %1</source>
        <translation>Nem tudom megnyitni a fájlt: %1</translation>
    </message>
    <message>
        <source>Print - F9</source>
        <translation>Nyomtatás - F9</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Export in fisier PDF - F11</source>
        <translation>Exportálás PDF fájlba - F11</translation>
    </message>
    <message>
        <source>Schimbare font pentru document</source>
        <translation>A dokumentum betűtípusának módosítása</translation>
    </message>
    <message>
        <source>Print to dot matrix printer - F12</source>
        <translation>Nyomtatás mátrixnyomtatóra - F12</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Navigate the web</source>
        <translation>Böngészés a weben</translation>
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
        <translation>Dokumentum nyomtatása</translation>
    </message>
    <message>
        <source>Tiparirea nu a reusit.</source>
        <translation>A nyomtatás nem sikerült.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportálás</translation>
    </message>
    <message>
        <source>Nu pot scrie fisierul PDF %1</source>
        <translation>Nem tudom írni a PDF fájlt: %1</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul pentru listare</source>
        <translation>Nem tudom megnyitni a fájlt a listázáshoz</translation>
    </message>
    <message>
        <source>Nu pot deschide imprimanta pentru listare</source>
        <translation>Nem tudom megnyitni a nyomtatót a listázáshoz</translation>
    </message>
    <message>
        <source>Listarea la imprimanta nu a reusit.</source>
        <translation>A nyomtatóra küldés nem sikerült.</translation>
    </message>
</context>
<context>
    <name>QuorlixDb</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Driverul MySQL (QMYSQL) al Qt nu este instalat. Instalati pachetul libqt6sql6-mysql.</source>
        <translation>A Qt MySQL (QMYSQL) meghajtója nincs telepítve. Telepítse a libqt6sql6-mysql csomagot.</translation>
    </message>
</context>
<context>
    <name>QCatalogueDetailsDialog</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Nem engedélyezett mezőnevek: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QFormulaEngine</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Prelucrari</source>
        <translation>Feldolgozások</translation>
    </message>
    <message>
        <source>Sunteti siguri?</source>
        <translation>Biztos benne?</translation>
    </message>
    <message>
        <source>Nu exista date in luna curenta sau datele au fost arhivate</source>
        <translation>A tárgyhónapban nincsenek adatok, vagy az adatokat archiválták</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Numele fisierului de formule nu este permis: %1</source>
        <translation>A képletfájl neve nem engedélyezett: %1</translation>
    </message>
    <message>
        <source>Nu gasesc fisierul pentru formule</source>
        <translation>Nem találom a képletfájlt</translation>
    </message>
    <message>
        <source>Formula %1 nu se afla in fisierul de formule %2</source>
        <translation>A(z) %1 képlet nem található a(z) %2 képletfájlban</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
</TS>
