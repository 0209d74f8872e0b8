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
        <source>A&amp;rticol</source>
        <translation>&amp;Cikk</translation>
    </message>
    <message>
        <source>&amp;Cantitate</source>
        <translation>&amp;Mennyiség</translation>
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
        <source>Sortare dupa</source>
        <translation>Rendezés</translation>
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
        <source>Nesortat</source>
        <translation>Rendezetlen</translation>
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
        <source>Toate</source>
        <translation>Mind</translation>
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
        <source>&amp;Grupa</source>
        <translation>&amp;Csoport</translation>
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
        <source>Grupa</source>
        <translation>Csoport</translation>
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
</TS>
