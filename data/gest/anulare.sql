# Cancelling an archived document: one section per kind of document, run by
# the archive's "Anulare document" inside one transaction with \i = the
# document's id_arhiva_doc. A section first checks that the document can be
# cancelled and refuses with a message (nothing written) when it cannot; then
# it gives back what the validation of that kind wrote: stock, the partner's
# invoice row and the accounting entries of the document (a cancel corrects an
# open month, so the entries go, no counter-entry is posted). The document
# itself stays, marked anulat='A'. No statement ends the transaction.

$$01
# Receipt (validint.sql): its FIFO batches carry its id, its "IS" batches are
# named by its rows; the positions are summed again from their batches' money
# values (ROUND(cantitate * pret_intrare, 2) + ajustare), so they lose exactly
# the line values the receipt's entries posted.

SELECT zile_scadenta FROM gest_config FOR UPDATE

SET @an_doc=IF('\i' REGEXP '^[0-9]+$', CAST('\i' AS UNSIGNED), NULL), @an_m=NULL

SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc FOR UPDATE

SELECT id_stoc FROM gest_stoc WHERE id_stoc IN (SELECT id_stoc FROM gest_arhiva_row WHERE id_arhiva_doc=@an_doc)
FOR UPDATE

DROP TEMPORARY TABLE IF EXISTS tmp_an_loturi

# The document's batches with the quantity its rows brought in: a batch that
# holds less, or that is gone, has been issued from.

CREATE TEMPORARY TABLE tmp_an_loturi (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, tip VARCHAR(10) NOT NULL, id_lot INT NOT NULL, id_stoc INT NOT NULL,
primit DECIMAL(18,3) NOT NULL, ramas DECIMAL(18,3) NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_an_loturi (tip, id_lot, id_stoc, primit, ramas)
SELECT 'FIFO', 0, r.id_stoc, SUM(r.cantitate),
(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_arhiva_doc=@an_doc AND f.id_stoc=r.id_stoc)
FROM gest_arhiva_row r JOIN gest_stoc s ON s.id_stoc=r.id_stoc JOIN gest_magazii m ON m.id_store=s.id_store
WHERE r.id_arhiva_doc=@an_doc AND m.type_store='FIFO'
GROUP BY r.id_stoc

INSERT INTO tmp_an_loturi (tip, id_lot, id_stoc, primit, ramas)
SELECT 'IS', r.id_stoc_pret, r.id_stoc, SUM(r.cantitate),
(SELECT MAX(p.cantitate) FROM gest_stoc_pret p WHERE p.id_stoc_pret=r.id_stoc_pret AND p.id_stoc=r.id_stoc)
FROM gest_arhiva_row r JOIN gest_stoc s ON s.id_stoc=r.id_stoc JOIN gest_magazii m ON m.id_store=s.id_store
WHERE r.id_arhiva_doc=@an_doc AND m.type_store='IS' AND r.id_stoc_pret<>0
GROUP BY r.id_stoc_pret, r.id_stoc

SET @an_m=(SELECT CASE
WHEN NOT EXISTS (SELECT 1 FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc) THEN 'Documentul nu exista'
WHEN NOT EXISTS (SELECT 1 FROM gest_arhiva_doc a JOIN gest_documente d ON d.id_document=a.id_document
WHERE a.id_arhiva_doc=@an_doc AND d.type_document='INT') THEN 'Documentul nu este un document de intrare'
WHEN EXISTS (SELECT 1 FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc AND anulat='A') THEN 'Documentul este deja anulat'
WHEN EXISTS (SELECT 1 FROM gest_furnizori WHERE id_arhiva_doc=@an_doc AND payment<>0) THEN 'Anulati intai plata'
WHEN EXISTS (SELECT 1 FROM gest_arhiva_desc x JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=x.id_stoc_lfifo
WHERE f.id_arhiva_doc=@an_doc)
OR EXISTS (SELECT 1 FROM tmp_an_loturi WHERE ramas IS NULL OR ramas<primit)
THEN 'Din document s-a descarcat deja marfa: anulati intai iesirile'
ELSE NULL END)

IF @an_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_m; END IF

# Stock: the batches go, the positions equal what is left of their batches.

DELETE FROM gest_stoc_lfifo WHERE id_arhiva_doc=@an_doc

DELETE p FROM gest_stoc_pret p JOIN tmp_an_loturi l ON l.id_lot=p.id_stoc_pret AND l.id_stoc=p.id_stoc
WHERE l.tip='IS'

UPDATE gest_stoc s JOIN (SELECT DISTINCT id_stoc FROM tmp_an_loturi WHERE tip='FIFO') t ON t.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare), 0) FROM gest_stoc_lfifo f
WHERE f.id_stoc=s.id_stoc)

