<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>DbfExpression</name>
    <message>
        <source>A text in quotes is not closed.</source>
        <translation>Az idézőjeles szöveg nincs lezárva.</translation>
    </message>
    <message>
        <source>A name in backticks is not closed.</source>
        <translation>A fordított aposztrófok közötti név nincs lezárva.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a column of this file.</source>
        <translation>&quot;%1&quot; nem oszlopa ennek a fájlnak.</translation>
    </message>
    <message>
        <source>%1() is not one of the functions a fill may use.</source>
        <translation>%1() nem tartozik a kitöltésben használható függvények közé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a column of this file nor a function a fill may use.</source>
        <translation>&quot;%1&quot; sem nem oszlopa ennek a fájlnak, sem nem a kitöltésben használható függvény.</translation>
    </message>
    <message>
        <source>Comments (#) are not allowed.</source>
        <translation>Megjegyzések (#) nem engedélyezettek.</translation>
    </message>
    <message>
        <source>Only one expression: &quot;;&quot; is not allowed.</source>
        <translation>Csak egy kifejezés adható meg: a &quot;;&quot; nem engedélyezett.</translation>
    </message>
    <message>
        <source>Comments (--) are not allowed.</source>
        <translation>Megjegyzések (--) nem engedélyezettek.</translation>
    </message>
    <message>
        <source>Comments (/* */) are not allowed.</source>
        <translation>Megjegyzések (/* */) nem engedélyezettek.</translation>
    </message>
    <message>
        <source>The parentheses are not balanced.</source>
        <translation>A zárójelek nincsenek párban.</translation>
    </message>
    <message>
        <source>Only one expression: a comma belongs inside a function&apos;s parentheses.</source>
        <translation>Csak egy kifejezés adható meg: vessző csak függvény zárójelei között állhat.</translation>
    </message>
    <message>
        <source>The character %1 is not allowed.</source>
        <translation>A(z) %1 karakter nem engedélyezett.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; urmeaza unei valori fara un operator intre ele.</source>
        <translation>A(z) &quot;%1&quot; egy értéket követ, köztük nincs műveleti jel.</translation>
    </message>
</context>
<context>
    <name>DbfLoader</name>
    <message>
        <source>fisierul se termina dupa %1 din %2 inregistrari (cate numara antetul)</source>
        <translation>a fájl a fejléc szerinti %2 rekordból %1 után véget ér</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost citit intreg: %2.
Nu s-a importat nimic, nimic nu s-a schimbat.</source>
        <translation>A(z) %1 fájl nem lett teljesen beolvasva: %2.
Semmi sem lett importálva, semmi sem változott.</translation>
    </message>
    <message>
        <source>fisierul contine %1 inregistrari, antetul numara doar %2</source>
        <translation>a fájl %1 rekordot tartalmaz, a fejléc szerint csak %2 van benne</translation>
    </message>
    <message>
        <source>inregistrarile au %1 octeti, campurile ocupa doar %2</source>
        <translation>a rekordok %1 bájtosak, a mezők csak %2 bájtot foglalnak el</translation>
    </message>
    <message>
        <source>campul data %1 are %2 octeti in loc de 8</source>
        <translation>a(z) %1 dátummező 8 helyett %2 bájtos</translation>
    </message>
    <message>
        <source>%1 nu este un fisier DBF: %2.</source>
        <translation>A(z) %1 nem DBF fájl: %2.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2, campul %3: &quot;%4&quot; %5.
O suma citita altfel decat a fost scrisa nu se importa: nu s-a importat nimic, nimic nu s-a schimbat.</source>
        <translation>A(z) %1 fájl, %2. rekord, %3 mező: &quot;%4&quot; %5.
A beírttól eltérően olvasott összeg nem importálható: semmi sem lett importálva, semmi sem változott.</translation>
    </message>
</context>
<context>
    <name>DbfTableLock</name>
    <message>
        <source>Tabelul de lucru %1 este folosit acum de %2, care a deschis sau importa un fisier cu acelasi nume.
Nu s-a incarcat nimic; incercati din nou dupa ce acela inchide fereastra sau isi termina importul.</source>
        <translation>A(z) %1 munkatáblát most %2 használja: egy azonos nevű fájlt nyitott meg vagy importál.
Semmi sem lett betöltve; próbálja újra, miután az bezárta az ablakot vagy befejezte az importálást.</translation>
    </message>
    <message>
        <source>o alta sesiune</source>
        <translation>egy másik munkamenet</translation>
    </message>
    <message>
        <source>utilizatorul %1 de la %2 (conexiunea %3)</source>
        <translation>a(z) %1 felhasználó a(z) %2 gépről (kapcsolat: %3)</translation>
    </message>
    <message>
        <source>alt utilizator (conexiunea %1 a serverului)</source>
        <translation>egy másik felhasználó (kiszolgálói kapcsolat: %1)</translation>
    </message>
</context>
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
    <message>
        <source>Data</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Szerkesztés</translation>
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
    <message>
        <source>Inchidere program</source>
        <translation>Program bezárása</translation>
    </message>
    <message>
        <source>Fereastra &quot;%1&quot; nu s-a inchis, deci programul ramane deschis. Rezolvati ce arata fereastra (sau inchideti-o renuntand la modificari), apoi inchideti din nou programul.</source>
        <translation>A(z) &quot;%1&quot; ablak nem zárult be, ezért a program nyitva marad. Intézze el, amit az ablak jelez (vagy zárja be a módosítások elvetésével), majd zárja be újra a programot.</translation>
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
    <name>QAccountNameLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol.</source>
        <translation>Ez a mező nem lehet üres.</translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation>Ez a számla nincs meghatározva.</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
    <name>QAmortizariTab</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Valoarea de intrare</source>
        <translation>Bekerülési érték</translation>
    </message>
    <message>
        <source>Amortizare totala</source>
        <translation>Összes értékcsökkenés</translation>
    </message>
    <message>
        <source>Valoarea ramasa</source>
        <translation>Maradványérték</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Anul</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Luna</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Amortizare lunara</source>
        <translation>Havi értékcsökkenés</translation>
    </message>
    <message>
        <source>Adaugare</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Stergere amortizare lunara</source>
        <translation>Havi értékcsökkenés törlése</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;&lt;font color=&apos;red&apos;&gt;Biztos benne?&lt;/font&gt;&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>QArhiva</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cautare document - F9</source>
        <translation>Bizonylat keresése - F9</translation>
    </message>
    <message>
        <source>Listare din arhiva - L</source>
        <translation>Listázás az archívumból - L</translation>
    </message>
    <message>
        <source>Anulare document - A</source>
        <translation>Bizonylat sztornózása - A</translation>
    </message>
    <message>
        <source>Documente de incasare/plata pentru documentul curent - I</source>
        <translation>Bevételi/kifizetési bizonylatok az aktuális bizonylathoz - I</translation>
    </message>
    <message>
        <source>Editare arhiva - F3</source>
        <translation>Archívum szerkesztése - F3</translation>
    </message>
    <message>
        <source>Prelucrari diverse efectuate pe documentele selectate</source>
        <translation>Különféle feldolgozások a kijelölt bizonylatokon</translation>
    </message>
    <message>
        <source>Cautare detalii documente - F9</source>
        <translation>Bizonylatrészletek keresése - F9</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Arhiva</source>
        <translation>Archívum</translation>
    </message>
    <message>
        <source>Cautare documente</source>
        <translation>Bizonylatok keresése</translation>
    </message>
    <message>
        <source>Cautare detalii documente</source>
        <translation>Bizonylatrészletek keresése</translation>
    </message>
    <message>
        <source>Document creat de </source>
        <translation>A bizonylatot létrehozta: </translation>
    </message>
    <message>
        <source> nu puteti modifica</source>
        <translation> - nem módosíthatja</translation>
    </message>
    <message>
        <source>Numai documentele de intrare si iesire sunt modificabile</source>
        <translation>Csak a bevételezési és kiadási bizonylatok módosíthatók</translation>
    </message>
    <message>
        <source>Editare document arhivat</source>
        <translation>Archivált bizonylat szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
    </message>
    <message>
        <source>&amp;Partener</source>
        <translation>&amp;Partner</translation>
    </message>
    <message>
        <source>&amp;Nr document</source>
        <translation>&amp;Bizonylatszám</translation>
    </message>
    <message>
        <source>Nr &amp;document aux</source>
        <translation>&amp;Seg. bizonylatszám</translation>
    </message>
    <message>
        <source>D&amp;ata document</source>
        <translation>Bizonylat &amp;dátuma</translation>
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
        <source>Luna inchisa nu mai puteti face modificari</source>
        <translation>A hónap le van zárva, már nem végezhet módosításokat</translation>
    </message>
    <message>
        <source> nu puteti anula</source>
        <translation> - nem sztornózhatja</translation>
    </message>
    <message>
        <source>Anulare document din arhiva</source>
        <translation>Bizonylat sztornózása az archívumban</translation>
    </message>
    <message>
        <source>Sunteti siguri?</source>
        <translation>Biztos benne?</translation>
    </message>
    <message>
        <source>Document anulat nu puteti anula inca odata</source>
        <translation>Sztornózott bizonylatot nem sztornózhat még egyszer</translation>
    </message>
    <message>
        <source>Anulati intai plata</source>
        <translation>Először sztornózza a kifizetést</translation>
    </message>
    <message>
        <source>Anulati intai incasarea</source>
        <translation>Először sztornózza a bevételt</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Nu pot scrie fisierul </source>
        <translation>Nem tudom írni a fájlt: </translation>
    </message>
    <message>
        <source>Document inchis nu se poate sterge</source>
        <translation>Lezárt bizonylat nem törölhető</translation>
    </message>
    <message>
        <source>Stergere detalii arhiva</source>
        <translation>Archívum részleteinek törlése</translation>
    </message>
    <message>
        <source>Document inchis nu puteti adauga randuri</source>
        <translation>Lezárt bizonylathoz nem adhat hozzá sorokat</translation>
    </message>
    <message>
        <source>Adaugare detalii arhiva</source>
        <translation>Archívum részleteinek hozzáadása</translation>
    </message>
    <message>
        <source>Document inchis nu se poate edita</source>
        <translation>Lezárt bizonylat nem szerkeszthető</translation>
    </message>
    <message>
        <source>Editare detalii arhiva</source>
        <translation>Archívum részleteinek szerkesztése</translation>
    </message>
    <message>
        <source>Intrari receptii cu amanunt</source>
        <translation>Kiskereskedelmi áruátvételek bevételezése</translation>
    </message>
    <message>
        <source>Listare din arhiva</source>
        <translation>Listázás az archívumból</translation>
    </message>
    <message>
        <source>Documentele de tipul &quot;%1&quot; nu au o listare.</source>
        <translation>A(z) &quot;%1&quot; típusú bizonylatokhoz nincs listázás.</translation>
    </message>
    <message>
        <source>Anulati intai plata: %1</source>
        <translation>Először a kifizetést törölje: %1</translation>
    </message>
    <message>
        <source>Anulati intai incasarea: %1</source>
        <translation>Először a befizetést törölje: %1</translation>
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
    <name>QArhivaJurnalEditor</name>
    <message>
        <source>Listare centralizatoare - L</source>
        <translation>Összesítők listázása - L</translation>
    </message>
    <message>
        <source>Reluare centralizatoare - ^C</source>
        <translation>Összesítők újrafeldolgozása - ^C</translation>
    </message>
    <message>
        <source>Cautare document - F9</source>
        <translation>Bizonylat keresése - F9</translation>
    </message>
    <message>
        <source>Import din Tarvel</source>
        <translation>Importálás Tarvelből</translation>
    </message>
    <message>
        <source>Cautare operatii - F9</source>
        <translation>Műveletek keresése - F9</translation>
    </message>
    <message>
        <source>Documente - ^Z</source>
        <translation>Bizonylatok - ^Z</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
</context>
<context>
    <name>QArticoleLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Acest articol nu este definit</source>
        <translation>Ez a cikk nincs definiálva</translation>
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
    <name>QBankAccountTab</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Számla</translation>
    </message>
    <message>
        <source>Banca</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Filiala</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>Adaugare Banca</source>
        <translation>Bank hozzáadása</translation>
    </message>
    <message>
        <source>Editare Banca</source>
        <translation>Bank szerkesztése</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Nem engedélyezett mezőnevek: %1</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Stergere banca</source>
        <translation>Bank törlése</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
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
    <message>
        <source>Numerele formulei sunt prea mari pentru calculator. Corectati formula.</source>
        <translation>A képlet számai túl nagyok a számológépnek. Javítsa a képletet.</translation>
    </message>
    <message>
        <source>Formula nu se poate citi de la &quot;%1&quot;: calculatorul primeste numere (12,50), + - * / si paranteze. Corectati formula.</source>
        <translation>A képlet a(z) &quot;%1&quot; résztől nem olvasható: a számológép számokat (12,50), + - * / jeleket és zárójeleket fogad el. Javítsa a képletet.</translation>
    </message>
    <message>
        <source>Formula incepe fara un numar. Corectati formula.</source>
        <translation>A képlet nem számmal kezdődik. Javítsa a képletet.</translation>
    </message>
    <message>
        <source>Lipseste un numar dupa &quot;%1&quot;. Corectati formula.</source>
        <translation>Hiányzik egy szám a(z) &quot;%1&quot; után. Javítsa a képletet.</translation>
    </message>
    <message>
        <source>In calculator scrieti %1 sau %2.</source>
        <translation>A számológépben írja: %1 vagy %2.</translation>
    </message>
    <message>
        <source>Formula are %1 caractere; calculatorul citeste cel mult %2. Scurtati formula.</source>
        <translation>A képlet %1 karakteres; a számológép legfeljebb %2 karaktert olvas. Rövidítse le a képletet.</translation>
    </message>
    <message>
        <source>Formula are mai mult de %1 paranteze deschise una in alta. Simplificati formula.</source>
        <translation>A képletben több mint %1 zárójel nyílik egymásba. Egyszerűsítse a képletet.</translation>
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
    <message>
        <source>Tabela %1 nu are niciun rand pentru utilizatorul %2: valorile nu au fost salvate.</source>
        <translation>A(z) %1 táblának nincs sora a(z) %2 felhasználó számára: az értékek nem lettek mentve.</translation>
    </message>
    <message>
        <source>Tabela %1 nu are niciun rand: valorile nu au fost salvate.</source>
        <translation>A(z) %1 táblának nincs egyetlen sora sem: az értékek nem lettek mentve.</translation>
    </message>
</context>
<context>
    <name>QCatalogueForm</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Formular definit gresit: %1, %2, %3</source>
        <translation>Hibásan definiált űrlap: %1, %2, %3</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Nem engedélyezett mezőnevek: %1</translation>
    </message>
    <message>
        <source>Inregistrarea nu mai exista</source>
        <translation>A rekord már nem létezik</translation>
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
        <source>Formularul nu are campuri definite</source>
        <translation>Az űrlapnak nincsenek definiált mezői</translation>
    </message>
    <message>
        <source>Formular definit gresit: %1, %2</source>
        <translation>Hibásan definiált űrlap: %1, %2</translation>
    </message>
</context>
<context>
    <name>QCatalogueSettingsTab</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Nem engedélyezett mezőnevek: %1</translation>
    </message>
    <message>
        <source>Tabela %1 nu are niciun rand: datele paginii nu pot fi citite si nu vor fi salvate.</source>
        <translation>A(z) %1 táblának nincs egyetlen sora sem: az oldal adatai nem olvashatók be és nem lesznek mentve.</translation>
    </message>
    <message>
        <source>Tabela %1 nu are niciun rand: datele paginii nu au fost salvate.</source>
        <translation>A(z) %1 táblának nincs egyetlen sora sem: az oldal adatai nem lettek mentve.</translation>
    </message>
</context>
<context>
    <name>QCodBaraLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Lungimea codului trebuie sa fie de 13 caractere</source>
        <translation>A kód hosszának 13 karakternek kell lennie</translation>
    </message>
    <message>
        <source>Acest cod nu este definit</source>
        <translation>Ez a kód nincs definiálva</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cautare articole</source>
        <translation>Cikkek keresése</translation>
    </message>
    <message>
        <source>Codul de bara %1 exista deja</source>
        <translation>A(z) %1 vonalkód már létezik</translation>
    </message>
    <message>
        <source>Adaugare cod bara</source>
        <translation>Vonalkód hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
    </message>
    <message>
        <source>&amp;Cod bara</source>
        <translation>&amp;Vonalkód</translation>
    </message>
    <message>
        <source>&amp;Articol</source>
        <translation>&amp;Cikk</translation>
    </message>
    <message>
        <source>&amp;Unitate de masura</source>
        <translation>M&amp;értékegység</translation>
    </message>
    <message>
        <source>&amp;Grupa</source>
        <translation>&amp;Csoport</translation>
    </message>
    <message>
        <source>Stergere cod bare</source>
        <translation>Vonalkódok törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti codul de bara curent&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális vonalkód törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Articolul exista in arhiva, nu se poate sterge</source>
        <translation>A cikk szerepel az archívumban, nem törölhető</translation>
    </message>
    <message>
        <source>Articolul exista in iesiri, nu se poate sterge</source>
        <translation>A cikk szerepel a kiadásokban, nem törölhető</translation>
    </message>
    <message>
        <source>Articolul exista in intrari, nu se poate sterge</source>
        <translation>A cikk szerepel a bevételezésekben, nem törölhető</translation>
    </message>
    <message>
        <source>Articolul exista in stocuri, nu se poate sterge</source>
        <translation>A cikk szerepel a készletekben, nem törölhető</translation>
    </message>
    <message>
        <source>Codul de bare exista in inventar, nu se poate sterge</source>
        <translation>A vonalkód szerepel a leltárban, nem törölhető</translation>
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
    <name>QConfigAppTab</name>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Jelszó mentése</translation>
    </message>
    <message>
        <source>Save password in the system keyring</source>
        <translation>Jelszó mentése a rendszer kulcstartójába</translation>
    </message>
    <message>
        <source>Text edit read only</source>
        <translation>Csak olvasható szövegmező</translation>
    </message>
    <message>
        <source>Text editor read only</source>
        <translation>Csak olvasható szövegszerkesztő</translation>
    </message>
    <message>
        <source>Hide tool buttons</source>
        <translation>Eszközgombok elrejtése</translation>
    </message>
    <message>
        <source>Dialogs without tool buttons</source>
        <translation>Párbeszédablakok eszközgombok nélkül</translation>
    </message>
    <message>
        <source>Fara cod bara</source>
        <translation>Vonalkód nélkül</translation>
    </message>
    <message>
        <source>Cod bara asignat automat</source>
        <translation>Automatikusan kiosztott vonalkód</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Értékek</translation>
    </message>
    <message>
        <source>Intrari sorrend</source>
        <translation>Bevételezések sorrendje</translation>
    </message>
    <message>
        <source>Iesiri sorrend</source>
        <translation>Kiadások sorrendje</translation>
    </message>
    <message>
        <source>Edit fonts bigger than</source>
        <translation>Szerkesztő betűméret nagyobb, mint</translation>
    </message>
    <message>
        <source>Intrari</source>
        <translation>Bevételezések</translation>
    </message>
    <message>
        <source>Iesiri</source>
        <translation>Kiadások</translation>
    </message>
    <message>
        <source>Edit font plus</source>
        <translation>Szerkesztő betűméret növelése</translation>
    </message>
    <message>
        <source>Limbajul aplicatiei</source>
        <translation>Az alkalmazás nyelve</translation>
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
        <translation>A nyelv megváltoztatásához&lt;br&gt;újra kell indítania az alkalmazást</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Parola salvata nu a putut fi stearsa: %1</source>
        <translation>A mentett jelszót nem sikerült törölni: %1</translation>
    </message>
</context>
<context>
    <name>QCustomFieldColorsTab</name>
    <message>
        <source>Desktop&lt;/font&gt;</source>
        <translation>Asztal&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Character&lt;/font&gt;</source>
        <translation>Karakter&lt;/font&gt;</translation>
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
        <source>Logical&lt;/font&gt;</source>
        <translation>Logikai&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Double click on the name to change color</source>
        <translation>A szín módosításához kattintson duplán a névre</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Editare denumire firma - F3</source>
        <translation>Cégnév szerkesztése - F3</translation>
    </message>
    <message>
        <source>Adaugare firma in quorlix.companies - Insert</source>
        <translation>Cég hozzáadása a quorlix.companies táblához - Insert</translation>
    </message>
    <message>
        <source>Stergere firma din quorlix.companies - Delete</source>
        <translation>Cég törlése a quorlix.companies táblából - Delete</translation>
    </message>
    <message>
        <source>Creare firma noua</source>
        <translation>Új cég létrehozása</translation>
    </message>
    <message>
        <source>Update the selected database</source>
        <translation>A kiválasztott adatbázis frissítése</translation>
    </message>
    <message>
        <source>Update all databases</source>
        <translation>Összes adatbázis frissítése</translation>
    </message>
    <message>
        <source>Update the quorlix database</source>
        <translation>A quorlix adatbázis frissítése</translation>
    </message>
    <message>
        <source>Documente folosite de utilizator - Enter</source>
        <translation>A felhasználó által használt bizonylatok - Enter</translation>
    </message>
    <message>
        <source>Adaugare drept utilizator - Insert</source>
        <translation>Felhasználói jog hozzáadása - Insert</translation>
    </message>
    <message>
        <source>Stergere drept utilizator - Delete</source>
        <translation>Felhasználói jog törlése - Delete</translation>
    </message>
    <message>
        <source>Confirmare schimbari drepturi utilizatori</source>
        <translation>Felhasználói jogok módosításának megerősítése</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Add a company to quorlix.companies</source>
        <translation>Cég hozzáadása a quorlix.companies táblához</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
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
        <source>Change company name</source>
        <translation>Cégnév módosítása</translation>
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
        <source>Informatie</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>New database created</source>
        <translation>Új adatbázis létrehozva</translation>
    </message>
    <message>
        <source>Stergere database</source>
        <translation>Adatbázis törlése</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Din motive de siguranta nu se sterge baza de date, numai inregistrarea din quorlix.companies. Baza de date se poate sterge din mysql administrator&lt;/h1&gt;&lt;h2&gt;%1 (%2)&lt;/h2&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Doriti stergerea?&lt;/font&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Biztonsági okokból az adatbázis nem törlődik, csak a quorlix.companies rekordja. Az adatbázis a mysql administratorból törölhető&lt;/h1&gt;&lt;h2&gt;%1 (%2)&lt;/h2&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Kívánja a törlést?&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Kiszolgáló</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Felhasználó</translation>
    </message>
    <message>
        <source>Stergere operatie</source>
        <translation>Művelet törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti drepturile utilizatorului %1@%2 &lt;font color=red&gt; &lt;/font&gt; pentru baza de date %3 &lt;font color=blue&gt;&lt;/font&gt;&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;A(z) %1@%2 felhasználó jogainak törlését választotta &lt;font color=red&gt; &lt;/font&gt; a(z) %3 adatbázisra &lt;font color=blue&gt;&lt;/font&gt;&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Documente pentru %1</source>
        <translation>Bizonylatok: %1</translation>
    </message>
    <message>
        <source>Baza de date %1 ramasa de la o actualizare are tabele</source>
        <translation>Egy frissítésből visszamaradt %1 adatbázisnak vannak táblái</translation>
    </message>
    <message>
        <source>coloana %1.%2 nu a fost preluata</source>
        <translation>a(z) %1.%2 oszlop nem lett átvéve</translation>
    </message>
    <message>
        <source>Tabela %1 nu are coloane comune</source>
        <translation>A(z) %1 táblának nincsenek közös oszlopai</translation>
    </message>
    <message>
        <source>%1: neschimbata (%2: %3)</source>
        <translation>%1: változatlan (%2: %3)</translation>
    </message>
    <message>
        <source>Nume de baza de date nepermis: %1</source>
        <translation>Nem engedélyezett adatbázisnév: %1</translation>
    </message>
    <message>
        <source>Baza de date %1 nu exista sau nu are tabele</source>
        <translation>A(z) %1 adatbázis nem létezik vagy nincsenek táblái</translation>
    </message>
    <message>
        <source>sectiunea %1 din new_company.sql</source>
        <translation>a new_company.sql %1. szakasza</translation>
    </message>
    <message>
        <source>%1: actualizata</source>
        <translation>%1: frissítve</translation>
    </message>
    <message>
        <source>tabele lasate neschimbate: %1</source>
        <translation>változatlanul hagyott táblák: %1</translation>
    </message>
    <message>
        <source>sectiunea %1 din new_quorlix.sql</source>
        <translation>a new_quorlix.sql %1. szakasza</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Quorlix updated. The application requires restart</source>
        <translation>A Quorlix frissítve. Az alkalmazást újra kell indítani</translation>
    </message>
    <message>
        <source>%1 este folosita de alte sesiuni: %2</source>
        <translation>A(z) %1 adatbázist más munkamenetek használják: %2</translation>
    </message>
    <message>
        <source>%1 a fost folosita de alte sesiuni in timpul actualizarii: %2</source>
        <translation>A(z) %1 adatbázist más munkamenetek használták a frissítés alatt: %2</translation>
    </message>
    <message>
        <source>alta sesiune a scris in %1 in timpul actualizarii (tabele: %2)</source>
        <translation>egy másik munkamenet írt a(z) %1 adatbázisba a frissítés alatt (táblák: %2)</translation>
    </message>
    <message>
        <source>%1 nu a fost stearsa: nu s-a putut verifica (%2)</source>
        <translation>A(z) %1 nem lett törölve: nem lehetett ellenőrizni (%2)</translation>
    </message>
    <message>
        <source>ATENTIE: alta sesiune a scris in %1 chiar inaintea schimbului; randurile ei sunt pastrate in %2 (tabele: %3)</source>
        <translation>FIGYELEM: egy másik munkamenet közvetlenül a csere előtt írt a(z) %1 adatbázisba; a sorai a(z) %2 adatbázisban megmaradtak (táblák: %3)</translation>
    </message>
    <message>
        <source>%1 nu a putut fi stearsa (%2); stergeti-o cu: DROP DATABASE %3;</source>
        <translation>A(z) %1 nem törölhető (%2); törölje ezzel: DROP DATABASE %3;</translation>
    </message>
    <message>
        <source>Firma %1 nu este inregistrata in catalog</source>
        <translation>A(z) %1 cég nincs bejegyezve a katalógusban</translation>
    </message>
    <message>
        <source>Firma nu poate fi marcata in catalog (%1); actualizati intai baza de date quorlix (&quot;Update the quorlix database&quot;)</source>
        <translation>A cég nem jelölhető meg a katalógusban (%1); előbb frissítse a quorlix adatbázist (&quot;Update the quorlix database&quot;)</translation>
    </message>
    <message>
        <source>Firma %1 este deja in curs de actualizare (%2)</source>
        <translation>A(z) %1 cég frissítése már folyamatban van (%2)</translation>
    </message>
    <message>
        <source>Firma %1 este deja in curs de actualizare</source>
        <translation>A(z) %1 cég frissítése már folyamatban van</translation>
    </message>
    <message>
        <source>semnul ramas de la o actualizare oprita a fost sters</source>
        <translation>egy leállt frissítésből visszamaradt jel törölve lett</translation>
    </message>
    <message>
        <source>semnul de actualizare nu a putut fi sters (%1); stergeti-l cu: %2</source>
        <translation>a frissítési jel nem törölhető (%1); törölje ezzel: %2</translation>
    </message>
    <message>
        <source>%1 pozitii de stoc au luat valoarea loturilor lor, asa cum au postat-o documentele (diferenta %2)</source>
        <translation>%1 készletpozíció felvette tételei értékét, ahogy a bizonylatok könyvelték (eltérés: %2)</translation>
    </message>
    <message>
        <source>%1: neschimbata (catalogul quorlix nu a fost actualizat)</source>
        <translation>%1: változatlan (a quorlix katalógus nem lett frissítve)</translation>
    </message>
    <message>
        <source>Drepturile au fost retrase, dar sesiunile deschise ale lui %1 in %2 nu au putut fi inchise: %3</source>
        <translation>A jogok visszavonva, de %1 nyitott munkamenetei a(z) %2 adatbázisban nem zárhatók be: %3</translation>
    </message>
    <message>
        <source>Drepturile lui %1@%2 pentru %3 au fost retrase. Sesiuni deschise ale lui %1 in %3 inchise: %4</source>
        <translation>%1@%2 jogai a(z) %3 adatbázisra visszavonva. %1 bezárt nyitott munkamenetei a(z) %3 adatbázisban: %4</translation>
    </message>
    <message>
        <source>tabele al caror nume nu este un identificator simplu (doar litere, cifre si _), lasate neatinse de actualizare: %1</source>
        <translation>táblák, amelyek neve nem egyszerű azonosító (csak betűk, számjegyek és _), a frissítés érintetlenül hagyta őket: %1</translation>
    </message>
    <message>
        <source>Coloana %1.%2 nu are un nume simplu</source>
        <translation>A(z) %1.%2 oszlop neve nem egyszerű név</translation>
    </message>
</context>
<context>
    <name>QDatabaseLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Baza de date nepermis pentru adaugare in quorlix.companies</source>
        <translation>Nem engedélyezett adatbázis a quorlix.companies táblához való hozzáadáshoz</translation>
    </message>
    <message>
        <source>Eroare qw</source>
        <translation>qw hiba</translation>
    </message>
    <message>
        <source>Baza de date </source>
        <translation>Adatbázis </translation>
    </message>
    <message>
        <source> este incompatibil cu qtQuorlix</source>
        <translation> nem kompatibilis a qtQuorlix programmal</translation>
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
        <source>Loading %1: %2 of %3 records</source>
        <translation>%1 betöltése: %2 / %3 rekord</translation>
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
    <message>
        <source>The fill text must be one value or one expression over the columns of this file.
%1
Nothing was changed.</source>
        <translation>A kitöltő szövegnek egyetlen értéknek vagy a fájl oszlopaira vonatkozó egyetlen kifejezésnek kell lennie.
%1
Semmi sem változott.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost citit intreg: %2.
S-au incarcat inregistrarile gasite; salvarea va cere alt nume de fisier.</source>
        <translation>A(z) %1 fájl nem lett teljesen beolvasva: %2.
A megtalált rekordok betöltődtek; mentéskor a program másik fájlnevet fog kérni.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost citit intreg (%2); salvarea peste el ar pierde date.
Alegeti alt fisier.</source>
        <translation>A(z) %1 fájl nem lett teljesen beolvasva (%2); a felülírása adatvesztéssel járna.
Válasszon másik fájlt.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost citit intreg: nu se salveaza peste el.</source>
        <translation>A(z) %1 fájl nem lett teljesen beolvasva: nem lesz felülírva.</translation>
    </message>
    <message>
        <source>lungimea antetului (%1 octeti) nu se potriveste cu fisierul (%2 octeti)</source>
        <translation>a fejléc hossza (%1 bájt) nem illik a fájlhoz (%2 bájt)</translation>
    </message>
    <message>
        <source>octetul de versiune 0x%1 este al unui tabel dBase 7, cu descrieri de camp de 48 de octeti, pe care programul nu le citeste</source>
        <translation>a 0x%1 verzióbájt dBase 7 táblára utal, 48 bájtos mezőleírókkal, amelyeket a program nem olvas</translation>
    </message>
    <message>
        <source>descrierea campurilor nu se incheie cu octetul 0x0D dupa ultimul camp</source>
        <translation>a mezőleírók nem zárulnak 0x0D bájttal az utolsó mező után</translation>
    </message>
    <message>
        <source>campurile ocupa %1 octeti, mai mult decat inregistrarea de %2 octeti</source>
        <translation>a mezők %1 bájtot foglalnak el, többet, mint a %2 bájtos rekord</translation>
    </message>
    <message>
        <source>nu este un numar</source>
        <translation>nem szám</translation>
    </message>
    <message>
        <source>are %1 zecimale, campul declara %2</source>
        <translation>%1 tizedesjegyű, a mező %2 tizedesjegyet ír elő</translation>
    </message>
    <message>
        <source>The DBF file %1 has a field name that cannot be a column name: &quot;%2&quot;
Field names may hold only letters, digits and underscore, at most 11.</source>
        <translation>A(z) %1 DBF fájl egyik mezőneve nem lehet oszlopnév: &quot;%2&quot;
A mezőnevekben csak betűk, számjegyek és aláhúzásjel állhat, legfeljebb 11.</translation>
    </message>
    <message>
        <source>Litera &quot;%1&quot; din campul %2 (%3) nu exista in codul de pagina al fisierului.</source>
        <translation>A(z) %2 mező (%3) &quot;%1&quot; betűje nem létezik a fájl kódlapján.</translation>
    </message>
    <message>
        <source>Cod de pagina</source>
        <translation>Kódlap</translation>
    </message>
    <message>
        <source>Fisierul %1 nu spune in antet in ce cod de pagina sunt scrise literele si nu a fost ales niciunul.
Nu s-a importat nimic, nimic nu s-a schimbat.</source>
        <translation>A(z) %1 fájl fejléce nem adja meg, milyen kódlappal írták a betűket, és nem lett kódlap választva.
Semmi sem lett importálva, semmi sem változott.</translation>
    </message>
    <message>
        <source>Tabelul de lucru %1 nu mai este cel incarcat din %2: a fost incarcat din nou, din alt fisier sau de alta sesiune.
Nu s-a scris nimic in %2; inchideti fereastra si deschideti fisierul din nou.</source>
        <translation>A(z) %1 munkatábla már nem az, amelyet a(z) %2 fájlból töltöttek be: újra be lett töltve, másik fájlból vagy egy másik munkamenetben.
Semmi sem lett a(z) %2 fájlba írva; zárja be az ablakot, és nyissa meg újra a fájlt.</translation>
    </message>
    <message>
        <source>Litera &quot;%1&quot; nu exista in codul de pagina al fisierului (%2), deci nu poate fi scrisa in el.
Nu s-a schimbat nimic.</source>
        <translation>A(z) &quot;%1&quot; betű nem létezik a fájl kódlapján (%2), ezért nem írható bele.
Semmi sem változott.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu spune in antet in ce cod de pagina sunt scrise literele.
Alegeti codul in care primele nume se citesc corect:</source>
        <translation>A(z) %1 fájl fejléce nem adja meg, milyen kódlappal írták a betűket.
Válassza azt a kódlapot, amelyben az első nevek helyesen olvashatók:</translation>
    </message>
    <message>
        <source>nu incape in campul %1 I: cel mult %2.</source>
        <translation>nem fér el a(z) %1 I mezőben: legfeljebb %2.</translation>
    </message>
    <message>
        <source>nu incape in campul %1 %2(%3,%4): cel mult %5.</source>
        <translation>nem fér el a(z) %1 %2(%3,%4) mezőben: legfeljebb %5.</translation>
    </message>
    <message>
        <source>In fisier: %1
Nu se poate citi ca numar; ramane asa daca nu scrieti o valoare.</source>
        <translation>A fájlban: %1
Nem olvasható számként; így marad, ha nem ír be értéket.</translation>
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
    <name>QDbfSqlModel</name>
    <message>
        <source>Nu se poate citi ca numar: ramane in fisier asa cum este, daca nu il editati.</source>
        <translation>Nem olvasható számként: úgy marad a fájlban, ahogy van, ha nem szerkeszti.</translation>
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
    <name>QDetaliiTabDialog</name>
    <message>
        <source>Save layout</source>
        <translation>Elrendezés mentése</translation>
    </message>
    <message>
        <source>Failed to open %1
%2</source>
        <translation>Nem sikerült megnyitni: %1
%2</translation>
    </message>
    <message>
        <source>Load layout</source>
        <translation>Elrendezés betöltése</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a fost incarcat: linia %2 nu este valida (%3).
Nicio setare nu a fost schimbata.</source>
        <translation>A(z) %1 fájl nem lett betöltve: a(z) %2. sor érvénytelen (%3).
Egyetlen beállítás sem változott.</translation>
    </message>
    <message>
        <source>%1 linii care nu privesc dimensiunile si pozitiile ferestrelor au fost ignorate.</source>
        <translation>%1 sor, amely nem az ablakok méretére és helyzetére vonatkozik, figyelmen kívül lett hagyva.</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QDiverseEditor</name>
    <message>
        <source>Magazia exista in bonuri de transfer, nu se poate sterge</source>
        <translation>A raktár szerepel az átvezetési bizonylatokban, nem törölhető</translation>
    </message>
    <message>
        <source>Magazia exista in arhiva, nu se poate sterge</source>
        <translation>A raktár szerepel az archívumban, nem törölhető</translation>
    </message>
    <message>
        <source>Magazia exista in iesiri, nu se poate sterge</source>
        <translation>A raktár szerepel a kiadásokban, nem törölhető</translation>
    </message>
    <message>
        <source>Magazia exista in intrari, nu se poate sterge</source>
        <translation>A raktár szerepel a bevételezésekben, nem törölhető</translation>
    </message>
    <message>
        <source>Magazia exista in stocuri, nu se poate sterge</source>
        <translation>A raktár szerepel a készletekben, nem törölhető</translation>
    </message>
    <message>
        <source>Grupa exista in bonuri de transfer, nu se poate sterge</source>
        <translation>A csoport szerepel az átvezetési bizonylatokban, nem törölhető</translation>
    </message>
    <message>
        <source>Grupa exista in arhiva, nu se poate sterge</source>
        <translation>A csoport szerepel az archívumban, nem törölhető</translation>
    </message>
    <message>
        <source>Grupa exista in iesiri, nu se poate sterge</source>
        <translation>A csoport szerepel a kiadásokban, nem törölhető</translation>
    </message>
    <message>
        <source>Grupa exista in intrari, nu se poate sterge</source>
        <translation>A csoport szerepel a bevételezésekben, nem törölhető</translation>
    </message>
    <message>
        <source>Grupa exista in stocuri, nu se poate sterge</source>
        <translation>A csoport szerepel a készletekben, nem törölhető</translation>
    </message>
    <message>
        <source>Articolul exista in arhiva, nu se poate sterge</source>
        <translation>A cikk szerepel az archívumban, nem törölhető</translation>
    </message>
    <message>
        <source>Articolul exista in iesiri, nu se poate sterge</source>
        <translation>A cikk szerepel a kiadásokban, nem törölhető</translation>
    </message>
    <message>
        <source>Articolul exista in intrari, nu se poate sterge</source>
        <translation>A cikk szerepel a bevételezésekben, nem törölhető</translation>
    </message>
    <message>
        <source>Articolul exista in stocuri, nu se poate sterge</source>
        <translation>A cikk szerepel a készletekben, nem törölhető</translation>
    </message>
    <message>
        <source>Partenerul exista in arhiva, nu se poate sterge</source>
        <translation>A partner szerepel az archívumban, nem törölhető</translation>
    </message>
    <message>
        <source>Partenerul exista in facturi clienti, nu se poate sterge</source>
        <translation>A partner szerepel a vevőszámlákban, nem törölhető</translation>
    </message>
    <message>
        <source>Partenerul exista in facturi furnizori, nu se poate sterge</source>
        <translation>A partner szerepel a szállítói számlákban, nem törölhető</translation>
    </message>
    <message>
        <source>Persoana exista in arhiva, nu se poate sterge</source>
        <translation>A személy szerepel az archívumban, nem törölhető</translation>
    </message>
    <message>
        <source>Grupa de salarii exista in salarii, nu se poate sterge</source>
        <translation>A bércsoport szerepel a bérekben, nem törölhető</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti magazia curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális raktár törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti grupa curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális csoport törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti articolul curent&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális cikk törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti partenerul curent&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális partner törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti persoana curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális személy törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti grupa de salarii curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális bércsoport törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Import din alte aplicatii</source>
        <translation>Importálás más alkalmazásokból</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cautare magazii</source>
        <translation>Raktárak keresése</translation>
    </message>
    <message>
        <source>Cautare grupe</source>
        <translation>Csoportok keresése</translation>
    </message>
    <message>
        <source>Cautare articole</source>
        <translation>Cikkek keresése</translation>
    </message>
    <message>
        <source>Cautare partener</source>
        <translation>Partner keresése</translation>
    </message>
    <message>
        <source>Cautare persoana</source>
        <translation>Személy keresése</translation>
    </message>
    <message>
        <source>Cautare grupe salariati</source>
        <translation>Bércsoportok keresése</translation>
    </message>
    <message>
        <source>Adaugare</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Stergere</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Calea catre Tarvom</source>
        <translation>A Tarvom elérési útja</translation>
    </message>
    <message>
        <source>Importing dbf files</source>
        <translation>Dbf fájlok importálása</translation>
    </message>
    <message>
        <source>Magazia exista in inventar, nu se poate sterge</source>
        <translation>A raktár szerepel a leltárban, nem törölhető</translation>
    </message>
    <message>
        <source>Grupa exista in inventar, nu se poate sterge</source>
        <translation>A csoport szerepel a leltárban, nem törölhető</translation>
    </message>
    <message>
        <source>Articolul exista in inventar, nu se poate sterge</source>
        <translation>A cikk szerepel a leltárban, nem törölhető</translation>
    </message>
</context>
<context>
    <name>QDocumentIesireLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Acest document de iesire nu este definit</source>
        <translation>Ez a kiadási bizonylat nincs definiálva</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QDocumentIntrareLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Acest document de intrare nu este definit</source>
        <translation>Ez a bevételezési bizonylat nincs definiálva</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QDocumentLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Acest document nu este definit sau este inchis</source>
        <translation>Ez a bizonylat nincs definiálva vagy le van zárva</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QEvaluareLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Acest tip de evaluare nu este definit</source>
        <translation>Ez az értékelési típus nincs definiálva</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QExportSapelEditor</name>
    <message>
        <source>Generare - G</source>
        <translation>Létrehozás - G</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Véglegesítés - V</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Nu pot scrie fisierul </source>
        <translation>Nem tudom írni a fájlt: </translation>
    </message>
</context>
<context>
    <name>QFacturiFurnizori</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Chitante - C</source>
        <translation>Nyugták - C</translation>
    </message>
    <message>
        <source>Mark - Ins</source>
        <translation>Megjelölés - Ins</translation>
    </message>
    <message>
        <source>UnMark - Del</source>
        <translation>Jelölés törlése - Del</translation>
    </message>
    <message>
        <source>Editare plata - Enter</source>
        <translation>Kifizetés szerkesztése - Enter</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Véglegesítés - V</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Listare - L</source>
        <translation>Listázás - L</translation>
    </message>
    <message>
        <source>Cautare facturi furnizori</source>
        <translation>Szállítói számlák keresése</translation>
    </message>
    <message>
        <source>Cautare facturi clienti</source>
        <translation>Vevői számlák keresése</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Selectie</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Jelöljön ki legalább egy sort</translation>
    </message>
    <message>
        <source>Incasari/Plati</source>
        <translation>Bevételek/Kifizetések</translation>
    </message>
    <message>
        <source>De plata:</source>
        <translation>Fizetendő:</translation>
    </message>
    <message>
        <source>Valoarea de plata este zero</source>
        <translation>A fizetendő érték nulla</translation>
    </message>
    <message>
        <source>Valoarea de incasat este zero</source>
        <translation>A beszedendő érték nulla</translation>
    </message>
    <message>
        <source>Nu puteti plati pentru mai multi furnizori cu un singur document de plata</source>
        <translation>Egyetlen kifizetési bizonylattal nem fizethet több szállítónak</translation>
    </message>
    <message>
        <source>Nu puteti incasa de la mai multi clienti cu un singur document de incasare</source>
        <translation>Egyetlen bevételi bizonylattal nem szedhet be több vevőtől</translation>
    </message>
    <message>
        <source>Documente de plata</source>
        <translation>Kifizetési bizonylatok</translation>
    </message>
    <message>
        <source>Documente de incasare</source>
        <translation>Bevételi bizonylatok</translation>
    </message>
    <message>
        <source>Intre timp alt utilizator a schimbat sumele de achitat sau a platit facturi din lista: nu s-a platit nimic. Lista arata acum ce este in baza de date: verificati sumele de achitat si validati din nou.</source>
        <translation>Időközben egy másik felhasználó módosította a kiegyenlítendő összegeket, vagy kiegyenlített számlákat a listából: semmi sem lett kifizetve. A lista most az adatbázis tartalmát mutatja: ellenőrizze a kiegyenlítendő összegeket, és véglegesítsen újra.</translation>
    </message>
    <message>
        <source>Intre timp alt utilizator a schimbat sumele de incasat sau a incasat facturi din lista: nu s-a incasat nimic. Lista arata acum ce este in baza de date: verificati sumele de incasat si validati din nou.</source>
        <translation>Időközben egy másik felhasználó módosította a beszedendő összegeket, vagy beszedett számlákat a listából: semmi sem lett beszedve. A lista most az adatbázis tartalmát mutatja: ellenőrizze a beszedendő összegeket, és véglegesítsen újra.</translation>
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
        <source>Numele fisierului de formule nu este permis: %1</source>
        <translation>A képletfájl neve nem engedélyezett: %1</translation>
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
    <message>
        <source>Prelucrarea s-a terminat fara sa inregistreze vreun document: nu a gasit nimic de inregistrat.</source>
        <translation>A feldolgozás egyetlen bizonylat könyvelése nélkül ért véget: nem talált könyvelendőt.</translation>
    </message>
</context>
<context>
    <name>QGenderLineEdit</name>
    <message>
        <source>Persoana cautata nu exista</source>
        <translation>A keresett személy nem létezik</translation>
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
    <name>QGestDocumenteEditor</name>
    <message>
        <source>Document utilizat</source>
        <translation>Használt bizonylat</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Jelöljön ki legalább egy sort</translation>
    </message>
</context>
<context>
    <name>QGestPrelucrari</name>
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
    <message>
        <source>Numele bazei de date poate contine doar litere, cifre si _ (cel mult 64) si nu poate fi numele unei baze de date a serverului sau a catalogului.</source>
        <translation>Az adatbázis neve csak betűket, számjegyeket és _ jelet tartalmazhat (legfeljebb 64-et), és nem lehet a kiszolgáló vagy a katalógus adatbázisának neve.</translation>
    </message>
    <message>
        <source>Nu se poate crea baza de date</source>
        <translation>Az adatbázis nem hozható létre</translation>
    </message>
    <message>
        <source>Baza de date %1 inceputa acum a fost stearsa; numele poate fi folosit din nou.</source>
        <translation>Az imént megkezdett %1 adatbázis törölve lett; a név újra használható.</translation>
    </message>
    <message>
        <source>Baza de date %1 inceputa acum nu a putut fi stearsa: %2</source>
        <translation>Az imént megkezdett %1 adatbázist nem sikerült törölni: %2</translation>
    </message>
    <message>
        <source>Eroare </source>
        <translation>Hiba </translation>
    </message>
    <message>
        <source>Actualizare necesara</source>
        <translation>Frissítés szükséges</translation>
    </message>
    <message>
        <source>Nimic nu a fost scris.</source>
        <translation>Semmi sem lett beírva.</translation>
    </message>
</context>
<context>
    <name>QGestPrinting</name>
    <message>
        <source>Nu pot citi tabela de lucru %1, pe care o pregateste prelucrarea listarii. Listarea nu a fost scrisa.</source>
        <translation>Nem olvasható a(z) %1 munkatábla, amelyet a lista feldolgozása készít elő. A lista nem készült el.</translation>
    </message>
</context>
<context>
    <name>QGestUserDocumentsEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Nume de baza de date nepermis: %1</source>
        <translation>Nem engedélyezett adatbázisnév: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Denumire</source>
        <translation>Megnevezés</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Adaugare document</source>
        <translation>Bizonylat hozzáadása</translation>
    </message>
    <message>
        <source>Stergere document</source>
        <translation>Bizonylat törlése</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Cautare document</source>
        <translation>Bizonylat keresése</translation>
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
        <source>Select at least a row</source>
        <translation>Jelöljön ki legalább egy sort</translation>
    </message>
</context>
<context>
    <name>QGrupeLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Aceasta grupa nu este definita</source>
        <translation>Ez a csoport nincs definiálva</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QIconSizeTab</name>
    <message>
        <source>Tool bar size</source>
        <translation>Eszköztár mérete</translation>
    </message>
    <message>
        <source>Tool button icon size</source>
        <translation>Eszközgomb ikonmérete</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Stoc inexistent pentru codul dat</source>
        <translation>Nincs készlet a megadott kódra</translation>
    </message>
</context>
<context>
    <name>QIesiriArticoleLineEdit</name>
    <message>
        <source>Stoc inexistent pentru codul dat</source>
        <translation>Nincs készlet a megadott kódra</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QIesiriEditor</name>
    <message>
        <source>Stergere iesiri</source>
        <translation>Kiadások törlése</translation>
    </message>
    <message>
        <source>Adaugare din stoc</source>
        <translation>Hozzáadás készletből</translation>
    </message>
    <message>
        <source>Adaugare iesire nestocata</source>
        <translation>Nem készletezett kiadás hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Pret vanzare</source>
        <translation>&amp;Eladási ár</translation>
    </message>
    <message>
        <source>&amp;Cont venit</source>
        <translation>&amp;Bevételszámla</translation>
    </message>
    <message>
        <source>Salvare iesiri</source>
        <translation>Kiadások mentése</translation>
    </message>
    <message>
        <source>Editare Iesiri</source>
        <translation>Kiadások szerkesztése</translation>
    </message>
    <message>
        <source>Iesiri</source>
        <translation>Kiadások</translation>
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
        <translation>Áruátvételek</translation>
    </message>
    <message>
        <source>Total cu TVA</source>
        <translation>Összesen ÁFA-val</translation>
    </message>
    <message>
        <source>Total fara TVA</source>
        <translation>Összesen ÁFA nélkül</translation>
    </message>
    <message>
        <source>Total TVA</source>
        <translation>ÁFA összesen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Cod partener</source>
        <translation>Partnerkód</translation>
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
        <translation>Bizonylatszám</translation>
    </message>
    <message>
        <source>Vanzari</source>
        <translation>Értékesítések</translation>
    </message>
    <message>
        <source>TVA</source>
        <translation>ÁFA</translation>
    </message>
    <message>
        <source>Consum</source>
        <translation>Felhasználás</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cautare date Hostware</source>
        <translation>Hostware adatok keresése</translation>
    </message>
    <message>
        <source>Introduceti o data valida</source>
        <translation>Adjon meg érvényes dátumot</translation>
    </message>
    <message>
        <source>Editare date de conectare Hostware</source>
        <translation>Hostware kapcsolódási adatainak szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Kiszolgáló</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Adatbázis</translation>
    </message>
    <message>
        <source>&amp;Username</source>
        <translation>&amp;Felhasználónév</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Jelszó</translation>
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
        <source>Parola</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Parola nu a fost salvata: nu exista un portofel de parole (keyring) disponibil. Ramane valabila pana la inchiderea programului.</source>
        <translation>A jelszó nem lett mentve: nem érhető el jelszótároló (keyring). A program bezárásáig érvényes marad.</translation>
    </message>
    <message>
        <source>Informatie</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Perioada a fost citita. Hostware are linii fara antet sau cu antetul fara data, care nu apartin niciunei receptii sau zile de vanzare si nu au fost citite:</source>
        <translation>Az időszak beolvasva. A Hostware-ben fej nélküli vagy dátum nélküli fejű sorok vannak, amelyek egyetlen bevételezéshez vagy eladási naphoz sem tartoznak, és nem lettek beolvasva:</translation>
    </message>
</context>
<context>
    <name>QImportSapelEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Véglegesítés - V</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Fisier de importat</source>
        <translation>Importálandó fájl</translation>
    </message>
    <message>
        <source>Nu gasesc fisierul pentru import</source>
        <translation>Nem található az importálandó fájl</translation>
    </message>
    <message>
        <source>Cod eronat</source>
        <translation>Hibás kód</translation>
    </message>
    <message>
        <source>Stergere</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Fisierul nu a fost preluat, corectati liniile si reluati:</source>
        <translation>A fájl nem lett átvéve, javítsa a sorokat, és próbálja újra:</translation>
    </message>
    <message>
        <source>... si inca %1</source>
        <translation>... és még %1</translation>
    </message>
    <message>
        <source>Lista completa a erorilor nu a putut fi scrisa in %1</source>
        <translation>A hibák teljes listája nem írható ide: %1</translation>
    </message>
    <message>
        <source>Lista completa a erorilor: %1</source>
        <translation>A hibák teljes listája: %1</translation>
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
        <translation>Áruátvételek</translation>
    </message>
    <message>
        <source>Total cu TVA</source>
        <translation>Összesen ÁFA-val</translation>
    </message>
    <message>
        <source>Total TVA</source>
        <translation>ÁFA összesen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Cod partener</source>
        <translation>Partnerkód</translation>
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
        <translation>Bizonylatszám</translation>
    </message>
    <message>
        <source>Vanzari</source>
        <translation>Értékesítések</translation>
    </message>
    <message>
        <source>TVA</source>
        <translation>ÁFA</translation>
    </message>
    <message>
        <source>Consum</source>
        <translation>Felhasználás</translation>
    </message>
    <message>
        <source>Cautare date Tarvom pentru import</source>
        <translation>Tarvom adatok keresése importáláshoz</translation>
    </message>
</context>
<context>
    <name>QImportWindow</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Conectare - C</source>
        <translation>Csatlakozás - C</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Véglegesítés - V</translation>
    </message>
    <message>
        <source>Partener</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Cautare partener</source>
        <translation>Partner keresése</translation>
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
        <source>Partener Quorlix lipsa la </source>
        <translation>Hiányzó Quorlix partner: </translation>
    </message>
</context>
<context>
    <name>QIntrariEditor</name>
    <message>
        <source>Stergere intrari</source>
        <translation>Bevételezések törlése</translation>
    </message>
    <message>
        <source>Adaugare materiale</source>
        <translation>Anyagok hozzáadása</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Adaugare intrare</source>
        <translation>Bevételezés hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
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
        <source>&amp;Articol</source>
        <translation>&amp;Cikk</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Mennyiség</translation>
    </message>
    <message>
        <source>&amp;Pret intrare</source>
        <translation>&amp;Beszerzési ár</translation>
    </message>
    <message>
        <source>&amp;Pret EUR</source>
        <translation>&amp;EUR ár</translation>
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
        <source>Nu exista: </source>
        <translation>Nem létezik: </translation>
    </message>
    <message>
        <source>Adaugare intrare nestocata</source>
        <translation>Nem készletezett bevételezés hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Cont cheltuieli</source>
        <translation>&amp;Költségszámla</translation>
    </message>
    <message>
        <source>Salvare intrari</source>
        <translation>Bevételezések mentése</translation>
    </message>
    <message>
        <source>Editare Intrari</source>
        <translation>Bevételezések szerkesztése</translation>
    </message>
    <message>
        <source>Intrari receptii cu amanunt</source>
        <translation>Kiskereskedelmi áruátvételek bevételezése</translation>
    </message>
    <message>
        <source>Intrari receptii cu amanunt 3</source>
        <translation>Kiskereskedelmi áruátvételek bevételezése 3</translation>
    </message>
</context>
<context>
    <name>QIntrariFaraCodBaraDialog</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QIntretinuteTab</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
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
        <source>CNP</source>
        <translation>Személyi szám</translation>
    </message>
    <message>
        <source>Adaugare</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Campuri cu nume nepermis: %1</source>
        <translation>Nem engedélyezett mezőnevek: %1</translation>
    </message>
    <message>
        <source>Stergere persoana intretinuta</source>
        <translation>Eltartott személy törlése</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;&lt;font color=&apos;red&apos;&gt;Biztos benne?&lt;/font&gt;&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>QInventoryCodBaraLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QInventoryEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cautare</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Intrari articole din inventar</source>
        <translation>Cikkek bevételezése leltárból</translation>
    </message>
    <message>
        <source>Stergere intrari</source>
        <translation>Bevételezések törlése</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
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
        <translation>Mégse</translation>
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
    <name>QJournalFrame</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Total Debit</source>
        <translation>Tartozik összesen</translation>
    </message>
    <message>
        <source>Total Credit</source>
        <translation>Követel összesen</translation>
    </message>
    <message>
        <source>Diferenta</source>
        <translation>Különbség</translation>
    </message>
    <message>
        <source>Cautare document</source>
        <translation>Bizonylat keresése</translation>
    </message>
    <message>
        <source>Cautare operatii</source>
        <translation>Műveletek keresése</translation>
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
    <name>QJurnaleEditor</name>
    <message>
        <source>Editare jurnale - F3</source>
        <translation>Naplók szerkesztése - F3</translation>
    </message>
    <message>
        <source>Adaugare jurnale - Insert</source>
        <translation>Naplók hozzáadása - Insert</translation>
    </message>
    <message>
        <source>Stergere jurnale - Delete</source>
        <translation>Naplók törlése - Delete</translation>
    </message>
    <message>
        <source>Listare jurnale - P</source>
        <translation>Naplók listázása - P</translation>
    </message>
    <message>
        <source>Listare centralizator jurnale </source>
        <translation>Naplóösszesítő listázása </translation>
    </message>
    <message>
        <source>Editare centralizatoare - F3</source>
        <translation>Összesítők szerkesztése - F3</translation>
    </message>
    <message>
        <source>Adaugare centralizatoare - Insert</source>
        <translation>Összesítők hozzáadása - Insert</translation>
    </message>
    <message>
        <source>Stergere centralizatoare - Delete</source>
        <translation>Összesítők törlése - Delete</translation>
    </message>
    <message>
        <source>Listare centralizatoare - L</source>
        <translation>Összesítők listázása - L</translation>
    </message>
    <message>
        <source>Reluare centralizatoare - ^C</source>
        <translation>Összesítők újrafeldolgozása - ^C</translation>
    </message>
    <message>
        <source>Cautare document - F9</source>
        <translation>Bizonylat keresése - F9</translation>
    </message>
    <message>
        <source>Editare documente - F3</source>
        <translation>Bizonylatok szerkesztése - F3</translation>
    </message>
    <message>
        <source>Adaugare document - Insert</source>
        <translation>Bizonylat hozzáadása - Insert</translation>
    </message>
    <message>
        <source>Stergere document - Delete</source>
        <translation>Bizonylat törlése - Delete</translation>
    </message>
    <message>
        <source>Incasari prin casa - Ctrl-Ins</source>
        <translation>Pénztári bevételek - Ctrl-Ins</translation>
    </message>
    <message>
        <source>Import din Tarvel</source>
        <translation>Importálás Tarvelből</translation>
    </message>
    <message>
        <source>Cautare operatii - F9</source>
        <translation>Műveletek keresése - F9</translation>
    </message>
    <message>
        <source>Editare operatii - Enter</source>
        <translation>Műveletek szerkesztése - Enter</translation>
    </message>
    <message>
        <source>Adaugare operatii - Insert</source>
        <translation>Műveletek hozzáadása - Insert</translation>
    </message>
    <message>
        <source>Stergere operatii - Delete</source>
        <translation>Műveletek törlése - Delete</translation>
    </message>
    <message>
        <source>Debit/Credit operatii - ^D</source>
        <translation>Műveletek tartozik/követel - ^D</translation>
    </message>
    <message>
        <source>Diferenta - ^F</source>
        <translation>Különbség - ^F</translation>
    </message>
    <message>
        <source>TVA - ^T</source>
        <translation>ÁFA - ^T</translation>
    </message>
    <message>
        <source>Cont Gest - ^X</source>
        <translation>Vezetői számla - ^X</translation>
    </message>
    <message>
        <source>Documente - ^Z</source>
        <translation>Bizonylatok - ^Z</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Op.predef:&lt;font&gt;&lt;font color=green&gt;</source>
        <translation>&lt;font color=red&gt;Előre def. műv.:&lt;font&gt;&lt;font color=green&gt;</translation>
    </message>
    <message>
        <source>Adaugare Jurnal</source>
        <translation>Napló hozzáadása</translation>
    </message>
    <message>
        <source>Editare Jurnal</source>
        <translation>Napló szerkesztése</translation>
    </message>
    <message>
        <source>Adaugati intai un jurnal</source>
        <translation>Először adjon hozzá egy naplót</translation>
    </message>
    <message>
        <source>Adaugare Centralizator</source>
        <translation>Összesítő hozzáadása</translation>
    </message>
    <message>
        <source>Editare Centralizator</source>
        <translation>Összesítő szerkesztése</translation>
    </message>
    <message>
        <source>Stergere jurnale</source>
        <translation>Naplók törlése</translation>
    </message>
    <message>
        <source>Sunteti siguri?</source>
        <translation>Biztos benne?</translation>
    </message>
    <message>
        <source>In jurnal exista centralizatoare, nu se poate sterge</source>
        <translation>A naplóban összesítők vannak, nem törölhető</translation>
    </message>
    <message>
        <source>Stergere centralizatoare</source>
        <translation>Összesítők törlése</translation>
    </message>
    <message>
        <source>In centralizator exista documente, nu se poate sterge</source>
        <translation>Az összesítőben bizonylatok vannak, nem törölhető</translation>
    </message>
    <message>
        <source>Document inchis nu se poate edita</source>
        <translation>Lezárt bizonylat nem szerkeszthető</translation>
    </message>
    <message>
        <source>Adaugare Document</source>
        <translation>Bizonylat hozzáadása</translation>
    </message>
    <message>
        <source>Editare Document</source>
        <translation>Bizonylat szerkesztése</translation>
    </message>
    <message>
        <source>Selectati un centralizator</source>
        <translation>Válasszon ki egy összesítőt</translation>
    </message>
    <message>
        <source>Document inchis nu se poate sterge</source>
        <translation>Lezárt bizonylat nem törölhető</translation>
    </message>
    <message>
        <source>Stergere documente</source>
        <translation>Bizonylatok törlése</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Biztos benne?&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Stergere document</source>
        <translation>Bizonylat törlése</translation>
    </message>
    <message>
        <source>In document exista operatii, nu se poate sterge</source>
        <translation>A bizonylatban műveletek vannak, nem törölhető</translation>
    </message>
    <message>
        <source>Document inchis nu se poate adauga incasarea din vanzari</source>
        <translation>Lezárt bizonylathoz nem adható hozzá az értékesítésből származó bevétel</translation>
    </message>
    <message>
        <source>Nepermis</source>
        <translation>Nem engedélyezett</translation>
    </message>
    <message>
        <source>Optiune valabila numai la centralizatoarele monolitice</source>
        <translation>Ez a lehetőség csak az egységes összesítőknél érvényes</translation>
    </message>
    <message>
        <source>Incasari prin casa</source>
        <translation>Pénztári bevételek</translation>
    </message>
    <message>
        <source>&amp;Suma:</source>
        <translation>Ö&amp;sszeg:</translation>
    </message>
    <message>
        <source>Procent &amp;TVA:</source>
        <translation>Á&amp;FA-kulcs:</translation>
    </message>
    <message>
        <source>&amp;Cont venit:</source>
        <translation>&amp;Bevételi számla:</translation>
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
        <source>Adaugare Operatie</source>
        <translation>Művelet hozzáadása</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Document inchis nu puteti edita</source>
        <translation>Lezárt bizonylatot nem szerkeszthet</translation>
    </message>
    <message>
        <source>Editare Operatie</source>
        <translation>Művelet szerkesztése</translation>
    </message>
    <message>
        <source>C&amp;ontul</source>
        <translation>&amp;Számla</translation>
    </message>
    <message>
        <source>Document inchis nu puteti sterge</source>
        <translation>Lezárt bizonylatot nem törölhet</translation>
    </message>
    <message>
        <source>Stergere operatie</source>
        <translation>Művelet törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti operatia curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális művelet törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Optiune valabila numai la centralizatoarele generale</source>
        <translation>Ez a lehetőség csak az általános összesítőknél érvényes</translation>
    </message>
    <message>
        <source>Document inchis nu se poate modifica valoarea pentru contabilitatea de gestiune</source>
        <translation>Lezárt bizonylatnál nem módosítható a vezetői számviteli érték</translation>
    </message>
    <message>
        <source>Document inchis nu se poate recalcula diferenta</source>
        <translation>Lezárt bizonylatnál nem számolható újra a különbség</translation>
    </message>
    <message>
        <source>Document inchis nu se poate recalcula TVA</source>
        <translation>Lezárt bizonylatnál nem számolható újra az ÁFA</translation>
    </message>
    <message>
        <source>Document inchis nu puteti schimba debit/credit</source>
        <translation>Lezárt bizonylatnál nem cserélheti fel a tartozik/követel oldalt</translation>
    </message>
    <message>
        <source>Fisierul %1 nu exista in %2, importul se opreste</source>
        <translation>A(z) %1 fájl nem található itt: %2, az importálás leáll</translation>
    </message>
</context>
<context>
    <name>QListDialogsTab</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Select at least a cell</source>
        <translation>Jelöljön ki legalább egy cellát</translation>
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
    <name>QListDialogsTabDialog</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Listari &amp;contabilitate</source>
        <translation>&amp;Könyvelési listák</translation>
    </message>
    <message>
        <source>Listari &amp;gestiune</source>
        <translation>&amp;Készletlisták</translation>
    </message>
    <message>
        <source>Listari &amp;salarii</source>
        <translation>&amp;Bérlisták</translation>
    </message>
    <message>
        <source>Editare fisiere pentru listare</source>
        <translation>Listázó fájlok szerkesztése</translation>
    </message>
</context>
<context>
    <name>QListariTab</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Contabilitate</source>
        <translation>&amp;Könyvelés</translation>
    </message>
    <message>
        <source>&amp;Gestiune</source>
        <translation>&amp;Készletkezelés</translation>
    </message>
    <message>
        <source>Listari</source>
        <translation>Listák</translation>
    </message>
</context>
<context>
    <name>QListingEngine</name>
    <message>
        <source>Nu gasesc fisierul format pentru listare</source>
        <translation>Nem található a listázás formátumfájlja</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Nu pot scrie fisierul pentru listare </source>
        <translation>Nem tudom írni a listázás fájlját </translation>
    </message>
    <message>
        <source>Listare </source>
        <translation>Listázás </translation>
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
        <source>Sablonul %1: campul %2 are precizia %3; o listare foloseste cel mult %4 zecimale.
Listarea nu s-a facut.</source>
        <translation>A(z) %1 sablon: a(z) %2 mező pontossága %3; egy listázás legfeljebb %4 tizedesjegyet használ.
A listázás nem készült el.</translation>
    </message>
    <message>
        <source>Sablonul %1: numarul minim de linii este %2; o listare foloseste cel mult %3.
Listarea nu s-a facut.</source>
        <translation>A(z) %1 sablon: a sorok minimális száma %2; egy listázás legfeljebb %3 sort használ.
A listázás nem készült el.</translation>
    </message>
    <message>
        <source>listarea %1 nu mai are definitie</source>
        <translation>a(z) %1 listázásnak már nincs definíciója</translation>
    </message>
    <message>
        <source>Sablonul %1, sectiunile %2 (de la linia %3): interogarea lor a esuat. Listarea nu s-a facut.</source>
        <translation>A(z) %1 sablon %2 szakaszai (a(z) %3. sortól): a lekérdezésük nem sikerült. A listázás nem készült el.</translation>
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
        <source>Eroare h</source>
        <translation>Hiba h</translation>
    </message>
    <message>
        <source>Firma in curs de actualizare</source>
        <translation>A cég frissítése folyamatban</translation>
    </message>
    <message>
        <source>Actualizare necesara</source>
        <translation>Frissítés szükséges</translation>
    </message>
    <message>
        <source>Parola salvata nu a putut fi citita din portofelul de parole: %1
Introduceti parola; la conectare va fi salvata din nou.</source>
        <translation>A mentett jelszó nem olvasható ki a jelszótárolóból: %1
Adja meg a jelszót; csatlakozáskor újra mentésre kerül.</translation>
    </message>
    <message>
        <source>Parola nu a fost salvata, deci va fi ceruta din nou la urmatoarea pornire.</source>
        <translation>A jelszó nem lett mentve, így a program a következő indításkor újra kéri.</translation>
    </message>
    <message>
        <source>Pentru a o pastra, porniti un portofel de parole (GNOME Keyring, KWallet) si conectati-va din nou.</source>
        <translation>A megőrzéséhez indítson el egy jelszótárolót (GNOME Keyring, KWallet), és csatlakozzon újra.</translation>
    </message>
</context>
<context>
    <name>QMagaziiLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Aceasta magazie nu este definita</source>
        <translation>Ez a raktár nincs definiálva</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QMifixCodClasificareLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Cod gresit sau inexistent</source>
        <translation>Hibás vagy nem létező kód</translation>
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
    <name>QMifixEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>Listari</source>
        <translation>Listák</translation>
    </message>
    <message>
        <source>Contabilizare amortizare lunara</source>
        <translation>Havi értékcsökkenés könyvelése</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Cautare mijloc fix</source>
        <translation>Tárgyi eszköz keresése</translation>
    </message>
    <message>
        <source>Adaugare mijloc fix</source>
        <translation>Tárgyi eszköz hozzáadása</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Stergere mijloace fixe</source>
        <translation>Tárgyi eszközök törlése</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QMifixSearchDialog</name>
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
    <name>QMifixTab</name>
    <message>
        <source>Valoarea de intrare trebuie sa fie mai mare decat 0 (scris: &quot;%1&quot;).</source>
        <translation>A bekerülési értéknek nagyobbnak kell lennie 0-nál (beírva: &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Amortizare</source>
        <translation>Értékcsökkenés</translation>
    </message>
    <message>
        <source>Modificarea a fost salvata, dar amortizarea lunilor deja trecute (%1 luni, pana la %2/%3) ramane cea calculata inainte: valoarea, durata si luna de inceput noi nu o schimba.

Pentru lunile inca necontabilizate: pe pagina &quot;Amortizari lunare&quot; stergeti randurile de dupa luna de lucru si adaugati-le din nou (Adaugare - Ins) cu amortizarea lunara noua.</source>
        <translation>A módosítás mentve, de a már eltelt hónapok értékcsökkenése (%1 hónap, %2/%3-ig) a korábban számított marad: az új érték, élettartam és kezdő hónap nem változtat rajta.

A még nem könyvelt hónapokhoz: a &quot;Havi értékcsökkenések&quot; lapon törölje a munkahónap utáni sorokat, és vegye fel őket újra (Hozzáadás - Ins) az új havi értékcsökkenéssel.</translation>
    </message>
    <message>
        <source>Durata normata: %1</source>
        <translation>Hasznos élettartam: %1</translation>
    </message>
    <message>
        <source>Valoarea de intrare: %1</source>
        <translation>Bekerülési érték: %1</translation>
    </message>
    <message>
        <source>Durata normata trebuie sa fie un numar intreg de ani, de la 1 la 1000.</source>
        <translation>A hasznos élettartamnak egész számú évnek kell lennie, 1 és 1000 között.</translation>
    </message>
    <message>
        <source>Valoarea de intrare trebuie sa fie mai mare decat 0.</source>
        <translation>A bekerülési értéknek 0-nál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>Durata normata trebuie sa fie un numar intreg de ani, de la 1 la 1000 (scris: &quot;%1&quot;).</source>
        <translation>A hasznos élettartamnak egész számú évnek kell lennie, 1 és 1000 között (beírva: &quot;%1&quot;).</translation>
    </message>
</context>
<context>
    <name>QMifixTabDialog</name>
    <message>
        <source>Editare mijloc fix</source>
        <translation>Tárgyi eszköz szerkesztése</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QMonetarEditor</name>
    <message>
        <source>Adaugare - Insert</source>
        <translation>Hozzáadás - Insert</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Anulare cantitati</source>
        <translation>Mennyiségek törlése</translation>
    </message>
    <message>
        <source>Listare monetar - L</source>
        <translation>Címletjegyzék listázása - L</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Moneda</source>
        <translation>Pénznem</translation>
    </message>
    <message>
        <source>Cantitate</source>
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Valoare</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Adaugare moneda</source>
        <translation>Pénznem hozzáadása</translation>
    </message>
    <message>
        <source>Editare monetar</source>
        <translation>Címletjegyzék szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Moneda</source>
        <translation>&amp;Pénznem</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Mennyiség</translation>
    </message>
    <message>
        <source>Stergere moneda curenta</source>
        <translation>Aktuális pénznem törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti moneda curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális pénznem törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Biztos benne?&lt;/font&gt;&lt;/h1&gt;</translation>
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
    <name>QObject</name>
    <message>
        <source>Explicatii</source>
        <translation>Magyarázat</translation>
    </message>
    <message>
        <source>Nr. Document</source>
        <translation>Bizonylatszám</translation>
    </message>
    <message>
        <source>Data Document</source>
        <translation>Bizonylat dátuma</translation>
    </message>
    <message>
        <source>Centralizator</source>
        <translation>Összesítő</translation>
    </message>
    <message>
        <source>Cod</source>
        <translation>Kód</translation>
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
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Simbol</source>
        <translation>Jel</translation>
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
    <message>
        <source>Data</source>
        <translation>Dátum</translation>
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
        <translation>Adatbázis</translation>
    </message>
    <message>
        <source>Denumire</source>
        <translation>Megnevezés</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Fisier format</source>
        <translation>Formátumfájl</translation>
    </message>
    <message>
        <source>Fisier lista</source>
        <translation>Listafájl</translation>
    </message>
    <message>
        <source>Implicit</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>U/M</source>
        <translation>M.e.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Localitate</source>
        <translation>Helység</translation>
    </message>
    <message>
        <source>Cod fiscal</source>
        <translation>Adószám</translation>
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
        <source>Nume</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>CNP</source>
        <translation>Személyi szám</translation>
    </message>
    <message>
        <source>Buletin</source>
        <translation>Személyi igazolvány</translation>
    </message>
    <message>
        <source>Centralizator 1</source>
        <translation>1. összesítő</translation>
    </message>
    <message>
        <source>Centralizator 2</source>
        <translation>2. összesítő</translation>
    </message>
    <message>
        <source>Utilizat</source>
        <translation>Használt</translation>
    </message>
    <message>
        <source>Tip evaluare iesiri</source>
        <translation>Kiadások értékelési típusa</translation>
    </message>
    <message>
        <source>Tip calcul salarii</source>
        <translation>Bérszámítás típusa</translation>
    </message>
    <message>
        <source>Document intrare</source>
        <translation>Bevételezési bizonylat</translation>
    </message>
    <message>
        <source>Document iesire</source>
        <translation>Kiadási bizonylat</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Bizonylat</translation>
    </message>
    <message>
        <source>Baza de date</source>
        <translation>Adatbázis</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Számla</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Törzsszám</translation>
    </message>
    <message>
        <source>Nume si prenume</source>
        <translation>Teljes név</translation>
    </message>
    <message>
        <source>Functia</source>
        <translation>Beosztás</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Salar brut</source>
        <translation>Bruttó bér</translation>
    </message>
    <message>
        <source>Impozit salar</source>
        <translation>Személyi jövedelemadó</translation>
    </message>
    <message>
        <source>Avans</source>
        <translation>Előleg</translation>
    </message>
    <message>
        <source>Rest de plata</source>
        <translation>Fizetendő maradék</translation>
    </message>
    <message>
        <source>Explicatie</source>
        <translation>Magyarázat</translation>
    </message>
    <message>
        <source>Valoare</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Magazia</source>
        <translation>Raktár</translation>
    </message>
    <message>
        <source>Articol</source>
        <translation>Cikk</translation>
    </message>
    <message>
        <source>Cantitate</source>
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Pret vanzare</source>
        <translation>Eladási ár</translation>
    </message>
    <message>
        <source>TVA</source>
        <translation>ÁFA</translation>
    </message>
    <message>
        <source>Valoare fara TVA</source>
        <translation>Érték ÁFA nélkül</translation>
    </message>
    <message>
        <source>Pret intrare</source>
        <translation>Beszerzési ár</translation>
    </message>
    <message>
        <source>Pret vanzare cu TVA</source>
        <translation>Eladási ár ÁFA-val</translation>
    </message>
    <message>
        <source>Valoare intrare fara TVA</source>
        <translation>Beszerzési érték ÁFA nélkül</translation>
    </message>
    <message>
        <source>Cod Bara</source>
        <translation>Vonalkód</translation>
    </message>
    <message>
        <source>Pret intrare (CMP)</source>
        <translation>Beszerzési ár (súlyozott átlagár)</translation>
    </message>
    <message>
        <source>Valoare intrare</source>
        <translation>Beszerzési érték</translation>
    </message>
    <message>
        <source>Data intrare</source>
        <translation>Bevételezés dátuma</translation>
    </message>
    <message>
        <source>Numar document</source>
        <translation>Bizonylatszám</translation>
    </message>
    <message>
        <source>Cant*Pret</source>
        <translation>Menny.*Ár</translation>
    </message>
    <message>
        <source>Total cu TVA</source>
        <translation>Összesen ÁFA-val</translation>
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
        <source>Vanzari</source>
        <translation>Értékesítések</translation>
    </message>
    <message>
        <source>Tip doc</source>
        <translation>Biz. típus</translation>
    </message>
    <message>
        <source>Nr.doc</source>
        <translation>Bizonylatszám</translation>
    </message>
    <message>
        <source>Nr.doc.aux</source>
        <translation>Seg. bizonylatszám</translation>
    </message>
    <message>
        <source>Data doc.</source>
        <translation>Biz. dát.</translation>
    </message>
    <message>
        <source>Scadenta</source>
        <translation>Esedékesség</translation>
    </message>
    <message>
        <source>Partener</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Sztornó</translation>
    </message>
    <message>
        <source>Val.intr</source>
        <translation>Bev. érték</translation>
    </message>
    <message>
        <source>Val.ies</source>
        <translation>Kiad. érték</translation>
    </message>
    <message>
        <source>Incasare</source>
        <translation>Bevétel</translation>
    </message>
    <message>
        <source>Plata</source>
        <translation>Kifizetés</translation>
    </message>
    <message>
        <source>Doc.aux</source>
        <translation>Seg. bizonylat</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Data doc</source>
        <translation>Biz. dátum</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Intrari</source>
        <translation>Bevételezések</translation>
    </message>
    <message>
        <source>Iesiri</source>
        <translation>Kiadások</translation>
    </message>
    <message>
        <source>Incasari</source>
        <translation>Bevételek</translation>
    </message>
    <message>
        <source>Plati</source>
        <translation>Kifizetések</translation>
    </message>
    <message>
        <source>Fara TVA</source>
        <translation>ÁFA nélkül</translation>
    </message>
    <message>
        <source>Cu TVA</source>
        <translation>ÁFA-val</translation>
    </message>
    <message>
        <source>Prelucrare</source>
        <translation>Feldolgozás</translation>
    </message>
    <message>
        <source>Fisier listare</source>
        <translation>Listázó fájl</translation>
    </message>
    <message>
        <source>Format listare</source>
        <translation>Listázási formátum</translation>
    </message>
    <message>
        <source>Furnizor</source>
        <translation>Szállító</translation>
    </message>
    <message>
        <source>Total factura</source>
        <translation>Számla összesen</translation>
    </message>
    <message>
        <source>Achitat</source>
        <translation>Kiegyenlítve</translation>
    </message>
    <message>
        <source>Neachitat</source>
        <translation>Kiegyenlítetlen</translation>
    </message>
    <message>
        <source>De achitat</source>
        <translation>Kiegyenlítendő</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Vevő</translation>
    </message>
    <message>
        <source>Val.factura</source>
        <translation>Számlaérték</translation>
    </message>
    <message>
        <source>Cod clasificare</source>
        <translation>Besorolási kód</translation>
    </message>
    <message>
        <source>Data punerii in functiune</source>
        <translation>Üzembe helyezés dátuma</translation>
    </message>
    <message>
        <source>Durata normata</source>
        <translation>Hasznos élettartam</translation>
    </message>
    <message>
        <source>Norma de amortizare</source>
        <translation>Értékcsökkenési kulcs</translation>
    </message>
    <message>
        <source>Dur.min</source>
        <translation>Min. idő</translation>
    </message>
    <message>
        <source>Dur.max</source>
        <translation>Max. idő</translation>
    </message>
    <message>
        <source>Cod bara</source>
        <translation>Vonalkód</translation>
    </message>
    <message>
        <source>Cota TVA</source>
        <translation>ÁFA-kulcs</translation>
    </message>
    <message>
        <source>Data ultimei receptii</source>
        <translation>Utolsó áruátvétel dátuma</translation>
    </message>
    <message>
        <source>Casa</source>
        <translation>Pénztárgép</translation>
    </message>
</context>
<context>
    <name>QOperatiiPredefiniteEditor</name>
    <message>
        <source>Editare operatii - F3</source>
        <translation>Műveletek szerkesztése - F3</translation>
    </message>
    <message>
        <source>Adaugare operatie - Insert</source>
        <translation>Művelet hozzáadása - Insert</translation>
    </message>
    <message>
        <source>Stergere operatie - Delete</source>
        <translation>Művelet törlése - Delete</translation>
    </message>
    <message>
        <source>Editare conturi - Enter</source>
        <translation>Számlák szerkesztése - Enter</translation>
    </message>
    <message>
        <source>Adaugare conturi - Insert</source>
        <translation>Számlák hozzáadása - Insert</translation>
    </message>
    <message>
        <source>Stergere conturi - Delete</source>
        <translation>Számlák törlése - Delete</translation>
    </message>
    <message>
        <source>Debit/Credit conturi - D</source>
        <translation>Számlák tartozik/követel - D</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Adaugare operatie</source>
        <translation>Művelet hozzáadása</translation>
    </message>
    <message>
        <source>Editare operatie</source>
        <translation>Művelet szerkesztése</translation>
    </message>
    <message>
        <source>Stergere operatii predefinite</source>
        <translation>Előre definiált műveletek törlése</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Sunteti siguri?&lt;/font&gt;&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Biztos benne?&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Stergere operatie predefinita</source>
        <translation>Előre definiált művelet törlése</translation>
    </message>
    <message>
        <source>In operatie exista conturi, nu se poate sterge</source>
        <translation>A műveletben számlák vannak, nem törölhető</translation>
    </message>
    <message>
        <source>Alegeti mai intai o operatie predefinita.</source>
        <translation>Először válasszon egy előre definiált műveletet.</translation>
    </message>
    <message>
        <source>Adaugare conturi operatia predefinita</source>
        <translation>Számlák hozzáadása az előre definiált művelethez</translation>
    </message>
    <message>
        <source>Editare conturi operatia predefinita</source>
        <translation>Az előre definiált művelet számláinak szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
    </message>
    <message>
        <source>&amp;Cont</source>
        <translation>&amp;Számla</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Stergere operatie</source>
        <translation>Művelet törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti operatia curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális művelet törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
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
        <translation>&amp;Vezetői sz.</translation>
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
    <name>QParteneriLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Acest partener nu este definit</source>
        <translation>Ez a partner nincs definiálva</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QPersoaneLineEdit</name>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
    <message>
        <source>Aceasta persoane nu este definita</source>
        <translation>Ez a személy nincs definiálva</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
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
    <name>QPersonalEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Stergere foto</source>
        <translation>Fénykép törlése</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Dublu ckick pentru schimbarea imaginii</source>
        <translation>Kattintson duplán a kép módosításához</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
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
        <source>CNP</source>
        <translation>Személyi szám</translation>
    </message>
    <message>
        <source>Cont BCR</source>
        <translation>BCR bankszámla</translation>
    </message>
    <message>
        <source>Cont Raiffeisen</source>
        <translation>Raiffeisen bankszámla</translation>
    </message>
    <message>
        <source>Cautare personal</source>
        <translation>Személyzet keresése</translation>
    </message>
    <message>
        <source>Adaugare salariat</source>
        <translation>Munkavállaló hozzáadása</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Stergere salariati</source>
        <translation>Munkavállalók törlése</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Salariatii cu salarii inregistrate nu se pot sterge:
%1</source>
        <translation>A rögzített bérrel rendelkező munkavállalók nem törölhetők:
%1</translation>
    </message>
</context>
<context>
    <name>QPersonalLineEdit</name>
    <message>
        <source>Persoana cautata nu exista</source>
        <translation>A keresett személy nem létezik</translation>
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
        <source>CNP %1 (marca %2)</source>
        <translation>CNP %1 (törzsszám: %2)</translation>
    </message>
    <message>
        <source>Mai multi salariati se numesc %1: %2.
Alegeti-l pe cel dorit din lista (F9 sau dublu click), dupa CNP.</source>
        <translation>Több munkavállaló neve %1: %2.
Válassza ki a kívántat a listából (F9 vagy dupla kattintás) a CNP alapján.</translation>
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
    <name>QPersonalTab</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QPersonalTabDialog</name>
    <message>
        <source>Editare date salariat</source>
        <translation>Munkavállaló adatainak szerkesztése</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QPlanContEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cont existent in centralizatoare, nu se poate sterge</source>
        <translation>A számla szerepel az összesítőkben, nem törölhető</translation>
    </message>
    <message>
        <source>Cont existent in definitii, nu se poate sterge</source>
        <translation>A számla szerepel a definíciókban, nem törölhető</translation>
    </message>
    <message>
        <source>Cont existent in operatii predefinite, nu se poate sterge</source>
        <translation>A számla szerepel az előre definiált műveletekben, nem törölhető</translation>
    </message>
    <message>
        <source>Cont existent in solduri initiale, nu se poate sterge</source>
        <translation>A számla szerepel a nyitó egyenlegekben, nem törölhető</translation>
    </message>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Listare - L</source>
        <translation>Listázás - L</translation>
    </message>
    <message>
        <source>Import din Tarvel</source>
        <translation>Importálás Tarvelből</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Cautare cont</source>
        <translation>Számla keresése</translation>
    </message>
    <message>
        <source>Adaugare cont</source>
        <translation>Számla hozzáadása</translation>
    </message>
    <message>
        <source>Editare cont</source>
        <translation>Számla szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
    </message>
    <message>
        <source>Simbol &amp;Cont</source>
        <translation>&amp;Számlaszám</translation>
    </message>
    <message>
        <source>&amp;Denumire</source>
        <translation>&amp;Megnevezés</translation>
    </message>
    <message>
        <source>&amp;Tip Cont</source>
        <translation>Számla&amp;típus</translation>
    </message>
    <message>
        <source>Cont sintetic</source>
        <translation>Szintetikus számla</translation>
    </message>
    <message>
        <source>Cont analitic</source>
        <translation>Analitikus számla</translation>
    </message>
    <message>
        <source>&amp;Valid</source>
        <translation>É&amp;rvényes</translation>
    </message>
    <message>
        <source>Cont valid</source>
        <translation>Érvényes számla</translation>
    </message>
    <message>
        <source>Cont acumulator</source>
        <translation>Gyűjtőszámla</translation>
    </message>
    <message>
        <source>Cont nefolosit</source>
        <translation>Nem használt számla</translation>
    </message>
    <message>
        <source>Adaugare</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Editare</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Stergere cont</source>
        <translation>Számla törlése</translation>
    </message>
    <message>
        <source>Sunteti siguri?</source>
        <translation>Biztos benne?</translation>
    </message>
    <message>
        <source>Cont sintetic cu analitice, trebuie sa stergeti mai intai analiticele</source>
        <translation>Analitikus számlákkal rendelkező szintetikus számla, először az analitikus számlákat kell törölnie</translation>
    </message>
    <message>
        <source>Contul nu poate fi facut acumulator</source>
        <translation>A számla nem tehető gyűjtőszámlává</translation>
    </message>
    <message>
        <source>Contul %1 are sold initial in %2: debitor %3, creditor %4. Mutati soldul pe un cont analitic inainte de a face contul acumulator</source>
        <translation>A(z) %1 számlának nyitó egyenlege van %2-ben: tartozik %3, követel %4. Vigye át az egyenleget egy analitikus számlára, mielőtt gyűjtőszámlává teszi</translation>
    </message>
    <message>
        <source>Contul %1 exista deja in planul de conturi. Alegeti alt simbol sau modificati contul existent.</source>
        <translation>A(z) %1 számla már szerepel a számlatükörben. Válasszon másik számlaszámot, vagy módosítsa a meglévő számlát.</translation>
    </message>
</context>
<context>
    <name>QPontajTab</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Ianuarie</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>Februarie</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>Martie</source>
        <translation>Március</translation>
    </message>
    <message>
        <source>Aprilie</source>
        <translation>Április</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Május</translation>
    </message>
    <message>
        <source>Iunie</source>
        <translation>Június</translation>
    </message>
    <message>
        <source>Iulie</source>
        <translation>Július</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augusztus</translation>
    </message>
    <message>
        <source>Septembrie</source>
        <translation>Szeptember</translation>
    </message>
    <message>
        <source>Octombrie</source>
        <translation>Október</translation>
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
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Hétfő&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Marti&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Kedd&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Miercuri&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Szerda&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Joi&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Csütörtök&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Vineri&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;black&apos;&gt;&lt;h2&gt;Péntek&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;pink&apos;&gt;&lt;h2&gt;Sambata&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;pink&apos;&gt;&lt;h2&gt;Szombat&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;&lt;h2&gt;Duminica&lt;/h2&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;&lt;h2&gt;Vasárnap&lt;/h2&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Initializare pontaj cu orele lucrate</source>
        <translation>Jelenléti ív feltöltése a ledolgozott órákkal</translation>
    </message>
    <message>
        <source>Initializare pontaj cu concedii</source>
        <translation>Jelenléti ív feltöltése szabadsággal</translation>
    </message>
    <message>
        <source>Initializare pontaj cu concediu de boala</source>
        <translation>Jelenléti ív feltöltése betegszabadsággal</translation>
    </message>
    <message>
        <source>Initializare pontaj cu invoit</source>
        <translation>Jelenléti ív feltöltése engedélyezett távolléttel</translation>
    </message>
    <message>
        <source>Initializare pontaj cu nemotivat</source>
        <translation>Jelenléti ív feltöltése igazolatlan távolléttel</translation>
    </message>
</context>
<context>
    <name>QQuantityLineEdit</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cantitatea trebuie sa fie mai mare decat 0.</source>
        <translation>A mennyiségnek 0-nál nagyobbnak kell lennie.</translation>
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
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Campul primeste cel mult %1 caractere.</source>
        <translation>A mező legfeljebb %1 karaktert fogad el.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Acest camp nu poate fi gol</source>
        <translation>Ez a mező nem lehet üres</translation>
    </message>
</context>
<context>
    <name>QQuorlixPrinting</name>
    <message>
        <source>Ianuarie</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>Februarie</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>Martie</source>
        <translation>Március</translation>
    </message>
    <message>
        <source>Aprilie</source>
        <translation>Április</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Május</translation>
    </message>
    <message>
        <source>Iunie</source>
        <translation>Június</translation>
    </message>
    <message>
        <source>Iulie</source>
        <translation>Július</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augusztus</translation>
    </message>
    <message>
        <source>Septembrie</source>
        <translation>Szeptember</translation>
    </message>
    <message>
        <source>Octombrie</source>
        <translation>Október</translation>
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
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Lista de salarii nu este valida: </source>
        <translation>A bérlista nem érvényes: </translation>
    </message>
    <message>
        <source>Nu pot citi tabela de lucru %1, pe care o pregateste prelucrarea listarii. Listarea nu a fost scrisa.</source>
        <translation>Nem olvasható a(z) %1 munkatábla, amelyet a lista feldolgozása készít elő. A lista nem készült el.</translation>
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
    <message>
        <source>Navigare web</source>
        <translation>Webböngészés</translation>
    </message>
    <message>
        <source>Programul ruleaza ca root, deci motorul web functioneaza fara sandbox: adresele web nu se deschid, se afiseaza doar fisiere locale. Pentru navigare porniti programul ca utilizator obisnuit.</source>
        <translation>A program rootként fut, ezért a webmotor sandbox nélkül működik: webcímek nem nyílnak meg, csak helyi fájlok jelennek meg. Böngészéshez indítsa a programot normál felhasználóként.</translation>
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
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Formular definit gresit: %1, %2</source>
        <translation>Hibásan definiált űrlap: %1, %2</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QSalarEditor</name>
    <message>
        <source>Cautare - F9</source>
        <translation>Keresés - F9</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Listare</source>
        <translation>Listázás</translation>
    </message>
    <message>
        <source>Prelucrari</source>
        <translation>Feldolgozások</translation>
    </message>
    <message>
        <source>Export in fisier dbf</source>
        <translation>Exportálás dbf-fájlba</translation>
    </message>
    <message>
        <source>Arhivare si contabilizare</source>
        <translation>Archiválás és könyvelés</translation>
    </message>
    <message>
        <source>Import din alte aplicatii</source>
        <translation>Importálás más alkalmazásokból</translation>
    </message>
    <message>
        <source>Configurare calcul salarii</source>
        <translation>Bérszámfejtés beállításai</translation>
    </message>
    <message>
        <source>Arhivare date curente</source>
        <translation>Aktuális adatok archiválása</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cautare salariati</source>
        <translation>Munkavállalók keresése</translation>
    </message>
    <message>
        <source>Adaugare salariat</source>
        <translation>Munkavállaló hozzáadása</translation>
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
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Stergere salariati</source>
        <translation>Munkavállalók törlése</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Generare fisiere dbf</source>
        <translation>Dbf-fájlok létrehozása</translation>
    </message>
    <message>
        <source>Calea pentru salvare</source>
        <translation>Mentési útvonal</translation>
    </message>
    <message>
        <source>Loc pentru salvare</source>
        <translation>Mentési hely</translation>
    </message>
    <message>
        <source>Calea pentru salvare fisierele dbf generate</source>
        <translation>A létrehozott dbf-fájlok mentési útvonala</translation>
    </message>
    <message>
        <source>Afisare fisiere generate</source>
        <translation>Létrehozott fájlok megjelenítése</translation>
    </message>
    <message>
        <source>Calea catre Tarvis</source>
        <translation>A Tarvis elérési útja</translation>
    </message>
    <message>
        <source>Numele fisierului nu este permis: %1</source>
        <translation>Nem engedélyezett fájlnév: %1</translation>
    </message>
    <message>
        <source>Salarii necalculate</source>
        <translation>Számfejtetlen bérek</translation>
    </message>
    <message>
        <source>Persoane intretinute</source>
        <translation>Eltartottak</translation>
    </message>
    <message>
        <source>Aceste persoane intretinute sunt scrise de mai multe ori cu acelasi CNP (de o versiune mai veche a programului); calculul salariilor le-a numarat o singura data:
%1

Stergeti randurile in plus din fisa salariatului, pagina &quot;Persoane intretinute&quot;.</source>
        <translation>Ezek az eltartottak többször szerepelnek ugyanazzal a CNP-vel (a program egy régebbi változata írta be őket); a bérszámfejtés csak egyszer számolta őket:
%1

Törölje a fölösleges sorokat a munkavállaló adatlapján, az &quot;Eltartottak&quot; oldalon.</translation>
    </message>
</context>
<context>
    <name>QSalarExport</name>
    <message>
        <source>Nu gasesc fisierul format pentru export</source>
        <translation>Nem található az exportálás formátumfájlja</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Nu gasesc fisierul de structura pentru export</source>
        <translation>Nem található az exportálás szerkezeti fájlja</translation>
    </message>
    <message>
        <source>Fisierul de structura pentru export este invalid</source>
        <translation>Az exportálás szerkezeti fájlja érvénytelen</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exportálás </translation>
    </message>
    <message>
        <source>Eroare la scriere fisier dbf</source>
        <translation>Hiba a dbf fájl írásakor</translation>
    </message>
    <message>
        <source>Sablonul %1: campul %2 are %3 zecimale; exportul foloseste cel mult %4.
Exportul nu s-a facut.</source>
        <translation>A(z) %1 sablon: a(z) %2 mező %3 tizedesjegyű; az exportálás legfeljebb %4 tizedesjegyet használ.
Az exportálás nem készült el.</translation>
    </message>
    <message>
        <source>Suma %1 a campului %2 nu incape in cele %3 caractere ale sale, la inregistrarea lui %4.
Fisierul %5 nu s-a scris.</source>
        <translation>A(z) %2 mező %1 összege nem fér el a mező %3 karakternyi helyén (%4 rekordja).
A(z) %5 fájl nem lett kiírva.</translation>
    </message>
</context>
<context>
    <name>QSalarGrupaLineEdit</name>
    <message>
        <source>Aceasta grupa nu este definita</source>
        <translation>Ez a csoport nincs definiálva</translation>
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
    <name>QSalarSarbatoriTab</name>
    <message>
        <source>Adaugare sarbatori legale</source>
        <translation>Munkaszüneti napok hozzáadása</translation>
    </message>
    <message>
        <source>Editare sarbatori legale</source>
        <translation>Munkaszüneti napok szerkesztése</translation>
    </message>
    <message>
        <source>Stergere sarbatoare</source>
        <translation>Munkaszüneti nap törlése</translation>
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
    <name>QSalarTabDialog</name>
    <message>
        <source>Editare date salariat</source>
        <translation>Munkavállaló adatainak szerkesztése</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>CNP %1</source>
        <translation>CNP %1</translation>
    </message>
    <message>
        <source>Luna calculata</source>
        <translation>Számfejtett hónap</translation>
    </message>
</context>
<context>
    <name>QSalarValoriListTab</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>QSalarValoriTab</name>
    <message>
        <source>Adaugare valori si procente</source>
        <translation>Értékek és százalékok hozzáadása</translation>
    </message>
    <message>
        <source>Editare valori si procente</source>
        <translation>Értékek és százalékok szerkesztése</translation>
    </message>
    <message>
        <source>Stergere valoare</source>
        <translation>Érték törlése</translation>
    </message>
</context>
<context>
    <name>QSalarValoriTabDialog</name>
    <message>
        <source>Configurare calcul salarii</source>
        <translation>Bérszámfejtés beállításai</translation>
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
    <name>QSettingsBaseTab</name>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
</context>
<context>
    <name>QSettingsTabDialog</name>
    <message>
        <source>Editare detalii firma</source>
        <translation>Cégadatok szerkesztése</translation>
    </message>
    <message>
        <source>Conturi bancare</source>
        <translation>Bankszámlák</translation>
    </message>
    <message>
        <source>Editare detalii aplicatie</source>
        <translation>Alkalmazás adatainak szerkesztése</translation>
    </message>
    <message>
        <source>Configurare aplicatie</source>
        <translation>Alkalmazás beállítása</translation>
    </message>
    <message>
        <source>Dimensiunea icoanelor</source>
        <translation>Ikonméret</translation>
    </message>
    <message>
        <source>Culoarea tipurilor de campuri</source>
        <translation>Mezőtípusok színe</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Beállítások mentése</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Beállítások betöltése</translation>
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
        <source>Persoane intretinute</source>
        <translation>Eltartottak</translation>
    </message>
    <message>
        <source>Pontaj</source>
        <translation>Jelenléti ív</translation>
    </message>
    <message>
        <source>Salarii</source>
        <translation>Bérek</translation>
    </message>
    <message>
        <source>Configurare</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Diverse</source>
        <translation>Egyebek</translation>
    </message>
    <message>
        <source>Procente si valori</source>
        <translation>Százalékok és értékek</translation>
    </message>
    <message>
        <source>Sarbatori legale</source>
        <translation>Munkaszüneti napok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Amortizari lunare</source>
        <translation>Havi értékcsökkenések</translation>
    </message>
</context>
<context>
    <name>QSoldInitialEditor</name>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Import din Tarvel</source>
        <translation>Importálás Tarvelből</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Data de lucru nu este stabilita, anul soldurilor nu este cunoscut.</source>
        <translation>A munkadátum nincs beállítva, az egyenlegek éve nem ismert.</translation>
    </message>
    <message>
        <source>Cont</source>
        <translation>Számla</translation>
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
        <source>An</source>
        <translation>Év</translation>
    </message>
    <message>
        <source>Diferenta</source>
        <translation>Különbség</translation>
    </message>
    <message>
        <source>Adaugare sold initial</source>
        <translation>Nyitó egyenleg hozzáadása</translation>
    </message>
    <message>
        <source>Editare sold initial</source>
        <translation>Nyitó egyenleg szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Cont</source>
        <translation>&amp;Számla</translation>
    </message>
    <message>
        <source>Sold &amp;Debitor</source>
        <translation>&amp;Tartozik egyenleg</translation>
    </message>
    <message>
        <source>Sold C&amp;reditor</source>
        <translation>&amp;Követel egyenleg</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Jelöljön ki legalább egy sort</translation>
    </message>
    <message>
        <source>Stergere sold initial</source>
        <translation>Nyitó egyenleg törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti operatia curenta&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Az aktuális művelet törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>conturi care nu primesc solduri (sintetice cu analitice sau nefolosite): %1</source>
        <translation>olyan számlákon, amelyek nem kaphatnak egyenleget (analitikus számlákkal rendelkező szintetikus vagy nem használt számlák): %1</translation>
    </message>
    <message>
        <source>conturi care lipsesc din planul de conturi: %1</source>
        <translation>a számlatükörből hiányzó számlákon: %1</translation>
    </message>
    <message>
        <source>Soldurile initiale nu au fost importate. Fisierul %1 are solduri pe %2.</source>
        <translation>A nyitó egyenlegek nem lettek importálva. A(z) %1 fájlban egyenlegek vannak %2.</translation>
    </message>
    <message>
        <source>; si pe </source>
        <translation>; valamint </translation>
    </message>
</context>
<context>
    <name>QStoc</name>
    <message>
        <source>Cautare stoc - F9</source>
        <translation>Készlet keresése - F9</translation>
    </message>
    <message>
        <source>Marcare pentru iesire - Ins</source>
        <translation>Megjelölés kiadásra - Ins</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Listare stoc - L</source>
        <translation>Készlet listázása - L</translation>
    </message>
    <message>
        <source>Fisa magazie pentru articolul curent - F</source>
        <translation>Raktári karton az aktuális cikkhez - F</translation>
    </message>
    <message>
        <source>Cautare stoc articole</source>
        <translation>Cikkek készletének keresése</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Selectie</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Stocuri</source>
        <translation>Készletek</translation>
    </message>
    <message>
        <source>Pentru magaziile cu identificare specifica trebuie sa alageti stocul din panoul din dreapta</source>
        <translation>Egyedi azonosítású raktáraknál a készletet a jobb oldali panelen kell kiválasztania</translation>
    </message>
    <message>
        <source>Adaugare iesire</source>
        <translation>Kiadás hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Mennyiség</translation>
    </message>
    <message>
        <source>&amp;Pret vanzare</source>
        <translation>&amp;Eladási ár</translation>
    </message>
    <message>
        <source>&amp;Pret EUR</source>
        <translation>&amp;EUR ár</translation>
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
        <source>Cautare stoc</source>
        <translation>Készlet keresése</translation>
    </message>
    <message>
        <source>Conditia de cantitate pastrata de cautare, &quot;%1&quot;, nu este o comparatie pe care programul o poate folosi (exemple: =0, &gt;0, &lt;100, between -10 and 10). Lista arata stocul fara aceasta conditie; corectati-o in cautare (F9).</source>
        <translation>A keresés által megőrzött mennyiségi feltétel (&quot;%1&quot;) nem olyan összehasonlítás, amelyet a program használni tud (példák: =0, &gt;0, &lt;100, between -10 and 10). A lista e feltétel nélkül mutatja a készletet; javítsa a keresésben (F9).</translation>
    </message>
    <message>
        <source>&amp;Pret vanzare cu TVA</source>
        <translation>&amp;Eladási ár ÁFA-val</translation>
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
    <name>QStockLinesEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Select at least a row</source>
        <translation>Jelöljön ki legalább egy sort</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
    </message>
    <message>
        <source>&amp;Denumire</source>
        <translation>&amp;Megnevezés</translation>
    </message>
    <message>
        <source>&amp;U/M</source>
        <translation>&amp;Me.</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Mennyiség</translation>
    </message>
    <message>
        <source>&amp;Pret EUR</source>
        <translation>&amp;EUR ár</translation>
    </message>
    <message>
        <source>&amp;Procent TVA</source>
        <translation>Á&amp;FA-kulcs</translation>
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
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare nestocate</source>
        <translation>Nem készletezett tételek hozzáadása</translation>
    </message>
    <message>
        <source>Adaugare marfa</source>
        <translation>Áru hozzáadása</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Validare - V</source>
        <translation>Véglegesítés - V</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
</context>
<context>
    <name>QTarvomSearchDialog</name>
    <message>
        <source>Afisare date actuale</source>
        <translation>Aktuális adatok megjelenítése</translation>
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
    <name>QTipGrupaSalarLineEdit</name>
    <message>
        <source>Acest tip de grupa nu este definita</source>
        <translation>Ez a csoporttípus nincs definiálva</translation>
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
    <name>QUsersEditor</name>
    <message>
        <source>Host</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Parolele date sunt diferite</source>
        <translation>A megadott jelszavak különböznek</translation>
    </message>
    <message>
        <source>Parola nu poate fi goala</source>
        <translation>A jelszó nem lehet üres</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 exista deja</source>
        <translation>A(z) %1@%2 felhasználó már létezik</translation>
    </message>
    <message>
        <source>Nu puteti sterge utilizatorul cu care sunteti conectat</source>
        <translation>Nem törölheti azt a felhasználót, amellyel csatlakozott</translation>
    </message>
    <message>
        <source>Stergere utilizator</source>
        <translation>Felhasználó törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Atentie!&lt;/h2&gt;&lt;/center&gt;&lt;p&gt;Ati ales sa stergeti utilizatorul ales. Sunteti siguri?</source>
        <translation>&lt;center&gt;&lt;h2&gt;Figyelem!&lt;/h2&gt;&lt;/center&gt;&lt;p&gt;A kiválasztott felhasználó törlését választotta. Biztos benne?</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Kiszolgáló</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Felhasználó</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Jelszó</translation>
    </message>
    <message>
        <source>&amp;Confirm password</source>
        <translation>Jelszó &amp;megerősítése</translation>
    </message>
    <message>
        <source>&amp;New Password</source>
        <translation>Ú&amp;j jelszó</translation>
    </message>
    <message>
        <source>&amp;Confirm new password</source>
        <translation>Új jelszó &amp;megerősítése</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 a fost sters, dar sesiunile lui deschise nu au putut fi inchise: %3</source>
        <translation>A(z) %1@%2 felhasználó törölve, de a nyitott munkamenetei nem zárhatók be: %3</translation>
    </message>
    <message>
        <source>Informatie</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 a fost sters. Sesiuni deschise ale lui %1 inchise: %3</source>
        <translation>A(z) %1@%2 felhasználó törölve. %1 bezárt nyitott munkamenetei: %3</translation>
    </message>
</context>
<context>
    <name>QValuteEditor</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cursul trebuie sa fie un numar mai mare decat zero.</source>
        <translation>Az árfolyamnak nullánál nagyobb számnak kell lennie.</translation>
    </message>
    <message>
        <source>Editare - Enter</source>
        <translation>Szerkesztés - Enter</translation>
    </message>
    <message>
        <source>Adaugare - Ins</source>
        <translation>Hozzáadás - Ins</translation>
    </message>
    <message>
        <source>Stergere - Del</source>
        <translation>Törlés - Del</translation>
    </message>
    <message>
        <source>Inchide - Esc</source>
        <translation>Bezárás - Esc</translation>
    </message>
    <message>
        <source>Adaugare curs valutar</source>
        <translation>Árfolyam hozzáadása</translation>
    </message>
    <message>
        <source>Editare curs valutar</source>
        <translation>Árfolyamok szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Dátum</translation>
    </message>
    <message>
        <source>Curs &amp;Euro</source>
        <translation>&amp;Euró árfolyam</translation>
    </message>
    <message>
        <source>Curs &amp;USD</source>
        <translation>&amp;USD árfolyam</translation>
    </message>
    <message>
        <source>Stergere curs valutar</source>
        <translation>Árfolyam törlése</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Atentie !&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;Ati ales sa stergeti cursul valutar din data aleasa&lt;/h2&gt;&lt;h2&gt;Sunteti siguri?&lt;/h2&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;h1&gt;&lt;font color=&apos;red&apos;&gt;Figyelem!&lt;/font&gt;&lt;/h1&gt;&lt;h3&gt;A kiválasztott dátum árfolyamának törlését választotta&lt;/h2&gt;&lt;h2&gt;Biztos benne?&lt;/h2&gt;&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>QuorlixAccounting</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>É&amp;rtékek</translation>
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
        <source>Import din alte aplicatii</source>
        <translation>Importálás más alkalmazásokból</translation>
    </message>
    <message>
        <source>Calea catre Tarvel</source>
        <translation>A Tarvel elérési útja</translation>
    </message>
    <message>
        <source>Numele fisierului nu este permis: %1</source>
        <translation>Nem engedélyezett fájlnév: %1</translation>
    </message>
</context>
<context>
    <name>QuorlixAccounts</name>
    <message>
        <source>Numele utilizatorului si host-ul nu pot fi goale</source>
        <translation>A felhasználónév és a kiszolgáló nem lehet üres</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 nu exista</source>
        <translation>A(z) %1@%2 felhasználó nem létezik</translation>
    </message>
    <message>
        <source>Parola nu poate fi goala</source>
        <translation>A jelszó nem lehet üres</translation>
    </message>
    <message>
        <source>Utilizatorul %1@%2 exista deja</source>
        <translation>A(z) %1@%2 felhasználó már létezik</translation>
    </message>
    <message>
        <source>Nume de baza de date nepermis: %1</source>
        <translation>Nem engedélyezett adatbázisnév: %1</translation>
    </message>
    <message>
        <source>Numele &quot;root&quot; este rezervat administratorului: un cont cu acest nume (scris oricum, pe orice host) nu se creeaza si nu se modifica din program</source>
        <translation>A &quot;root&quot; név a rendszergazdának van fenntartva: ilyen nevű fiók (bármilyen írásmóddal, bármely hoszton) a programból nem hozható létre és nem módosítható</translation>
    </message>
    <message>
        <source>Numele utilizatorului poate avea cel mult %1 caractere (cat pastreaza catalogul)</source>
        <translation>A felhasználónév legfeljebb %1 karakter lehet (amennyit a katalógus megőriz)</translation>
    </message>
    <message>
        <source>Numele %1 este deja folosit pe server de: %2. Un al doilea cont cu acelasi nume nu se creeaza: serverul ar alege la conectare unul dintre ele, oricare ar fi parola.</source>
        <translation>A(z) %1 nevet a kiszolgálón már használja: %2. Második azonos nevű fiók nem hozható létre: csatlakozáskor a kiszolgáló a jelszótól függetlenül választana közülük.</translation>
    </message>
    <message>
        <source>Numele %1 nu se poate folosi: programul il ia drept numele existent %2 (nu deosebeste literele mari de cele mici, nici literele cu diacritice de cele fara). Un cont nou cu acest nume ar lucra pe datele lui %2. Alegeti un nume care difera si prin alte litere.</source>
        <translation>A(z) %1 név nem használható: a program a meglévő %2 névnek veszi (nem tesz különbséget kis- és nagybetű, sem ékezetes és ékezet nélküli betű között). Egy ilyen nevű új fiók a(z) %2 adataival dolgozna. Válasszon olyan nevet, amely más betűkben is eltér.</translation>
    </message>
    <message>
        <source>Numele utilizatorului %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2): contul s-ar face sub alt nume. Scrieti numele doar cu litere, cifre si semne obisnuite.</source>
        <translation>A(z) %1 felhasználónév olyan karaktereket tartalmaz, amelyeket a szerver nem tud megőrizni a fiókjaiban (%2): a fiók más néven jönne létre. Csak betűket, számjegyeket és szokásos jeleket használjon.</translation>
    </message>
    <message>
        <source>Numele utilizatorului %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2): contul s-ar face sub alt nume. Scrieti numele fara ele, de exemplu %3.</source>
        <translation>A(z) %1 felhasználónév olyan karaktereket tartalmaz, amelyeket a szerver nem tud megőrizni a fiókjaiban (%2): a fiók más néven jönne létre. Írja a nevet nélkülük, például %3.</translation>
    </message>
    <message>
        <source>Host-ul %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2). Scrieti host-ul fara ele.</source>
        <translation>A(z) %1 gépnév olyan karaktereket tartalmaz, amelyeket a szerver nem tud megőrizni a fiókjaiban (%2). Írja a gépnevet nélkülük.</translation>
    </message>
    <message>
        <source>Serverul nu a pastrat numele %1@%2 asa cum a fost scris; contul facut de el (%3) a fost sters.</source>
        <translation>A szerver nem a beírt formában őrizte meg a(z) %1@%2 nevet; az általa létrehozott fiók (%3) törölve lett.</translation>
    </message>
    <message>
        <source>Numele utilizatorului &quot;%1&quot; incepe sau se termina cu un spatiu: serverul nu pastreaza numele asa si conectarea cu el ar esua. Scrieti numele fara spatii la inceput si la sfarsit.</source>
        <translation>A(z) &quot;%1&quot; felhasználónév szóközzel kezdődik vagy végződik: a szerver nem így őrzi meg a nevet, és a bejelentkezés vele sikertelen lenne. Írja be a nevet szóközök nélkül az elején és a végén.</translation>
    </message>
    <message>
        <source>Host-ul &quot;%1&quot; incepe sau se termina cu un spatiu: serverul nu pastreaza host-ul asa si conectarea de pe el ar esua. Scrieti host-ul fara spatii la inceput si la sfarsit.</source>
        <translation>A(z) &quot;%1&quot; host szóközzel kezdődik vagy végződik: a szerver nem így őrzi meg a hostot, és a bejelentkezés róla sikertelen lenne. Írja be a hostot szóközök nélkül az elején és a végén.</translation>
    </message>
    <message>
        <source>Serverul nu a pastrat numele %1@%2 asa cum a fost scris, iar contul facut de el nu a putut fi sters: %3</source>
        <translation>A szerver nem úgy őrizte meg a(z) %1@%2 nevet, ahogy beírták, és az általa létrehozott fiók nem törölhető: %3</translation>
    </message>
