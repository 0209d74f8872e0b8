# Receipt validation: one section per receipt document type ("INT" in
# gest_documente), named by its code_document and run by the receipts editor's
# "Validare" inside one transaction. \u is the user, \y \m \d the working date.
# Each section posts the user's lines of gest_intrari as one archived document
# of the chosen type (gest_detalii.id_document_validare): its rows, the stock
# by the store's evaluation type, the supplier invoice and the entries in the
# type's centraliser, and then deletes the lines. A partner, store, group,
# article, account or VAT rate that does not resolve refuses the document with
# a message: nothing is written and the lines stay. No statement ends the
# transaction; every statement also runs in strict mode.
# The sections are alike: the type's row decides the centraliser.

$$11
# Nota de receptie.
$INTRARE

# Every stock validation of the company waits here for the one before it to
# end (the one row of gest_config is their lock): no other session inserts
# "IS" batches while this one matches the ids it was given to its lines.

SELECT zile_scadenta FROM gest_config FOR UPDATE

DROP TEMPORARY TABLE IF EXISTS vi_lines

CREATE TEMPORARY TABLE vi_lines (
  rn INT NOT NULL PRIMARY KEY,
  id_input INT NOT NULL,
  id_store INT NOT NULL,
  id_group INT NOT NULL,
  id_articol INT NOT NULL,
  id_codbara INT NOT NULL,
  cantitate DECIMAL(15,3) NOT NULL,
  pret_intrare DECIMAL(15,2) NOT NULL,
  pret_euro DECIMAL(15,2) NOT NULL,
  procent_tva DECIMAL(5,2) NOT NULL,
  valoare_tva DECIMAL(15,2) NOT NULL,
  adaos DECIMAL(9,2) NOT NULL,
  pret_vanzare DECIMAL(15,2) NOT NULL,
  pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL,
  tip_intrare TINYINT NOT NULL,
  tip_pret_vanzare TINYINT NOT NULL,
  valoare DECIMAL(17,2) NOT NULL,
  type_store VARCHAR(10) NULL,
  name_store VARCHAR(100) NULL,
  name_group VARCHAR(100) NULL,
  articol_found TINYINT NOT NULL DEFAULT 0,
  name_articol VARCHAR(100) NULL,
  cont_magazie VARCHAR(20) NULL,
  id_cont_magazie INT NULL,
  rate_found TINYINT NOT NULL DEFAULT 0,
  cont_tva VARCHAR(20) NULL,
  id_cont_tva INT NULL,
  id_stoc INT NOT NULL DEFAULT 0,
  id_stoc_pret INT NOT NULL DEFAULT 0,
  KEY position (id_store, id_group, id_articol, id_codbara),
  KEY id_stoc (id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# The user's lines, locked: a second login of the same user validating at the
# same time waits, then finds them gone. Exactly these lines are posted and
# deleted. A line's value is its quantity times its purchase price, in bani:
# the value a retail line keeps (its price typed with four decimals, the
# column keeping two), else ROUND(cantitate * pret_intrare, 2).

INSERT INTO vi_lines (rn, id_input, id_store, id_group, id_articol, id_codbara, cantitate, pret_intrare, pret_euro,
procent_tva, valoare_tva, adaos, pret_vanzare, pret_vanzare_cu_tva, tip_intrare, tip_pret_vanzare, valoare)
SELECT ROW_NUMBER() OVER (ORDER BY id_input), id_input, id_store, id_group, id_articol, id_codbara, cantitate,
pret_intrare, IFNULL(pret_euro, 0), procent_tva, valoare_tva, adaos, pret_vanzare, pret_vanzare_cu_tva, tip_intrare,
tip_pret_vanzare, IFNULL(valoare_intrare, ROUND(cantitate * pret_intrare, 2))
FROM gest_intrari WHERE username='\u' ORDER BY id_input FOR UPDATE

UPDATE vi_lines l
LEFT JOIN gest_magazii m ON m.id_store=l.id_store
LEFT JOIN gest_grupe g ON g.id_group=l.id_group
LEFT JOIN gest_articole a ON a.id_articol=l.id_articol
LEFT JOIN quorlix_plan_cont pm ON pm.value_account=g.cont_magazie AND pm.valid_account=0
LEFT JOIN gest_tva t ON t.procent_tva=l.procent_tva
LEFT JOIN quorlix_plan_cont pt ON pt.value_account=t.cont_tva_deductibil AND pt.valid_account=0
SET l.type_store=m.type_store, l.name_store=m.name_store, l.name_group=g.name_group,
l.articol_found=IF(a.id_articol IS NULL, 0, 1), l.name_articol=a.name_articol, l.cont_magazie=g.cont_magazie, l.id_cont_magazie=pm.id_account,
l.rate_found=IF(t.procent_tva IS NULL, 0, 1), l.cont_tva=t.cont_tva_deductibil, l.id_cont_tva=pt.id_account

# The header's parameters: the working date, the document type the user
# chose, the partner, numbers and accounts.

SET @vi_date = STR_TO_DATE('\y-\m-\d', '%Y-%c-%e')

SET @vi_tip = (SELECT id_document_validare FROM gest_detalii WHERE username='\u'),
@vi_partener_name = (SELECT doc_partener FROM gest_detalii WHERE username='\u'),
@vi_doc_numar = IFNULL((SELECT doc_numar FROM gest_detalii WHERE username='\u'), ''),
@vi_doc_aux = IFNULL((SELECT doc_numar_aux FROM gest_detalii WHERE username='\u'), '')

SET @vi_partener = (SELECT MAX(id_partener) FROM gest_parteneri WHERE name_partener=@vi_partener_name)

SET @vi_centr_doc = (SELECT c.id_centr_doc FROM gest_documente d, quorlix_centr_doc c
WHERE c.id_centr_doc=d.id_centr_1 AND d.id_document=@vi_tip AND d.type_document='INT' LIMIT 1)

SET @vi_cont_furnizor = (SELECT cont_furnizor FROM gest_config LIMIT 1)

SET @vi_id_cont_furnizor = (SELECT id_account FROM quorlix_plan_cont
WHERE value_account=@vi_cont_furnizor AND valid_account=0)

# The first thing that does not resolve refuses the whole document: nothing
# is written and the lines stay for the next try.

SET @vi_msg = LEFT(COALESCE(
IF(@vi_date IS NULL, 'Data de lucru a utilizatorului lipseste', NULL),
IF(@vi_tip IS NULL OR NOT EXISTS (SELECT 1 FROM gest_documente WHERE id_document=@vi_tip AND type_document='INT'),
'Tipul de document ales nu este un document de intrare', NULL),
IF(@vi_centr_doc IS NULL, 'Tipul de document ales nu are centralizator', NULL),
IF(@vi_partener IS NULL, IF(IFNULL(@vi_partener_name, '')='', 'Documentul nu are partener',
CONCAT('Partenerul "', @vi_partener_name, '" nu exista')), NULL),
(SELECT CONCAT('Magazia ', id_store, ' nu exista') FROM vi_lines WHERE type_store IS NULL ORDER BY rn LIMIT 1),
(SELECT CONCAT('Magazia "', name_store, '" are tipul de evaluare "', type_store, '", pe care receptia nu il cunoaste')
FROM vi_lines WHERE type_store NOT IN ('FIFO', 'IS', 'NS') ORDER BY rn LIMIT 1),
(SELECT CONCAT('Grupa ', id_group, ' nu exista') FROM vi_lines WHERE name_group IS NULL ORDER BY rn LIMIT 1),
(SELECT CONCAT('Articolul ', id_articol, ' nu exista') FROM vi_lines WHERE articol_found=0 ORDER BY rn LIMIT 1),
(SELECT CONCAT('Cantitate mai mica sau egala cu 0 pentru "', LEFT(name_articol, 60), '": ', cantitate)
FROM vi_lines WHERE cantitate<=0 ORDER BY rn LIMIT 1),
(SELECT CONCAT('Contul "', cont_magazie, '" al grupei "', name_group,
'" nu exista in planul de conturi sau nu primeste inregistrari')
FROM vi_lines WHERE id_cont_magazie IS NULL ORDER BY rn LIMIT 1),
(SELECT CONCAT('Cota de TVA ', TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(procent_tva AS CHAR))),
'% nu exista') FROM vi_lines WHERE rate_found=0 ORDER BY rn LIMIT 1),
(SELECT CONCAT('Contul de TVA deductibila "', cont_tva, '" al cotei ',
TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(procent_tva AS CHAR))),
'% nu exista in planul de conturi sau nu primeste inregistrari')
FROM vi_lines WHERE valoare_tva<>0 AND id_cont_tva IS NULL ORDER BY rn LIMIT 1),
IF(@vi_id_cont_furnizor IS NULL, CONCAT('Contul furnizorilor "', IFNULL(@vi_cont_furnizor, ''),
'" nu exista in planul de conturi sau nu primeste inregistrari'), NULL)), 128)

