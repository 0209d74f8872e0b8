<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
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
    <name>QuorlixDb</name>
    <message>
        <source>Eroare</source>
        <translation type="unfinished">Hiba</translation>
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
    <name>QDoubleLineEdit</name>
    <message>
        <source>Calculator</source>
        <translation>Számológép</translation>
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
</TS>
