# Cancelling an archived document: one section per kind of document, run by
# the archive's "Anulare document" inside one transaction with \i = the
# document's id_arhiva_doc. A section first checks that the document can be
# cancelled and refuses with a message (nothing written) when it cannot; then
# it gives back what the validation of that kind wrote: stock, the partner's
# invoice row and the accounting entries of the document (a cancel corrects an
# open month, so the entries go, no counter-entry is posted). A position the
# stock given back leaves at 0.000 is settled at 0.00 (see the end of "01"
# and "02"). The document itself stays, marked anulat='A'. No statement ends
# the transaction.

$$01
# Receipt (validint.sql): its FIFO batches carry its id, its "IS" batches are
# named by its rows. A receipt that settled a position at 0.000 holds pieces
# of its own (gest_arhiva_desc), which go back first, as an issue's do. The
# positions are summed again from their batches' money values
# (ROUND(cantitate * pret_intrare, 2) + ajustare), so they lose exactly the
# values the receipt's entries posted.

SELECT zile_scadenta FROM gest_config FOR UPDATE

SET @an_doc=IF('\i' REGEXP '^[0-9]+$', CAST('\i' AS UNSIGNED), NULL), @an_m=NULL

SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc FOR UPDATE

SELECT id_stoc FROM gest_stoc WHERE id_stoc IN (SELECT id_stoc FROM gest_arhiva_row WHERE id_arhiva_doc=@an_doc)
FOR UPDATE

DROP TEMPORARY TABLE IF EXISTS tmp_an_loturi, tmp_an_bucati, tmp_an_poz, tmp_an_zero, tmp_an_zero_doc, tmp_an_plin

# The receipt's own pieces, per batch, with the value each took.

