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
    <message>
        <source>Sortare dupa</source>
        <translation>Rendezés</translation>
    </message>
    <message>
        <source>&amp;Denumire</source>
        <translation>&amp;Megnevezés</translation>
    </message>
    <message>
        <source>&amp;Unitate de masura</source>
        <translation>M&amp;értékegység</translation>
    </message>
    <message>
        <source>Cod</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Denumire</source>
        <translation>Megnevezés</translation>
    </message>
    <message>
        <source>Unitate de masura</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Nesortat</source>
        <translation>Rendezetlen</translation>
    </message>
    <message>
        <source>&amp;Cod Bara</source>
        <translation>&amp;Vonalkód</translation>
    </message>
    <message>
        <source>&amp;Articol</source>
        <translation>&amp;Cikk</translation>
    </message>
    <message>
        <source>Numai datele introduse de utilizatorul curent</source>
        <translation>Csak az aktuális felhasználó által bevitt adatok</translation>
    </message>
    <message>
        <source>Toate</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Cod Bara</source>
        <translation>Vonalkód</translation>
    </message>
    <message>
        <source>Articol</source>
        <translation>Cikk</translation>
    </message>
    <message>
        <source>Tip evaluare</source>
        <translation>Értékelés típusa</translation>
    </message>
    <message>
        <source>Cod &amp;fiscal</source>
        <translation>&amp;Adószám</translation>
    </message>
    <message>
        <source>&amp;Localitate</source>
        <translation>&amp;Helység</translation>
    </message>
    <message>
        <source>&amp;Judet</source>
        <translation>M&amp;egye</translation>
    </message>
    <message>
        <source>&amp;Cont bancar</source>
        <translation>Ban&amp;kszámla</translation>
    </message>
    <message>
        <source>&amp;Banca</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>Cod fiscal</source>
        <translation>Adószám</translation>
    </message>
    <message>
        <source>Localitate</source>
        <translation>Helység</translation>
    </message>
    <message>
        <source>Judet</source>
        <translation>Megye</translation>
    </message>
    <message>
        <source>Cont bancar</source>
        <translation>Bankszámla</translation>
    </message>
    <message>
        <source>Banca</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>&amp;Nume si prenume</source>
        <translation>&amp;Teljes név</translation>
    </message>
    <message>
        <source>&amp;CNP</source>
        <translation>&amp;Személyi szám</translation>
    </message>
    <message>
        <source>Numar &amp;buletin</source>
        <translation>Személy&amp;igazolvány száma</translation>
    </message>
    <message>
        <source>Nume si prenume</source>
        <translation>Teljes név</translation>
    </message>
    <message>
        <source>CNP</source>
        <translation>Személyi szám</translation>
    </message>
    <message>
        <source>Numar buletin</source>
        <translation>Személyi igazolvány száma</translation>
    </message>
    <message>
        <source>&amp;Nume</source>
        <translation>&amp;Vezetéknév</translation>
    </message>
    <message>
        <source>&amp;Prenume</source>
        <translation>&amp;Keresztnév</translation>
    </message>
    <message>
        <source>Nume</source>
        <translation>Vezetéknév</translation>
    </message>
    <message>
        <source>Prenume</source>
        <translation>Keresztnév</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Zi nastere</source>
        <translation>Születésnap</translation>
    </message>
    <message>
        <source>Detaliat</source>
        <translation>Részletes</translation>
    </message>
    <message>
        <source>Pe case</source>
        <translation>Pénztárgépenként</translation>
    </message>
    <message>
        <source>Pe coduri</source>
        <translation>Kódonként</translation>
    </message>
    <message>
        <source>&amp;Magazia</source>
        <translation>&amp;Raktár</translation>
    </message>
    <message>
        <source>&amp;Grupa</source>
        <translation>&amp;Csoport</translation>
    </message>
    <message>
        <source>Cod &amp;bara</source>
        <translation>&amp;Vonalkód</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Mennyiség</translation>
    </message>
    <message>
        <source>&amp;Cantitate 
in panoul 
din dreapta</source>
        <translation>&amp;Mennyiség 
