# Issue documents: one section per issue document type (gest_documente,
# type_document 'IES'), named by its code_document; run by the issues
# editor's validation in one transaction, with \u = the user. Each section
# posts the user's gest_iesiri lines as one document of the type recorded in
# gest_detalii.id_document_validare and consumes them; a refusal (SIGNAL)
# ends the run with its text and nothing posted, the lines kept.
#
# Stock leaves by the evaluation type of the store of each line's position:
# "FIFO" the batches of receipts not cancelled and dated on or before the
# issue, a batch that a register sale left below zero whole first (the next
# batches then make up its deficit), then the oldest (each piece recorded in
# gest_arhiva_desc with its value, which the cancellation restores), "IS" the
# line's batch when received on or before the issue, "NS" nothing, any other
# type the position at its average entry price. No issue takes more than the
# position holds at its date, nor more than it holds now. A batch's money value is
# ROUND(cantitate * pret_intrare, 2) + ajustare; the cost entries post exactly
# what the batches and positions lose, so each stock account stays equal to
# the value of its positions.
# Retail lines (tip_iesire 3) sell at the prices and VAT they carry.
# Entries go to the centraliser id_centr_1 of the type: a sale debits the
# customers' account (gest_config.cont_client) against the revenue account of
# each line's group and the collected VAT of each rate (gest_tva); every
# document moves the goods at cost from the group's stock account to its
# expense account (gest_grupe.cont_cheltuiala).
#
# The four sections are the same statements; @vanzare tells a sale (with a
# customer invoice) from a consumption voucher (cost only). Keep them alike.
$$21
# Factura: customer invoice.
$IESIRE

SET @vanzare=1

# Stock validations of the company wait here for one another (the one row of
# gest_config is their lock, as for receipts): none deadlocks on the batches.
# Then the user's lines, the positions and the batches they take from, locked
# to the end of the run: two sessions cannot discharge the same stock twice.

SELECT zile_scadenta FROM gest_config FOR UPDATE

SELECT id_output FROM gest_iesiri WHERE username='\u' FOR UPDATE

SELECT id_stoc FROM gest_stoc
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

SELECT id_stoc_pret FROM gest_stoc_pret
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

SELECT id_stoc_lfifo FROM gest_stoc_lfifo
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

# The document: its type as the validation chose it, the partner and number of
# the dialog, the working date.

SET @m=NULL, @doc=NULL, @rand=NULL

SET @tip_doc=(SELECT MAX(id_document_validare) FROM gest_detalii WHERE username='\u')

SET @centr=(SELECT MAX(id_centr_1) FROM gest_documente WHERE id_document=@tip_doc AND type_document='IES')

SET @data=(SELECT MAX(data_curenta) FROM quorlix.gest_users WHERE username='\u')

SET @zile=(SELECT IFNULL(MAX(zile_scadenta), 0) FROM gest_config)

SET @numar=(SELECT IFNULL(MAX(doc_numar), '') FROM gest_detalii WHERE username='\u')

SET @partener=(SELECT MAX(p.id_partener) FROM gest_parteneri p, gest_detalii d
WHERE d.username='\u' AND p.name_partener=d.doc_partener)

# Work tables of this run (a refused run leaves them behind in the session).

DROP TEMPORARY TABLE IF EXISTS tmp_ies_linii, tmp_ies_pozitii, tmp_ies_loturi, tmp_ies_loturi_is,
tmp_ies_bucati, tmp_ies_conturi, tmp_ies_note

# One row per line. tip: the evaluation type of the store of the line's stock
# position ("NS" without one); pana_la: the quantity that this line and the
# lines before it take of the position; lot_de_la, lot_pana_la: the part of
# the position's batches above zero that the line takes, for the FIFO split.

CREATE TEMPORARY TABLE tmp_ies_linii (
id_output INT NOT NULL PRIMARY KEY,
id_store INT NOT NULL, id_group INT NOT NULL, id_articol INT NOT NULL,
id_stoc INT NOT NULL, id_stoc_pret INT NOT NULL, id_codbara INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_euro DECIMAL(15,2) NOT NULL,
pret_vanzare DECIMAL(15,2) NOT NULL, pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL,
procent_tva DECIMAL(5,2) NOT NULL, valoare_tva DECIMAL(15,2) NOT NULL, tip_iesire TINYINT NOT NULL,
valoare DECIMAL(17,2) NOT NULL, tip VARCHAR(10) NULL, pozitie TINYINT NOT NULL,
pana_la DECIMAL(18,3) NOT NULL, pret_cost DECIMAL(15,2) NOT NULL DEFAULT 0,
valoare_cost DECIMAL(17,2) NOT NULL DEFAULT 0, name_articol VARCHAR(100) NOT NULL,
lot_de_la DECIMAL(18,3) NOT NULL DEFAULT 0, lot_pana_la DECIMAL(18,3) NOT NULL DEFAULT 0
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_linii (id_output, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, tip_iesire,
valoare, tip, pozitie, pana_la, name_articol)
SELECT i.id_output, i.id_store, i.id_group, i.id_articol, i.id_stoc, i.id_stoc_pret, i.id_codbara,
i.cantitate, i.pret_euro, i.pret_vanzare, i.pret_vanzare_cu_tva, i.procent_tva, i.valoare_tva, i.tip_iesire,
ROUND(i.cantitate*i.pret_vanzare, 2), IF(s.id_stoc IS NULL, ml.type_store, ms.type_store), s.id_stoc IS NOT NULL,
SUM(i.cantitate) OVER (PARTITION BY i.id_stoc ORDER BY i.id_output ROWS UNBOUNDED PRECEDING),
IFNULL(a.name_articol, '')
FROM gest_iesiri i
LEFT JOIN gest_stoc s ON s.id_stoc=i.id_stoc
LEFT JOIN gest_magazii ms ON ms.id_store=s.id_store
LEFT JOIN gest_magazii ml ON ml.id_store=i.id_store
LEFT JOIN gest_articole a ON a.id_articol=i.id_articol
WHERE i.username='\u'

# The "IS" batches the lines name, as they are now (read under their locks),
# with their money value: ROUND(cantitate * pret_intrare, 2) + ajustare.
# existent: what the batch holds at the issue's date, nothing when its receipt
# is dated later (a batch without a receipt row counts as held).

CREATE TEMPORARY TABLE tmp_ies_loturi_is (
id_stoc_pret INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
existent DECIMAL(15,3) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_loturi_is (id_stoc_pret, id_stoc, cantitate, pret_intrare, valoare, existent)
SELECT p.id_stoc_pret, p.id_stoc, p.cantitate, p.pret_intrare, ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare,
IF(IFNULL((SELECT MIN(d.date_operation) FROM gest_arhiva_row r
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc JOIN gest_documente t ON t.id_document=d.id_document
WHERE r.id_articol=s.id_articol AND r.id_stoc_pret=p.id_stoc_pret AND r.id_stoc=p.id_stoc
AND t.type_document='INT' AND d.anulat<>'A'), @data)<=@data, p.cantitate, 0)
FROM gest_stoc_pret p JOIN gest_stoc s ON s.id_stoc=p.id_stoc
WHERE p.id_stoc_pret IN (SELECT id_stoc_pret FROM tmp_ies_linii WHERE tip='IS')

# Refusals: each posts nothing and keeps the lines.

SET @m=IF(EXISTS (SELECT 1 FROM tmp_ies_linii), NULL, 'Nu exista linii de iesire de validat')

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@centr IS NULL, 'Tipul de document ales nu este un document de iesire',
IF(EXISTS (SELECT 1 FROM quorlix_centr_doc WHERE id_centr_doc=@centr), NULL,
'Centralizatorul tipului de document nu exista'))

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@data IS NULL, 'Data de lucru a utilizatorului lipseste', NULL)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@partener IS NOT NULL, NULL,
(SELECT LEFT(CONCAT('Partenerul "', IFNULL(MAX(doc_partener), ''), '" nu exista'), 128)
FROM gest_detalii WHERE username='\u'))

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Linia pentru "', name_articol, '" nu are pozitie de stoc'), 128)
FROM tmp_ies_linii WHERE tip IS NULL OR (pozitie=0 AND tip<>'NS') ORDER BY id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Cantitate mai mica sau egala cu 0 pentru "', name_articol, '": ', cantitate), 128)
FROM tmp_ies_linii WHERE tip<>'NS' AND cantitate<=0 ORDER BY id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Linia pentru "', l.name_articol, '" dintr-o magazie cu identificare specifica nu are lot'), 128)
FROM tmp_ies_linii l WHERE l.tip='IS' AND NOT EXISTS (SELECT 1 FROM tmp_ies_loturi_is p
WHERE p.id_stoc_pret=l.id_stoc_pret AND p.id_stoc=l.id_stoc) ORDER BY l.id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT CONCAT('Cota de TVA ', l.procent_tva, '% nu are cont de TVA colectata') FROM tmp_ies_linii l
WHERE @vanzare=1 AND (l.procent_tva<>0 OR l.valoare_tva<>0) AND NOT EXISTS (SELECT 1 FROM gest_tva t
WHERE t.procent_tva=l.procent_tva AND t.cont_tva_colectat<>'') ORDER BY l.id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# The stock positions the lines take from, with their values before.