CREATE TEMPORARY TABLE tmp_an_bucati (
id_stoc_lfifo INT NOT NULL PRIMARY KEY, cantitate DECIMAL(18,3) NOT NULL, valoare DECIMAL(17,2) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_bucati (id_stoc_lfifo, cantitate, valoare)
SELECT x.id_stoc_lfifo, SUM(x.cantitate), SUM(IFNULL(x.valoare, ROUND(x.cantitate*IFNULL(f.pret_intrare, 0), 2)))
FROM gest_arhiva_desc x LEFT JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=x.id_stoc_lfifo
WHERE x.id_arhiva_doc=@an_doc GROUP BY x.id_stoc_lfifo

# The document's batches with the quantity its rows brought in: a batch that
# holds less (its own pieces counted back), or that is gone, has been issued
# from.

CREATE TEMPORARY TABLE tmp_an_loturi (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, tip VARCHAR(10) NOT NULL, id_lot INT NOT NULL, id_stoc INT NOT NULL,
primit DECIMAL(18,3) NOT NULL, ramas DECIMAL(18,3) NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_loturi (tip, id_lot, id_stoc, primit, ramas)
SELECT 'FIFO', 0, r.id_stoc, SUM(r.cantitate),
(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_arhiva_doc=@an_doc AND f.id_stoc=r.id_stoc)
+(SELECT IFNULL(SUM(b.cantitate), 0) FROM tmp_an_bucati b JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=b.id_stoc_lfifo
WHERE f.id_arhiva_doc=@an_doc AND f.id_stoc=r.id_stoc)
FROM gest_arhiva_row r JOIN gest_stoc s ON s.id_stoc=r.id_stoc JOIN gest_magazii m ON m.id_store=s.id_store
WHERE r.id_arhiva_doc=@an_doc AND m.type_store='FIFO'
GROUP BY r.id_stoc

INSERT INTO tmp_an_loturi (tip, id_lot, id_stoc, primit, ramas)
SELECT 'IS', r.id_stoc_pret, r.id_stoc, SUM(r.cantitate),
(SELECT MAX(p.cantitate) FROM gest_stoc_pret p WHERE p.id_stoc_pret=r.id_stoc_pret AND p.id_stoc=r.id_stoc)
FROM gest_arhiva_row r JOIN gest_stoc s ON s.id_stoc=r.id_stoc JOIN gest_magazii m ON m.id_store=s.id_store
WHERE r.id_arhiva_doc=@an_doc AND m.type_store='IS' AND r.id_stoc_pret<>0
GROUP BY r.id_stoc_pret, r.id_stoc

# The document that blocks the cancel goes first, and the refusal names it by
# type, number and date, whatever its kind: the latest standing payment of
# the invoice when it is paid, else the latest standing document that took
# from the receipt's batches (a piece of a FIFO batch, a row of an "IS"
# batch): an issue, or a receipt that settled the position at 0.000.

SET @an_bloc=IF(EXISTS (SELECT 1 FROM gest_furnizori WHERE id_arhiva_doc=@an_doc AND payment<>0),
(SELECT MAX(r.id_arhiva_doc) FROM gest_arhiva_row r JOIN gest_arhiva_doc a ON a.id_arhiva_doc=r.id_arhiva_doc
WHERE r.id_document_incasare_plata=@an_doc AND a.anulat<>'A'),
(SELECT MAX(u.id_arhiva_doc) FROM (SELECT x.id_arhiva_doc FROM gest_arhiva_desc x
JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=x.id_stoc_lfifo WHERE f.id_arhiva_doc=@an_doc AND x.id_arhiva_doc<>@an_doc
UNION ALL SELECT r.id_arhiva_doc FROM gest_arhiva_row r JOIN tmp_an_loturi l ON l.tip='IS' AND l.id_lot=r.id_stoc_pret
AND l.id_stoc=r.id_stoc WHERE r.id_arhiva_doc<>@an_doc) u
JOIN gest_arhiva_doc a ON a.id_arhiva_doc=u.id_arhiva_doc WHERE a.anulat<>'A'))

SET @an_numit=(SELECT CONCAT_WS(' ', t.name_document, NULLIF(IF(IFNULL(a.doc_number, '')<>'', a.doc_number,
IFNULL(a.doc_aux_number, '')), ''), CONCAT('din ', DATE_FORMAT(a.date_operation, '%d.%m.%Y')))
FROM gest_arhiva_doc a LEFT JOIN gest_documente t ON t.id_document=a.id_document WHERE a.id_arhiva_doc=@an_bloc)

SET @an_m=(SELECT CASE
WHEN NOT EXISTS (SELECT 1 FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc) THEN 'Documentul nu exista'
WHEN NOT EXISTS (SELECT 1 FROM gest_arhiva_doc a JOIN gest_documente d ON d.id_document=a.id_document
WHERE a.id_arhiva_doc=@an_doc AND d.type_document='INT') THEN 'Documentul nu este un document de intrare'
WHEN EXISTS (SELECT 1 FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc AND anulat='A') THEN 'Documentul este deja anulat'
WHEN EXISTS (SELECT 1 FROM gest_furnizori WHERE id_arhiva_doc=@an_doc AND payment<>0)
THEN LEFT(CONCAT('Anulati intai plata', IFNULL(CONCAT(': ', @an_numit), '')), 255)
WHEN EXISTS (SELECT 1 FROM gest_arhiva_desc x JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=x.id_stoc_lfifo
WHERE f.id_arhiva_doc=@an_doc AND x.id_arhiva_doc<>@an_doc)
OR EXISTS (SELECT 1 FROM tmp_an_loturi WHERE ramas IS NULL OR ramas<primit)
THEN LEFT(CONCAT('Din document s-a descarcat deja marfa: anulati intai ', IFNULL(@an_numit, 'iesirile')), 255)
WHEN EXISTS (SELECT 1 FROM tmp_an_bucati b WHERE NOT EXISTS (SELECT 1 FROM gest_stoc_lfifo f
WHERE f.id_stoc_lfifo=b.id_stoc_lfifo))
THEN 'Loturile din care s-a descarcat documentul nu mai exista'
ELSE NULL END)

IF @an_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_m; END IF

# Its pieces go back under the same rules as an issue's: not onto a batch
# whose deficit a later document made up, nor past what a batch's receipt
# brought in. The refusal names the document that made it up.

SET @an_bloc=(SELECT MAX(x.id_arhiva_doc) FROM tmp_an_bucati b JOIN gest_arhiva_desc x ON x.id_stoc_lfifo=b.id_stoc_lfifo
WHERE x.id_arhiva_doc>@an_doc AND x.cantitate<0)

CREATE TEMPORARY TABLE tmp_an_plin (
id_arhiva_doc INT NOT NULL, id_stoc INT NOT NULL, PRIMARY KEY (id_arhiva_doc, id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_plin (id_arhiva_doc, id_stoc)
SELECT t.id_arhiva_doc, t.id_stoc FROM (SELECT f.id_arhiva_doc, f.id_stoc, SUM(b.cantitate) AS inapoi
FROM tmp_an_bucati b JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=b.id_stoc_lfifo GROUP BY f.id_arhiva_doc, f.id_stoc) t
WHERE t.inapoi+(SELECT SUM(g.cantitate) FROM gest_stoc_lfifo g WHERE g.id_arhiva_doc=t.id_arhiva_doc
AND g.id_stoc=t.id_stoc)>(SELECT SUM(r.cantitate) FROM gest_arhiva_row r WHERE r.id_arhiva_doc=t.id_arhiva_doc
AND r.id_stoc=t.id_stoc)

SET @an_plin=(SELECT COUNT(*) FROM tmp_an_plin)

SET @an_bloc=IF(@an_bloc IS NOT NULL OR @an_plin=0, @an_bloc, IFNULL((SELECT x.id_arhiva_doc FROM tmp_an_plin p
JOIN gest_stoc_lfifo g ON g.id_arhiva_doc=p.id_arhiva_doc AND g.id_stoc=p.id_stoc
JOIN gest_arhiva_desc x ON x.id_stoc_lfifo=g.id_stoc_lfifo WHERE x.id_arhiva_doc<>@an_doc
ORDER BY x.cantitate<0 DESC, x.id_arhiva_doc DESC LIMIT 1), 0))

SET @an_numit=(SELECT CONCAT_WS(' ', t.name_document, NULLIF(IF(IFNULL(a.doc_number, '')<>'', a.doc_number,
IFNULL(a.doc_aux_number, '')), ''), CONCAT('din ', DATE_FORMAT(a.date_operation, '%d.%m.%Y')))
FROM gest_arhiva_doc a LEFT JOIN gest_documente t ON t.id_document=a.id_document WHERE a.id_arhiva_doc=@an_bloc)

SET @an_m=IF(@an_bloc IS NULL, NULL, LEFT(CONCAT('Un document ulterior a descarcat din aceleasi loturi: anulati intai ',
IFNULL(@an_numit, 'iesirile ulterioare')), 255))

IF @an_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_m; END IF

# Stock: the pieces back to their batches, the receipt's batches go, the
# positions equal what is left of their batches.

UPDATE gest_stoc_lfifo f JOIN tmp_an_bucati b ON b.id_stoc_lfifo=f.id_stoc_lfifo
SET f.ajustare=ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare+b.valoare-ROUND((f.cantitate+b.cantitate)*f.pret_intrare, 2)

UPDATE gest_stoc_lfifo f JOIN tmp_an_bucati b ON b.id_stoc_lfifo=f.id_stoc_lfifo
SET f.cantitate=f.cantitate+b.cantitate

CREATE TEMPORARY TABLE tmp_an_poz (
id_stoc INT NOT NULL PRIMARY KEY, tip VARCHAR(10) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_poz (id_stoc, tip) SELECT DISTINCT id_stoc, tip FROM tmp_an_loturi
ON DUPLICATE KEY UPDATE tmp_an_poz.tip=tmp_an_poz.tip

INSERT INTO tmp_an_poz (id_stoc, tip) SELECT DISTINCT f.id_stoc, 'FIFO' FROM tmp_an_bucati b
JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=b.id_stoc_lfifo
ON DUPLICATE KEY UPDATE tmp_an_poz.tip=tmp_an_poz.tip

DELETE FROM gest_stoc_lfifo WHERE id_arhiva_doc=@an_doc

DELETE p FROM gest_stoc_pret p JOIN tmp_an_loturi l ON l.id_lot=p.id_stoc_pret AND l.id_stoc=p.id_stoc
WHERE l.tip='IS'

UPDATE gest_stoc s JOIN tmp_an_poz t ON t.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare), 0) FROM gest_stoc_lfifo f
WHERE f.id_stoc=s.id_stoc)
WHERE t.tip='FIFO'

UPDATE gest_stoc s JOIN tmp_an_poz t ON t.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(p.cantitate), 0) FROM gest_stoc_pret p WHERE p.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare), 0) FROM gest_stoc_pret p
WHERE p.id_stoc=s.id_stoc)
WHERE t.tip='IS'