a jobb 
panelen</translation>
    </message>
    <message>
        <source>Magazia</source>
        <translation>Raktár</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Cod bara</source>
        <translation>Vonalkód</translation>
    </message>
    <message>
        <source>Cantitate</source>
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>&amp;Nume fisier</source>
        <translation>&amp;Fájlnév</translation>
    </message>
    <message>
        <source>Grupare</source>
        <translation>Csoportosítás</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Szűrők</translation>
    </message>
    <message>
        <source>Fisier cu vanzari</source>
        <translation>Eladások fájlja</translation>
    </message>
    <message>
        <source>Nume fisier</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>A&amp;rticol</source>
        <translation>&amp;Cikk</translation>
    </message>
    <message>
        <source>Pret &amp;intrare</source>
        <translation>&amp;Beszerzési ár</translation>
    </message>
    <message>
        <source>Pret &amp;vanzare</source>
        <translation>E&amp;ladási ár</translation>
    </message>
    <message>
        <source>Numai intrarile</source>
        <translation>Csak a bevételezések</translation>
    </message>
    <message>
        <source>Numai iesirile</source>
        <translation>Csak a kiadások</translation>
    </message>
    <message>
        <source>Numai fel document curent</source>
        <translation>Csak az aktuális bizonylatfajta</translation>
    </message>
    <message>
        <source>Pret intrare</source>
        <translation>Beszerzési ár</translation>
    </message>
    <message>
        <source>Pret vanzare</source>
        <translation>Eladási ár</translation>
    </message>
    <message>
        <source>Data operatie</source>
        <translation>Művelet dátuma</translation>
    </message>
    <message>
        <source>&amp;Partener</source>
        <translation>&amp;Partner</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Bizonylat</translation>
    </message>
    <message>
        <source>Doc.&amp;aux</source>
        <translation>Seg.&amp;bizonylat</translation>
    </message>
    <message>
        <source>Numai tip document curent</source>
        <translation>Csak az aktuális bizonylattípus</translation>
    </message>
    <message>
        <source>Partener</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Numar document</source>
        <translation>Bizonylatszám</translation>
    </message>
    <message>
        <source>Numar doc.aux</source>
        <translation>Seg. bizonylatszám</translation>
    </message>
    <message>
        <source>&amp;Explicatii</source>
        <translation>&amp;Magyarázat</translation>
    </message>
    <message>
        <source>Numai in jurnalul curent</source>
        <translation>Csak az aktuális naplóban</translation>
    </message>
    <message>
        <source>Numai in centralizatorul curent</source>
        <translation>Csak az aktuális összesítőben</translation>
    </message>
    <message>
        <source>Explicatii</source>
        <translation>Magyarázat</translation>
    </message>
    <message>
        <source>Centralizator</source>
        <translation>Összesítő</translation>
    </message>
    <message>
        <source>&amp;Suma</source>
        <translation>Ö&amp;sszeg</translation>
    </message>
    <message>
        <source>Numai facturile neachitate</source>
        <translation>Csak a kiegyenlítetlen számlák</translation>
    </message>
    <message>
        <source>Optiuni2</source>
        <translation>Beállítások 2</translation>
    </message>
    <message>
        <source>&amp;Nume sau prenume</source>
        <translation>&amp;Vezeték- vagy keresztnév</translation>
    </message>
    <message>
        <source>&amp;Tip grupa</source>
        <translation>Csoport&amp;típus</translation>
    </message>
    <message>
        <source>&amp;Rest de plata</source>
        <translation>&amp;Fizetendő maradék</translation>
    </message>
    <message>
        <source>Nume sau prenume</source>
        <translation>Vezeték- vagy keresztnév</translation>
    </message>
    <message>
        <source>Afisare date actuale</source>
        <translation>Aktuális adatok megjelenítése</translation>
    </message>
    <message>
        <source>Perioada</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>De &amp;la</source>
        <translation>&amp;Ettől</translation>
    </message>
    <message>
        <source>&amp;Pana la</source>
        <translation>&amp;Eddig</translation>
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
    <name>QAccountSearchDialog</name>
    <message>
        <source>Optiuni</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Tip cont</source>
        <translation>Számlatípus</translation>
    </message>
    <message>
        <source>Sortat dupa</source>
        <translation>Rendezve</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Szűrők</translation>
    </message>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>Contul incepe cu</source>
        <translation>A számla kezdete</translation>
    </message>
    <message>
        <source>45 Incepe cu 45</source>
        <translation>45 45-tel kezdődik</translation>
    </message>
    <message>
        <source>Regexp cont</source>
        <translation>Számla (reguláris kifejezés)</translation>
    </message>
    <message>
        <source>Exemple:
^45 incepe cu 45
45 contine 45
45$ set termina cu 45</source>
        <translation>Példák:
^45 45-tel kezdődik
45 tartalmazza: 45
45$ 45-re végződik</translation>
    </message>
    <message>
        <source>Denumire cont</source>
        <translation>Számla megnevezése</translation>
    </message>
    <message>
        <source>Afisare conturi valide</source>
        <translation>Érvényes számlák megjelenítése</translation>
    </message>
    <message>
        <source>Afisare conturi acumulatoare</source>
        <translation>Gyűjtőszámlák megjelenítése</translation>
    </message>
    <message>
        <source>Afisare conturi nefolosite</source>
        <translation>Nem használt számlák megjelenítése</translation>
    </message>
    <message>
        <source>Afisare conturi analitice</source>
        <translation>Analitikus számlák megjelenítése</translation>
    </message>
    <message>
        <source>Afisare conturi sintetice</source>
        <translation>Szintetikus számlák megjelenítése</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Számla</translation>
    </message>
    <message>
        <source>Denumire</source>
        <translation>Megnevezés</translation>
    </message>
</context>
<context>
    <name>QArhivaDetaliiSearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>Exemple:
=100
between 100 and 200
&lt;1000</source>
        <translation>Példák:
=100
between 100 and 200
&lt;1000</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QArhivaDocumenteSearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
    <message>
        <source>Afisare anulate</source>
        <translation>Sztornózottak megjelenítése</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QArticoleSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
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
    <name>QCodBareSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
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
    <name>QDbfEditor</name>
    <message>
        <source>DBF open error</source>
        <translation>DBF megnyitási hiba</translation>
    </message>
    <message>
        <source>The name of the DBF file cannot name its tables: %1
Use only letters, digits and underscore, at most %2 characters, before the first dot.</source>
        <translation>A DBF fájl neve nem lehet a tábláinak neve: %1
Az első pont előtt csak betűk, számjegyek és aláhúzásjel állhat, legfeljebb %2 karakter.</translation>
    </message>
    <message>
        <source>The DBF file has a field name that cannot be a column name: &quot;%1&quot;
Field names may hold only letters, digits and underscore, at most 11.</source>
        <translation>A DBF fájl egyik mezőneve nem lehet oszlopnév: &quot;%1&quot;
A mezőnevekben csak betűk, számjegyek és aláhúzásjel állhat, legfeljebb 11.</translation>
    </message>
    <message>
        <source>The value %1 of the field %2 does not fit into its %3 characters.</source>
        <translation>A(z) %2 mező %1 értéke nem fér el a mező %3 karakterében.</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Fill - F</source>
        <translation>Kitöltés - F</translation>
    </message>
    <message>
        <source>Edit - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Add - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Delete - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Close - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Szerkesztő</translation>
    </message>
    <message>
        <source>%1 is open in this window and its table has the same name.
Close this window before opening %2.</source>
        <translation>A(z) %1 ebben az ablakban van nyitva, és táblájának ugyanaz a neve.
Zárja be ezt az ablakot, mielőtt megnyitja ezt: %2.</translation>
    </message>
    <message>
        <source>Editor - </source>
        <translation>Szerkesztő - </translation>
    </message>
    <message>
        <source>%1 cannot be loaded while a DBF editor window shows a file of the same name.
Save and close that window first.</source>
        <translation>A(z) %1 nem tölthető be, amíg egy DBF-szerkesztő ablak azonos nevű fájlt mutat.