CREATE TEMPORARY TABLE tmp_ies_pozitii (
id_stoc INT NOT NULL PRIMARY KEY, id_group INT NOT NULL, tip VARCHAR(10) NOT NULL,
cerut DECIMAL(18,3) NOT NULL, existent DECIMAL(18,3) NOT NULL DEFAULT 0, deficit DECIMAL(18,3) NOT NULL DEFAULT 0,
cantitate DECIMAL(15,3) NOT NULL, valoare_intrare DECIMAL(15,2) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL,
scadere DECIMAL(17,2) NOT NULL DEFAULT 0, name_articol VARCHAR(100) NOT NULL,
numarat DECIMAL(18,3) NOT NULL DEFAULT 0
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_pozitii (id_stoc, id_group, tip, cerut, cantitate, valoare_intrare, pret_intrare, name_articol)
SELECT s.id_stoc, MAX(s.id_group), MAX(l.tip), SUM(l.cantitate), MAX(s.cantitate), MAX(s.valoare_intrare),
MAX(s.pret_intrare), MAX(l.name_articol)
FROM tmp_ies_linii l JOIN gest_stoc s ON s.id_stoc=l.id_stoc
WHERE l.tip<>'NS'
GROUP BY s.id_stoc

# FIFO batches that count: receipts not cancelled and dated on or before the
# issue, those below zero (left so by a register sale) as well; a later
# receipt counts as stock not yet held. pana_la: for a batch above zero, the
# quantity of the position's batches above zero up to and including it,
# oldest first.

CREATE TEMPORARY TABLE tmp_ies_loturi (
id_stoc_lfifo INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
pana_la DECIMAL(18,3) NOT NULL,
KEY id_stoc (id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_loturi (id_stoc_lfifo, id_stoc, cantitate, pret_intrare, valoare, pana_la)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, f.pret_intrare, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare,
IF(f.cantitate>0, SUM(IF(f.cantitate>0, f.cantitate, 0)) OVER (PARTITION BY f.id_stoc
ORDER BY d.date_operation, f.id_stoc_lfifo ROWS UNBOUNDED PRECEDING), 0)
FROM gest_stoc_lfifo f JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE d.anulat<>'A' AND f.cantitate<>0 AND d.date_operation<=@data
AND f.id_stoc IN (SELECT id_stoc FROM tmp_ies_pozitii WHERE tip='FIFO')

# What a position holds for the issue: of FIFO its batches that count, net of
# those below zero, never more than the position holds now; numarat: the
# quantity of its batches above zero that count.

UPDATE tmp_ies_pozitii p SET p.existent=IF(p.tip='FIFO',
LEAST(p.cantitate, IFNULL((SELECT SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc), 0)), p.cantitate),
p.numarat=IFNULL((SELECT SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc AND b.cantitate>0), 0)

# An issue that empties a FIFO position takes the whole of it: the batches
# that do not count at its date join in too (those below zero whole, those
# above zero after the others), so the position and all its batches end at
# 0.00 and the entries post all the value it held.

INSERT INTO tmp_ies_loturi (id_stoc_lfifo, id_stoc, cantitate, pret_intrare, valoare, pana_la)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, f.pret_intrare, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare,
IF(f.cantitate>0, p.numarat+SUM(IF(f.cantitate>0, f.cantitate, 0)) OVER (PARTITION BY f.id_stoc
ORDER BY IFNULL(d.date_operation, '9999-12-31'), f.id_stoc_lfifo ROWS UNBOUNDED PRECEDING), 0)
FROM gest_stoc_lfifo f JOIN tmp_ies_pozitii p ON p.id_stoc=f.id_stoc
LEFT JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE p.tip='FIFO' AND p.cantitate>0 AND p.cerut=p.cantitate AND p.existent=p.cantitate AND f.cantitate<>0
AND (d.id_arhiva_doc IS NULL OR d.anulat='A' OR d.date_operation>@data)

# deficit: what the position's batches below zero lack, which the first line
# of the position makes up from the batches above zero.

UPDATE tmp_ies_pozitii p
SET p.deficit=IFNULL((SELECT -SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc AND b.cantitate<0), 0)

UPDATE tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
SET l.lot_de_la=IF(l.pana_la=l.cantitate, 0, l.pana_la-l.cantitate+p.deficit), l.lot_pana_la=l.pana_la+p.deficit
WHERE l.tip='FIFO'

# Accounts the document posts to: each must be a chart account that takes postings.

CREATE TEMPORARY TABLE tmp_ies_conturi (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, cont VARCHAR(20) NULL, rol VARCHAR(80) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT (SELECT MAX(cont_client) FROM gest_config), 'cont clienti' FROM DUAL WHERE @vanzare=1

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_venit, LEFT(CONCAT('cont de venit, grupa ', IFNULL(g.name_group, l.id_group)), 80)
FROM tmp_ies_linii l LEFT JOIN gest_grupe g ON g.id_group=l.id_group WHERE @vanzare=1

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT t.cont_tva_colectat, CONCAT('TVA colectata ', l.procent_tva, '%')
FROM tmp_ies_linii l JOIN gest_tva t ON t.procent_tva=l.procent_tva
WHERE @vanzare=1 AND (l.procent_tva<>0 OR l.valoare_tva<>0)

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_cheltuiala, LEFT(CONCAT('cont de cheltuieli, grupa ', IFNULL(g.name_group, p.id_group)), 80)
FROM tmp_ies_pozitii p LEFT JOIN gest_grupe g ON g.id_group=p.id_group

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_magazie, LEFT(CONCAT('cont de gestiune, grupa ', IFNULL(g.name_group, p.id_group)), 80)
FROM tmp_ies_pozitii p LEFT JOIN gest_grupe g ON g.id_group=p.id_group

SET @m=(SELECT LEFT(CONCAT('Cont inexistent sau care nu primeste inregistrari: "', IFNULL(c.cont, ''), '" (', c.rol, ')'), 128)
FROM tmp_ies_conturi c WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a
WHERE a.value_account=c.cont AND a.valid_account=0) ORDER BY c.id LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# More asked than held: of a FIFO position (its batches that count), of
# another position, of an "IS" batch at the issue's date.

SET @m=(SELECT LEFT(CONCAT('Stoc insuficient pentru "', LEFT(name_articol, 60), '": cerut ', cerut,
', existent ', existent), 128)
FROM tmp_ies_pozitii WHERE tip<>'IS' AND cerut>existent ORDER BY id_stoc LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Stoc insuficient pentru "', LEFT(MAX(l.name_articol), 60), '": cerut ', SUM(l.cantitate),
', existent ', MAX(p.existent), ' (lot ', l.id_stoc_pret, ')'), 128)
FROM tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
WHERE l.tip='IS' GROUP BY l.id_stoc_pret HAVING SUM(l.cantitate)>MAX(p.existent) ORDER BY l.id_stoc_pret LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# The document and its rows.

INSERT INTO gest_arhiva_doc (id_document, id_partener, id_person, id_intocmit, doc_number, doc_aux_number,
date_operation, date_expiration, username, anulat)
VALUES (@tip_doc, @partener, 0, 0, @numar, '', @data, DATE_ADD(@data, INTERVAL @zile DAY), '\u', '')

SET @doc=LAST_INSERT_ID()

# The pieces each line takes: a FIFO batch below zero whole, with all its
# value, by the first line of its position; of FIFO batches above zero where
# the line's share meets the batch's, of the "IS" batch it names, of a
# position of another stock type as a whole. A piece's value is its quantity
# times the price, rounded to the ban, but never more than the batch has
# left, and the piece that empties a batch takes all of its value: a batch,
# and the position, hold 0.00 when their quantity is 0. With several pieces of
# one batch the values are those of the running totals, so they add up exactly.

CREATE TEMPORARY TABLE tmp_ies_bucati (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id_output INT NOT NULL, tip VARCHAR(10) NOT NULL, id_lot INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
KEY id_output (id_output)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT l.id_output, 'FIFO', b.id_stoc_lfifo, b.cantitate, b.pret_intrare, b.valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi b ON b.id_stoc=l.id_stoc
WHERE l.tip='FIFO' AND l.pana_la=l.cantitate AND b.cantitate<0
ORDER BY l.id_output, b.id_stoc_lfifo

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'FIFO', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, b.id_stoc_lfifo AS id_lot,
LEAST(l.lot_pana_la, b.pana_la) - GREATEST(l.lot_de_la, b.pana_la-b.cantitate) AS cantitate, b.pret_intrare,
b.cantitate AS lot_cantitate, b.valoare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi b ON b.id_stoc=l.id_stoc
WHERE l.tip='FIFO' AND b.cantitate>0 AND b.pana_la>l.lot_de_la AND b.pana_la-b.cantitate<l.lot_pana_la) x) y
ORDER BY id_output, id_lot

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'IS', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, p.id_stoc_pret AS id_lot, l.cantitate, p.pret_intrare, p.cantitate AS lot_cantitate,
p.valoare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
WHERE l.tip='IS') x) y
ORDER BY id_output

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'POZ', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, p.id_stoc AS id_lot, l.cantitate, p.pret_intrare, p.cantitate AS lot_cantitate,
p.valoare_intrare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
WHERE l.tip NOT IN ('FIFO', 'IS', 'NS')) x) y
ORDER BY id_output

# Each line's cost is the sum of its pieces' values; its unit cost: FIFO the
# pieces' average price, "IS" the batch's price, other stock types the
# position's average price.

UPDATE tmp_ies_linii l SET l.valoare_cost=IFNULL((SELECT SUM(c.valoare) FROM tmp_ies_bucati c
WHERE c.id_output=l.id_output), 0)

UPDATE tmp_ies_linii l SET l.pret_cost=IFNULL(ROUND((SELECT SUM(c.cantitate*c.pret_intrare) FROM tmp_ies_bucati c
WHERE c.id_output=l.id_output)/NULLIF(l.cantitate, 0), 2), 0) WHERE l.tip='FIFO'

UPDATE tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
SET l.pret_cost=p.pret_intrare WHERE l.tip='IS'

UPDATE tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
SET l.pret_cost=p.pret_intrare WHERE l.tip NOT IN ('FIFO', 'IS', 'NS')

INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_intrare, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, adaos,
tip_intrare, tip_pret_vanzare, id_document_incasare_plata, valoare_document_incasare_plata, lot, valoare_intrare)
SELECT @doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_cost, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, 0,
tip_iesire, 0, 0, 0, '', valoare_cost
FROM tmp_ies_linii ORDER BY id_output

INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare)
SELECT @doc, id_lot, cantitate, valoare FROM tmp_ies_bucati WHERE tip='FIFO' ORDER BY id

# Discharge: the FIFO and "IS" batches keep the value they have left (the
# ajustare first, from the quantity before), then every position touched is
# the sum of its batches (others lose the value of their pieces), and its
# average price again. What the positions lose is what the entries post.

UPDATE tmp_ies_pozitii p JOIN (SELECT id_stoc, SUM(valoare_cost) AS valoare FROM tmp_ies_linii WHERE tip<>'NS'
GROUP BY id_stoc) l ON l.id_stoc=p.id_stoc
SET p.scadere=l.valoare

UPDATE gest_stoc_lfifo f JOIN (SELECT id_lot, SUM(cantitate) AS luat, SUM(valoare) AS valoare FROM tmp_ies_bucati
WHERE tip='FIFO' GROUP BY id_lot) t ON t.id_lot=f.id_stoc_lfifo
SET f.ajustare=ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare-t.valoare-ROUND((f.cantitate-t.luat)*f.pret_intrare, 2)

UPDATE gest_stoc_lfifo f JOIN (SELECT id_lot, SUM(cantitate) AS luat FROM tmp_ies_bucati
WHERE tip='FIFO' GROUP BY id_lot) t ON t.id_lot=f.id_stoc_lfifo
SET f.cantitate=f.cantitate-t.luat

UPDATE gest_stoc_pret p JOIN (SELECT id_lot, SUM(cantitate) AS luat, SUM(valoare) AS valoare FROM tmp_ies_bucati
WHERE tip='IS' GROUP BY id_lot) t ON t.id_lot=p.id_stoc_pret
SET p.ajustare=ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare-t.valoare-ROUND((p.cantitate-t.luat)*p.pret_intrare, 2)

UPDATE gest_stoc_pret p JOIN (SELECT id_lot, SUM(cantitate) AS luat FROM tmp_ies_bucati
WHERE tip='IS' GROUP BY id_lot) t ON t.id_lot=p.id_stoc_pret
SET p.cantitate=p.cantitate-t.luat

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare), 0) FROM gest_stoc_lfifo f
WHERE f.id_stoc=s.id_stoc)
WHERE p.tip='FIFO'

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(b.cantitate), 0) FROM gest_stoc_pret b WHERE b.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(b.cantitate*b.pret_intrare, 2)+b.ajustare), 0) FROM gest_stoc_pret b
WHERE b.id_stoc=s.id_stoc)
WHERE p.tip='IS'

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=p.cantitate-p.cerut, s.valoare_intrare=p.valoare_intrare-p.scadere
WHERE p.tip NOT IN ('FIFO', 'IS')

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))

# Entries: the sale (customer = revenue per account + collected VAT per rate)
# where the document sells, and the goods at cost (the drop of the positions'
# value) from the stock account to the expense account of their group.

CREATE TEMPORARY TABLE tmp_ies_note (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, cont VARCHAR(20) NOT NULL, debit_credit TINYINT NOT NULL,
suma DECIMAL(17,2) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

SET @total=(SELECT IFNULL(SUM(valoare+valoare_tva), 0) FROM tmp_ies_linii)

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT (SELECT MAX(cont_client) FROM gest_config), 0, @total FROM DUAL WHERE @vanzare=1

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_venit, 1, SUM(l.valoare) FROM tmp_ies_linii l JOIN gest_grupe g ON g.id_group=l.id_group
WHERE @vanzare=1 GROUP BY g.cont_venit

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT t.cont_tva_colectat, 1, SUM(l.valoare_tva) FROM tmp_ies_linii l JOIN gest_tva t ON t.procent_tva=l.procent_tva
WHERE @vanzare=1 GROUP BY t.cont_tva_colectat

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_cheltuiala, 0, SUM(p.scadere) FROM tmp_ies_pozitii p JOIN gest_grupe g ON g.id_group=p.id_group
GROUP BY g.cont_cheltuiala

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_magazie, 1, SUM(p.scadere) FROM tmp_ies_pozitii p JOIN gest_grupe g ON g.id_group=p.id_group
GROUP BY g.cont_magazie

INSERT INTO gest_clienti (id_arhiva_doc, id_partener, total, payment, to_pay)
SELECT @doc, @partener, @total, 0, 0 FROM DUAL WHERE @vanzare=1

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT @centr, @data, LEFT(CONCAT(IFNULL(name_partener, ''), ' ', cod_fiscal), 255), @numar, '\u', @doc
FROM gest_parteneri WHERE id_partener=@partener

SET @rand=LAST_INSERT_ID()

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont,
cont_gest, anulat)
SELECT @rand, a.id_account, n.debit_credit, SUM(n.suma), 0, @data, 0, 0
FROM tmp_ies_note n JOIN quorlix_plan_cont a ON a.value_account=n.cont
GROUP BY n.debit_credit, a.id_account HAVING SUM(n.suma)<>0 ORDER BY n.debit_credit, MIN(n.id)

SET @m=(SELECT IF(SUM(IF(debit_credit=0, suma, -suma))<>0, 'Nota contabila a documentului nu este echilibrata', NULL)
FROM quorlix_centr_cont WHERE id_centr_row=@rand)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# A document that moves no value posts no empty entry.