IF @vi_msg IS NOT NULL AND EXISTS (SELECT 1 FROM vi_lines) THEN
SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@vi_msg;
END IF

# Stock positions: one per store, group, article and barcode, made when missing.

INSERT INTO gest_stoc (id_store, id_group, id_articol, id_codbara, cantitate, valoare_intrare, pret_intrare, pret_euro)
SELECT DISTINCT id_store, id_group, id_articol, id_codbara, 0, 0, 0, 0 FROM vi_lines
WHERE type_store IN ('FIFO', 'IS')
ON DUPLICATE KEY UPDATE gest_stoc.id_stoc=gest_stoc.id_stoc

UPDATE vi_lines l, gest_stoc s
SET l.id_stoc=s.id_stoc
WHERE l.type_store IN ('FIFO', 'IS') AND s.id_store=l.id_store AND s.id_group=l.id_group
AND s.id_articol=l.id_articol AND s.id_codbara=l.id_codbara

# "IS" batches: one per line, numbered by the table's auto-increment, which
# never goes back, so a cancelled receipt's batch id is never given again.
# The ids of one statement grow in the order of the lines. A batch is worth
# its line's value: ajustare holds what that value differs by from
# ROUND(cantitate * pret_intrare, 2).

INSERT INTO gest_stoc_pret (id_stoc, cantitate, pret_intrare, pret_euro, ajustare)
SELECT id_stoc, cantitate, pret_intrare, pret_euro, valoare - ROUND(cantitate * pret_intrare, 2) FROM vi_lines
WHERE type_store='IS' ORDER BY rn