</context>
<context>
    <name>QuorlixAmounts</name>
    <message>
        <source>&quot;%1&quot; nu este un numar. Scrieti cifrele cu virgula sau punct inainte de zecimale (12,50).</source>
        <translation>&quot;%1&quot; nem szám. A számjegyeket vesszővel vagy ponttal írja a tizedesek előtt (12,50).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: campul primeste doar numere intregi.</source>
        <translation>&quot;%1&quot;: a mező csak egész számot fogad el.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: campul pastreaza cel mult %2 zecimale.</source>
        <translation>&quot;%1&quot;: a mező legfeljebb %2 tizedesjegyet tárol.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; este prea mare: campul primeste cel mult %2.</source>
        <translation>&quot;%1&quot; túl nagy: a mező legfeljebb %2 értéket fogad el.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; se poate citi in doua feluri: %2 (punct zecimal) sau %3 (punct intre mii).</source>
        <translation>A(z) &quot;%1&quot; kétféleképpen olvasható: %2 (tizedespont) vagy %3 (ezres elválasztó pont).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; se poate citi in doua feluri: %2 (virgula zecimala) sau %3 (virgula intre mii).</source>
        <translation>A(z) &quot;%1&quot; kétféleképpen olvasható: %2 (tizedesvessző) vagy %3 (ezres elválasztó vessző).</translation>
    </message>