DELETE FROM quorlix_centr_row WHERE id_centr_row=@rand
AND NOT EXISTS (SELECT 1 FROM quorlix_centr_cont WHERE id_centr_row=@rand)

# The lines are consumed: exactly those posted.

DELETE FROM gest_iesiri WHERE username='\u' AND id_output IN (SELECT id_output FROM tmp_ies_linii)

DROP TEMPORARY TABLE IF EXISTS tmp_ies_linii, tmp_ies_pozitii, tmp_ies_loturi, tmp_ies_loturi_is,
tmp_ies_bucati, tmp_ies_conturi, tmp_ies_note

$$22
# Bon de consum: goods consumed, at cost only.
$IESIRE

SET @vanzare=0

# Stock validations of the company wait here for one another (the one row of
# gest_config is their lock, as for receipts): none deadlocks on the batches.
# Then the user's lines, the positions and the batches they take from, locked
# to the end of the run: two sessions cannot discharge the same stock twice.

SELECT zile_scadenta FROM gest_config FOR UPDATE

SELECT id_output FROM gest_iesiri WHERE username='\u' FOR UPDATE

SELECT id_stoc FROM gest_stoc
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

SELECT id_stoc_pret FROM gest_stoc_pret
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

SELECT id_stoc_lfifo FROM gest_stoc_lfifo
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

# The document: its type as the validation chose it, the partner and number of
# the dialog, the working date.

SET @m=NULL, @doc=NULL, @rand=NULL

SET @tip_doc=(SELECT MAX(id_document_validare) FROM gest_detalii WHERE username='\u')

SET @centr=(SELECT MAX(id_centr_1) FROM gest_documente WHERE id_document=@tip_doc AND type_document='IES')

SET @data=(SELECT MAX(data_curenta) FROM quorlix.gest_users WHERE username='\u')

SET @zile=(SELECT IFNULL(MAX(zile_scadenta), 0) FROM gest_config)

SET @numar=(SELECT IFNULL(MAX(doc_numar), '') FROM gest_detalii WHERE username='\u')

SET @partener=(SELECT MAX(p.id_partener) FROM gest_parteneri p, gest_detalii d
WHERE d.username='\u' AND p.name_partener=d.doc_partener)

# Work tables of this run (a refused run leaves them behind in the session).

DROP TEMPORARY TABLE IF EXISTS tmp_ies_linii, tmp_ies_pozitii, tmp_ies_loturi, tmp_ies_loturi_is,
tmp_ies_bucati, tmp_ies_conturi, tmp_ies_note

# One row per line. tip: the evaluation type of the store of the line's stock
# position ("NS" without one); pana_la: the quantity that this line and the
# lines before it take of the position; lot_de_la, lot_pana_la: the part of
# the position's batches above zero that the line takes, for the FIFO split.

CREATE TEMPORARY TABLE tmp_ies_linii (
id_output INT NOT NULL PRIMARY KEY,
id_store INT NOT NULL, id_group INT NOT NULL, id_articol INT NOT NULL,
id_stoc INT NOT NULL, id_stoc_pret INT NOT NULL, id_codbara INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_euro DECIMAL(15,2) NOT NULL,
pret_vanzare DECIMAL(15,2) NOT NULL, pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL,
procent_tva DECIMAL(5,2) NOT NULL, valoare_tva DECIMAL(15,2) NOT NULL, tip_iesire TINYINT NOT NULL,
valoare DECIMAL(17,2) NOT NULL, tip VARCHAR(10) NULL, pozitie TINYINT NOT NULL,
pana_la DECIMAL(18,3) NOT NULL, pret_cost DECIMAL(15,2) NOT NULL DEFAULT 0,
valoare_cost DECIMAL(17,2) NOT NULL DEFAULT 0, name_articol VARCHAR(100) NOT NULL,
lot_de_la DECIMAL(18,3) NOT NULL DEFAULT 0, lot_pana_la DECIMAL(18,3) NOT NULL DEFAULT 0
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_linii (id_output, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, tip_iesire,
valoare, tip, pozitie, pana_la, name_articol)
SELECT i.id_output, i.id_store, i.id_group, i.id_articol, i.id_stoc, i.id_stoc_pret, i.id_codbara,
i.cantitate, i.pret_euro, i.pret_vanzare, i.pret_vanzare_cu_tva, i.procent_tva, i.valoare_tva, i.tip_iesire,
ROUND(i.cantitate*i.pret_vanzare, 2), IF(s.id_stoc IS NULL, ml.type_store, ms.type_store), s.id_stoc IS NOT NULL,
SUM(i.cantitate) OVER (PARTITION BY i.id_stoc ORDER BY i.id_output ROWS UNBOUNDED PRECEDING),
IFNULL(a.name_articol, '')
FROM gest_iesiri i
LEFT JOIN gest_stoc s ON s.id_stoc=i.id_stoc
LEFT JOIN gest_magazii ms ON ms.id_store=s.id_store
LEFT JOIN gest_magazii ml ON ml.id_store=i.id_store
LEFT JOIN gest_articole a ON a.id_articol=i.id_articol
WHERE i.username='\u'

# The "IS" batches the lines name, as they are now (read under their locks),
# with their money value: ROUND(cantitate * pret_intrare, 2) + ajustare.
# existent: what the batch holds at the issue's date, nothing when its receipt
# is dated later (a batch without a receipt row counts as held).

CREATE TEMPORARY TABLE tmp_ies_loturi_is (
id_stoc_pret INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
existent DECIMAL(15,3) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_loturi_is (id_stoc_pret, id_stoc, cantitate, pret_intrare, valoare, existent)
SELECT p.id_stoc_pret, p.id_stoc, p.cantitate, p.pret_intrare, ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare,
IF(IFNULL((SELECT MIN(d.date_operation) FROM gest_arhiva_row r
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc JOIN gest_documente t ON t.id_document=d.id_document
WHERE r.id_articol=s.id_articol AND r.id_stoc_pret=p.id_stoc_pret AND r.id_stoc=p.id_stoc
AND t.type_document='INT' AND d.anulat<>'A'), @data)<=@data, p.cantitate, 0)
FROM gest_stoc_pret p JOIN gest_stoc s ON s.id_stoc=p.id_stoc
WHERE p.id_stoc_pret IN (SELECT id_stoc_pret FROM tmp_ies_linii WHERE tip='IS')

# Refusals: each posts nothing and keeps the lines.

SET @m=IF(EXISTS (SELECT 1 FROM tmp_ies_linii), NULL, 'Nu exista linii de iesire de validat')

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@centr IS NULL, 'Tipul de document ales nu este un document de iesire',
IF(EXISTS (SELECT 1 FROM quorlix_centr_doc WHERE id_centr_doc=@centr), NULL,
'Centralizatorul tipului de document nu exista'))

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@data IS NULL, 'Data de lucru a utilizatorului lipseste', NULL)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@partener IS NOT NULL, NULL,
(SELECT LEFT(CONCAT('Partenerul "', IFNULL(MAX(doc_partener), ''), '" nu exista'), 128)
FROM gest_detalii WHERE username='\u'))

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Linia pentru "', name_articol, '" nu are pozitie de stoc'), 128)
FROM tmp_ies_linii WHERE tip IS NULL OR (pozitie=0 AND tip<>'NS') ORDER BY id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Cantitate mai mica sau egala cu 0 pentru "', name_articol, '": ', cantitate), 128)
FROM tmp_ies_linii WHERE tip<>'NS' AND cantitate<=0 ORDER BY id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Linia pentru "', l.name_articol, '" dintr-o magazie cu identificare specifica nu are lot'), 128)
FROM tmp_ies_linii l WHERE l.tip='IS' AND NOT EXISTS (SELECT 1 FROM tmp_ies_loturi_is p
WHERE p.id_stoc_pret=l.id_stoc_pret AND p.id_stoc=l.id_stoc) ORDER BY l.id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT CONCAT('Cota de TVA ', l.procent_tva, '% nu are cont de TVA colectata') FROM tmp_ies_linii l
WHERE @vanzare=1 AND (l.procent_tva<>0 OR l.valoare_tva<>0) AND NOT EXISTS (SELECT 1 FROM gest_tva t
WHERE t.procent_tva=l.procent_tva AND t.cont_tva_colectat<>'') ORDER BY l.id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# The stock positions the lines take from, with their values before.