SET @vi_is_first = IF(EXISTS (SELECT 1 FROM vi_lines WHERE type_store='IS'), LAST_INSERT_ID(), 0)

UPDATE vi_lines l JOIN (SELECT rn, ROW_NUMBER() OVER (ORDER BY rn) k FROM vi_lines WHERE type_store='IS') n
ON n.rn=l.rn
JOIN (SELECT id_stoc_pret, ROW_NUMBER() OVER (ORDER BY id_stoc_pret) k FROM gest_stoc_pret
WHERE @vi_is_first<>0 AND id_stoc_pret>=@vi_is_first) b ON b.k=n.k
SET l.id_stoc_pret=b.id_stoc_pret

IF EXISTS (SELECT 1 FROM vi_lines WHERE type_store='IS' AND id_stoc_pret=0) THEN
SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='Loturile noi nu au putut fi numerotate';
END IF

# The archived document: header, one row per line.

INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, doc_aux_number, date_operation, date_expiration,
username, anulat)
SELECT @vi_tip, @vi_partener, @vi_doc_numar, @vi_doc_aux, @vi_date,
DATE_ADD(@vi_date, INTERVAL IFNULL((SELECT zile_scadenta FROM gest_config LIMIT 1), 0) DAY), '\u', ''
FROM DUAL WHERE EXISTS (SELECT 1 FROM vi_lines)

SET @vi_doc = IF(EXISTS (SELECT 1 FROM vi_lines), LAST_INSERT_ID(), 0)

INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_intrare, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, adaos, tip_intrare,
tip_pret_vanzare, valoare_intrare)
SELECT @vi_doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara, cantitate, pret_intrare, pret_euro,
pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, adaos, tip_intrare, tip_pret_vanzare, valoare
FROM vi_lines ORDER BY rn

# "FIFO" batches: one per line in gest_stoc_lfifo with the receipt and the
# sale prices (those of a retail line, the price with VAT that the retail
# issue proposes); "NS" keeps no stock. A new batch's money value is its line's
# value: ajustare holds what that value differs by from
# ROUND(cantitate * pret_intrare, 2), 0 but for a retail line's typed price.

INSERT INTO gest_stoc_lfifo (id_stoc, id_arhiva_doc, id_codbara, cantitate, pret_intrare, pret_vanzare,
pret_vanzare_cu_tva, ajustare)
SELECT id_stoc, @vi_doc, id_codbara, cantitate, pret_intrare, pret_vanzare,
IF(tip_intrare=3, pret_vanzare_cu_tva, NULLIF(pret_vanzare_cu_tva, 0)), valoare - ROUND(cantitate * pret_intrare, 2)
FROM vi_lines WHERE type_store='FIFO' ORDER BY rn

# The touched positions again equal their batches: quantity, value (the sum
# of the batches' money values, each ROUND(cantitate * pret_intrare, 2) +
# ajustare, the same figures the entries post) and average price.

UPDATE gest_stoc s, (SELECT f.id_stoc, SUM(f.cantitate) q, SUM(ROUND(f.cantitate * f.pret_intrare, 2) + f.ajustare) v
FROM gest_stoc_lfifo f WHERE f.id_stoc IN (SELECT id_stoc FROM vi_lines WHERE type_store='FIFO')
GROUP BY f.id_stoc) b
SET s.cantitate=b.q, s.valoare_intrare=b.v, s.pret_intrare=IF(b.q<>0, ROUND(b.v / b.q, 2), 0)
WHERE s.id_stoc=b.id_stoc

UPDATE gest_stoc s, (SELECT p.id_stoc, SUM(p.cantitate) q, SUM(ROUND(p.cantitate * p.pret_intrare, 2) + p.ajustare) v
FROM gest_stoc_pret p WHERE p.id_stoc IN (SELECT id_stoc FROM vi_lines WHERE type_store='IS')
GROUP BY p.id_stoc) b
SET s.cantitate=b.q, s.valoare_intrare=b.v, s.pret_intrare=IF(b.q<>0, ROUND(b.v / b.q, 2), 0)
WHERE s.id_stoc=b.id_stoc

# A position's EUR price is that of its latest line that has one.

UPDATE gest_stoc s, (SELECT id_stoc, pret_euro FROM (SELECT id_stoc, pret_euro,
ROW_NUMBER() OVER (PARTITION BY id_stoc ORDER BY rn DESC) k FROM vi_lines WHERE id_stoc<>0 AND pret_euro<>0) x
WHERE k=1) t
SET s.pret_euro=t.pret_euro
WHERE s.id_stoc=t.id_stoc

# The supplier invoice: purchase value plus VAT, nothing paid.

INSERT INTO gest_furnizori (id_arhiva_doc, id_partener, total, payment, to_pay)
SELECT @vi_doc, @vi_partener, SUM(valoare) + SUM(valoare_tva), 0, 0 FROM vi_lines HAVING COUNT(*)>0