</context>
<context>
    <name>QuorlixCnp</name>
    <message>
        <source>%1 %2 (marca %3)</source>
        <translation>%1 %2 (törzsszám: %3)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>CNP-ul &quot;%1&quot; nu este valid: are %2 caractere; un CNP are exact 13 cifre.</source>
        <translation>A(z) &quot;%1&quot; CNP érvénytelen: %2 karakterből áll; a CNP pontosan 13 számjegyből áll.</translation>
    </message>
    <message>
        <source>CNP-ul &quot;%1&quot; nu este valid: cifra de control (ultima) nu se potriveste. Verificati cifrele.</source>
        <translation>A(z) &quot;%1&quot; CNP érvénytelen: az ellenőrző számjegy (az utolsó) nem egyezik. Ellenőrizze a számjegyeket.</translation>
    </message>
    <message>
        <source>CNP-ul %1 il are deja salariatul %2. Un CNP apartine unui singur salariat.</source>
        <translation>A(z) %1 CNP már egy másik munkavállalóé: %2. Egy CNP csak egy munkavállalóhoz tartozhat.</translation>
    </message>
    <message>
        <source>Completati CNP-ul persoanei intretinute: dupa el se numara persoanele in intretinere.</source>
        <translation>Töltse ki az eltartott személy CNP-jét: az eltartottakat a program ez alapján számolja.</translation>
    </message>
    <message>
        <source>CNP-ul %1 il are deja persoana intretinuta %2 a acestui salariat: aceeasi persoana nu se numara de doua ori.</source>
        <translation>A(z) %1 CNP már a munkavállaló egy eltartottjáé (%2): ugyanaz a személy nem számolható kétszer.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2</source>
        <translation>A(z) %1 fájl, %2. rekord</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2 (%3)</source>
        <translation>A(z) %1 fájl, %2. rekord (%3)</translation>
    </message>
    <message>
        <source>: CNP-ul %1 il au mai multi salariati (%2), deci nu se stie al cui este.</source>
        <translation>: a(z) %1 CNP több munkavállalónál szerepel (%2), így nem tudható, kié.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarile %2: acelasi CNP %3 (%4); un CNP apartine unui singur salariat.</source>
        <translation>A(z) %1 fájl, %2. rekord: ugyanaz a CNP %3 (%4); egy CNP csak egyetlen munkavállalóé lehet.</translation>
    </message>
    <message>
        <source>: CNP-ul %1 nu este al niciunui salariat, nici din %2, nici din lista salariatilor.</source>
        <translation>: a(z) %1 CNP egyetlen munkavállalóé sem, sem a(z) %2 fájlban, sem a munkavállalók listájában.</translation>
    </message>
    <message>
        <source>Fisierele nu s-au importat, nimic nu s-a schimbat: un CNP are 13 cifre, ultima fiind cifra de control, si apartine unui singur salariat.