UPDATE gest_stoc s JOIN tmp_an_poz t ON t.id_stoc=s.id_stoc
SET s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))

# The pieces, the supplier invoice and the entries of the document.

DELETE FROM gest_arhiva_desc WHERE id_arhiva_doc=@an_doc

DELETE FROM gest_furnizori WHERE id_arhiva_doc=@an_doc

DELETE c FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row
WHERE r.id_arhiva_doc=@an_doc

DELETE FROM quorlix_centr_row WHERE id_arhiva_doc=@an_doc

UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc=@an_doc

# A FIFO position the cancel leaves at 0.000 with a value (stock given back
# that makes up exactly what a register sale left below zero at another
# price) is settled as an issue empties a position: its batches are taken
# whole, as pieces of the last standing document that brought or took from
# them, so the position and its batches hold 0.00; the difference goes from
# the group's stock account to its expense account in that document's entry
# that credits the stock account (else its first, else a new one of its
# type's centraliser). Cancelling that document gives them back with its own.

CREATE TEMPORARY TABLE tmp_an_zero (
id_stoc_lfifo INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL, cantitate DECIMAL(15,3) NOT NULL,
valoare DECIMAL(17,2) NOT NULL, KEY id_stoc (id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_zero (id_stoc_lfifo, id_stoc, cantitate, valoare)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare
FROM tmp_an_poz t JOIN gest_stoc s ON s.id_stoc=t.id_stoc JOIN gest_stoc_lfifo f ON f.id_stoc=s.id_stoc
WHERE t.tip='FIFO' AND s.cantitate=0 AND s.valoare_intrare<>0
AND (f.cantitate<>0 OR ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare<>0)

CREATE TEMPORARY TABLE tmp_an_zero_doc (
id_stoc INT NOT NULL PRIMARY KEY, id_arhiva_doc INT NOT NULL, id_centr_row INT NULL, cont_magazie VARCHAR(20) NULL,
cont_cheltuiala VARCHAR(20) NULL, name_group VARCHAR(100) NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_zero_doc (id_stoc, id_arhiva_doc)
SELECT z.id_stoc, MAX(d.id_arhiva_doc) FROM tmp_an_zero z JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=z.id_stoc_lfifo
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc WHERE d.anulat<>'A' AND d.id_arhiva_doc<>@an_doc
GROUP BY z.id_stoc

INSERT INTO tmp_an_zero_doc (id_stoc, id_arhiva_doc)
SELECT z.id_stoc, MAX(d.id_arhiva_doc) FROM tmp_an_zero z JOIN gest_arhiva_desc x ON x.id_stoc_lfifo=z.id_stoc_lfifo
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=x.id_arhiva_doc WHERE d.anulat<>'A' AND d.id_arhiva_doc<>@an_doc
GROUP BY z.id_stoc
ON DUPLICATE KEY UPDATE id_arhiva_doc=GREATEST(tmp_an_zero_doc.id_arhiva_doc, VALUES(id_arhiva_doc))

DELETE z FROM tmp_an_zero z LEFT JOIN tmp_an_zero_doc t ON t.id_stoc=z.id_stoc WHERE t.id_stoc IS NULL

UPDATE tmp_an_zero_doc t JOIN gest_stoc s ON s.id_stoc=t.id_stoc LEFT JOIN gest_grupe g ON g.id_group=s.id_group
SET t.cont_magazie=g.cont_magazie, t.cont_cheltuiala=g.cont_cheltuiala, t.name_group=IFNULL(g.name_group, s.id_group)

SET @an_m=(SELECT LEFT(CONCAT('Cont inexistent sau care nu primeste inregistrari: "', IFNULL(t.cont_cheltuiala, ''),
'" (cont de cheltuieli, grupa ', t.name_group, ')'), 128) FROM tmp_an_zero_doc t
WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a WHERE a.value_account=t.cont_cheltuiala AND a.valid_account=0)
ORDER BY t.id_stoc LIMIT 1)

SET @an_m=IFNULL(@an_m, (SELECT LEFT(CONCAT('Cont inexistent sau care nu primeste inregistrari: "',
IFNULL(t.cont_magazie, ''), '" (cont de gestiune, grupa ', t.name_group, ')'), 128) FROM tmp_an_zero_doc t
WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a WHERE a.value_account=t.cont_magazie AND a.valid_account=0)
ORDER BY t.id_stoc LIMIT 1))

IF @an_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_m; END IF

UPDATE tmp_an_zero_doc t SET t.id_centr_row=(SELECT MIN(w.id_centr_row) FROM quorlix_centr_row w
JOIN quorlix_centr_cont c ON c.id_centr_row=w.id_centr_row JOIN quorlix_plan_cont a ON a.id_account=c.id_account
WHERE w.id_arhiva_doc=t.id_arhiva_doc AND c.debit_credit=1 AND a.value_account=t.cont_magazie)

UPDATE tmp_an_zero_doc t SET t.id_centr_row=(SELECT MIN(w.id_centr_row) FROM quorlix_centr_row w
WHERE w.id_arhiva_doc=t.id_arhiva_doc) WHERE t.id_centr_row IS NULL

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT IFNULL(MAX(dt.id_centr_1), 0), MAX(d.date_operation),
LEFT(CONCAT(IFNULL(MAX(p.name_partener), ''), ' ', IFNULL(MAX(p.cod_fiscal), '')), 255), IFNULL(MAX(d.doc_number), ''),
IFNULL(MAX(d.username), ''), d.id_arhiva_doc
FROM tmp_an_zero_doc t JOIN gest_arhiva_doc d ON d.id_arhiva_doc=t.id_arhiva_doc
LEFT JOIN gest_documente dt ON dt.id_document=d.id_document LEFT JOIN gest_parteneri p ON p.id_partener=d.id_partener
WHERE t.id_centr_row IS NULL GROUP BY d.id_arhiva_doc ORDER BY d.id_arhiva_doc

UPDATE tmp_an_zero_doc t SET t.id_centr_row=(SELECT MIN(w.id_centr_row) FROM quorlix_centr_row w
WHERE w.id_arhiva_doc=t.id_arhiva_doc) WHERE t.id_centr_row IS NULL

INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare)
SELECT t.id_arhiva_doc, z.id_stoc_lfifo, z.cantitate, z.valoare FROM tmp_an_zero z
JOIN tmp_an_zero_doc t ON t.id_stoc=z.id_stoc ORDER BY z.id_stoc_lfifo

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont, cont_gest, anulat)
SELECT t.id_centr_row, a.id_account, 0, SUM(z.valoare), 0, MAX(w.date_operation), 0, 0
FROM tmp_an_zero z JOIN tmp_an_zero_doc t ON t.id_stoc=z.id_stoc JOIN quorlix_centr_row w ON w.id_centr_row=t.id_centr_row
JOIN quorlix_plan_cont a ON a.value_account=t.cont_cheltuiala AND a.valid_account=0
GROUP BY t.id_centr_row, a.id_account HAVING SUM(z.valoare)<>0 ORDER BY t.id_centr_row, MIN(z.id_stoc_lfifo)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont, cont_gest, anulat)
SELECT t.id_centr_row, a.id_account, 1, SUM(z.valoare), 0, MAX(w.date_operation), 0, 0
FROM tmp_an_zero z JOIN tmp_an_zero_doc t ON t.id_stoc=z.id_stoc JOIN quorlix_centr_row w ON w.id_centr_row=t.id_centr_row
JOIN quorlix_plan_cont a ON a.value_account=t.cont_magazie AND a.valid_account=0
GROUP BY t.id_centr_row, a.id_account HAVING SUM(z.valoare)<>0 ORDER BY t.id_centr_row, MIN(z.id_stoc_lfifo)