# The entries in the type's centraliser, at purchase price: debit the groups'
# stock (or expense) accounts and the deductible VAT of each rate, credit the
# supplier with the invoice total.

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT @vi_centr_doc, @vi_date,
LEFT(CONCAT(IFNULL(p.name_partener, ''), ' ', p.cod_fiscal), 255), @vi_doc_numar, '\u', @vi_doc
FROM gest_parteneri p WHERE p.id_partener=@vi_partener AND EXISTS (SELECT 1 FROM vi_lines)

SET @vi_centr = IF(EXISTS (SELECT 1 FROM vi_lines), LAST_INSERT_ID(), 0)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, id_cont_magazie, 0, SUM(valoare), @vi_date, 0 FROM vi_lines
GROUP BY id_cont_magazie HAVING SUM(valoare)<>0 ORDER BY MIN(rn)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, id_cont_tva, 0, SUM(valoare_tva), @vi_date, 0 FROM vi_lines WHERE valoare_tva<>0
GROUP BY id_cont_tva HAVING SUM(valoare_tva)<>0 ORDER BY MIN(rn)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, @vi_id_cont_furnizor, 1, SUM(valoare) + SUM(valoare_tva), @vi_date, 0 FROM vi_lines
HAVING COUNT(*)>0 AND SUM(valoare) + SUM(valoare_tva)<>0

# A FIFO position that the receipt brings back to 0.000 from below zero at
# another price would keep a value with no quantity. As an issue that empties
# a position, the receipt takes each of its batches whole (the one below zero
# with what it lacks, its own with what it brought), recorded as its pieces,
# so the position and its batches hold 0.00; the difference goes from the
# group's stock account to its expense account, as the issues post their
# cost. Cancelling the receipt puts the pieces back.

DROP TEMPORARY TABLE IF EXISTS vi_zero

CREATE TEMPORARY TABLE vi_zero (
  id_stoc_lfifo INT NOT NULL PRIMARY KEY,
  id_stoc INT NOT NULL,
  cantitate DECIMAL(15,3) NOT NULL,
  valoare DECIMAL(17,2) NOT NULL,
  cont_magazie VARCHAR(20) NULL,
  cont_cheltuiala VARCHAR(20) NULL,
  name_group VARCHAR(100) NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO vi_zero (id_stoc_lfifo, id_stoc, cantitate, valoare, cont_magazie, cont_cheltuiala, name_group)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, ROUND(f.cantitate * f.pret_intrare, 2) + f.ajustare, g.cont_magazie,
g.cont_cheltuiala, g.name_group
FROM gest_stoc s JOIN gest_stoc_lfifo f ON f.id_stoc=s.id_stoc LEFT JOIN gest_grupe g ON g.id_group=s.id_group
WHERE s.id_stoc IN (SELECT id_stoc FROM vi_lines WHERE type_store='FIFO') AND s.cantitate=0 AND s.valoare_intrare<>0
AND (f.cantitate<>0 OR ROUND(f.cantitate * f.pret_intrare, 2) + f.ajustare<>0)

SET @vi_msg = (SELECT LEFT(CONCAT('Contul de cheltuieli "', IFNULL(cont_cheltuiala, ''), '" al grupei "', name_group,
'" nu exista in planul de conturi sau nu primeste inregistrari'), 128)
FROM vi_zero z WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a WHERE a.value_account=z.cont_cheltuiala
AND a.valid_account=0) ORDER BY id_stoc LIMIT 1)

IF @vi_msg IS NOT NULL THEN
SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@vi_msg;
END IF

INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare)
SELECT @vi_doc, id_stoc_lfifo, cantitate, valoare FROM vi_zero ORDER BY id_stoc_lfifo

UPDATE gest_stoc_lfifo f JOIN vi_zero z ON z.id_stoc_lfifo=f.id_stoc_lfifo
SET f.cantitate=0, f.ajustare=0

UPDATE gest_stoc s JOIN (SELECT DISTINCT id_stoc FROM vi_zero) z ON z.id_stoc=s.id_stoc
SET s.cantitate=0, s.valoare_intrare=0, s.pret_intrare=0

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, a.id_account, 0, SUM(z.valoare), @vi_date, 0
FROM vi_zero z JOIN quorlix_plan_cont a ON a.value_account=z.cont_cheltuiala AND a.valid_account=0
GROUP BY a.id_account HAVING SUM(z.valoare)<>0 ORDER BY MIN(z.id_stoc)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, a.id_account, 1, SUM(z.valoare), @vi_date, 0
FROM vi_zero z JOIN quorlix_plan_cont a ON a.value_account=z.cont_magazie AND a.valid_account=0
GROUP BY a.id_account HAVING SUM(z.valoare)<>0 ORDER BY MIN(z.id_stoc)

DROP TEMPORARY TABLE IF EXISTS vi_zero

# A receipt worth nothing leaves no accounting document without lines.

DELETE FROM quorlix_centr_row WHERE id_centr_row=@vi_centr AND @vi_centr<>0
AND NOT EXISTS (SELECT 1 FROM quorlix_centr_cont WHERE id_centr_row=@vi_centr)