%1

Corectati CNP-urile in Tarvis (sau in fisa salariatilor) si importati din nou.</source>
        <translation>A fájlok nem lettek importálva, semmi sem változott: a CNP 13 számjegyből áll, az utolsó az ellenőrző számjegy, és egyetlen munkavállalóé.

%1

Javítsa a CNP-ket a Tarvisban (vagy a munkavállalók adatlapján), és importáljon újra.</translation>
    </message>
    <message>
        <source>%1 (inregistrarea %2)</source>
        <translation>%1 (%2. rekord)</translation>
    </message>
    <message>
        <source>%1 (inregistrarile %2)</source>
        <translation>%1 (rekordok: %2)</translation>
    </message>
    <message>
        <source>, doar prin literele mari si mici</source>
        <translation>, csak a kis- és nagybetűkben</translation>
    </message>
    <message>
        <source>, doar prin diacritice</source>
        <translation>, csak az ékezetekben</translation>
    </message>
    <message>
        <source>, doar prin literele mari si mici si prin diacritice</source>
        <translation>, csak a kis- és nagybetűkben és az ékezetekben</translation>
    </message>
    <message>
        <source>NUME &quot;%1&quot;, PRENUME &quot;%2&quot;</source>
        <translation>NUME &quot;%1&quot;, PRENUME &quot;%2&quot;</translation>
    </message>
    <message>
        <source>impartirea numelui intre NUME si PRENUME</source>
        <translation>a név felosztása a NUME és a PRENUME között</translation>
    </message>
    <message>
        <source>numele de familie (NUME)</source>
        <translation>a családnév (NUME)</translation>
    </message>
    <message>
        <source>prenumele (PRENUME)</source>
        <translation>az utónév (PRENUME)</translation>
    </message>
    <message>
        <source>sexul (SEX)</source>
        <translation>a nem (SEX)</translation>
    </message>
    <message>
        <source>contul (IBAN)</source>
        <translation>a számla (IBAN)</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarile %2: acelasi CNP %3 (%4), dar difera %5. Importul nu alege intre ele: lasati aceleasi date in fiecare inregistrare a salariatului.</source>
        <translation>%1 fájl, %2 rekordok: ugyanaz a személyi szám %3 (%4), de eltér %5. Az importálás nem választ közöttük: hagyja ugyanazokat az adatokat az alkalmazott minden rekordjában.</translation>
    </message>
    <message>
        <source>Difera %1.</source>
        <translation>Eltér %1.</translation>
    </message>