UPDATE gest_stoc_lfifo f JOIN tmp_an_zero z ON z.id_stoc_lfifo=f.id_stoc_lfifo SET f.cantitate=0, f.ajustare=0

UPDATE gest_stoc s JOIN tmp_an_zero_doc t ON t.id_stoc=s.id_stoc SET s.cantitate=0, s.valoare_intrare=0, s.pret_intrare=0

DROP TEMPORARY TABLE IF EXISTS tmp_an_loturi, tmp_an_bucati, tmp_an_poz, tmp_an_zero, tmp_an_zero_doc, tmp_an_plin

$$02
# Issue (validies.sql): the FIFO pieces recorded in gest_arhiva_desc go back
# to their batches, "IS" rows to the batch they name, rows of other stock
# types to their position, each with the money value it took (as the issue's
# entries posted it); the positions are summed again from their batches.
# Rows and pieces written without a value took ROUND(quantity * price, 2).

SELECT zile_scadenta FROM gest_config FOR UPDATE

SET @an_doc=IF('\i' REGEXP '^[0-9]+$', CAST('\i' AS UNSIGNED), NULL), @an_m=NULL

SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc FOR UPDATE

SELECT id_stoc FROM gest_stoc WHERE id_stoc IN (SELECT id_stoc FROM gest_arhiva_row WHERE id_arhiva_doc=@an_doc)
FOR UPDATE