# The posted lines leave the user's list.

DELETE i FROM gest_intrari i, vi_lines l WHERE i.id_input=l.id_input AND i.username='\u'

DROP TEMPORARY TABLE IF EXISTS vi_lines

$$91
# Receptii cantina (Hostware): posted like a goods receipt, into its own
# centraliser.
$INTRARE

# Every stock validation of the company waits here for the one before it to
# end (the one row of gest_config is their lock): no other session inserts
# "IS" batches while this one matches the ids it was given to its lines.

SELECT zile_scadenta FROM gest_config FOR UPDATE

DROP TEMPORARY TABLE IF EXISTS vi_lines

CREATE TEMPORARY TABLE vi_lines (
  rn INT NOT NULL PRIMARY KEY,
  id_input INT NOT NULL,
  id_store INT NOT NULL,
  id_group INT NOT NULL,
  id_articol INT NOT NULL,
  id_codbara INT NOT NULL,
  cantitate DECIMAL(15,3) NOT NULL,
  pret_intrare DECIMAL(15,2) NOT NULL,
  pret_euro DECIMAL(15,2) NOT NULL,
  procent_tva DECIMAL(5,2) NOT NULL,
  valoare_tva DECIMAL(15,2) NOT NULL,
  adaos DECIMAL(9,2) NOT NULL,
  pret_vanzare DECIMAL(15,2) NOT NULL,
  pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL,
  tip_intrare TINYINT NOT NULL,
  tip_pret_vanzare TINYINT NOT NULL,
  valoare DECIMAL(17,2) NOT NULL,
  type_store VARCHAR(10) NULL,
  name_store VARCHAR(100) NULL,
  name_group VARCHAR(100) NULL,
  articol_found TINYINT NOT NULL DEFAULT 0,
  name_articol VARCHAR(100) NULL,
  cont_magazie VARCHAR(20) NULL,
  id_cont_magazie INT NULL,
  rate_found TINYINT NOT NULL DEFAULT 0,
  cont_tva VARCHAR(20) NULL,
  id_cont_tva INT NULL,
  id_stoc INT NOT NULL DEFAULT 0,
  id_stoc_pret INT NOT NULL DEFAULT 0,
  KEY position (id_store, id_group, id_articol, id_codbara),
  KEY id_stoc (id_stoc)
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# The user's lines, locked: a second login of the same user validating at the
# same time waits, then finds them gone. Exactly these lines are posted and
# deleted. A line's value is its quantity times its purchase price, in bani:
# the value a retail line keeps (its price typed with four decimals, the
# column keeping two), else ROUND(cantitate * pret_intrare, 2).

INSERT INTO vi_lines (rn, id_input, id_store, id_group, id_articol, id_codbara, cantitate, pret_intrare, pret_euro,
procent_tva, valoare_tva, adaos, pret_vanzare, pret_vanzare_cu_tva, tip_intrare, tip_pret_vanzare, valoare)
SELECT ROW_NUMBER() OVER (ORDER BY id_input), id_input, id_store, id_group, id_articol, id_codbara, cantitate,
pret_intrare, IFNULL(pret_euro, 0), procent_tva, valoare_tva, adaos, pret_vanzare, pret_vanzare_cu_tva, tip_intrare,
tip_pret_vanzare, IFNULL(valoare_intrare, ROUND(cantitate * pret_intrare, 2))
FROM gest_intrari WHERE username='\u' ORDER BY id_input FOR UPDATE

UPDATE vi_lines l
LEFT JOIN gest_magazii m ON m.id_store=l.id_store
LEFT JOIN gest_grupe g ON g.id_group=l.id_group
LEFT JOIN gest_articole a ON a.id_articol=l.id_articol
LEFT JOIN quorlix_plan_cont pm ON pm.value_account=g.cont_magazie AND pm.valid_account=0
LEFT JOIN gest_tva t ON t.procent_tva=l.procent_tva
LEFT JOIN quorlix_plan_cont pt ON pt.value_account=t.cont_tva_deductibil AND pt.valid_account=0
SET l.type_store=m.type_store, l.name_store=m.name_store, l.name_group=g.name_group,
l.articol_found=IF(a.id_articol IS NULL, 0, 1), l.name_articol=a.name_articol, l.cont_magazie=g.cont_magazie, l.id_cont_magazie=pm.id_account,
l.rate_found=IF(t.procent_tva IS NULL, 0, 1), l.cont_tva=t.cont_tva_deductibil, l.id_cont_tva=pt.id_account

# The header's parameters: the working date, the document type the user
# chose, the partner, numbers and accounts.

SET @vi_date = STR_TO_DATE('\y-\m-\d', '%Y-%c-%e')

SET @vi_tip = (SELECT id_document_validare FROM gest_detalii WHERE username='\u'),
@vi_partener_name = (SELECT doc_partener FROM gest_detalii WHERE username='\u'),
@vi_doc_numar = IFNULL((SELECT doc_numar FROM gest_detalii WHERE username='\u'), ''),
@vi_doc_aux = IFNULL((SELECT doc_numar_aux FROM gest_detalii WHERE username='\u'), '')

SET @vi_partener = (SELECT MAX(id_partener) FROM gest_parteneri WHERE name_partener=@vi_partener_name)

SET @vi_centr_doc = (SELECT c.id_centr_doc FROM gest_documente d, quorlix_centr_doc c
WHERE c.id_centr_doc=d.id_centr_1 AND d.id_document=@vi_tip AND d.type_document='INT' LIMIT 1)

SET @vi_cont_furnizor = (SELECT cont_furnizor FROM gest_config LIMIT 1)

SET @vi_id_cont_furnizor = (SELECT id_account FROM quorlix_plan_cont
WHERE value_account=@vi_cont_furnizor AND valid_account=0)

# The first thing that does not resolve refuses the whole document: nothing
# is written and the lines stay for the next try.

SET @vi_msg = LEFT(COALESCE(
IF(@vi_date IS NULL, 'Data de lucru a utilizatorului lipseste', NULL),
IF(@vi_tip IS NULL OR NOT EXISTS (SELECT 1 FROM gest_documente WHERE id_document=@vi_tip AND type_document='INT'),
'Tipul de document ales nu este un document de intrare', NULL),
IF(@vi_centr_doc IS NULL, 'Tipul de document ales nu are centralizator', NULL),
IF(@vi_partener IS NULL, IF(IFNULL(@vi_partener_name, '')='', 'Documentul nu are partener',
CONCAT('Partenerul "', @vi_partener_name, '" nu exista')), NULL),
(SELECT CONCAT('Magazia ', id_store, ' nu exista') FROM vi_lines WHERE type_store IS NULL ORDER BY rn LIMIT 1),
(SELECT CONCAT('Magazia "', name_store, '" are tipul de evaluare "', type_store, '", pe care receptia nu il cunoaste')
FROM vi_lines WHERE type_store NOT IN ('FIFO', 'IS', 'NS') ORDER BY rn LIMIT 1),
(SELECT CONCAT('Grupa ', id_group, ' nu exista') FROM vi_lines WHERE name_group IS NULL ORDER BY rn LIMIT 1),
(SELECT CONCAT('Articolul ', id_articol, ' nu exista') FROM vi_lines WHERE articol_found=0 ORDER BY rn LIMIT 1),
(SELECT CONCAT('Cantitate mai mica sau egala cu 0 pentru "', LEFT(name_articol, 60), '": ', cantitate)
FROM vi_lines WHERE cantitate<=0 ORDER BY rn LIMIT 1),
(SELECT CONCAT('Contul "', cont_magazie, '" al grupei "', name_group,
'" nu exista in planul de conturi sau nu primeste inregistrari')
FROM vi_lines WHERE id_cont_magazie IS NULL ORDER BY rn LIMIT 1),
(SELECT CONCAT('Cota de TVA ', TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(procent_tva AS CHAR))),
'% nu exista') FROM vi_lines WHERE rate_found=0 ORDER BY rn LIMIT 1),
(SELECT CONCAT('Contul de TVA deductibila "', cont_tva, '" al cotei ',
TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(procent_tva AS CHAR))),
'% nu exista in planul de conturi sau nu primeste inregistrari')
FROM vi_lines WHERE valoare_tva<>0 AND id_cont_tva IS NULL ORDER BY rn LIMIT 1),
IF(@vi_id_cont_furnizor IS NULL, CONCAT('Contul furnizorilor "', IFNULL(@vi_cont_furnizor, ''),
'" nu exista in planul de conturi sau nu primeste inregistrari'), NULL)), 128)