</context>
<context>
    <name>QuorlixCompanyNames</name>
    <message>
        <source>Nume de baza de date nepermis: %1</source>
        <translation>Nem engedélyezett adatbázisnév: %1</translation>
    </message>
    <message>
        <source>Numele bazei de date are cel mult %1 caractere</source>
        <translation>Az adatbázis neve legfeljebb %1 karakter lehet</translation>
    </message>
    <message>
        <source>Baza de date %1 exista deja</source>
        <translation>A(z) %1 adatbázis már létezik</translation>
    </message>
    <message>
        <source>Denumirea firmei are %1 caractere; se pastreaza cel mult %2. Scurtati denumirea.</source>
        <translation>A cégnév %1 karakteres; legfeljebb %2 karakter őrizhető meg. Rövidítse le a nevet.</translation>
    </message>
</context>
<context>
    <name>QuorlixDb</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Firma %1 este in curs de actualizare de catre administrator: nu se poate lucra in ea pana la sfarsitul actualizarii.

Daca nu mai ruleaza nicio actualizare (programul s-a oprit in timpul ei), semnul ramas se sterge cand administratorul (root) intra in firma; apoi el porneste din nou &quot;Update the selected database&quot; din Config &gt; Manage databases. Se poate sterge si pe server:
%2</source>
        <translation>A(z) %1 céget a rendszergazda éppen frissíti: a frissítés végéig nem lehet benne dolgozni.