DROP TEMPORARY TABLE IF EXISTS tmp_an_randuri, tmp_an_bucati, tmp_an_poz, tmp_an_zero, tmp_an_zero_doc, tmp_an_plin

# Each row with the evaluation type of its position's store, as the issue
# read it ("NS" and rows without a position moved no stock).

CREATE TEMPORARY TABLE tmp_an_randuri (
id_arhiva_row INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL, id_stoc_pret INT NOT NULL, tip VARCHAR(10) NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_randuri (id_arhiva_row, id_stoc, id_stoc_pret, tip, cantitate, pret_intrare, valoare)
SELECT r.id_arhiva_row, r.id_stoc, r.id_stoc_pret, m.type_store, r.cantitate, r.pret_intrare,
IFNULL(r.valoare_intrare, ROUND(r.cantitate*r.pret_intrare, 2))
FROM gest_arhiva_row r JOIN gest_stoc s ON s.id_stoc=r.id_stoc JOIN gest_magazii m ON m.id_store=s.id_store
WHERE r.id_arhiva_doc=@an_doc AND m.type_store<>'NS'

CREATE TEMPORARY TABLE tmp_an_bucati (
id_stoc_lfifo INT NOT NULL PRIMARY KEY, cantitate DECIMAL(18,3) NOT NULL, valoare DECIMAL(17,2) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_bucati (id_stoc_lfifo, cantitate, valoare)
SELECT x.id_stoc_lfifo, SUM(x.cantitate), SUM(IFNULL(x.valoare, ROUND(x.cantitate*IFNULL(f.pret_intrare, 0), 2)))
FROM gest_arhiva_desc x LEFT JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=x.id_stoc_lfifo
WHERE x.id_arhiva_doc=@an_doc GROUP BY x.id_stoc_lfifo

# A collected invoice: the latest standing receipt of payment is named.

SET @an_bloc=(SELECT MAX(r.id_arhiva_doc) FROM gest_arhiva_row r JOIN gest_arhiva_doc a ON a.id_arhiva_doc=r.id_arhiva_doc
WHERE r.id_document_incasare_plata=@an_doc AND a.anulat<>'A')

SET @an_numit=(SELECT CONCAT_WS(' ', t.name_document, NULLIF(IF(IFNULL(a.doc_number, '')<>'', a.doc_number,
IFNULL(a.doc_aux_number, '')), ''), CONCAT('din ', DATE_FORMAT(a.date_operation, '%d.%m.%Y')))
FROM gest_arhiva_doc a LEFT JOIN gest_documente t ON t.id_document=a.id_document WHERE a.id_arhiva_doc=@an_bloc)

SET @an_m=(SELECT CASE
WHEN NOT EXISTS (SELECT 1 FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc) THEN 'Documentul nu exista'
WHEN NOT EXISTS (SELECT 1 FROM gest_arhiva_doc a JOIN gest_documente d ON d.id_document=a.id_document
WHERE a.id_arhiva_doc=@an_doc AND d.type_document='IES') THEN 'Documentul nu este un document de iesire'
WHEN EXISTS (SELECT 1 FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc AND anulat='A') THEN 'Documentul este deja anulat'
WHEN EXISTS (SELECT 1 FROM gest_clienti WHERE id_arhiva_doc=@an_doc AND payment<>0)
THEN LEFT(CONCAT('Anulati intai incasarea', IFNULL(CONCAT(': ', @an_numit), '')), 255)
WHEN EXISTS (SELECT 1 FROM tmp_an_bucati b WHERE NOT EXISTS (SELECT 1 FROM gest_stoc_lfifo f
WHERE f.id_stoc_lfifo=b.id_stoc_lfifo))
OR EXISTS (SELECT 1 FROM tmp_an_randuri r WHERE r.tip='IS' AND NOT EXISTS (SELECT 1 FROM gest_stoc_pret p
WHERE p.id_stoc_pret=r.id_stoc_pret AND p.id_stoc=r.id_stoc))
THEN 'Loturile din care s-a descarcat documentul nu mai exista'
ELSE NULL END)

IF @an_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_m; END IF

# A later document that made up a deficit of one of these batches (a piece
# below zero) or that the pieces would push past what the batch's receipt
# brought in: putting them back would count stock twice, so that document is
# cancelled first. The refusal names it by type, number and date, whatever
# its kind: an issue, or a receipt that settled the position at 0.000.

SET @an_bloc=(SELECT MAX(x.id_arhiva_doc) FROM tmp_an_bucati b JOIN gest_arhiva_desc x ON x.id_stoc_lfifo=b.id_stoc_lfifo
WHERE x.id_arhiva_doc>@an_doc AND x.cantitate<0)

CREATE TEMPORARY TABLE tmp_an_plin (
id_arhiva_doc INT NOT NULL, id_stoc INT NOT NULL, PRIMARY KEY (id_arhiva_doc, id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_plin (id_arhiva_doc, id_stoc)
SELECT t.id_arhiva_doc, t.id_stoc FROM (SELECT f.id_arhiva_doc, f.id_stoc, SUM(b.cantitate) AS inapoi
FROM tmp_an_bucati b JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=b.id_stoc_lfifo GROUP BY f.id_arhiva_doc, f.id_stoc) t
WHERE t.inapoi+(SELECT SUM(g.cantitate) FROM gest_stoc_lfifo g WHERE g.id_arhiva_doc=t.id_arhiva_doc
AND g.id_stoc=t.id_stoc)>(SELECT SUM(r.cantitate) FROM gest_arhiva_row r WHERE r.id_arhiva_doc=t.id_arhiva_doc
AND r.id_stoc=t.id_stoc)

SET @an_plin=(SELECT COUNT(*) FROM tmp_an_plin)

SET @an_bloc=IF(@an_bloc IS NOT NULL OR @an_plin=0, @an_bloc, IFNULL((SELECT x.id_arhiva_doc FROM tmp_an_plin p
JOIN gest_stoc_lfifo g ON g.id_arhiva_doc=p.id_arhiva_doc AND g.id_stoc=p.id_stoc
JOIN gest_arhiva_desc x ON x.id_stoc_lfifo=g.id_stoc_lfifo WHERE x.id_arhiva_doc<>@an_doc
ORDER BY x.cantitate<0 DESC, x.id_arhiva_doc DESC LIMIT 1), 0))

SET @an_numit=(SELECT CONCAT_WS(' ', t.name_document, NULLIF(IF(IFNULL(a.doc_number, '')<>'', a.doc_number,
IFNULL(a.doc_aux_number, '')), ''), CONCAT('din ', DATE_FORMAT(a.date_operation, '%d.%m.%Y')))
FROM gest_arhiva_doc a LEFT JOIN gest_documente t ON t.id_document=a.id_document WHERE a.id_arhiva_doc=@an_bloc)

SET @an_m=IF(@an_bloc IS NULL, NULL, LEFT(CONCAT('Un document ulterior a descarcat din aceleasi loturi: anulati intai ',
IFNULL(@an_numit, 'iesirile ulterioare')), 255))

IF @an_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_m; END IF

# Stock back: batches, positions without batches at the row's cost, then every
# touched position from its batches and its average price again.

UPDATE gest_stoc_lfifo f JOIN tmp_an_bucati b ON b.id_stoc_lfifo=f.id_stoc_lfifo
SET f.ajustare=ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare+b.valoare-ROUND((f.cantitate+b.cantitate)*f.pret_intrare, 2)

UPDATE gest_stoc_lfifo f JOIN tmp_an_bucati b ON b.id_stoc_lfifo=f.id_stoc_lfifo
SET f.cantitate=f.cantitate+b.cantitate

UPDATE gest_stoc_pret p JOIN (SELECT id_stoc_pret, id_stoc, SUM(cantitate) AS dat, SUM(valoare) AS valoare
FROM tmp_an_randuri WHERE tip='IS' GROUP BY id_stoc_pret, id_stoc) t ON t.id_stoc_pret=p.id_stoc_pret
AND t.id_stoc=p.id_stoc
SET p.ajustare=ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare+t.valoare-ROUND((p.cantitate+t.dat)*p.pret_intrare, 2)

UPDATE gest_stoc_pret p JOIN (SELECT id_stoc_pret, id_stoc, SUM(cantitate) AS dat FROM tmp_an_randuri
WHERE tip='IS' GROUP BY id_stoc_pret, id_stoc) t ON t.id_stoc_pret=p.id_stoc_pret AND t.id_stoc=p.id_stoc
SET p.cantitate=p.cantitate+t.dat

UPDATE gest_stoc s JOIN (SELECT id_stoc, SUM(cantitate) AS q, SUM(valoare) AS v
FROM tmp_an_randuri WHERE tip NOT IN ('FIFO', 'IS') GROUP BY id_stoc) t ON t.id_stoc=s.id_stoc
SET s.cantitate=s.cantitate+t.q, s.valoare_intrare=s.valoare_intrare+t.v

UPDATE gest_stoc s JOIN (SELECT DISTINCT id_stoc FROM tmp_an_randuri WHERE tip='FIFO') t ON t.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare), 0) FROM gest_stoc_lfifo f
WHERE f.id_stoc=s.id_stoc)

UPDATE gest_stoc s JOIN (SELECT DISTINCT id_stoc FROM tmp_an_randuri WHERE tip='IS') t ON t.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(p.cantitate), 0) FROM gest_stoc_pret p WHERE p.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare), 0) FROM gest_stoc_pret p
WHERE p.id_stoc=s.id_stoc)

