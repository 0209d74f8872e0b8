<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