Előbb mentse és zárja be azt az ablakot.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Loading %1: %2 of %3 records</source>
        <translation>%1 betöltése: %2 / %3 rekord</translation>
    </message>
    <message>
        <source>The file %1 ends after %2 of the %3 records its header counts; the records found were loaded.</source>
        <translation>A(z) %1 fájl a fejlécében jelzett %3 rekordból %2 után véget ér; a megtalált rekordok betöltődtek.</translation>
    </message>
    <message>
        <source>DBF write error</source>
        <translation>DBF írási hiba</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Do you want to save the changes?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Menti a változásokat?&lt;/h2&gt;&lt;/center&gt;</translation>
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
        <source>Select at least a cell</source>
        <translation>Jelöljön ki legalább egy cellát</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Unsupported field (yet)</source>
        <translation>(Még) nem támogatott mező</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>The file contains unsupported fields.</source>
        <translation>A fájl nem támogatott mezőket tartalmaz.</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Jelöljön ki legalább egy sort</translation>
    </message>
    <message>
        <source>Delete current row</source>
        <translation>Az aktuális sor törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Warning !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;You are about to delete the current record&lt;/h3&gt;&lt;h2&gt;Are you sure?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális rekord törlésére készül&lt;/h3&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Kitöltés</translation>
    </message>
    <message>
        <source>Fill value or expression</source>
        <translation>Kitöltő érték vagy kifejezés</translation>
    </message>
    <message>
        <source>FPT open error</source>
        <translation>FPT megnyitási hiba</translation>
    </message>
    <message>
        <source>DBT open error</source>
        <translation>DBT megnyitási hiba</translation>
    </message>
    <message>
        <source>Memo data</source>
        <translation>Memóadat</translation>
    </message>
    <message>
        <source>The text from the memo file</source>
        <translation>A memófájl szövege</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>QDbfFieldColorsTab</name>
    <message>
        <source>Character&lt;/font&gt;</source>
        <translation>Karakter&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Currency&lt;/font&gt;</source>
        <translation>Pénznem&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Numeric&lt;/font&gt;</source>
        <translation>Numerikus&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Date&lt;/font&gt;</source>
        <translation>Dátum&lt;/font&gt;</translation>
    </message>
    <message>
        <source>DateTime&lt;/font&gt;</source>
        <translation>Dátum és idő&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Double&lt;/font&gt;</source>
        <translation>Dupla pontosságú&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Integer&lt;/font&gt;</source>
        <translation>Egész&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Logical&lt;/font&gt;</source>
        <translation>Logikai&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Memo&lt;/font&gt;</source>
        <translation>Memó&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Memo4&lt;/font&gt;</source>
        <translation>Memó4&lt;/font&gt;</translation>
    </message>
    <message>
        <source>General&lt;/font&gt;</source>
        <translation>Általános&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Double click on the name to change color</source>
        <translation>A szín módosításához kattintson duplán a névre</translation>
    </message>
</context>
<context>
    <name>QDbfStructureTab</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Tizedesek</translation>
    </message>
</context>
<context>
    <name>QDbfTabDialog</name>
    <message>
        <source>DBF file structure</source>
        <translation>A DBF fájl szerkezete</translation>
    </message>
    <message>
        <source>Field type&apos;s colors</source>
        <translation>A mezőtípusok színei</translation>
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
        <source>Configure DBF viewer</source>
        <translation>A DBF-néző beállítása</translation>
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
    <name>QDocumentSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QFacturiSearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
    <message>
        <source>Exemple:
=100
between 100 and 200
&lt;1000</source>
        <translation>Példák:
=100
between 100 and 200
&lt;1000</translation>
    </message>
    <message>
        <source>Numai in perioada aleasa</source>
        <translation>Csak a választott időszakban</translation>
    </message>
    <message>
        <source>Numai partenerul ales</source>
        <translation>Csak a választott partner</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QGrupeSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
</context>
<context>
    <name>QHostwareSearchDialog</name>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QInventorySearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>Cod Bara - 13 caractere</source>
        <translation>Vonalkód - 13 karakter</translation>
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
    <name>QMagaziiSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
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
    <name>QNoVerifyNoEmptyArticolLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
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
    <name>QNumericFilterLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Filtru numeric nepermis: &quot;%1&quot;.
Scrieti o comparatie cu un numar, de exemplu:
=100
between 100 and 200
&lt;1000
&gt;0</source>
        <translation>Érvénytelen számszűrő: &quot;%1&quot;.