UPDATE gest_stoc s JOIN (SELECT DISTINCT id_stoc FROM tmp_an_randuri) t ON t.id_stoc=s.id_stoc
SET s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))

# The pieces, the customer invoice and the entries of the document.

DELETE FROM gest_arhiva_desc WHERE id_arhiva_doc=@an_doc

DELETE FROM gest_clienti WHERE id_arhiva_doc=@an_doc

DELETE c FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row
WHERE r.id_arhiva_doc=@an_doc

DELETE FROM quorlix_centr_row WHERE id_arhiva_doc=@an_doc

UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc=@an_doc

CREATE TEMPORARY TABLE tmp_an_poz (
id_stoc INT NOT NULL PRIMARY KEY, tip VARCHAR(10) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_poz (id_stoc, tip) SELECT DISTINCT id_stoc, tip FROM tmp_an_randuri WHERE tip='FIFO'

# A FIFO position the cancel leaves at 0.000 with a value (stock given back
# that makes up exactly what a register sale left below zero at another
# price) is settled as an issue empties a position: its batches are taken
# whole, as pieces of the last standing document that brought or took from
# them, so the position and its batches hold 0.00; the difference goes from
# the group's stock account to its expense account in that document's entry
# that credits the stock account (else its first, else a new one of its
# type's centraliser). Cancelling that document gives them back with its own.

CREATE TEMPORARY TABLE tmp_an_zero (
id_stoc_lfifo INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL, cantitate DECIMAL(15,3) NOT NULL,
valoare DECIMAL(17,2) NOT NULL, KEY id_stoc (id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_zero (id_stoc_lfifo, id_stoc, cantitate, valoare)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare
FROM tmp_an_poz t JOIN gest_stoc s ON s.id_stoc=t.id_stoc JOIN gest_stoc_lfifo f ON f.id_stoc=s.id_stoc
WHERE t.tip='FIFO' AND s.cantitate=0 AND s.valoare_intrare<>0
AND (f.cantitate<>0 OR ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare<>0)

CREATE TEMPORARY TABLE tmp_an_zero_doc (
id_stoc INT NOT NULL PRIMARY KEY, id_arhiva_doc INT NOT NULL, id_centr_row INT NULL, cont_magazie VARCHAR(20) NULL,
cont_cheltuiala VARCHAR(20) NULL, name_group VARCHAR(100) NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_zero_doc (id_stoc, id_arhiva_doc)
SELECT z.id_stoc, MAX(d.id_arhiva_doc) FROM tmp_an_zero z JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=z.id_stoc_lfifo
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc WHERE d.anulat<>'A' AND d.id_arhiva_doc<>@an_doc
GROUP BY z.id_stoc

INSERT INTO tmp_an_zero_doc (id_stoc, id_arhiva_doc)
SELECT z.id_stoc, MAX(d.id_arhiva_doc) FROM tmp_an_zero z JOIN gest_arhiva_desc x ON x.id_stoc_lfifo=z.id_stoc_lfifo
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=x.id_arhiva_doc WHERE d.anulat<>'A' AND d.id_arhiva_doc<>@an_doc
GROUP BY z.id_stoc
ON DUPLICATE KEY UPDATE id_arhiva_doc=GREATEST(tmp_an_zero_doc.id_arhiva_doc, VALUES(id_arhiva_doc))

DELETE z FROM tmp_an_zero z LEFT JOIN tmp_an_zero_doc t ON t.id_stoc=z.id_stoc WHERE t.id_stoc IS NULL

UPDATE tmp_an_zero_doc t JOIN gest_stoc s ON s.id_stoc=t.id_stoc LEFT JOIN gest_grupe g ON g.id_group=s.id_group
SET t.cont_magazie=g.cont_magazie, t.cont_cheltuiala=g.cont_cheltuiala, t.name_group=IFNULL(g.name_group, s.id_group)

SET @an_m=(SELECT LEFT(CONCAT('Cont inexistent sau care nu primeste inregistrari: "', IFNULL(t.cont_cheltuiala, ''),
'" (cont de cheltuieli, grupa ', t.name_group, ')'), 128) FROM tmp_an_zero_doc t
WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a WHERE a.value_account=t.cont_cheltuiala AND a.valid_account=0)
ORDER BY t.id_stoc LIMIT 1)

SET @an_m=IFNULL(@an_m, (SELECT LEFT(CONCAT('Cont inexistent sau care nu primeste inregistrari: "',
IFNULL(t.cont_magazie, ''), '" (cont de gestiune, grupa ', t.name_group, ')'), 128) FROM tmp_an_zero_doc t
WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a WHERE a.value_account=t.cont_magazie AND a.valid_account=0)
ORDER BY t.id_stoc LIMIT 1))

IF @an_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_m; END IF

UPDATE tmp_an_zero_doc t SET t.id_centr_row=(SELECT MIN(w.id_centr_row) FROM quorlix_centr_row w
JOIN quorlix_centr_cont c ON c.id_centr_row=w.id_centr_row JOIN quorlix_plan_cont a ON a.id_account=c.id_account
WHERE w.id_arhiva_doc=t.id_arhiva_doc AND c.debit_credit=1 AND a.value_account=t.cont_magazie)

UPDATE tmp_an_zero_doc t SET t.id_centr_row=(SELECT MIN(w.id_centr_row) FROM quorlix_centr_row w
WHERE w.id_arhiva_doc=t.id_arhiva_doc) WHERE t.id_centr_row IS NULL

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT IFNULL(MAX(dt.id_centr_1), 0), MAX(d.date_operation),
LEFT(CONCAT(IFNULL(MAX(p.name_partener), ''), ' ', IFNULL(MAX(p.cod_fiscal), '')), 255), IFNULL(MAX(d.doc_number), ''),
IFNULL(MAX(d.username), ''), d.id_arhiva_doc
FROM tmp_an_zero_doc t JOIN gest_arhiva_doc d ON d.id_arhiva_doc=t.id_arhiva_doc
LEFT JOIN gest_documente dt ON dt.id_document=d.id_document LEFT JOIN gest_parteneri p ON p.id_partener=d.id_partener
WHERE t.id_centr_row IS NULL GROUP BY d.id_arhiva_doc ORDER BY d.id_arhiva_doc

UPDATE tmp_an_zero_doc t SET t.id_centr_row=(SELECT MIN(w.id_centr_row) FROM quorlix_centr_row w
WHERE w.id_arhiva_doc=t.id_arhiva_doc) WHERE t.id_centr_row IS NULL

INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare)
SELECT t.id_arhiva_doc, z.id_stoc_lfifo, z.cantitate, z.valoare FROM tmp_an_zero z
JOIN tmp_an_zero_doc t ON t.id_stoc=z.id_stoc ORDER BY z.id_stoc_lfifo

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont, cont_gest, anulat)
SELECT t.id_centr_row, a.id_account, 0, SUM(z.valoare), 0, MAX(w.date_operation), 0, 0
FROM tmp_an_zero z JOIN tmp_an_zero_doc t ON t.id_stoc=z.id_stoc JOIN quorlix_centr_row w ON w.id_centr_row=t.id_centr_row
JOIN quorlix_plan_cont a ON a.value_account=t.cont_cheltuiala AND a.valid_account=0
GROUP BY t.id_centr_row, a.id_account HAVING SUM(z.valoare)<>0 ORDER BY t.id_centr_row, MIN(z.id_stoc_lfifo)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont, cont_gest, anulat)
SELECT t.id_centr_row, a.id_account, 1, SUM(z.valoare), 0, MAX(w.date_operation), 0, 0
FROM tmp_an_zero z JOIN tmp_an_zero_doc t ON t.id_stoc=z.id_stoc JOIN quorlix_centr_row w ON w.id_centr_row=t.id_centr_row
JOIN quorlix_plan_cont a ON a.value_account=t.cont_magazie AND a.valid_account=0
GROUP BY t.id_centr_row, a.id_account HAVING SUM(z.valoare)<>0 ORDER BY t.id_centr_row, MIN(z.id_stoc_lfifo)