IF @vi_msg IS NOT NULL AND EXISTS (SELECT 1 FROM vi_lines) THEN
SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@vi_msg;
END IF

# Stock positions: one per store, group, article and barcode, made when missing.

INSERT INTO gest_stoc (id_store, id_group, id_articol, id_codbara, cantitate, valoare_intrare, pret_intrare, pret_euro)
SELECT DISTINCT id_store, id_group, id_articol, id_codbara, 0, 0, 0, 0 FROM vi_lines
WHERE type_store IN ('FIFO', 'IS')
ON DUPLICATE KEY UPDATE gest_stoc.id_stoc=gest_stoc.id_stoc

UPDATE vi_lines l, gest_stoc s
SET l.id_stoc=s.id_stoc
WHERE l.type_store IN ('FIFO', 'IS') AND s.id_store=l.id_store AND s.id_group=l.id_group
AND s.id_articol=l.id_articol AND s.id_codbara=l.id_codbara

# "IS" batches: one per line, numbered by the table's auto-increment, which
# never goes back, so a cancelled receipt's batch id is never given again.
# The ids of one statement grow in the order of the lines. A batch is worth
# its line's value: ajustare holds what that value differs by from
# ROUND(cantitate * pret_intrare, 2).

INSERT INTO gest_stoc_pret (id_stoc, cantitate, pret_intrare, pret_euro, ajustare)
SELECT id_stoc, cantitate, pret_intrare, pret_euro, valoare - ROUND(cantitate * pret_intrare, 2) FROM vi_lines
WHERE type_store='IS' ORDER BY rn