Ha már nem fut frissítés (a program leállt közben), a megmaradt jel törlődik, amikor a rendszergazda (root) belép a cégbe; ezután újraindítja az &quot;Update the selected database&quot; műveletet a Config &gt; Manage databases menüből. A szerveren is törölhető:
%2</translation>
    </message>
    <message>
        <source>Firma %1 purta semnul unei actualizari care nu mai ruleaza (programul s-a oprit in timpul ei). Semnul a fost sters; baza de date este cea de dinaintea actualizarii sau cea actualizata, intreaga. Porniti din nou actualizarea din Config &gt; Manage databases.</source>
        <translation>A(z) %1 cég egy már nem futó frissítés jelét viselte (a program leállt közben). A jel törölve lett; az adatbázis ép: a frissítés előtti vagy a frissített. Indítsa újra a frissítést a Config &gt; Manage databases menüből.</translation>
    </message>
    <message>
        <source>%1 (baza de date %2)</source>
        <translation>%1 (%2 adatbázis)</translation>
    </message>
    <message>
        <source>Firma %1 a fost facuta de o versiune mai veche a programului: tabelele ei trebuie actualizate inainte de a se lucra in ea.</source>
        <translation>A(z) %1 céget a program egy régebbi változata hozta létre: táblái frissítésre szorulnak, mielőtt dolgozni lehetne benne.</translation>
    </message>
    <message>
        <source>Catalogul quorlix a fost facut de o versiune mai veche a programului: trebuie actualizat inainte de a se lucra in firma %1.</source>
        <translation>A quorlix katalógust a program egy régebbi változata hozta létre: frissíteni kell, mielőtt a(z) %1 cégben dolgozni lehetne.</translation>
    </message>
    <message>
        <source>Actualizarea o face administratorul (root): in meniul Config &gt; Manage databases, butonul &quot;Update all databases&quot;, apoi porneste programul din nou.</source>
        <translation>A frissítést a rendszergazda (root) végzi: a Config &gt; Manage databases menüben az &quot;Update all databases&quot; gombbal, majd újraindítja a programot.</translation>
    </message>
    <message>
        <source>%1 a fost facuta de o versiune mai veche a programului: tabelele ei trebuie actualizate inainte de a se lucra in ea.</source>
        <translation>%1: a program egy régebbi változata hozta létre; táblái frissítésre szorulnak, mielőtt dolgozni lehetne benne.</translation>
    </message>
    <message>
        <source>Catalogul quorlix a fost facut de o versiune mai veche a programului: trebuie actualizat inainte de a se lucra in %1.</source>
        <translation>A quorlix katalógust a program egy régebbi változata hozta létre: frissíteni kell, mielőtt dolgozni lehetne ebben: %1.</translation>
    </message>