CREATE TEMPORARY TABLE tmp_ies_pozitii (
id_stoc INT NOT NULL PRIMARY KEY, id_group INT NOT NULL, tip VARCHAR(10) NOT NULL,
cerut DECIMAL(18,3) NOT NULL, existent DECIMAL(18,3) NOT NULL DEFAULT 0, deficit DECIMAL(18,3) NOT NULL DEFAULT 0,
cantitate DECIMAL(15,3) NOT NULL, valoare_intrare DECIMAL(15,2) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL,
scadere DECIMAL(17,2) NOT NULL DEFAULT 0, name_articol VARCHAR(100) NOT NULL,
numarat DECIMAL(18,3) NOT NULL DEFAULT 0
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_pozitii (id_stoc, id_group, tip, cerut, cantitate, valoare_intrare, pret_intrare, name_articol)
SELECT s.id_stoc, MAX(s.id_group), MAX(l.tip), SUM(l.cantitate), MAX(s.cantitate), MAX(s.valoare_intrare),
MAX(s.pret_intrare), MAX(l.name_articol)
FROM tmp_ies_linii l JOIN gest_stoc s ON s.id_stoc=l.id_stoc
WHERE l.tip<>'NS'
GROUP BY s.id_stoc

# FIFO batches that count: receipts not cancelled and dated on or before the
# issue, those below zero (left so by a register sale) as well; a later
# receipt counts as stock not yet held. pana_la: for a batch above zero, the
# quantity of the position's batches above zero up to and including it,
# oldest first.

CREATE TEMPORARY TABLE tmp_ies_loturi (
id_stoc_lfifo INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
pana_la DECIMAL(18,3) NOT NULL,
KEY id_stoc (id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_loturi (id_stoc_lfifo, id_stoc, cantitate, pret_intrare, valoare, pana_la)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, f.pret_intrare, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare,
IF(f.cantitate>0, SUM(IF(f.cantitate>0, f.cantitate, 0)) OVER (PARTITION BY f.id_stoc
ORDER BY d.date_operation, f.id_stoc_lfifo ROWS UNBOUNDED PRECEDING), 0)
FROM gest_stoc_lfifo f JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE d.anulat<>'A' AND f.cantitate<>0 AND d.date_operation<=@data
AND f.id_stoc IN (SELECT id_stoc FROM tmp_ies_pozitii WHERE tip='FIFO')

# What a position holds for the issue: of FIFO its batches that count, net of
# those below zero, never more than the position holds now; numarat: the
# quantity of its batches above zero that count.

UPDATE tmp_ies_pozitii p SET p.existent=IF(p.tip='FIFO',
LEAST(p.cantitate, IFNULL((SELECT SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc), 0)), p.cantitate),
p.numarat=IFNULL((SELECT SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc AND b.cantitate>0), 0)

# An issue that empties a FIFO position takes the whole of it: the batches
# that do not count at its date join in too (those below zero whole, those
# above zero after the others), so the position and all its batches end at
# 0.00 and the entries post all the value it held.

INSERT INTO tmp_ies_loturi (id_stoc_lfifo, id_stoc, cantitate, pret_intrare, valoare, pana_la)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, f.pret_intrare, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare,
IF(f.cantitate>0, p.numarat+SUM(IF(f.cantitate>0, f.cantitate, 0)) OVER (PARTITION BY f.id_stoc
ORDER BY IFNULL(d.date_operation, '9999-12-31'), f.id_stoc_lfifo ROWS UNBOUNDED PRECEDING), 0)
FROM gest_stoc_lfifo f JOIN tmp_ies_pozitii p ON p.id_stoc=f.id_stoc
LEFT JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE p.tip='FIFO' AND p.cantitate>0 AND p.cerut=p.cantitate AND p.existent=p.cantitate AND f.cantitate<>0
AND (d.id_arhiva_doc IS NULL OR d.anulat='A' OR d.date_operation>@data)

# deficit: what the position's batches below zero lack, which the first line
# of the position makes up from the batches above zero.

UPDATE tmp_ies_pozitii p
SET p.deficit=IFNULL((SELECT -SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc AND b.cantitate<0), 0)

UPDATE tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
SET l.lot_de_la=IF(l.pana_la=l.cantitate, 0, l.pana_la-l.cantitate+p.deficit), l.lot_pana_la=l.pana_la+p.deficit
WHERE l.tip='FIFO'

# Accounts the document posts to: each must be a chart account that takes postings.

CREATE TEMPORARY TABLE tmp_ies_conturi (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, cont VARCHAR(20) NULL, rol VARCHAR(80) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT (SELECT MAX(cont_client) FROM gest_config), 'cont clienti' FROM DUAL WHERE @vanzare=1

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_venit, LEFT(CONCAT('cont de venit, grupa ', IFNULL(g.name_group, l.id_group)), 80)
FROM tmp_ies_linii l LEFT JOIN gest_grupe g ON g.id_group=l.id_group WHERE @vanzare=1

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT t.cont_tva_colectat, CONCAT('TVA colectata ', l.procent_tva, '%')
FROM tmp_ies_linii l JOIN gest_tva t ON t.procent_tva=l.procent_tva
WHERE @vanzare=1 AND (l.procent_tva<>0 OR l.valoare_tva<>0)

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_cheltuiala, LEFT(CONCAT('cont de cheltuieli, grupa ', IFNULL(g.name_group, p.id_group)), 80)
FROM tmp_ies_pozitii p LEFT JOIN gest_grupe g ON g.id_group=p.id_group

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_magazie, LEFT(CONCAT('cont de gestiune, grupa ', IFNULL(g.name_group, p.id_group)), 80)
FROM tmp_ies_pozitii p LEFT JOIN gest_grupe g ON g.id_group=p.id_group

SET @m=(SELECT LEFT(CONCAT('Cont inexistent sau care nu primeste inregistrari: "', IFNULL(c.cont, ''), '" (', c.rol, ')'), 128)
FROM tmp_ies_conturi c WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a
WHERE a.value_account=c.cont AND a.valid_account=0) ORDER BY c.id LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# More asked than held: of a FIFO position (its batches that count), of
# another position, of an "IS" batch at the issue's date.

SET @m=(SELECT LEFT(CONCAT('Stoc insuficient pentru "', LEFT(name_articol, 60), '": cerut ', cerut,
', existent ', existent), 128)
FROM tmp_ies_pozitii WHERE tip<>'IS' AND cerut>existent ORDER BY id_stoc LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Stoc insuficient pentru "', LEFT(MAX(l.name_articol), 60), '": cerut ', SUM(l.cantitate),
', existent ', MAX(p.existent), ' (lot ', l.id_stoc_pret, ')'), 128)
FROM tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
WHERE l.tip='IS' GROUP BY l.id_stoc_pret HAVING SUM(l.cantitate)>MAX(p.existent) ORDER BY l.id_stoc_pret LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# The document and its rows.

INSERT INTO gest_arhiva_doc (id_document, id_partener, id_person, id_intocmit, doc_number, doc_aux_number,
date_operation, date_expiration, username, anulat)
VALUES (@tip_doc, @partener, 0, 0, @numar, '', @data, DATE_ADD(@data, INTERVAL @zile DAY), '\u', '')

SET @doc=LAST_INSERT_ID()

# The pieces each line takes: a FIFO batch below zero whole, with all its
# value, by the first line of its position; of FIFO batches above zero where
# the line's share meets the batch's, of the "IS" batch it names, of a
# position of another stock type as a whole. A piece's value is its quantity
# times the price, rounded to the ban, but never more than the batch has
# left, and the piece that empties a batch takes all of its value: a batch,
# and the position, hold 0.00 when their quantity is 0. With several pieces of
# one batch the values are those of the running totals, so they add up exactly.

CREATE TEMPORARY TABLE tmp_ies_bucati (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id_output INT NOT NULL, tip VARCHAR(10) NOT NULL, id_lot INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
KEY id_output (id_output)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT l.id_output, 'FIFO', b.id_stoc_lfifo, b.cantitate, b.pret_intrare, b.valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi b ON b.id_stoc=l.id_stoc
WHERE l.tip='FIFO' AND l.pana_la=l.cantitate AND b.cantitate<0
ORDER BY l.id_output, b.id_stoc_lfifo

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'FIFO', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, b.id_stoc_lfifo AS id_lot,
LEAST(l.lot_pana_la, b.pana_la) - GREATEST(l.lot_de_la, b.pana_la-b.cantitate) AS cantitate, b.pret_intrare,
b.cantitate AS lot_cantitate, b.valoare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi b ON b.id_stoc=l.id_stoc
WHERE l.tip='FIFO' AND b.cantitate>0 AND b.pana_la>l.lot_de_la AND b.pana_la-b.cantitate<l.lot_pana_la) x) y
ORDER BY id_output, id_lot

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'IS', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, p.id_stoc_pret AS id_lot, l.cantitate, p.pret_intrare, p.cantitate AS lot_cantitate,
p.valoare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
WHERE l.tip='IS') x) y
ORDER BY id_output

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'POZ', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, p.id_stoc AS id_lot, l.cantitate, p.pret_intrare, p.cantitate AS lot_cantitate,
p.valoare_intrare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
WHERE l.tip NOT IN ('FIFO', 'IS', 'NS')) x) y
ORDER BY id_output

# Each line's cost is the sum of its pieces' values; its unit cost: FIFO the
# pieces' average price, "IS" the batch's price, other stock types the
# position's average price.

UPDATE tmp_ies_linii l SET l.valoare_cost=IFNULL((SELECT SUM(c.valoare) FROM tmp_ies_bucati c
WHERE c.id_output=l.id_output), 0)

UPDATE tmp_ies_linii l SET l.pret_cost=IFNULL(ROUND((SELECT SUM(c.cantitate*c.pret_intrare) FROM tmp_ies_bucati c
WHERE c.id_output=l.id_output)/NULLIF(l.cantitate, 0), 2), 0) WHERE l.tip='FIFO'

UPDATE tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
SET l.pret_cost=p.pret_intrare WHERE l.tip='IS'

UPDATE tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
SET l.pret_cost=p.pret_intrare WHERE l.tip NOT IN ('FIFO', 'IS', 'NS')

INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_intrare, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, adaos,
tip_intrare, tip_pret_vanzare, id_document_incasare_plata, valoare_document_incasare_plata, lot, valoare_intrare)
SELECT @doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_cost, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, 0,
tip_iesire, 0, 0, 0, '', valoare_cost
FROM tmp_ies_linii ORDER BY id_output

INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare)
SELECT @doc, id_lot, cantitate, valoare FROM tmp_ies_bucati WHERE tip='FIFO' ORDER BY id

# Discharge: the FIFO and "IS" batches keep the value they have left (the
# ajustare first, from the quantity before), then every position touched is
# the sum of its batches (others lose the value of their pieces), and its
# average price again. What the positions lose is what the entries post.

UPDATE tmp_ies_pozitii p JOIN (SELECT id_stoc, SUM(valoare_cost) AS valoare FROM tmp_ies_linii WHERE tip<>'NS'
GROUP BY id_stoc) l ON l.id_stoc=p.id_stoc
SET p.scadere=l.valoare

UPDATE gest_stoc_lfifo f JOIN (SELECT id_lot, SUM(cantitate) AS luat, SUM(valoare) AS valoare FROM tmp_ies_bucati
WHERE tip='FIFO' GROUP BY id_lot) t ON t.id_lot=f.id_stoc_lfifo
SET f.ajustare=ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare-t.valoare-ROUND((f.cantitate-t.luat)*f.pret_intrare, 2)

UPDATE gest_stoc_lfifo f JOIN (SELECT id_lot, SUM(cantitate) AS luat FROM tmp_ies_bucati
WHERE tip='FIFO' GROUP BY id_lot) t ON t.id_lot=f.id_stoc_lfifo
SET f.cantitate=f.cantitate-t.luat

UPDATE gest_stoc_pret p JOIN (SELECT id_lot, SUM(cantitate) AS luat, SUM(valoare) AS valoare FROM tmp_ies_bucati
WHERE tip='IS' GROUP BY id_lot) t ON t.id_lot=p.id_stoc_pret
SET p.ajustare=ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare-t.valoare-ROUND((p.cantitate-t.luat)*p.pret_intrare, 2)

UPDATE gest_stoc_pret p JOIN (SELECT id_lot, SUM(cantitate) AS luat FROM tmp_ies_bucati
WHERE tip='IS' GROUP BY id_lot) t ON t.id_lot=p.id_stoc_pret
SET p.cantitate=p.cantitate-t.luat

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare), 0) FROM gest_stoc_lfifo f
WHERE f.id_stoc=s.id_stoc)
WHERE p.tip='FIFO'

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(b.cantitate), 0) FROM gest_stoc_pret b WHERE b.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(b.cantitate*b.pret_intrare, 2)+b.ajustare), 0) FROM gest_stoc_pret b
WHERE b.id_stoc=s.id_stoc)
WHERE p.tip='IS'

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=p.cantitate-p.cerut, s.valoare_intrare=p.valoare_intrare-p.scadere
WHERE p.tip NOT IN ('FIFO', 'IS')

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))

# Entries: the sale (customer = revenue per account + collected VAT per rate)
# where the document sells, and the goods at cost (the drop of the positions'
# value) from the stock account to the expense account of their group.

CREATE TEMPORARY TABLE tmp_ies_note (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, cont VARCHAR(20) NOT NULL, debit_credit TINYINT NOT NULL,
suma DECIMAL(17,2) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

SET @total=(SELECT IFNULL(SUM(valoare+valoare_tva), 0) FROM tmp_ies_linii)

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT (SELECT MAX(cont_client) FROM gest_config), 0, @total FROM DUAL WHERE @vanzare=1

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_venit, 1, SUM(l.valoare) FROM tmp_ies_linii l JOIN gest_grupe g ON g.id_group=l.id_group
WHERE @vanzare=1 GROUP BY g.cont_venit

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT t.cont_tva_colectat, 1, SUM(l.valoare_tva) FROM tmp_ies_linii l JOIN gest_tva t ON t.procent_tva=l.procent_tva
WHERE @vanzare=1 GROUP BY t.cont_tva_colectat

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_cheltuiala, 0, SUM(p.scadere) FROM tmp_ies_pozitii p JOIN gest_grupe g ON g.id_group=p.id_group
GROUP BY g.cont_cheltuiala

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_magazie, 1, SUM(p.scadere) FROM tmp_ies_pozitii p JOIN gest_grupe g ON g.id_group=p.id_group
GROUP BY g.cont_magazie

INSERT INTO gest_clienti (id_arhiva_doc, id_partener, total, payment, to_pay)
SELECT @doc, @partener, @total, 0, 0 FROM DUAL WHERE @vanzare=1

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT @centr, @data, LEFT(CONCAT(IFNULL(name_partener, ''), ' ', cod_fiscal), 255), @numar, '\u', @doc
FROM gest_parteneri WHERE id_partener=@partener

SET @rand=LAST_INSERT_ID()

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont,
cont_gest, anulat)
SELECT @rand, a.id_account, n.debit_credit, SUM(n.suma), 0, @data, 0, 0
FROM tmp_ies_note n JOIN quorlix_plan_cont a ON a.value_account=n.cont
GROUP BY n.debit_credit, a.id_account HAVING SUM(n.suma)<>0 ORDER BY n.debit_credit, MIN(n.id)

SET @m=(SELECT IF(SUM(IF(debit_credit=0, suma, -suma))<>0, 'Nota contabila a documentului nu este echilibrata', NULL)
FROM quorlix_centr_cont WHERE id_centr_row=@rand)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# A document that moves no value posts no empty entry.

DELETE FROM quorlix_centr_row WHERE id_centr_row=@rand
AND NOT EXISTS (SELECT 1 FROM quorlix_centr_cont WHERE id_centr_row=@rand)

# The lines are consumed: exactly those posted.

DELETE FROM gest_iesiri WHERE username='\u' AND id_output IN (SELECT id_output FROM tmp_ies_linii)

DROP TEMPORARY TABLE IF EXISTS tmp_ies_linii, tmp_ies_pozitii, tmp_ies_loturi, tmp_ies_loturi_is,
tmp_ies_bucati, tmp_ies_conturi, tmp_ies_note

$$92
# Vanzari zilnice cantina: posted as an invoice, in the type's own centraliser.
$IESIRE

SET @vanzare=1

# Stock validations of the company wait here for one another (the one row of
# gest_config is their lock, as for receipts): none deadlocks on the batches.
# Then the user's lines, the positions and the batches they take from, locked
# to the end of the run: two sessions cannot discharge the same stock twice.