SET @vi_is_first = IF(EXISTS (SELECT 1 FROM vi_lines WHERE type_store='IS'), LAST_INSERT_ID(), 0)

UPDATE vi_lines l JOIN (SELECT rn, ROW_NUMBER() OVER (ORDER BY rn) k FROM vi_lines WHERE type_store='IS') n
ON n.rn=l.rn
JOIN (SELECT id_stoc_pret, ROW_NUMBER() OVER (ORDER BY id_stoc_pret) k FROM gest_stoc_pret
WHERE @vi_is_first<>0 AND id_stoc_pret>=@vi_is_first) b ON b.k=n.k
SET l.id_stoc_pret=b.id_stoc_pret

IF EXISTS (SELECT 1 FROM vi_lines WHERE type_store='IS' AND id_stoc_pret=0) THEN
SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='Loturile noi nu au putut fi numerotate';
END IF

# The archived document: header, one row per line.

INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, doc_aux_number, date_operation, date_expiration,
username, anulat)
SELECT @vi_tip, @vi_partener, @vi_doc_numar, @vi_doc_aux, @vi_date,
DATE_ADD(@vi_date, INTERVAL IFNULL((SELECT zile_scadenta FROM gest_config LIMIT 1), 0) DAY), '\u', ''
FROM DUAL WHERE EXISTS (SELECT 1 FROM vi_lines)

SET @vi_doc = IF(EXISTS (SELECT 1 FROM vi_lines), LAST_INSERT_ID(), 0)

INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara,
cantitate, pret_intrare, pret_euro, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, adaos, tip_intrare,
tip_pret_vanzare, valoare_intrare)
SELECT @vi_doc, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara, cantitate, pret_intrare, pret_euro,
pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, adaos, tip_intrare, tip_pret_vanzare, valoare
FROM vi_lines ORDER BY rn

# "FIFO" batches: one per line in gest_stoc_lfifo with the receipt and the
# sale prices (those of a retail line, the price with VAT that the retail
# issue proposes); "NS" keeps no stock. A new batch's money value is its line's
# value: ajustare holds what that value differs by from
# ROUND(cantitate * pret_intrare, 2), 0 but for a retail line's typed price.

INSERT INTO gest_stoc_lfifo (id_stoc, id_arhiva_doc, id_codbara, cantitate, pret_intrare, pret_vanzare,
pret_vanzare_cu_tva, ajustare)
SELECT id_stoc, @vi_doc, id_codbara, cantitate, pret_intrare, pret_vanzare,
IF(tip_intrare=3, pret_vanzare_cu_tva, NULLIF(pret_vanzare_cu_tva, 0)), valoare - ROUND(cantitate * pret_intrare, 2)
FROM vi_lines WHERE type_store='FIFO' ORDER BY rn

# The touched positions again equal their batches: quantity, value (the sum
# of the batches' money values, each ROUND(cantitate * pret_intrare, 2) +
# ajustare, the same figures the entries post) and average price.

UPDATE gest_stoc s, (SELECT f.id_stoc, SUM(f.cantitate) q, SUM(ROUND(f.cantitate * f.pret_intrare, 2) + f.ajustare) v
FROM gest_stoc_lfifo f WHERE f.id_stoc IN (SELECT id_stoc FROM vi_lines WHERE type_store='FIFO')
GROUP BY f.id_stoc) b
SET s.cantitate=b.q, s.valoare_intrare=b.v, s.pret_intrare=IF(b.q<>0, ROUND(b.v / b.q, 2), 0)
WHERE s.id_stoc=b.id_stoc

UPDATE gest_stoc s, (SELECT p.id_stoc, SUM(p.cantitate) q, SUM(ROUND(p.cantitate * p.pret_intrare, 2) + p.ajustare) v
FROM gest_stoc_pret p WHERE p.id_stoc IN (SELECT id_stoc FROM vi_lines WHERE type_store='IS')
GROUP BY p.id_stoc) b
SET s.cantitate=b.q, s.valoare_intrare=b.v, s.pret_intrare=IF(b.q<>0, ROUND(b.v / b.q, 2), 0)
WHERE s.id_stoc=b.id_stoc

# A position's EUR price is that of its latest line that has one.

UPDATE gest_stoc s, (SELECT id_stoc, pret_euro FROM (SELECT id_stoc, pret_euro,
ROW_NUMBER() OVER (PARTITION BY id_stoc ORDER BY rn DESC) k FROM vi_lines WHERE id_stoc<>0 AND pret_euro<>0) x
WHERE k=1) t
SET s.pret_euro=t.pret_euro
WHERE s.id_stoc=t.id_stoc

# The supplier invoice: purchase value plus VAT, nothing paid.

INSERT INTO gest_furnizori (id_arhiva_doc, id_partener, total, payment, to_pay)
SELECT @vi_doc, @vi_partener, SUM(valoare) + SUM(valoare_tva), 0, 0 FROM vi_lines HAVING COUNT(*)>0

# The entries in the type's centraliser, at purchase price: debit the groups'
# stock (or expense) accounts and the deductible VAT of each rate, credit the
# supplier with the invoice total.

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT @vi_centr_doc, @vi_date,
LEFT(CONCAT(IFNULL(p.name_partener, ''), ' ', p.cod_fiscal), 255), @vi_doc_numar, '\u', @vi_doc
FROM gest_parteneri p WHERE p.id_partener=@vi_partener AND EXISTS (SELECT 1 FROM vi_lines)