</context>
<context>
    <name>QuorlixFields</name>
    <message>
        <source>Campul &quot;%1&quot; primeste cel mult %2 caractere; textul are %3.</source>
        <translation>A(z) &quot;%1&quot; mező legfeljebb %2 karaktert fogad el; a szöveg %3 karakteres.</translation>
    </message>
    <message>
        <source>Campul &quot;%1&quot;: %2</source>
        <translation>A(z) &quot;%1&quot; mező: %2</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>%1 (cu zecimale)</source>
        <translation>%1 (tizedesekkel)</translation>
    </message>
    <message>
        <source>Ce numar ati vrut sa scrieti?</source>
        <translation>Melyik számot akarta írni?</translation>
    </message>
</context>
<context>
    <name>QuorlixHostware</name>
    <message>
        <source>Nu am primit cheia randului adaugat</source>
        <translation>Nem érkezett meg a hozzáadott sor kulcsa</translation>
    </message>
    <message>
        <source>liniile de receptie cu fhonum %1 (%2) nu au antet in tabela arufho</source>
        <translation>a(z) %1 fhonum értékű áruátvételi soroknak (%2) nincs fejlécük az arufho táblában</translation>
    </message>
    <message>
        <source>liniile de vanzare cu szlnum %1 (%2) nu au zi in tabela venszl</source>
        <translation>a(z) %1 szlnum értékű eladási soroknak (%2) nincs napjuk a venszl táblában</translation>
    </message>
    <message>
        <source>%1: suma &apos;%2&apos; din Hostware nu este un numar. Nu s-a citit nimic.</source>
        <translation>%1: a Hostware &apos;%2&apos; összege nem szám. Nem történt beolvasás.</translation>
    </message>
    <message>
        <source>Receptia %1 (%2 in Hostware)</source>
        <translation>A(z) %1 áruátvétel (Hostware-ben %2)</translation>
    </message>
    <message>
        <source>receptia %1 (%2 in Hostware, din %3)</source>
        <translation>a(z) %1 áruátvétel (Hostware-ben %2, %3 dátummal)</translation>
    </message>
    <message>
        <source>%1: codul de partener &apos;%2&apos; lipseste din tabela hotpar</source>
        <translation>%1: a(z) &apos;%2&apos; partnerkód hiányzik a hotpar táblából</translation>
    </message>
    <message>
        <source>%1: codul de partener &apos;%2&apos; apare de mai multe ori in tabela hotpar</source>
        <translation>%1: a(z) &apos;%2&apos; partnerkód többször szerepel a hotpar táblában</translation>
    </message>
    <message>
        <source>Vanzarile din %1</source>
        <translation>A(z) %1 napi eladások</translation>
    </message>
    <message>
        <source>Hostware are randuri pe care importul le-ar pierde sau le-ar dubla. Nu s-a citit nimic; corectati-le in Hostware si cititi din nou:</source>
        <translation>A Hostware-ben vannak olyan sorok, amelyeket az importálás elveszítene vagy megkettőzne. Nem történt beolvasás; javítsa ki őket a Hostware-ben, és olvassa be újra:</translation>
    </message>
    <message>
        <source>si inca %1</source>
        <translation>és még %1</translation>
    </message>
    <message>
        <source>liniile de receptie cu fhonum %1 (%2) au antetul fara data in tabela arufho</source>
        <translation>a(z) %1 fhonum bevételezési sorainak (%2) feje dátum nélküli az arufho táblában</translation>
    </message>
    <message>
        <source>liniile de vanzare cu szlnum %1 (%2) au ziua fara data in tabela venszl</source>
        <translation>a(z) %1 szlnum eladási sorainak (%2) napja dátum nélküli a venszl táblában</translation>
    </message>
</context>
<context>
    <name>QuorlixHostware::Posting</name>
    <message>
        <source>Contul %1 nu exista in planul de conturi</source>
        <translation>A(z) %1 számla nem szerepel a számlatükörben</translation>
    </message>
    <message>
        <source>%1: TVA %2 la valoarea fara TVA %3 nu corespunde niciunei cote din tabela cotelor TVA. Nu s-a inregistrat nimic.</source>
        <translation>%1: a(z) %3 ÁFA nélküli értékre jutó %2 ÁFA egyik ÁFA-kulcsnak sem felel meg az ÁFA-kulcsok táblájában. Nem történt könyvelés.</translation>
    </message>
    <message>
        <source>Receptia %1</source>
        <translation>A(z) %1 áruátvétel</translation>
    </message>
    <message>
        <source>%1 are randuri cu parteneri, date sau numere de document diferite. Nu s-a inregistrat nimic.</source>
        <translation>%1: a sorok eltérő partnereket, dátumokat vagy bizonylatszámokat tartalmaznak. Nem történt könyvelés.</translation>
    </message>
    <message>
        <source>Vanzarile din %1</source>
        <translation>A(z) %1 napi eladások</translation>
    </message>
    <message>
        <source>Cota TVA %1% nu are cont de TVA deductibila in tabela cotelor TVA</source>
        <translation>A(z) %1%-os ÁFA-kulcsnak nincs levonható ÁFA számlája az ÁFA-kulcsok táblájában</translation>
    </message>
    <message>
        <source>Cota TVA %1% nu are cont de TVA colectata in tabela cotelor TVA</source>
        <translation>A(z) %1%-os ÁFA-kulcsnak nincs fizetendő ÁFA számlája az ÁFA-kulcsok táblájában</translation>
    </message>
    <message>
        <source>Receptia %1 (furnizor %2, din %3) are cheia documentului %4 din %5, furnizor %6, inregistrat la un import anterior. Nu s-a inregistrat nimic. Pentru a inregistra receptia noua, anulati intai documentul anterior.</source>
        <translation>A(z) %1 áruátvétel (szállító: %2, %3 dátummal) bizonylatkulcsa a(z) %4 bizonylaté (%5 dátummal, szállító: %6), amelyet egy korábbi importálás könyvelt. Nem történt könyvelés. Az új áruátvétel könyveléséhez előbb sztornózza a korábbi bizonylatot.</translation>
    </message>
</context>
<context>
    <name>QuorlixJournalImport</name>
    <message>
        <source>Import din alte aplicatii</source>
        <translation>Importálás más alkalmazásokból</translation>
    </message>
    <message>
        <source>Calea catre Tarvel</source>
        <translation>A Tarvel elérési útja</translation>
    </message>
    <message>
        <source>From archive</source>
        <translation>Archívumból</translation>
    </message>
    <message>
        <source>From current month</source>
        <translation>Aktuális hónapból</translation>
    </message>
    <message>
        <source>From Tarvom</source>
        <translation>Tarvomból</translation>
    </message>
    <message>
        <source>From Tarvis</source>
        <translation>Tarvisból</translation>
    </message>
    <message>
        <source>Import dbf files</source>
        <translation>Dbf fájlok importálása</translation>
    </message>
    <message>
        <source>Delete prev. gener.</source>
        <translation>Előző gener. törlése</translation>
    </message>
    <message>
        <source>Importing dbf files</source>
        <translation>Dbf fájlok importálása</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2 (documentul %3 din %4): contul &quot;%5&quot; nu exista in planul de conturi sau nu primeste inregistrari.
Nu s-a importat nimic.</source>
        <translation>A(z) %1 fájl, %2. rekord (%3 bizonylat, %4 dátummal): a(z) &quot;%5&quot; számla nem szerepel a számlatükörben, vagy nem könyvelhető rá.
Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2 (documentul %3): data &quot;%4&quot; lipseste sau nu este o data valida.
Nu s-a importat nimic.</source>
        <translation>A(z) %1 fájl, %2. rekord (%3 bizonylat): a(z) &quot;%4&quot; dátum hiányzik, vagy nem érvényes dátum.
Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Fisierul %1, inregistrarea %2 (documentul %3 din %4): coloana DC are &quot;%5&quot; in loc de D (debit) sau C (credit).
Nu s-a importat nimic.</source>
        <translation>A(z) %1 fájl, %2. rekord (%3 bizonylat, %4 dátummal): a DC oszlopban D (tartozik) vagy C (követel) helyett &quot;%5&quot; áll.
Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Fisierul %1: documentul %2 din %3 nu are debitele egale cu creditele (diferenta %4).
Nu s-a importat nimic.</source>
        <translation>A(z) %1 fájl: a(z) %2 bizonylat (%3 dátummal) tartozik és követel oldala nem egyenlő (különbség: %4).
Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Tabelul %1 nu a fost incarcat din %2 de un import: lipseste sau l-a incarcat editorul DBF, care nu verifica sumele (o suma ilizibila, de pilda cu stelute, are 0 in tabelul lui).
Nu s-a importat nimic. Importati cu &quot;%3&quot; bifat: fisierul se citeste din nou si fiecare suma se verifica.</source>
        <translation>A(z) %1 táblát nem importálás töltötte be a(z) %2 fájlból: hiányzik, vagy a DBF-szerkesztő töltötte be, amely nem ellenőrzi az összegeket (egy olvashatatlan összeg, például csillagokkal, 0 a táblájában).
Semmi sem lett importálva. Importáljon bejelölt &quot;%3&quot; opcióval: a fájl újra beolvasásra kerül, és minden összeg ellenőrzésre kerül.</translation>
    </message>
</context>
<context>
    <name>QuorlixJournalPostings</name>
    <message>
        <source>Suma nu este un numar valid: %1</source>
        <translation>Az összeg nem érvényes szám: %1</translation>
    </message>
    <message>
        <source>Procentul TVA nu este un numar valid: %1</source>
        <translation>Az ÁFA-kulcs nem érvényes szám: %1</translation>
    </message>
    <message>
        <source>Selectati cel putin un rand</source>
        <translation>Válasszon ki legalább egy sort</translation>
    </message>
    <message>
        <source>Contul centralizatorului nu este definit in planul de conturi</source>
        <translation>Az összesítő számlája nincs definiálva a számlatükörben</translation>
    </message>
    <message>
        <source>Contul de venit %1 nu este definit in planul de conturi</source>
        <translation>A(z) %1 bevételi számla nincs definiálva a számlatükörben</translation>
    </message>
    <message>
        <source>Procentul TVA %1 nu este definit in tabela de TVA</source>
        <translation>A(z) %1 ÁFA-kulcs nincs definiálva az ÁFA-táblában</translation>
    </message>
    <message>
        <source>Contul de TVA %1 nu este definit in planul de conturi</source>
        <translation>A(z) %1 ÁFA-számla nincs definiálva a számlatükörben</translation>
    </message>
    <message>
        <source>Partea operatiei trebuie sa fie debit (0) sau credit (1)</source>
        <translation>A művelet oldala tartozik (0) vagy követel (1) kell legyen</translation>
    </message>
    <message>
        <source>Camp necunoscut: %1</source>
        <translation>Ismeretlen mező: %1</translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation>Ez a számla nincs meghatározva.</translation>
    </message>
    <message>
        <source>Procentul TVA nu este setat in configurare</source>
        <translation>Az ÁFA-kulcs nincs beállítva a konfigurációban</translation>
    </message>
    <message>
        <source>Centralizatorul nu are marcata partea debit sau credit</source>
        <translation>Az összesítőnél nincs megjelölve a tartozik vagy a követel oldal</translation>
    </message>