Írjon egy összehasonlítást egy számmal, például:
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
        <translation>Időszak</translation>
    </message>
    <message>
        <source>De &amp;la</source>
        <translation>&amp;Ettől</translation>
    </message>
    <message>
        <source>&amp;Pana la</source>
        <translation>&amp;Eddig</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Szűrők</translation>
    </message>
    <message>
        <source>Exemple:
=100
between 100 and 200
&lt;1000</source>
        <translation>Példák:
=100
between 100 and 200
&lt;1000</translation>
    </message>
    <message>
        <source>&amp;Cont</source>
        <translation>&amp;Számla</translation>
    </message>
    <message>
        <source>F9 - Cautare</source>
        <translation>F9 - Keresés</translation>
    </message>
    <message>
        <source>&amp;Suma</source>
        <translation>Ö&amp;sszeg</translation>
    </message>
    <message>
        <source>&amp;Explicatii</source>
        <translation>&amp;Magyarázat</translation>
    </message>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Bizonylat</translation>
    </message>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>&amp;C.gest</source>
        <translation>&amp;Kezelési sz.</translation>
    </message>
    <message>
        <source>Afisare numai conturi si valori</source>
        <translation>Csak számlák és összegek</translation>
    </message>
    <message>
        <source>Optiuni</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Numai in jurnalul curent</source>
        <translation>Csak az aktuális naplóban</translation>
    </message>
    <message>
        <source>Numai in centralizatorul curent</source>
        <translation>Csak az aktuális összesítőben</translation>
    </message>
    <message>
        <source>Toate</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Tartozik</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Követel</translation>
    </message>
    <message>
        <source>Amandoua</source>
        <translation>Mindkettő</translation>
    </message>
    <message>
        <source>Sortare dupa</source>
        <translation>Rendezés</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Számla</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Debit/Credit</source>
        <translation>Tartozik/Követel</translation>
    </message>
    <message>
        <source>Explicatii</source>
        <translation>Magyarázat</translation>
    </message>
    <message>
        <source>Numar document</source>
        <translation>Bizonylatszám</translation>
    </message>
    <message>
        <source>Data operatie</source>
        <translation>Művelet dátuma</translation>
    </message>
    <message>
        <source>Nesortat</source>
        <translation>Rendezetlen</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
</context>
<context>
    <name>QParteneriSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
</context>
<context>
    <name>QPersoaneSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
</context>
<context>
    <name>QPersonalSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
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
    <name>QSalarGrupaSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
</context>
<context>
    <name>QSalarSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
    <message>
        <source>Cauta valori cu F9</source>
        <translation>Értékek keresése F9-cel</translation>
    </message>
    <message>
        <source>Exemple:
=0, between -10 and 10 &gt;0 &lt;100</source>
        <translation>Példák:
=0, between -10 and 10 &gt;0 &lt;100</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QSapelImportSearchDialog</name>
    <message>
        <source>Fisier</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
</context>
<context>
    <name>QStocArticoleSearchDialog</name>
    <message>
        <source>Exemple:
^B incepe cu B
B contine B
B$ se termina cu B</source>
        <translation>Példák:
^B B-vel kezdődik
B tartalmazza: B
B$ B-re végződik</translation>
    </message>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>Exemple:
=0, between -10 and 10 &gt;0 &lt;100</source>
        <translation>Példák:
=0, between -10 and 10 &gt;0 &lt;100</translation>
    </message>
    <message>
        <source>Salvare query</source>
        <translation>Lekérdezés mentése</translation>
    </message>
</context>
<context>
    <name>QStocPreturiSearchDialog</name>
    <message>
        <source>Exemple:
^FC incepe cu FC
FC contine FC
FC$ set termina cu FC</source>
        <translation>Példák:
^FC FC-vel kezdődik
FC tartalmazza: FC
FC$ FC-re végződik</translation>
    </message>
    <message>
        <source>Exemple:
=100
between 100 and 200
&lt;1000</source>
        <translation>Példák:
=100
between 100 and 200
&lt;1000</translation>
    </message>
    <message>
        <source>Ziua</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Saptamana</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
        <translation>A Qt MySQL-meghajtója (QMYSQL) nincs telepítve. Telepítse a libqt6sql6-mysql csomagot.</translation>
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