SELECT zile_scadenta FROM gest_config FOR UPDATE

SELECT id_output FROM gest_iesiri WHERE username='\u' FOR UPDATE

SELECT id_stoc FROM gest_stoc
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

SELECT id_stoc_pret FROM gest_stoc_pret
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

SELECT id_stoc_lfifo FROM gest_stoc_lfifo
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

# The document: its type as the validation chose it, the partner and number of
# the dialog, the working date.

SET @m=NULL, @doc=NULL, @rand=NULL

SET @tip_doc=(SELECT MAX(id_document_validare) FROM gest_detalii WHERE username='\u')

SET @centr=(SELECT MAX(id_centr_1) FROM gest_documente WHERE id_document=@tip_doc AND type_document='IES')

SET @data=(SELECT MAX(data_curenta) FROM quorlix.gest_users WHERE username='\u')

SET @zile=(SELECT IFNULL(MAX(zile_scadenta), 0) FROM gest_config)

SET @numar=(SELECT IFNULL(MAX(doc_numar), '') FROM gest_detalii WHERE username='\u')

SET @partener=(SELECT MAX(p.id_partener) FROM gest_parteneri p, gest_detalii d
WHERE d.username='\u' AND p.name_partener=d.doc_partener)

# Work tables of this run (a refused run leaves them behind in the session).

DROP TEMPORARY TABLE IF EXISTS tmp_ies_linii, tmp_ies_pozitii, tmp_ies_loturi, tmp_ies_loturi_is,
tmp_ies_bucati, tmp_ies_conturi, tmp_ies_note

# One row per line. tip: the evaluation type of the store of the line's stock
# position ("NS" without one); pana_la: the quantity that this line and the
# lines before it take of the position; lot_de_la, lot_pana_la: the part of
# the position's batches above zero that the line takes, for the FIFO split.

CREATE TEMPORARY TABLE tmp_ies_linii (
id_output INT NOT NULL PRIMARY KEY,
id_store INT NOT NULL, id_group INT NOT NULL, id_articol INT NOT NULL,
id_stoc INT NOT NULL, id_stoc_pret INT NOT NULL, id_codbara INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_euro DECIMAL(15,2) NOT NULL,
pret_vanzare DECIMAL(15,2) NOT NULL, pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL,
procent_tva DECIMAL(5,2) NOT NULL, valoare_tva DECIMAL(15,2) NOT NULL, tip_iesire TINYINT NOT NULL,
valoare DECIMAL(17,2) NOT NULL, tip VARCHAR(10) NULL, pozitie TINYINT NOT NULL,
pana_la DECIMAL(18,3) NOT NULL, pret_cost DECIMAL(15,2) NOT NULL DEFAULT 0,
valoare_cost DECIMAL(17,2) NOT NULL DEFAULT 0, name_articol VARCHAR(100) NOT NULL,
lot_de_la DECIMAL(18,3) NOT NULL DEFAULT 0, lot_pana_la DECIMAL(18,3) NOT NULL DEFAULT 0
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_linii (id_output, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, tip_iesire,
valoare, tip, pozitie, pana_la, name_articol)
SELECT i.id_output, i.id_store, i.id_group, i.id_articol, i.id_stoc, i.id_stoc_pret, i.id_codbara,
i.cantitate, i.pret_euro, i.pret_vanzare, i.pret_vanzare_cu_tva, i.procent_tva, i.valoare_tva, i.tip_iesire,
ROUND(i.cantitate*i.pret_vanzare, 2), IF(s.id_stoc IS NULL, ml.type_store, ms.type_store), s.id_stoc IS NOT NULL,
SUM(i.cantitate) OVER (PARTITION BY i.id_stoc ORDER BY i.id_output ROWS UNBOUNDED PRECEDING),
IFNULL(a.name_articol, '')
FROM gest_iesiri i
LEFT JOIN gest_stoc s ON s.id_stoc=i.id_stoc
LEFT JOIN gest_magazii ms ON ms.id_store=s.id_store
LEFT JOIN gest_magazii ml ON ml.id_store=i.id_store
LEFT JOIN gest_articole a ON a.id_articol=i.id_articol
WHERE i.username='\u'

# The "IS" batches the lines name, as they are now (read under their locks),
# with their money value: ROUND(cantitate * pret_intrare, 2) + ajustare.
# existent: what the batch holds at the issue's date, nothing when its receipt
# is dated later (a batch without a receipt row counts as held).

CREATE TEMPORARY TABLE tmp_ies_loturi_is (
id_stoc_pret INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
existent DECIMAL(15,3) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_loturi_is (id_stoc_pret, id_stoc, cantitate, pret_intrare, valoare, existent)
SELECT p.id_stoc_pret, p.id_stoc, p.cantitate, p.pret_intrare, ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare,
IF(IFNULL((SELECT MIN(d.date_operation) FROM gest_arhiva_row r
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc JOIN gest_documente t ON t.id_document=d.id_document
WHERE r.id_articol=s.id_articol AND r.id_stoc_pret=p.id_stoc_pret AND r.id_stoc=p.id_stoc
AND t.type_document='INT' AND d.anulat<>'A'), @data)<=@data, p.cantitate, 0)
FROM gest_stoc_pret p JOIN gest_stoc s ON s.id_stoc=p.id_stoc
WHERE p.id_stoc_pret IN (SELECT id_stoc_pret FROM tmp_ies_linii WHERE tip='IS')

# Refusals: each posts nothing and keeps the lines.

SET @m=IF(EXISTS (SELECT 1 FROM tmp_ies_linii), NULL, 'Nu exista linii de iesire de validat')

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@centr IS NULL, 'Tipul de document ales nu este un document de iesire',
IF(EXISTS (SELECT 1 FROM quorlix_centr_doc WHERE id_centr_doc=@centr), NULL,
'Centralizatorul tipului de document nu exista'))

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@data IS NULL, 'Data de lucru a utilizatorului lipseste', NULL)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@partener IS NOT NULL, NULL,
(SELECT LEFT(CONCAT('Partenerul "', IFNULL(MAX(doc_partener), ''), '" nu exista'), 128)
FROM gest_detalii WHERE username='\u'))

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Linia pentru "', name_articol, '" nu are pozitie de stoc'), 128)
FROM tmp_ies_linii WHERE tip IS NULL OR (pozitie=0 AND tip<>'NS') ORDER BY id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Cantitate mai mica sau egala cu 0 pentru "', name_articol, '": ', cantitate), 128)
FROM tmp_ies_linii WHERE tip<>'NS' AND cantitate<=0 ORDER BY id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Linia pentru "', l.name_articol, '" dintr-o magazie cu identificare specifica nu are lot'), 128)
FROM tmp_ies_linii l WHERE l.tip='IS' AND NOT EXISTS (SELECT 1 FROM tmp_ies_loturi_is p
WHERE p.id_stoc_pret=l.id_stoc_pret AND p.id_stoc=l.id_stoc) ORDER BY l.id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT CONCAT('Cota de TVA ', l.procent_tva, '% nu are cont de TVA colectata') FROM tmp_ies_linii l
WHERE @vanzare=1 AND (l.procent_tva<>0 OR l.valoare_tva<>0) AND NOT EXISTS (SELECT 1 FROM gest_tva t
WHERE t.procent_tva=l.procent_tva AND t.cont_tva_colectat<>'') ORDER BY l.id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# The stock positions the lines take from, with their values before.

CREATE TEMPORARY TABLE tmp_ies_pozitii (
id_stoc INT NOT NULL PRIMARY KEY, id_group INT NOT NULL, tip VARCHAR(10) NOT NULL,
cerut DECIMAL(18,3) NOT NULL, existent DECIMAL(18,3) NOT NULL DEFAULT 0, deficit DECIMAL(18,3) NOT NULL DEFAULT 0,
cantitate DECIMAL(15,3) NOT NULL, valoare_intrare DECIMAL(15,2) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL,
scadere DECIMAL(17,2) NOT NULL DEFAULT 0, name_articol VARCHAR(100) NOT NULL,
numarat DECIMAL(18,3) NOT NULL DEFAULT 0
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_pozitii (id_stoc, id_group, tip, cerut, cantitate, valoare_intrare, pret_intrare, name_articol)
SELECT s.id_stoc, MAX(s.id_group), MAX(l.tip), SUM(l.cantitate), MAX(s.cantitate), MAX(s.valoare_intrare),
MAX(s.pret_intrare), MAX(l.name_articol)
FROM tmp_ies_linii l JOIN gest_stoc s ON s.id_stoc=l.id_stoc
WHERE l.tip<>'NS'
GROUP BY s.id_stoc

# FIFO batches that count: receipts not cancelled and dated on or before the
# issue, those below zero (left so by a register sale) as well; a later
# receipt counts as stock not yet held. pana_la: for a batch above zero, the
# quantity of the position's batches above zero up to and including it,
# oldest first.

CREATE TEMPORARY TABLE tmp_ies_loturi (
id_stoc_lfifo INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
pana_la DECIMAL(18,3) NOT NULL,
KEY id_stoc (id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_loturi (id_stoc_lfifo, id_stoc, cantitate, pret_intrare, valoare, pana_la)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, f.pret_intrare, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare,
IF(f.cantitate>0, SUM(IF(f.cantitate>0, f.cantitate, 0)) OVER (PARTITION BY f.id_stoc
ORDER BY d.date_operation, f.id_stoc_lfifo ROWS UNBOUNDED PRECEDING), 0)
FROM gest_stoc_lfifo f JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE d.anulat<>'A' AND f.cantitate<>0 AND d.date_operation<=@data
AND f.id_stoc IN (SELECT id_stoc FROM tmp_ies_pozitii WHERE tip='FIFO')

# What a position holds for the issue: of FIFO its batches that count, net of
# those below zero, never more than the position holds now; numarat: the
# quantity of its batches above zero that count.

UPDATE tmp_ies_pozitii p SET p.existent=IF(p.tip='FIFO',
LEAST(p.cantitate, IFNULL((SELECT SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc), 0)), p.cantitate),
p.numarat=IFNULL((SELECT SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc AND b.cantitate>0), 0)

# An issue that empties a FIFO position takes the whole of it: the batches
# that do not count at its date join in too (those below zero whole, those
# above zero after the others), so the position and all its batches end at
# 0.00 and the entries post all the value it held.

INSERT INTO tmp_ies_loturi (id_stoc_lfifo, id_stoc, cantitate, pret_intrare, valoare, pana_la)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, f.pret_intrare, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare,
IF(f.cantitate>0, p.numarat+SUM(IF(f.cantitate>0, f.cantitate, 0)) OVER (PARTITION BY f.id_stoc
ORDER BY IFNULL(d.date_operation, '9999-12-31'), f.id_stoc_lfifo ROWS UNBOUNDED PRECEDING), 0)
FROM gest_stoc_lfifo f JOIN tmp_ies_pozitii p ON p.id_stoc=f.id_stoc
LEFT JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE p.tip='FIFO' AND p.cantitate>0 AND p.cerut=p.cantitate AND p.existent=p.cantitate AND f.cantitate<>0
AND (d.id_arhiva_doc IS NULL OR d.anulat='A' OR d.date_operation>@data)

# deficit: what the position's batches below zero lack, which the first line
# of the position makes up from the batches above zero.

UPDATE tmp_ies_pozitii p
SET p.deficit=IFNULL((SELECT -SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc AND b.cantitate<0), 0)

UPDATE tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
SET l.lot_de_la=IF(l.pana_la=l.cantitate, 0, l.pana_la-l.cantitate+p.deficit), l.lot_pana_la=l.pana_la+p.deficit
WHERE l.tip='FIFO'

# Accounts the document posts to: each must be a chart account that takes postings.

CREATE TEMPORARY TABLE tmp_ies_conturi (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, cont VARCHAR(20) NULL, rol VARCHAR(80) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT (SELECT MAX(cont_client) FROM gest_config), 'cont clienti' FROM DUAL WHERE @vanzare=1

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_venit, LEFT(CONCAT('cont de venit, grupa ', IFNULL(g.name_group, l.id_group)), 80)
FROM tmp_ies_linii l LEFT JOIN gest_grupe g ON g.id_group=l.id_group WHERE @vanzare=1

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT t.cont_tva_colectat, CONCAT('TVA colectata ', l.procent_tva, '%')
FROM tmp_ies_linii l JOIN gest_tva t ON t.procent_tva=l.procent_tva
WHERE @vanzare=1 AND (l.procent_tva<>0 OR l.valoare_tva<>0)

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_cheltuiala, LEFT(CONCAT('cont de cheltuieli, grupa ', IFNULL(g.name_group, p.id_group)), 80)
FROM tmp_ies_pozitii p LEFT JOIN gest_grupe g ON g.id_group=p.id_group

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_magazie, LEFT(CONCAT('cont de gestiune, grupa ', IFNULL(g.name_group, p.id_group)), 80)
FROM tmp_ies_pozitii p LEFT JOIN gest_grupe g ON g.id_group=p.id_group

SET @m=(SELECT LEFT(CONCAT('Cont inexistent sau care nu primeste inregistrari: "', IFNULL(c.cont, ''), '" (', c.rol, ')'), 128)
FROM tmp_ies_conturi c WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a
WHERE a.value_account=c.cont AND a.valid_account=0) ORDER BY c.id LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# More asked than held: of a FIFO position (its batches that count), of
# another position, of an "IS" batch at the issue's date.

SET @m=(SELECT LEFT(CONCAT('Stoc insuficient pentru "', LEFT(name_articol, 60), '": cerut ', cerut,
', existent ', existent), 128)
FROM tmp_ies_pozitii WHERE tip<>'IS' AND cerut>existent ORDER BY id_stoc LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Stoc insuficient pentru "', LEFT(MAX(l.name_articol), 60), '": cerut ', SUM(l.cantitate),
', existent ', MAX(p.existent), ' (lot ', l.id_stoc_pret, ')'), 128)
FROM tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
WHERE l.tip='IS' GROUP BY l.id_stoc_pret HAVING SUM(l.cantitate)>MAX(p.existent) ORDER BY l.id_stoc_pret LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# The document and its rows.

INSERT INTO gest_arhiva_doc (id_document, id_partener, id_person, id_intocmit, doc_number, doc_aux_number,
date_operation, date_expiration, username, anulat)
VALUES (@tip_doc, @partener, 0, 0, @numar, '', @data, DATE_ADD(@data, INTERVAL @zile DAY), '\u', '')

SET @doc=LAST_INSERT_ID()

# The pieces each line takes: a FIFO batch below zero whole, with all its
# value, by the first line of its position; of FIFO batches above zero where
# the line's share meets the batch's, of the "IS" batch it names, of a
# position of another stock type as a whole. A piece's value is its quantity
# times the price, rounded to the ban, but never more than the batch has
# left, and the piece that empties a batch takes all of its value: a batch,
# and the position, hold 0.00 when their quantity is 0. With several pieces of
# one batch the values are those of the running totals, so they add up exactly.

CREATE TEMPORARY TABLE tmp_ies_bucati (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id_output INT NOT NULL, tip VARCHAR(10) NOT NULL, id_lot INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
KEY id_output (id_output)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT l.id_output, 'FIFO', b.id_stoc_lfifo, b.cantitate, b.pret_intrare, b.valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi b ON b.id_stoc=l.id_stoc
WHERE l.tip='FIFO' AND l.pana_la=l.cantitate AND b.cantitate<0
ORDER BY l.id_output, b.id_stoc_lfifo

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'FIFO', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, b.id_stoc_lfifo AS id_lot,
LEAST(l.lot_pana_la, b.pana_la) - GREATEST(l.lot_de_la, b.pana_la-b.cantitate) AS cantitate, b.pret_intrare,
b.cantitate AS lot_cantitate, b.valoare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi b ON b.id_stoc=l.id_stoc
WHERE l.tip='FIFO' AND b.cantitate>0 AND b.pana_la>l.lot_de_la AND b.pana_la-b.cantitate<l.lot_pana_la) x) y
ORDER BY id_output, id_lot

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'IS', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, p.id_stoc_pret AS id_lot, l.cantitate, p.pret_intrare, p.cantitate AS lot_cantitate,
p.valoare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
WHERE l.tip='IS') x) y
ORDER BY id_output

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'POZ', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, p.id_stoc AS id_lot, l.cantitate, p.pret_intrare, p.cantitate AS lot_cantitate,
p.valoare_intrare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
WHERE l.tip NOT IN ('FIFO', 'IS', 'NS')) x) y
ORDER BY id_output