</context>
<context>
    <name>QuorlixKeyring</name>
    <message>
        <source>Nu exista un portofel de parole (keyring) pornit in aceasta sesiune.</source>
        <translation>Ebben a munkamenetben nem fut jelszótároló (keyring).</translation>
    </message>
    <message>
        <source>Portofelul de parole (keyring) a refuzat accesul; poate este blocat.</source>
        <translation>A jelszótároló (keyring) megtagadta a hozzáférést; lehet, hogy zárolva van.</translation>
    </message>
    <message>
        <source>Portofelul de parole (keyring) nu a raspuns.</source>
        <translation>A jelszótároló (keyring) nem válaszolt.</translation>
    </message>
    <message>
        <source>Detalii: %1</source>
        <translation>Részletek: %1</translation>
    </message>
</context>
<context>
    <name>QuorlixLayoutFile</name>
    <message>
        <source>lipseste cheia sau semnul &quot;=&quot;</source>
        <translation>hiányzik a kulcs vagy az &quot;=&quot; jel</translation>
    </message>
    <message>
        <source>valoarea nu are forma @Tip(...)</source>
        <translation>az érték nem @Típus(...) alakú</translation>
    </message>
    <message>
        <source>se asteapta doua numere intregi</source>
        <translation>két egész számot vár</translation>
    </message>
    <message>
        <source>se asteapta un numar intreg</source>
        <translation>egy egész számot vár</translation>
    </message>
    <message>
        <source>se asteapta true sau false</source>
        <translation>true vagy false értéket vár</translation>
    </message>
    <message>
        <source>textul nu are delimitatori</source>
        <translation>a szövegnek nincsenek határolói</translation>
    </message>
    <message>
        <source>tip necunoscut: %1</source>
        <translation>ismeretlen típus: %1</translation>
    </message>
    <message>
        <source>tip gresit pentru cheia %1</source>
        <translation>hibás típus a(z) %1 kulcshoz</translation>
    </message>
    <message>
        <source>valoare in afara limitelor pentru cheia %1</source>
        <translation>határokon kívüli érték a(z) %1 kulcshoz</translation>
    </message>
</context>
<context>
    <name>QuorlixMifix</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Acest cont nu este definit.</source>
        <translation>Ez a számla nincs meghatározva.</translation>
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
        <source>Mijlocul fix nu mai exista</source>
        <translation>A tárgyi eszköz már nem létezik</translation>
    </message>
    <message>
        <source>Mijlocul fix nu are data punerii in functiune sau durata normata de cel putin un an: nu se calculeaza amortizarea</source>
        <translation>A tárgyi eszköznek nincs üzembe helyezési dátuma vagy legalább egyéves hasznos élettartama: értékcsökkenés nem számolható</translation>
    </message>
    <message>
        <source>Nu este stabilita data de lucru</source>
        <translation>A munkadátum nincs beállítva</translation>
    </message>
    <message>
        <source>Contul %1: %2</source>
        <translation>%1 számla: %2</translation>
    </message>
    <message>
        <source>Mijloace fixe fara cont de amortizare: %1</source>
        <translation>Értékcsökkenési számla nélküli tárgyi eszközök: %1</translation>
    </message>
    <message>
        <source>Contul %1 (%2): %3</source>
        <translation>%1 számla (%2): %3</translation>
    </message>
    <message>
        <source>Nu s-a putut citi documentul contabil nou</source>
        <translation>Az új könyvelési bizonylat nem olvasható be</translation>
    </message>
</context>
<context>
    <name>QuorlixPhotos</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Imaginea este prea mare</source>
        <translation>A kép túl nagy</translation>
    </message>
    <message>
        <source>Fisierul nu contine imagine</source>
        <translation>A fájl nem tartalmaz képet</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Salariatul nu mai exista (a fost sters intre timp): fotografia nu a fost salvata.</source>
        <translation>A munkavállaló már nem létezik (időközben törölték): a fénykép nem lett mentve.</translation>
    </message>
</context>
<context>
    <name>QuorlixRecord</name>
    <message>
        <source>Inregistrarea a fost stearsa intre timp (de alt utilizator): ce ati scris nu a fost salvat.
Formularul ramane deschis cu datele scrise; inchideti-l cu Cancel.</source>
        <translation>A rekordot időközben törölték (egy másik felhasználó): amit beírt, nem lett mentve.
Az űrlap nyitva marad a beírt adatokkal; zárja be a Mégse gombbal.</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>cel mult %1 caractere</source>
        <translation>legfeljebb %1 karaktert</translation>
    </message>
    <message>
        <source>un numar de cel mult %1 cifre inainte de zecimale si %2 zecimale (cel mult %3)</source>
        <translation>legfeljebb %1 egészjegyű és %2 tizedesjegyű számot (legfeljebb %3)</translation>
    </message>
    <message>
        <source>un numar intreg de cel mult %1 cifre</source>
        <translation>legfeljebb %1 jegyű egész számot</translation>
    </message>
    <message>
        <source>o data de forma an-luna-zi</source>
        <translation>év-hónap-nap alakú dátumot</translation>
    </message>
    <message>
        <source>Valoarea campului %1 nu a fost salvata: nu incape in camp.</source>
        <translation>A(z) %1 mező értéke nem lett mentve: nem fér el a mezőben.</translation>
    </message>
    <message>
        <source>Valoarea campului &quot;%1&quot; nu a fost salvata: nu incape in camp.</source>
        <translation>A(z) &quot;%1&quot; mező értéke nem lett mentve: nem fér el a mezőben.</translation>
    </message>
    <message>
        <source>Campul primeste %1.</source>
        <translation>A mező %1 fogad el.</translation>
    </message>
</context>
<context>
    <name>QuorlixRunReport</name>
    <message>
        <source>cota CAS a salariatului (%)</source>
        <translation>a munkavállaló CAS-kulcsa (%)</translation>
    </message>
    <message>
        <source>cota CASS a salariatului (%)</source>
        <translation>a munkavállaló CASS-kulcsa (%)</translation>
    </message>
    <message>
        <source>cota impozitului pe venit (%)</source>
        <translation>a személyi jövedelemadó kulcsa (%)</translation>
    </message>
    <message>
        <source>cota contributiei asiguratorii pentru munca (%)</source>
        <translation>a munkabiztosítási járulék kulcsa (%)</translation>
    </message>
    <message>
        <source>salariul minim brut pe tara</source>
        <translation>országos bruttó minimálbér</translation>
    </message>
    <message>
        <source>pragul peste salariul minim pana la care se acorda deducerea personala</source>
        <translation>a minimálbér feletti határ, ameddig a személyi kedvezmény jár</translation>
    </message>
    <message>
        <source>treapta de venit a deducerii personale (trebuie sa fie mai mare decat 0)</source>
        <translation>a személyi kedvezmény jövedelemsávja (0-nál nagyobbnak kell lennie)</translation>
    </message>
    <message>
        <source>punctele scazute din deducere pentru fiecare treapta</source>
        <translation>a kedvezményből sávonként levont pontok</translation>
    </message>
    <message>
        <source>deducerea personala fara persoane in intretinere (%)</source>
        <translation>személyi kedvezmény eltartott nélkül (%)</translation>
    </message>
    <message>
        <source>deducerea personala pentru o persoana in intretinere (%)</source>
        <translation>személyi kedvezmény egy eltartottal (%)</translation>
    </message>
    <message>
        <source>deducerea personala pentru doua persoane in intretinere (%)</source>
        <translation>személyi kedvezmény két eltartottal (%)</translation>
    </message>
    <message>
        <source>deducerea personala pentru trei persoane in intretinere (%)</source>
        <translation>személyi kedvezmény három eltartottal (%)</translation>
    </message>
    <message>
        <source>deducerea personala pentru patru sau mai multe persoane in intretinere (%)</source>
        <translation>személyi kedvezmény négy vagy több eltartottal (%)</translation>
    </message>
    <message>
        <source>Valoarea %1 (%2) lipseste din valorile salariale sau nu este valida. Adaugati-o in valorile salariale (codul %1) si rulati din nou.</source>
        <translation>A(z) %1 érték (%2) hiányzik a bérértékek közül, vagy érvénytelen. Vegye fel a bérértékek közé (%1 kóddal), és futtassa újra.</translation>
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
        <source>Fisierul %1 nu este scris in UTF-8: linia %2 contine caractere care nu pot fi citite. Salvati fisierul cu codificarea UTF-8. Nu s-a rulat nimic din el.</source>
        <translation>A(z) %1 fájl nem UTF-8 kódolású: a(z) %2. sor olvashatatlan karaktereket tartalmaz. Mentse a fájlt UTF-8 kódolással. Semmi sem futott le belőle.</translation>
    </message>
    <message>
        <source>Un cont din fisierul importat lipseste din planul de conturi sau nu primeste inregistrari (un cont sintetic cu analitice, un cont nefolosit).</source>
        <translation>Az importált fájl egyik számlája hiányzik a számlatükörből, vagy nem könyvelhető rá (analitikus számlákkal rendelkező szintetikus számla, nem használt számla).</translation>
    </message>
    <message>
        <source>O inregistrare din fisierul importat nu spune daca este debit (D) sau credit (C).</source>
        <translation>Az importált fájl egyik rekordja nem adja meg, hogy tartozik (D) vagy követel (C).</translation>
    </message>
    <message>
        <source>Un document din fisierul importat nu are o data valida.</source>
        <translation>Az importált fájl egyik bizonylatának nincs érvényes dátuma.</translation>
    </message>
    <message>
        <source>Un document din fisierul importat nu este echilibrat: totalul debitelor difera de totalul creditelor.</source>
        <translation>Az importált fájl egyik bizonylata nincs egyensúlyban: a tartozik oldal összege eltér a követel oldal összegétől.</translation>
    </message>
    <message>
        <source>Un cont din fisierul de solduri lipseste din planul de conturi sau nu primeste inregistrari (un cont sintetic cu analitice, un cont nefolosit).</source>
        <translation>Az egyenlegfájl egyik számlája hiányzik a számlatükörből, vagy nem könyvelhető rá (analitikus számlákkal rendelkező szintetikus számla, nem használt számla).</translation>
    </message>
    <message>
        <source>Contul 121 (profit si pierdere) lipseste din planul de conturi.</source>
        <translation>A 121-es számla (eredmény) hiányzik a számlatükörből.</translation>
    </message>
    <message>
        <source>Legatura cu serverul s-a pierdut (serverul s-a oprit); nimic din aceasta prelucrare nu a fost scris.</source>
        <translation>A kapcsolat a kiszolgálóval megszakadt (a kiszolgáló leállt); ebből a feldolgozásból semmi sem lett kiírva.</translation>
    </message>
    <message>
        <source>Nu s-a modificat nimic.</source>
        <translation>Semmi sem változott.</translation>
    </message>
    <message>
        <source>Fisierul %1, sectiunea %2, linia %3:</source>
        <translation>A(z) %1 fájl, %2 szakasz, %3. sor:</translation>
    </message>
    <message>
        <source>Nu gasesc scriptul</source>
        <translation>Nem találom a szkriptet</translation>
    </message>
    <message>
        <source>Legatura cu serverul s-a pierdut chiar la salvare: nu se stie daca s-a scris ceva. Verificati daca documentul a fost salvat inainte de a-l face din nou.</source>
        <translation>A kapcsolat a szerverrel éppen mentés közben szakadt meg: nem tudható, íródott-e valami. Mielőtt újra elvégezné, ellenőrizze, hogy a bizonylat mentésre került-e.</translation>
    </message>
</context>
<context>
    <name>QuorlixSalaryCheck</name>
    <message>
        <source>marca %1</source>
        <translation>törzsszám: %1</translation>
    </message>
    <message>
        <source>%1 (CNP %2)</source>
        <translation>%1 (CNP %2)</translation>
    </message>
    <message>
        <source>Salariile acestor angajati au fost modificate dupa ultimul calcul:
%1

Rulati intai calculul salariilor (Prelucrari, &quot;Calcul salarii&quot;).</source>
        <translation>Ezeknek a munkavállalóknak a bérét az utolsó számfejtés után módosították:
%1

Előbb futtassa a bérszámfejtést (Feldolgozások, &quot;Calcul salarii&quot;).</translation>
    </message>
    <message>
        <source>Salariile acestor angajati sunt din luni deja calculate, pe care calculul salariilor nu le mai ia, si au fost modificate dupa calcul:
%1

Deschideti fiecare salariu (Editare) si apasati OK: programul arata ce cifre ale lunii raman si, daca le pastrati, salariul nu mai este oprit.</source>
        <translation>Ezeknek a munkavállalóknak a bére már számfejtett hónapokból való, amelyeket a bérszámfejtés már nem vesz figyelembe, és a számfejtés után módosították őket:
%1

Nyissa meg egyenként a béreket (Szerkesztés), és nyomja meg az OK gombot: a program megmutatja, a hónap mely számai maradnak meg, és ha megtartja őket, a bér többé nem lesz blokkolva.</translation>
    </message>
    <message>
        <source>%1 %2 (marca %3): %4, CNP %5, %6 randuri</source>
        <translation>%1 %2 (törzsszám: %3): %4, CNP %5, %6 sor</translation>
    </message>
    <message>
        <source>%1, luna %2</source>
        <translation>%1, hónap: %2</translation>
    </message>
    <message>
        <source>

Fisierele nu au fost generate.</source>
        <translation>

A fájlok nem lettek létrehozva.</translation>
    </message>
    <message>
        <source>

Lista ar arata cifrele vechi. Listati totusi?</source>
        <translation>

A lista a régi számokat mutatná. Mégis listázza?</translation>
    </message>
    <message>
        <source>Salariul din luna %1 este calculat, iar calculul salariilor ia doar luna %2 si salariile necalculate: brutul si avansul de aici nu mai schimba cifrele lunii %1.
CAS, CASS, impozitul, salarul net si restul de plata raman cele calculate (rest de plata %3); pe acestea le platesc fisierele pentru banca si le arata listele.

Salvati asa?</source>
        <translation>A(z) %1 hónap bére számfejtett, a bérszámfejtés pedig csak a(z) %2 hónapot és a számfejtetlen béreket veszi figyelembe: az itteni bruttó és előleg már nem változtatja meg a(z) %1 hónap számait.
A CAS, a CASS, a személyi jövedelemadó, a nettó bér és a fizetendő maradék a számfejtett marad (fizetendő maradék: %3); ezeket fizetik ki a banki fájlok, és ezeket mutatják a listák.

Így menti?</translation>
    </message>
</context>
<context>
    <name>QuorlixSapel</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Data curenta nu este stabilita</source>
        <translation>Az aktuális dátum nincs beállítva</translation>
    </message>
    <message>
        <source>Intre timp alt utilizator a validat aceste vanzari: ele sunt inregistrate. Nu cititi din nou fisierul (F9), altfel vanzarile s-ar inregistra de doua ori.</source>
        <translation>Időközben egy másik felhasználó érvényesítette ezeket az eladásokat: rögzítve vannak. Ne olvassa be újra a fájlt (F9), különben az eladások kétszer kerülnének rögzítésre.</translation>
    </message>
</context>
<context>
    <name>QuorlixSettingsCheck</name>
    <message>
        <source>Setari</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Setarile nu au putut fi scrise in fisierul %1 (fisier sau dosar protejat la scriere, ori disc plin).
Ce ati schimbat in setari in aceasta sesiune nu va fi regasit la pornirea urmatoare. Verificati drepturile asupra fisierului.</source>
        <translation>A beállításokat nem sikerült a(z) %1 fájlba írni (írásvédett fájl vagy mappa, vagy megtelt lemez).
Amit ebben a munkamenetben a beállításokban módosított, a következő indításkor nem lesz meg. Ellenőrizze a fájl jogosultságait.</translation>
    </message>
</context>
<context>
    <name>QuorlixStatementCheck</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Sectiunea %1 din fisierul %2 nu a fost rulata: instructiunea de la linia %3 ar incheia tranzactia, iar ce s-ar fi facut inaintea ei nu ar mai putea fi anulat. Nu s-a modificat nimic.

%4</source>
        <translation>A(z) %2 fájl %1. szakasza nem futott le: a(z) %3. sor utasítása lezárná a tranzakciót, és ami előtte történt, már nem lehetne visszavonni. Semmi sem változott.

%4</translation>
    </message>
    <message>
        <source>Tranzactia prelucrarii s-a incheiat inainte de sfarsitul ei. Ce s-a scris pana atunci a ramas in baza de date si nu a putut fi anulat; verificati datele.</source>
        <translation>A feldolgozás tranzakciója a vége előtt lezárult. Ami addig ki lett írva, az adatbázisban maradt és nem lehetett visszavonni; ellenőrizze az adatokat.</translation>
    </message>
    <message>
        <source>Un alt utilizator valida in acelasi moment. Nu s-a scris nimic: validati din nou.</source>
        <translation>Egy másik felhasználó ugyanabban a pillanatban véglegesített. Semmi sem lett beírva: véglegesítsen újra.</translation>
    </message>
    <message>
        <source>Un alt utilizator valida in acelasi moment. Nu s-a citit nimic: cand a terminat, cititi din nou fisierul, daca vanzarile din el nu au fost validate intre timp.</source>
        <translation>Egy másik felhasználó ugyanebben a pillanatban érvényesített. Semmi sem lett beolvasva: ha végzett, olvassa be újra a fájlt, ha az eladásait időközben nem érvényesítették.</translation>
    </message>
</context>
<context>
    <name>QuorlixStockLines</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>QuorlixStockRules</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Luna de lucru nu poate fi verificata</source>
        <translation>A munkahónap nem ellenőrizhető</translation>
    </message>
    <message>
        <source>Nu exista curs EUR la data </source>
        <translation>Nincs EUR-árfolyam erre a dátumra: </translation>
    </message>
    <message>
        <source>Luna inchisa nu mai puteti crea documente</source>
        <translation>A hónap le van zárva, már nem hozhat létre bizonylatokat</translation>
    </message>
    <message>
        <source>Luna inchisa nu mai puteti face modificari</source>
        <translation>A hónap le van zárva, már nem végezhet módosításokat</translation>
    </message>
</context>
<context>
    <name>QuorlixWorkingDate</name>
    <message>
        <source>Eroare</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Data de lucru</source>
        <translation>Munkadátum</translation>
    </message>
    <message>
        <source>Data de lucru a fost schimbata din alta fereastra a programului (alt calculator sau alta pornire): aici se vede %1, dar data memorata este acum %2.

Cu ce data se face inregistrarea?</source>
        <translation>A munkadátumot a program egy másik ablakából módosították (másik számítógép vagy másik indítás): itt %1 látszik, de a tárolt dátum most %2.

Melyik dátummal történjen a könyvelés?</translation>
    </message>
    <message>
        <source>Cu %1 (cea afisata)</source>
        <translation>%1 dátummal (a látható)</translation>
    </message>
    <message>
        <source>Cu %1 (cea noua)</source>
        <translation>%1 dátummal (az új)</translation>
    </message>
    <message>
        <source>Renunt</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Driverul MySQL (QMYSQL) al Qt nu este instalat. Instalati pachetul libqt6sql6-mysql.</source>
        <translation>A Qt MySQL-meghajtója (QMYSQL) nincs telepítve. Telepítse a libqt6sql6-mysql csomagot.</translation>
    </message>
</context>
</TS>