SET @vi_centr = IF(EXISTS (SELECT 1 FROM vi_lines), LAST_INSERT_ID(), 0)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, id_cont_magazie, 0, SUM(valoare), @vi_date, 0 FROM vi_lines
GROUP BY id_cont_magazie HAVING SUM(valoare)<>0 ORDER BY MIN(rn)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, id_cont_tva, 0, SUM(valoare_tva), @vi_date, 0 FROM vi_lines WHERE valoare_tva<>0
GROUP BY id_cont_tva HAVING SUM(valoare_tva)<>0 ORDER BY MIN(rn)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, @vi_id_cont_furnizor, 1, SUM(valoare) + SUM(valoare_tva), @vi_date, 0 FROM vi_lines
HAVING COUNT(*)>0 AND SUM(valoare) + SUM(valoare_tva)<>0

# A FIFO position that the receipt brings back to 0.000 from below zero at
# another price would keep a value with no quantity. As an issue that empties
# a position, the receipt takes each of its batches whole (the one below zero
# with what it lacks, its own with what it brought), recorded as its pieces,
# so the position and its batches hold 0.00; the difference goes from the
# group's stock account to its expense account, as the issues post their
# cost. Cancelling the receipt puts the pieces back.

DROP TEMPORARY TABLE IF EXISTS vi_zero

CREATE TEMPORARY TABLE vi_zero (
  id_stoc_lfifo INT NOT NULL PRIMARY KEY,
  id_stoc INT NOT NULL,
  cantitate DECIMAL(15,3) NOT NULL,
  valoare DECIMAL(17,2) NOT NULL,
  cont_magazie VARCHAR(20) NULL,
  cont_cheltuiala VARCHAR(20) NULL,
  name_group VARCHAR(100) NULL
) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO vi_zero (id_stoc_lfifo, id_stoc, cantitate, valoare, cont_magazie, cont_cheltuiala, name_group)
SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, ROUND(f.cantitate * f.pret_intrare, 2) + f.ajustare, g.cont_magazie,
g.cont_cheltuiala, g.name_group
FROM gest_stoc s JOIN gest_stoc_lfifo f ON f.id_stoc=s.id_stoc LEFT JOIN gest_grupe g ON g.id_group=s.id_group
WHERE s.id_stoc IN (SELECT id_stoc FROM vi_lines WHERE type_store='FIFO') AND s.cantitate=0 AND s.valoare_intrare<>0
AND (f.cantitate<>0 OR ROUND(f.cantitate * f.pret_intrare, 2) + f.ajustare<>0)

SET @vi_msg = (SELECT LEFT(CONCAT('Contul de cheltuieli "', IFNULL(cont_cheltuiala, ''), '" al grupei "', name_group,
'" nu exista in planul de conturi sau nu primeste inregistrari'), 128)
FROM vi_zero z WHERE NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a WHERE a.value_account=z.cont_cheltuiala
AND a.valid_account=0) ORDER BY id_stoc LIMIT 1)

IF @vi_msg IS NOT NULL THEN
SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@vi_msg;
END IF

INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare)
SELECT @vi_doc, id_stoc_lfifo, cantitate, valoare FROM vi_zero ORDER BY id_stoc_lfifo

UPDATE gest_stoc_lfifo f JOIN vi_zero z ON z.id_stoc_lfifo=f.id_stoc_lfifo
SET f.cantitate=0, f.ajustare=0

UPDATE gest_stoc s JOIN (SELECT DISTINCT id_stoc FROM vi_zero) z ON z.id_stoc=s.id_stoc
SET s.cantitate=0, s.valoare_intrare=0, s.pret_intrare=0

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, a.id_account, 0, SUM(z.valoare), @vi_date, 0
FROM vi_zero z JOIN quorlix_plan_cont a ON a.value_account=z.cont_cheltuiala AND a.valid_account=0
GROUP BY a.id_account HAVING SUM(z.valoare)<>0 ORDER BY MIN(z.id_stoc)

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont, anulat)
SELECT @vi_centr, a.id_account, 1, SUM(z.valoare), @vi_date, 0
FROM vi_zero z JOIN quorlix_plan_cont a ON a.value_account=z.cont_magazie AND a.valid_account=0
GROUP BY a.id_account HAVING SUM(z.valoare)<>0 ORDER BY MIN(z.id_stoc)

DROP TEMPORARY TABLE IF EXISTS vi_zero

# A receipt worth nothing leaves no accounting document without lines.

DELETE FROM quorlix_centr_row WHERE id_centr_row=@vi_centr AND @vi_centr<>0
AND NOT EXISTS (SELECT 1 FROM quorlix_centr_cont WHERE id_centr_row=@vi_centr)

# The posted lines leave the user's list.

DELETE i FROM gest_intrari i, vi_lines l WHERE i.id_input=l.id_input AND i.username='\u'

DROP TEMPORARY TABLE IF EXISTS vi_lines