UPDATE gest_stoc_lfifo f JOIN tmp_an_zero z ON z.id_stoc_lfifo=f.id_stoc_lfifo SET f.cantitate=0, f.ajustare=0

UPDATE gest_stoc s JOIN tmp_an_zero_doc t ON t.id_stoc=s.id_stoc SET s.cantitate=0, s.valoare_intrare=0, s.pret_intrare=0

DROP TEMPORARY TABLE IF EXISTS tmp_an_randuri, tmp_an_bucati, tmp_an_poz, tmp_an_zero, tmp_an_zero_doc, tmp_an_plin

$$03
# Plata: the suppliers' invoices it paid are unpaid again by its amounts.

SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_arhiva_doc='\i' FOR UPDATE

SELECT id_arhiva_doc FROM gest_furnizori WHERE id_arhiva_doc IN (SELECT id_document_incasare_plata FROM gest_arhiva_row
WHERE id_arhiva_doc='\i') FOR UPDATE

SET @an_msg=(SELECT CASE WHEN MAX(d.id_arhiva_doc) IS NULL THEN 'Documentul de anulat nu exista'
WHEN IFNULL(MAX(t.type_document), '')<>'PLA' THEN 'Documentul nu este o plata'
WHEN MAX(d.anulat)='A' THEN 'Document anulat nu puteti anula inca odata' END
FROM gest_arhiva_doc d LEFT JOIN gest_documente t ON t.id_document=d.id_document WHERE d.id_arhiva_doc='\i')