UPDATE gest_stoc s JOIN (SELECT DISTINCT id_stoc FROM tmp_an_loturi WHERE tip='IS') t ON t.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(p.cantitate), 0) FROM gest_stoc_pret p WHERE p.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare), 0) FROM gest_stoc_pret p
WHERE p.id_stoc=s.id_stoc)

UPDATE gest_stoc s JOIN (SELECT DISTINCT id_stoc FROM tmp_an_loturi) t ON t.id_stoc=s.id_stoc
SET s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))

# The supplier invoice and the entries of the document.

DELETE FROM gest_furnizori WHERE id_arhiva_doc=@an_doc

DELETE c FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row
WHERE r.id_arhiva_doc=@an_doc

DELETE FROM quorlix_centr_row WHERE id_arhiva_doc=@an_doc

UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc=@an_doc

DROP TEMPORARY TABLE IF EXISTS tmp_an_loturi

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

DROP TEMPORARY TABLE IF EXISTS tmp_an_randuri, tmp_an_bucati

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

SET @an_m=(SELECT CASE
WHEN NOT EXISTS (SELECT 1 FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc) THEN 'Documentul nu exista'
WHEN NOT EXISTS (SELECT 1 FROM gest_arhiva_doc a JOIN gest_documente d ON d.id_document=a.id_document
WHERE a.id_arhiva_doc=@an_doc AND d.type_document='IES') THEN 'Documentul nu este un document de iesire'
WHEN EXISTS (SELECT 1 FROM gest_arhiva_doc WHERE id_arhiva_doc=@an_doc AND anulat='A') THEN 'Documentul este deja anulat'
WHEN EXISTS (SELECT 1 FROM gest_clienti WHERE id_arhiva_doc=@an_doc AND payment<>0) THEN 'Anulati intai incasarea'
WHEN EXISTS (SELECT 1 FROM tmp_an_bucati b WHERE NOT EXISTS (SELECT 1 FROM gest_stoc_lfifo f
WHERE f.id_stoc_lfifo=b.id_stoc_lfifo))
OR EXISTS (SELECT 1 FROM tmp_an_randuri r WHERE r.tip='IS' AND NOT EXISTS (SELECT 1 FROM gest_stoc_pret p
WHERE p.id_stoc_pret=r.id_stoc_pret AND p.id_stoc=r.id_stoc))
THEN 'Loturile din care s-a descarcat documentul nu mai exista'
ELSE NULL END)

IF @an_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@an_m; END IF

# A later document that made up a deficit of one of these batches (a piece
# below zero) or that the pieces would push past what the batch's receipt
# brought in: putting them back would count stock twice, so the later
# documents are cancelled first.

SET @an_m=(SELECT IF(COUNT(*)>0, 'Un document ulterior a descarcat din aceleasi loturi: anulati intai iesirile ulterioare',
NULL) FROM tmp_an_bucati b JOIN gest_arhiva_desc x ON x.id_stoc_lfifo=b.id_stoc_lfifo
WHERE x.id_arhiva_doc>@an_doc AND x.cantitate<0)

SET @an_m=IFNULL(@an_m, (SELECT IF(COUNT(*)>0,
'Un document ulterior a descarcat din aceleasi loturi: anulati intai iesirile ulterioare', NULL)
FROM (SELECT f.id_arhiva_doc, f.id_stoc, SUM(b.cantitate) AS inapoi
FROM tmp_an_bucati b JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=b.id_stoc_lfifo GROUP BY f.id_arhiva_doc, f.id_stoc) t
WHERE t.inapoi+(SELECT SUM(g.cantitate) FROM gest_stoc_lfifo g WHERE g.id_arhiva_doc=t.id_arhiva_doc
AND g.id_stoc=t.id_stoc)>(SELECT SUM(r.cantitate) FROM gest_arhiva_row r WHERE r.id_arhiva_doc=t.id_arhiva_doc
AND r.id_stoc=t.id_stoc)))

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

DROP TEMPORARY TABLE IF EXISTS tmp_an_randuri, tmp_an_bucati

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