# Each line's cost is the sum of its pieces' values; its unit cost: FIFO the
# pieces' average price, "IS" the batch's price, other stock types the
# position's average price.

UPDATE tmp_ies_linii l SET l.valoare_cost=IFNULL((SELECT SUM(c.valoare) FROM tmp_ies_bucati c
WHERE c.id_output=l.id_output), 0)

UPDATE tmp_ies_linii l SET l.pret_cost=IFNULL(ROUND((SELECT SUM(c.cantitate*c.pret_intrare) FROM tmp_ies_bucati c
WHERE c.id_output=l.id_output)/NULLIF(l.cantitate, 0), 2), 0) WHERE l.tip='FIFO'

UPDATE tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
SET l.pret_cost=p.pret_intrare WHERE l.tip='IS'

UPDATE tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
SET l.pret_cost=p.pret_intrare WHERE l.tip NOT IN ('FIFO', 'IS', 'NS')

INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_intrare, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, adaos,
tip_intrare, tip_pret_vanzare, id_document_incasare_plata, valoare_document_incasare_plata, lot, valoare_intrare)
SELECT @doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_cost, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, 0,
tip_iesire, 0, 0, 0, '', valoare_cost
FROM tmp_ies_linii ORDER BY id_output

INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare)
SELECT @doc, id_lot, cantitate, valoare FROM tmp_ies_bucati WHERE tip='FIFO' ORDER BY id

# Discharge: the FIFO and "IS" batches keep the value they have left (the
# ajustare first, from the quantity before), then every position touched is
# the sum of its batches (others lose the value of their pieces), and its
# average price again. What the positions lose is what the entries post.

UPDATE tmp_ies_pozitii p JOIN (SELECT id_stoc, SUM(valoare_cost) AS valoare FROM tmp_ies_linii WHERE tip<>'NS'
GROUP BY id_stoc) l ON l.id_stoc=p.id_stoc
SET p.scadere=l.valoare

UPDATE gest_stoc_lfifo f JOIN (SELECT id_lot, SUM(cantitate) AS luat, SUM(valoare) AS valoare FROM tmp_ies_bucati
WHERE tip='FIFO' GROUP BY id_lot) t ON t.id_lot=f.id_stoc_lfifo
SET f.ajustare=ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare-t.valoare-ROUND((f.cantitate-t.luat)*f.pret_intrare, 2)

UPDATE gest_stoc_lfifo f JOIN (SELECT id_lot, SUM(cantitate) AS luat FROM tmp_ies_bucati
WHERE tip='FIFO' GROUP BY id_lot) t ON t.id_lot=f.id_stoc_lfifo
SET f.cantitate=f.cantitate-t.luat

UPDATE gest_stoc_pret p JOIN (SELECT id_lot, SUM(cantitate) AS luat, SUM(valoare) AS valoare FROM tmp_ies_bucati
WHERE tip='IS' GROUP BY id_lot) t ON t.id_lot=p.id_stoc_pret
SET p.ajustare=ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare-t.valoare-ROUND((p.cantitate-t.luat)*p.pret_intrare, 2)

UPDATE gest_stoc_pret p JOIN (SELECT id_lot, SUM(cantitate) AS luat FROM tmp_ies_bucati
WHERE tip='IS' GROUP BY id_lot) t ON t.id_lot=p.id_stoc_pret
SET p.cantitate=p.cantitate-t.luat

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare), 0) FROM gest_stoc_lfifo f
WHERE f.id_stoc=s.id_stoc)
WHERE p.tip='FIFO'

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(b.cantitate), 0) FROM gest_stoc_pret b WHERE b.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(b.cantitate*b.pret_intrare, 2)+b.ajustare), 0) FROM gest_stoc_pret b
WHERE b.id_stoc=s.id_stoc)
WHERE p.tip='IS'

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=p.cantitate-p.cerut, s.valoare_intrare=p.valoare_intrare-p.scadere
WHERE p.tip NOT IN ('FIFO', 'IS')

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))

# Entries: the sale (customer = revenue per account + collected VAT per rate)
# where the document sells, and the goods at cost (the drop of the positions'
# value) from the stock account to the expense account of their group.

CREATE TEMPORARY TABLE tmp_ies_note (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, cont VARCHAR(20) NOT NULL, debit_credit TINYINT NOT NULL,
suma DECIMAL(17,2) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

SET @total=(SELECT IFNULL(SUM(valoare+valoare_tva), 0) FROM tmp_ies_linii)

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT (SELECT MAX(cont_client) FROM gest_config), 0, @total FROM DUAL WHERE @vanzare=1

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_venit, 1, SUM(l.valoare) FROM tmp_ies_linii l JOIN gest_grupe g ON g.id_group=l.id_group
WHERE @vanzare=1 GROUP BY g.cont_venit

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT t.cont_tva_colectat, 1, SUM(l.valoare_tva) FROM tmp_ies_linii l JOIN gest_tva t ON t.procent_tva=l.procent_tva
WHERE @vanzare=1 GROUP BY t.cont_tva_colectat

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_cheltuiala, 0, SUM(p.scadere) FROM tmp_ies_pozitii p JOIN gest_grupe g ON g.id_group=p.id_group
GROUP BY g.cont_cheltuiala

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_magazie, 1, SUM(p.scadere) FROM tmp_ies_pozitii p JOIN gest_grupe g ON g.id_group=p.id_group
GROUP BY g.cont_magazie

INSERT INTO gest_clienti (id_arhiva_doc, id_partener, total, payment, to_pay)
SELECT @doc, @partener, @total, 0, 0 FROM DUAL WHERE @vanzare=1

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT @centr, @data, LEFT(CONCAT(IFNULL(name_partener, ''), ' ', cod_fiscal), 255), @numar, '\u', @doc
FROM gest_parteneri WHERE id_partener=@partener

SET @rand=LAST_INSERT_ID()

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont,
cont_gest, anulat)
SELECT @rand, a.id_account, n.debit_credit, SUM(n.suma), 0, @data, 0, 0
FROM tmp_ies_note n JOIN quorlix_plan_cont a ON a.value_account=n.cont
GROUP BY n.debit_credit, a.id_account HAVING SUM(n.suma)<>0 ORDER BY n.debit_credit, MIN(n.id)

SET @m=(SELECT IF(SUM(IF(debit_credit=0, suma, -suma))<>0, 'Nota contabila a documentului nu este echilibrata', NULL)
FROM quorlix_centr_cont WHERE id_centr_row=@rand)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# A document that moves no value posts no empty entry.

DELETE FROM quorlix_centr_row WHERE id_centr_row=@rand
AND NOT EXISTS (SELECT 1 FROM quorlix_centr_cont WHERE id_centr_row=@rand)

# The lines are consumed: exactly those posted.

DELETE FROM gest_iesiri WHERE username='\u' AND id_output IN (SELECT id_output FROM tmp_ies_linii)

DROP TEMPORARY TABLE IF EXISTS tmp_ies_linii, tmp_ies_pozitii, tmp_ies_loturi, tmp_ies_loturi_is,
tmp_ies_bucati, tmp_ies_conturi, tmp_ies_note

$$93
# Vanzari magazin (casa de marcat): posted as an invoice, in the type's own centraliser.
$IESIRE

SET @vanzare=1

# Stock validations of the company wait here for one another (the one row of
# gest_config is their lock, as for receipts): none deadlocks on the batches.
# Then the user's lines, the positions and the batches they take from, locked
# to the end of the run: two sessions cannot discharge the same stock twice.

SELECT zile_scadenta FROM gest_config FOR UPDATE

SELECT id_output FROM gest_iesiri WHERE username='\u' FOR UPDATE

SELECT id_stoc FROM gest_stoc
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

SELECT id_stoc_pret FROM gest_stoc_pret
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

SELECT id_stoc_lfifo FROM gest_stoc_lfifo
WHERE id_stoc IN (SELECT id_stoc FROM gest_iesiri WHERE username='\u') FOR UPDATE

# The document: its type as the validation chose it, the partner and number of
# the dialog, the working date.

SET @m=NULL, @doc=NULL, @rand=NULL

SET @tip_doc=(SELECT MAX(id_document_validare) FROM gest_detalii WHERE username='\u')