IF @an_msg IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_msg; END IF

# What each row paid comes off the invoice it names.

UPDATE gest_furnizori f JOIN (SELECT id_document_incasare_plata AS id_doc, SUM(valoare_document_incasare_plata) AS suma
FROM gest_arhiva_row WHERE id_arhiva_doc='\i' AND id_document_incasare_plata<>0
GROUP BY id_document_incasare_plata) r ON r.id_doc=f.id_arhiva_doc
SET f.payment=f.payment-r.suma

DELETE c FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row
WHERE r.id_arhiva_doc='\i'

DELETE FROM quorlix_centr_row WHERE id_arhiva_doc='\i'

UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc='\i'

$$04
# Incasare: the customers' invoices it collected are open again by its amounts.

SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_arhiva_doc='\i' FOR UPDATE

SELECT id_arhiva_doc FROM gest_clienti WHERE id_arhiva_doc IN (SELECT id_document_incasare_plata FROM gest_arhiva_row
WHERE id_arhiva_doc='\i') FOR UPDATE

SET @an_msg=(SELECT CASE WHEN MAX(d.id_arhiva_doc) IS NULL THEN 'Documentul de anulat nu exista'
WHEN IFNULL(MAX(t.type_document), '')<>'INC' THEN 'Documentul nu este o incasare'
WHEN MAX(d.anulat)='A' THEN 'Document anulat nu puteti anula inca odata' END
FROM gest_arhiva_doc d LEFT JOIN gest_documente t ON t.id_document=d.id_document WHERE d.id_arhiva_doc='\i')

IF @an_msg IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_msg; END IF

# What each row paid comes off the invoice it names.

UPDATE gest_clienti f JOIN (SELECT id_document_incasare_plata AS id_doc, SUM(valoare_document_incasare_plata) AS suma
FROM gest_arhiva_row WHERE id_arhiva_doc='\i' AND id_document_incasare_plata<>0
GROUP BY id_document_incasare_plata) r ON r.id_doc=f.id_arhiva_doc
SET f.payment=f.payment-r.suma

DELETE c FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row
WHERE r.id_arhiva_doc='\i'

DELETE FROM quorlix_centr_row WHERE id_arhiva_doc='\i'

UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc='\i'

