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