SET @centr=(SELECT MAX(id_centr_1) FROM gest_documente WHERE id_document=@tip_doc AND type_document='IES')

SET @data=(SELECT MAX(data_curenta) FROM quorlix.gest_users WHERE username='\u')

SET @zile=(SELECT IFNULL(MAX(zile_scadenta), 0) FROM gest_config)

SET @numar=(SELECT IFNULL(MAX(doc_numar), '') FROM gest_detalii WHERE username='\u')

SET @partener=(SELECT MAX(p.id_partener) FROM gest_parteneri p, gest_detalii d
WHERE d.username='\u' AND p.name_partener=d.doc_partener)

# Work tables of this run (a refused run leaves them behind in the session).

DROP TEMPORARY TABLE IF EXISTS tmp_ies_linii, tmp_ies_pozitii, tmp_ies_loturi, tmp_ies_loturi_is,
tmp_ies_bucati, tmp_ies_conturi, tmp_ies_note

# One row per line. tip: the evaluation type of the store of the line's stock
# position ("NS" without one); pana_la: the quantity that this line and the
# lines before it take of the position; lot_de_la, lot_pana_la: the part of
# the position's batches above zero that the line takes, for the FIFO split.

CREATE TEMPORARY TABLE tmp_ies_linii (
id_output INT NOT NULL PRIMARY KEY,
id_store INT NOT NULL, id_group INT NOT NULL, id_articol INT NOT NULL,
id_stoc INT NOT NULL, id_stoc_pret INT NOT NULL, id_codbara INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_euro DECIMAL(15,2) NOT NULL,
pret_vanzare DECIMAL(15,2) NOT NULL, pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL,
procent_tva DECIMAL(5,2) NOT NULL, valoare_tva DECIMAL(15,2) NOT NULL, tip_iesire TINYINT NOT NULL,
valoare DECIMAL(17,2) NOT NULL, tip VARCHAR(10) NULL, pozitie TINYINT NOT NULL,
pana_la DECIMAL(18,3) NOT NULL, pret_cost DECIMAL(15,2) NOT NULL DEFAULT 0,
valoare_cost DECIMAL(17,2) NOT NULL DEFAULT 0, name_articol VARCHAR(100) NOT NULL,
lot_de_la DECIMAL(18,3) NOT NULL DEFAULT 0, lot_pana_la DECIMAL(18,3) NOT NULL DEFAULT 0
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_linii (id_output, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, tip_iesire,
valoare, tip, pozitie, pana_la, name_articol)
SELECT i.id_output, i.id_store, i.id_group, i.id_articol, i.id_stoc, i.id_stoc_pret, i.id_codbara,
i.cantitate, i.pret_euro, i.pret_vanzare, i.pret_vanzare_cu_tva, i.procent_tva, i.valoare_tva, i.tip_iesire,
ROUND(i.cantitate*i.pret_vanzare, 2), IF(s.id_stoc IS NULL, ml.type_store, ms.type_store), s.id_stoc IS NOT NULL,
SUM(i.cantitate) OVER (PARTITION BY i.id_stoc ORDER BY i.id_output ROWS UNBOUNDED PRECEDING),
IFNULL(a.name_articol, '')
FROM gest_iesiri i
LEFT JOIN gest_stoc s ON s.id_stoc=i.id_stoc
LEFT JOIN gest_magazii ms ON ms.id_store=s.id_store
LEFT JOIN gest_magazii ml ON ml.id_store=i.id_store
LEFT JOIN gest_articole a ON a.id_articol=i.id_articol
WHERE i.username='\u'

# The "IS" batches the lines name, as they are now (read under their locks),
# with their money value: ROUND(cantitate * pret_intrare, 2) + ajustare.
# existent: what the batch holds at the issue's date, nothing when its receipt
# is dated later (a batch without a receipt row counts as held).

CREATE TEMPORARY TABLE tmp_ies_loturi_is (
id_stoc_pret INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
existent DECIMAL(15,3) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_loturi_is (id_stoc_pret, id_stoc, cantitate, pret_intrare, valoare, existent)
SELECT p.id_stoc_pret, p.id_stoc, p.cantitate, p.pret_intrare, ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare,
IF(IFNULL((SELECT MIN(d.date_operation) FROM gest_arhiva_row r
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc JOIN gest_documente t ON t.id_document=d.id_document
WHERE r.id_articol=s.id_articol AND r.id_stoc_pret=p.id_stoc_pret AND r.id_stoc=p.id_stoc
AND t.type_document='INT' AND d.anulat<>'A'), @data)<=@data, p.cantitate, 0)
FROM gest_stoc_pret p JOIN gest_stoc s ON s.id_stoc=p.id_stoc
WHERE p.id_stoc_pret IN (SELECT id_stoc_pret FROM tmp_ies_linii WHERE tip='IS')

# Refusals: each posts nothing and keeps the lines.

SET @m=IF(EXISTS (SELECT 1 FROM tmp_ies_linii), NULL, 'Nu exista linii de iesire de validat')

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@centr IS NULL, 'Tipul de document ales nu este un document de iesire',
IF(EXISTS (SELECT 1 FROM quorlix_centr_doc WHERE id_centr_doc=@centr), NULL,
'Centralizatorul tipului de document nu exista'))

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@data IS NULL, 'Data de lucru a utilizatorului lipseste', NULL)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=IF(@partener IS NOT NULL, NULL,
(SELECT LEFT(CONCAT('Partenerul "', IFNULL(MAX(doc_partener), ''), '" nu exista'), 128)
FROM gest_detalii WHERE username='\u'))

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Linia pentru "', name_articol, '" nu are pozitie de stoc'), 128)
FROM tmp_ies_linii WHERE tip IS NULL OR (pozitie=0 AND tip<>'NS') ORDER BY id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Cantitate mai mica sau egala cu 0 pentru "', name_articol, '": ', cantitate), 128)
FROM tmp_ies_linii WHERE tip<>'NS' AND cantitate<=0 ORDER BY id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Linia pentru "', l.name_articol, '" dintr-o magazie cu identificare specifica nu are lot'), 128)
FROM tmp_ies_linii l WHERE l.tip='IS' AND NOT EXISTS (SELECT 1 FROM tmp_ies_loturi_is p
WHERE p.id_stoc_pret=l.id_stoc_pret AND p.id_stoc=l.id_stoc) ORDER BY l.id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT CONCAT('Cota de TVA ', l.procent_tva, '% nu are cont de TVA colectata') FROM tmp_ies_linii l
WHERE @vanzare=1 AND (l.procent_tva<>0 OR l.valoare_tva<>0) AND NOT EXISTS (SELECT 1 FROM gest_tva t
WHERE t.procent_tva=l.procent_tva AND t.cont_tva_colectat<>'') ORDER BY l.id_output LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# The stock positions the lines take from, with their values before.

CREATE TEMPORARY TABLE tmp_ies_pozitii (
id_stoc INT NOT NULL PRIMARY KEY, id_group INT NOT NULL, tip VARCHAR(10) NOT NULL,
cerut DECIMAL(18,3) NOT NULL, existent DECIMAL(18,3) NOT NULL DEFAULT 0, deficit DECIMAL(18,3) NOT NULL DEFAULT 0,
cantitate DECIMAL(15,3) NOT NULL, valoare_intrare DECIMAL(15,2) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL,
scadere DECIMAL(17,2) NOT NULL DEFAULT 0, name_articol VARCHAR(100) NOT NULL,
numarat DECIMAL(18,3) NOT NULL DEFAULT 0
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_pozitii (id_stoc, id_group, tip, cerut, cantitate, valoare_intrare, pret_intrare, name_articol)
SELECT s.id_stoc, MAX(s.id_group), MAX(l.tip), SUM(l.cantitate), MAX(s.cantitate), MAX(s.valoare_intrare),
MAX(s.pret_intrare), MAX(l.name_articol)
FROM tmp_ies_linii l JOIN gest_stoc s ON s.id_stoc=l.id_stoc
WHERE l.tip<>'NS'
GROUP BY s.id_stoc

# FIFO batches that count: receipts not cancelled and dated on or before the
# issue, those below zero (left so by a register sale) as well; a later
# receipt counts as stock not yet held. pana_la: for a batch above zero, the
# quantity of the position's batches above zero up to and including it,
# oldest first.

CREATE TEMPORARY TABLE tmp_ies_loturi (
id_stoc_lfifo INT NOT NULL PRIMARY KEY, id_stoc INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
pana_la DECIMAL(18,3) NOT NULL,
KEY id_stoc (id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_loturi (id_stoc_lfifo, id_stoc, cantitate, pret_intrare, valoare, pana_la)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, f.pret_intrare, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare,
IF(f.cantitate>0, SUM(IF(f.cantitate>0, f.cantitate, 0)) OVER (PARTITION BY f.id_stoc
ORDER BY d.date_operation, f.id_stoc_lfifo ROWS UNBOUNDED PRECEDING), 0)
FROM gest_stoc_lfifo f JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE d.anulat<>'A' AND f.cantitate<>0 AND d.date_operation<=@data
AND f.id_stoc IN (SELECT id_stoc FROM tmp_ies_pozitii WHERE tip='FIFO')

# What a position holds for the issue: of FIFO its batches that count, net of
# those below zero, never more than the position holds now; numarat: the
# quantity of its batches above zero that count.

UPDATE tmp_ies_pozitii p SET p.existent=IF(p.tip='FIFO',
LEAST(p.cantitate, IFNULL((SELECT SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc), 0)), p.cantitate),
p.numarat=IFNULL((SELECT SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc AND b.cantitate>0), 0)

# An issue that empties a FIFO position takes the whole of it: the batches
# that do not count at its date join in too (those below zero whole, those
# above zero after the others), so the position and all its batches end at
# 0.00 and the entries post all the value it held.

INSERT INTO tmp_ies_loturi (id_stoc_lfifo, id_stoc, cantitate, pret_intrare, valoare, pana_la)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, f.pret_intrare, ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare,
IF(f.cantitate>0, p.numarat+SUM(IF(f.cantitate>0, f.cantitate, 0)) OVER (PARTITION BY f.id_stoc
ORDER BY IFNULL(d.date_operation, '9999-12-31'), f.id_stoc_lfifo ROWS UNBOUNDED PRECEDING), 0)
FROM gest_stoc_lfifo f JOIN tmp_ies_pozitii p ON p.id_stoc=f.id_stoc
LEFT JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE p.tip='FIFO' AND p.cantitate>0 AND p.cerut=p.cantitate AND p.existent=p.cantitate AND f.cantitate<>0
AND (d.id_arhiva_doc IS NULL OR d.anulat='A' OR d.date_operation>@data)

# deficit: what the position's batches below zero lack, which the first line
# of the position makes up from the batches above zero.

UPDATE tmp_ies_pozitii p
SET p.deficit=IFNULL((SELECT -SUM(b.cantitate) FROM tmp_ies_loturi b WHERE b.id_stoc=p.id_stoc AND b.cantitate<0), 0)

UPDATE tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
SET l.lot_de_la=IF(l.pana_la=l.cantitate, 0, l.pana_la-l.cantitate+p.deficit), l.lot_pana_la=l.pana_la+p.deficit
WHERE l.tip='FIFO'

# Accounts the document posts to: each must be a chart account that takes postings.

CREATE TEMPORARY TABLE tmp_ies_conturi (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, cont VARCHAR(20) NULL, rol VARCHAR(80) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT (SELECT MAX(cont_client) FROM gest_config), 'cont clienti' FROM DUAL WHERE @vanzare=1

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_venit, LEFT(CONCAT('cont de venit, grupa ', IFNULL(g.name_group, l.id_group)), 80)
FROM tmp_ies_linii l LEFT JOIN gest_grupe g ON g.id_group=l.id_group WHERE @vanzare=1

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT t.cont_tva_colectat, CONCAT('TVA colectata ', l.procent_tva, '%')
FROM tmp_ies_linii l JOIN gest_tva t ON t.procent_tva=l.procent_tva
WHERE @vanzare=1 AND (l.procent_tva<>0 OR l.valoare_tva<>0)

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_cheltuiala, LEFT(CONCAT('cont de cheltuieli, grupa ', IFNULL(g.name_group, p.id_group)), 80)
FROM tmp_ies_pozitii p LEFT JOIN gest_grupe g ON g.id_group=p.id_group

INSERT INTO tmp_ies_conturi (cont, rol)
SELECT DISTINCT g.cont_magazie, LEFT(CONCAT('cont de gestiune, grupa ', IFNULL(g.name_group, p.id_group)), 80)
FROM tmp_ies_pozitii p LEFT JOIN gest_grupe g ON g.id_group=p.id_group

SET @m=(SELECT LEFT(CONCAT('Cont inexistent sau care nu primeste inregistrari: "', IFNULL(c.cont, ''), '" (', c.rol, ')'), 128)
FROM tmp_ies_conturi c WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a
WHERE a.value_account=c.cont AND a.valid_account=0) ORDER BY c.id LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# More asked than held: of a FIFO position (its batches that count), of
# another position, of an "IS" batch at the issue's date.

SET @m=(SELECT LEFT(CONCAT('Stoc insuficient pentru "', LEFT(name_articol, 60), '": cerut ', cerut,
', existent ', existent), 128)
FROM tmp_ies_pozitii WHERE tip<>'IS' AND cerut>existent ORDER BY id_stoc LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

SET @m=(SELECT LEFT(CONCAT('Stoc insuficient pentru "', LEFT(MAX(l.name_articol), 60), '": cerut ', SUM(l.cantitate),
', existent ', MAX(p.existent), ' (lot ', l.id_stoc_pret, ')'), 128)
FROM tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
WHERE l.tip='IS' GROUP BY l.id_stoc_pret HAVING SUM(l.cantitate)>MAX(p.existent) ORDER BY l.id_stoc_pret LIMIT 1)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# The document and its rows.

INSERT INTO gest_arhiva_doc (id_document, id_partener, id_person, id_intocmit, doc_number, doc_aux_number,
date_operation, date_expiration, username, anulat)
VALUES (@tip_doc, @partener, 0, 0, @numar, '', @data, DATE_ADD(@data, INTERVAL @zile DAY), '\u', '')

SET @doc=LAST_INSERT_ID()

# The pieces each line takes: a FIFO batch below zero whole, with all its
# value, by the first line of its position; of FIFO batches above zero where
# the line's share meets the batch's, of the "IS" batch it names, of a
# position of another stock type as a whole. A piece's value is its quantity
# times the price, rounded to the ban, but never more than the batch has
# left, and the piece that empties a batch takes all of its value: a batch,
# and the position, hold 0.00 when their quantity is 0. With several pieces of
# one batch the values are those of the running totals, so they add up exactly.

CREATE TEMPORARY TABLE tmp_ies_bucati (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id_output INT NOT NULL, tip VARCHAR(10) NOT NULL, id_lot INT NOT NULL,
cantitate DECIMAL(15,3) NOT NULL, pret_intrare DECIMAL(15,2) NOT NULL, valoare DECIMAL(17,2) NOT NULL,
KEY id_output (id_output)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT l.id_output, 'FIFO', b.id_stoc_lfifo, b.cantitate, b.pret_intrare, b.valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi b ON b.id_stoc=l.id_stoc
WHERE l.tip='FIFO' AND l.pana_la=l.cantitate AND b.cantitate<0
ORDER BY l.id_output, b.id_stoc_lfifo

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'FIFO', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, b.id_stoc_lfifo AS id_lot,
LEAST(l.lot_pana_la, b.pana_la) - GREATEST(l.lot_de_la, b.pana_la-b.cantitate) AS cantitate, b.pret_intrare,
b.cantitate AS lot_cantitate, b.valoare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi b ON b.id_stoc=l.id_stoc
WHERE l.tip='FIFO' AND b.cantitate>0 AND b.pana_la>l.lot_de_la AND b.pana_la-b.cantitate<l.lot_pana_la) x) y
ORDER BY id_output, id_lot

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'IS', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, p.id_stoc_pret AS id_lot, l.cantitate, p.pret_intrare, p.cantitate AS lot_cantitate,
p.valoare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
WHERE l.tip='IS') x) y
ORDER BY id_output

INSERT INTO tmp_ies_bucati (id_output, tip, id_lot, cantitate, pret_intrare, valoare)
SELECT id_output, 'POZ', id_lot, cantitate, pret_intrare,
IF(luat>=lot_cantitate, lot_valoare, LEAST(lot_valoare, suma)) - LEAST(lot_valoare, suma-ROUND(cantitate*pret_intrare, 2))
FROM (SELECT x.*,
SUM(x.cantitate) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING) AS luat,
SUM(ROUND(x.cantitate*x.pret_intrare, 2)) OVER (PARTITION BY x.id_lot ORDER BY x.id_output ROWS UNBOUNDED PRECEDING)
AS suma
FROM (SELECT l.id_output, p.id_stoc AS id_lot, l.cantitate, p.pret_intrare, p.cantitate AS lot_cantitate,
p.valoare_intrare AS lot_valoare
FROM tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
WHERE l.tip NOT IN ('FIFO', 'IS', 'NS')) x) y
ORDER BY id_output

# Each line's cost is the sum of its pieces' values; its unit cost: FIFO the
# pieces' average price, "IS" the batch's price, other stock types the
# position's average price.

UPDATE tmp_ies_linii l SET l.valoare_cost=IFNULL((SELECT SUM(c.valoare) FROM tmp_ies_bucati c
WHERE c.id_output=l.id_output), 0)

UPDATE tmp_ies_linii l SET l.pret_cost=IFNULL(ROUND((SELECT SUM(c.cantitate*c.pret_intrare) FROM tmp_ies_bucati c
WHERE c.id_output=l.id_output)/NULLIF(l.cantitate, 0), 2), 0) WHERE l.tip='FIFO'

UPDATE tmp_ies_linii l JOIN tmp_ies_loturi_is p ON p.id_stoc_pret=l.id_stoc_pret
SET l.pret_cost=p.pret_intrare WHERE l.tip='IS'

UPDATE tmp_ies_linii l JOIN tmp_ies_pozitii p ON p.id_stoc=l.id_stoc
SET l.pret_cost=p.pret_intrare WHERE l.tip NOT IN ('FIFO', 'IS', 'NS')

INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_intrare, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, adaos,
tip_intrare, tip_pret_vanzare, id_document_incasare_plata, valoare_document_incasare_plata, lot, valoare_intrare)
SELECT @doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_cost, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, 0,
tip_iesire, 0, 0, 0, '', valoare_cost
FROM tmp_ies_linii ORDER BY id_output

INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare)
SELECT @doc, id_lot, cantitate, valoare FROM tmp_ies_bucati WHERE tip='FIFO' ORDER BY id

# Discharge: the FIFO and "IS" batches keep the value they have left (the
# ajustare first, from the quantity before), then every position touched is
# the sum of its batches (others lose the value of their pieces), and its
# average price again. What the positions lose is what the entries post.

UPDATE tmp_ies_pozitii p JOIN (SELECT id_stoc, SUM(valoare_cost) AS valoare FROM tmp_ies_linii WHERE tip<>'NS'
GROUP BY id_stoc) l ON l.id_stoc=p.id_stoc
SET p.scadere=l.valoare

UPDATE gest_stoc_lfifo f JOIN (SELECT id_lot, SUM(cantitate) AS luat, SUM(valoare) AS valoare FROM tmp_ies_bucati
WHERE tip='FIFO' GROUP BY id_lot) t ON t.id_lot=f.id_stoc_lfifo
SET f.ajustare=ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare-t.valoare-ROUND((f.cantitate-t.luat)*f.pret_intrare, 2)

UPDATE gest_stoc_lfifo f JOIN (SELECT id_lot, SUM(cantitate) AS luat FROM tmp_ies_bucati
WHERE tip='FIFO' GROUP BY id_lot) t ON t.id_lot=f.id_stoc_lfifo
SET f.cantitate=f.cantitate-t.luat

UPDATE gest_stoc_pret p JOIN (SELECT id_lot, SUM(cantitate) AS luat, SUM(valoare) AS valoare FROM tmp_ies_bucati
WHERE tip='IS' GROUP BY id_lot) t ON t.id_lot=p.id_stoc_pret
SET p.ajustare=ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare-t.valoare-ROUND((p.cantitate-t.luat)*p.pret_intrare, 2)

UPDATE gest_stoc_pret p JOIN (SELECT id_lot, SUM(cantitate) AS luat FROM tmp_ies_bucati
WHERE tip='IS' GROUP BY id_lot) t ON t.id_lot=p.id_stoc_pret
SET p.cantitate=p.cantitate-t.luat

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(f.cantitate), 0) FROM gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare), 0) FROM gest_stoc_lfifo f
WHERE f.id_stoc=s.id_stoc)
WHERE p.tip='FIFO'

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=(SELECT IFNULL(SUM(b.cantitate), 0) FROM gest_stoc_pret b WHERE b.id_stoc=s.id_stoc),
s.valoare_intrare=(SELECT IFNULL(SUM(ROUND(b.cantitate*b.pret_intrare, 2)+b.ajustare), 0) FROM gest_stoc_pret b
WHERE b.id_stoc=s.id_stoc)
WHERE p.tip='IS'

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.cantitate=p.cantitate-p.cerut, s.valoare_intrare=p.valoare_intrare-p.scadere
WHERE p.tip NOT IN ('FIFO', 'IS')

UPDATE gest_stoc s JOIN tmp_ies_pozitii p ON p.id_stoc=s.id_stoc
SET s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))

# Entries: the sale (customer = revenue per account + collected VAT per rate)
# where the document sells, and the goods at cost (the drop of the positions'
# value) from the stock account to the expense account of their group.

CREATE TEMPORARY TABLE tmp_ies_note (
id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, cont VARCHAR(20) NOT NULL, debit_credit TINYINT NOT NULL,
suma DECIMAL(17,2) NOT NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

SET @total=(SELECT IFNULL(SUM(valoare+valoare_tva), 0) FROM tmp_ies_linii)

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT (SELECT MAX(cont_client) FROM gest_config), 0, @total FROM DUAL WHERE @vanzare=1

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_venit, 1, SUM(l.valoare) FROM tmp_ies_linii l JOIN gest_grupe g ON g.id_group=l.id_group
WHERE @vanzare=1 GROUP BY g.cont_venit

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT t.cont_tva_colectat, 1, SUM(l.valoare_tva) FROM tmp_ies_linii l JOIN gest_tva t ON t.procent_tva=l.procent_tva
WHERE @vanzare=1 GROUP BY t.cont_tva_colectat

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_cheltuiala, 0, SUM(p.scadere) FROM tmp_ies_pozitii p JOIN gest_grupe g ON g.id_group=p.id_group
GROUP BY g.cont_cheltuiala

INSERT INTO tmp_ies_note (cont, debit_credit, suma)
SELECT g.cont_magazie, 1, SUM(p.scadere) FROM tmp_ies_pozitii p JOIN gest_grupe g ON g.id_group=p.id_group
GROUP BY g.cont_magazie

INSERT INTO gest_clienti (id_arhiva_doc, id_partener, total, payment, to_pay)
SELECT @doc, @partener, @total, 0, 0 FROM DUAL WHERE @vanzare=1

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT @centr, @data, LEFT(CONCAT(IFNULL(name_partener, ''), ' ', cod_fiscal), 255), @numar, '\u', @doc
FROM gest_parteneri WHERE id_partener=@partener

SET @rand=LAST_INSERT_ID()

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont,
cont_gest, anulat)
SELECT @rand, a.id_account, n.debit_credit, SUM(n.suma), 0, @data, 0, 0
FROM tmp_ies_note n JOIN quorlix_plan_cont a ON a.value_account=n.cont
GROUP BY n.debit_credit, a.id_account HAVING SUM(n.suma)<>0 ORDER BY n.debit_credit, MIN(n.id)

SET @m=(SELECT IF(SUM(IF(debit_credit=0, suma, -suma))<>0, 'Nota contabila a documentului nu este echilibrata', NULL)
FROM quorlix_centr_cont WHERE id_centr_row=@rand)

IF @m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@m; END IF

# A document that moves no value posts no empty entry.

DELETE FROM quorlix_centr_row WHERE id_centr_row=@rand
AND NOT EXISTS (SELECT 1 FROM quorlix_centr_cont WHERE id_centr_row=@rand)

# The lines are consumed: exactly those posted.

DELETE FROM gest_iesiri WHERE username='\u' AND id_output IN (SELECT id_output FROM tmp_ies_linii)

DROP TEMPORARY TABLE IF EXISTS tmp_ies_linii, tmp_ies_pozitii, tmp_ies_loturi, tmp_ies_loturi_is,
tmp_ies_bucati, tmp_ies_conturi, tmp_ies_note

