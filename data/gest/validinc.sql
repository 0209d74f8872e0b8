# Receipts from customers: one section per receipt document type (gest_documente,
# type_document 'INC'), named by its code_document and run by the customer
# invoices window's "Validare" in one transaction. \i is the list of the
# invoices shown, "(id_client,...)"; only those with an amount marked
# (to_pay<>0) are collected. \u is the user, \y \m \d the working date.
#
# The document: the type chosen (gest_detalii.id_document_validare), the
# partner of the marked invoices, the number asked first, one row per invoice
# collected (id_document_incasare_plata its issue, valoare_document_incasare_plata
# the amount). Each invoice's payment grows by its mark, which goes back to 0.
# The entry debits the account of the type's centraliser (cash or bank) and
# credits the customers' account (gest_config.cont_client).
# A zero amount or marks of more than one partner refuse the document with
# nothing written. @pi_doc is left naming the document: before the commit the
# window checks it against the amounts it showed. The sections are the same
# statements: keep them alike.
$$41
# Incasare client (casa).
$INCPLA

# Validations of the company wait here for one another (the one row of
# gest_config is their lock); then every listed invoice is locked to the end
# of the run: no mark or payment of theirs changes while the run reads them,
# and two sessions cannot pay the same amount twice.

SELECT zile_scadenta FROM gest_config FOR UPDATE

SELECT id_client FROM gest_clienti WHERE id_client IN \i FOR UPDATE

SET @pi_msg=NULL, @pi_doc=NULL, @pi_rand=NULL

SET @pi_tip=(SELECT MAX(id_document_validare) FROM gest_detalii WHERE username='\u')

SET @pi_centr=(SELECT MAX(id_centr_1) FROM gest_documente WHERE id_document=@pi_tip AND type_document='INC')

SET @pi_centr_cont=(SELECT MAX(cont) FROM quorlix_centr_doc WHERE id_centr_doc=@pi_centr)

SET @pi_id_centr_cont=(SELECT MAX(id_account) FROM quorlix_plan_cont
WHERE value_account=@pi_centr_cont AND valid_account=0)

SET @pi_partener_cont=(SELECT MAX(cont_client) FROM gest_config)

SET @pi_id_partener_cont=(SELECT MAX(id_account) FROM quorlix_plan_cont
WHERE value_account=@pi_partener_cont AND valid_account=0)

SET @pi_data=STR_TO_DATE('\y-\m-\d', '%Y-%c-%e')

SET @pi_numar=(SELECT IFNULL(MAX(doc_numar), '') FROM gest_detalii WHERE username='\u')

# What is marked: the amount, the partners (by id) and the one partner.

SET @pi_total=(SELECT IFNULL(SUM(to_pay), 0) FROM gest_clienti WHERE id_client IN \i AND to_pay<>0)

SET @pi_parteneri=(SELECT COUNT(DISTINCT id_partener) FROM gest_clienti WHERE id_client IN \i AND to_pay<>0)

SET @pi_partener=(SELECT IFNULL(MAX(id_partener), 0) FROM gest_clienti WHERE id_client IN \i AND to_pay<>0)

# The first thing that does not hold refuses the document: nothing is written.

SET @pi_msg=LEFT(COALESCE(
IF(@pi_total=0, 'Valoarea de incasat este zero', NULL),
IF(@pi_parteneri>1, 'Nu puteti incasa de la mai multi clienti cu un singur document de incasare', NULL),
IF(@pi_centr IS NULL, 'Tipul de document ales nu este un document de incasare', NULL),
IF(EXISTS (SELECT 1 FROM quorlix_centr_doc WHERE id_centr_doc=@pi_centr), NULL,
'Centralizatorul tipului de document nu exista'),
IF(@pi_data IS NULL, 'Data de lucru a utilizatorului lipseste', NULL),
IF(@pi_id_centr_cont IS NULL, CONCAT('Contul "', IFNULL(@pi_centr_cont, ''),
'" al centralizatorului nu exista in planul de conturi sau nu primeste inregistrari'), NULL),
IF(@pi_id_partener_cont IS NULL, CONCAT('Contul clientilor "', IFNULL(@pi_partener_cont, ''),
'" nu exista in planul de conturi sau nu primeste inregistrari'), NULL)), 128)

IF @pi_msg IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@pi_msg; END IF

# The document: one row per marked invoice, naming it and the amount paid.

INSERT INTO gest_arhiva_doc (id_document, id_partener, id_person, id_intocmit, doc_number, doc_aux_number,
date_operation, date_expiration, username, anulat)
VALUES (@pi_tip, @pi_partener, 0, 0, @pi_numar, '', @pi_data, @pi_data, '\u', '')

SET @pi_doc=LAST_INSERT_ID()

INSERT INTO gest_arhiva_row (id_arhiva_doc, id_document_incasare_plata, valoare_document_incasare_plata)
SELECT @pi_doc, id_arhiva_doc, to_pay FROM gest_clienti WHERE id_client IN \i AND to_pay<>0 ORDER BY id_client

# The invoices: what was marked is now paid (left to right: payment first).

UPDATE gest_clienti SET payment=payment+to_pay, to_pay=0 WHERE id_client IN \i AND to_pay<>0

# One balanced entry in the type's centraliser.

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT @pi_centr, @pi_data, LEFT(CONCAT(IFNULL((SELECT MAX(name_partener) FROM gest_parteneri
WHERE id_partener=@pi_partener), ''), ' ', IFNULL((SELECT MAX(cod_fiscal) FROM gest_parteneri
WHERE id_partener=@pi_partener), '')), 255), @pi_numar, '\u', @pi_doc FROM DUAL

SET @pi_rand=LAST_INSERT_ID()

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont,
cont_gest, anulat) VALUES
(@pi_rand, @pi_id_centr_cont, 0, @pi_total, 0, @pi_data, 0, 0),
(@pi_rand, @pi_id_partener_cont, 1, @pi_total, 0, @pi_data, 0, 0)

$$42
# Incasare client prin banca.
$INCPLA

# Validations of the company wait here for one another (the one row of
# gest_config is their lock); then every listed invoice is locked to the end
# of the run: no mark or payment of theirs changes while the run reads them,
# and two sessions cannot pay the same amount twice.

SELECT zile_scadenta FROM gest_config FOR UPDATE

SELECT id_client FROM gest_clienti WHERE id_client IN \i FOR UPDATE

SET @pi_msg=NULL, @pi_doc=NULL, @pi_rand=NULL

SET @pi_tip=(SELECT MAX(id_document_validare) FROM gest_detalii WHERE username='\u')

SET @pi_centr=(SELECT MAX(id_centr_1) FROM gest_documente WHERE id_document=@pi_tip AND type_document='INC')

SET @pi_centr_cont=(SELECT MAX(cont) FROM quorlix_centr_doc WHERE id_centr_doc=@pi_centr)

SET @pi_id_centr_cont=(SELECT MAX(id_account) FROM quorlix_plan_cont
WHERE value_account=@pi_centr_cont AND valid_account=0)

SET @pi_partener_cont=(SELECT MAX(cont_client) FROM gest_config)

SET @pi_id_partener_cont=(SELECT MAX(id_account) FROM quorlix_plan_cont
WHERE value_account=@pi_partener_cont AND valid_account=0)

SET @pi_data=STR_TO_DATE('\y-\m-\d', '%Y-%c-%e')

SET @pi_numar=(SELECT IFNULL(MAX(doc_numar), '') FROM gest_detalii WHERE username='\u')

# What is marked: the amount, the partners (by id) and the one partner.

SET @pi_total=(SELECT IFNULL(SUM(to_pay), 0) FROM gest_clienti WHERE id_client IN \i AND to_pay<>0)

SET @pi_parteneri=(SELECT COUNT(DISTINCT id_partener) FROM gest_clienti WHERE id_client IN \i AND to_pay<>0)

SET @pi_partener=(SELECT IFNULL(MAX(id_partener), 0) FROM gest_clienti WHERE id_client IN \i AND to_pay<>0)

# The first thing that does not hold refuses the document: nothing is written.

SET @pi_msg=LEFT(COALESCE(
IF(@pi_total=0, 'Valoarea de incasat este zero', NULL),
IF(@pi_parteneri>1, 'Nu puteti incasa de la mai multi clienti cu un singur document de incasare', NULL),
IF(@pi_centr IS NULL, 'Tipul de document ales nu este un document de incasare', NULL),
IF(EXISTS (SELECT 1 FROM quorlix_centr_doc WHERE id_centr_doc=@pi_centr), NULL,
'Centralizatorul tipului de document nu exista'),
IF(@pi_data IS NULL, 'Data de lucru a utilizatorului lipseste', NULL),
IF(@pi_id_centr_cont IS NULL, CONCAT('Contul "', IFNULL(@pi_centr_cont, ''),
'" al centralizatorului nu exista in planul de conturi sau nu primeste inregistrari'), NULL),
IF(@pi_id_partener_cont IS NULL, CONCAT('Contul clientilor "', IFNULL(@pi_partener_cont, ''),
'" nu exista in planul de conturi sau nu primeste inregistrari'), NULL)), 128)

IF @pi_msg IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@pi_msg; END IF

# The document: one row per marked invoice, naming it and the amount paid.

INSERT INTO gest_arhiva_doc (id_document, id_partener, id_person, id_intocmit, doc_number, doc_aux_number,
date_operation, date_expiration, username, anulat)
VALUES (@pi_tip, @pi_partener, 0, 0, @pi_numar, '', @pi_data, @pi_data, '\u', '')

SET @pi_doc=LAST_INSERT_ID()

INSERT INTO gest_arhiva_row (id_arhiva_doc, id_document_incasare_plata, valoare_document_incasare_plata)
SELECT @pi_doc, id_arhiva_doc, to_pay FROM gest_clienti WHERE id_client IN \i AND to_pay<>0 ORDER BY id_client

# The invoices: what was marked is now paid (left to right: payment first).

UPDATE gest_clienti SET payment=payment+to_pay, to_pay=0 WHERE id_client IN \i AND to_pay<>0

# One balanced entry in the type's centraliser.

INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, username, id_arhiva_doc)
SELECT @pi_centr, @pi_data, LEFT(CONCAT(IFNULL((SELECT MAX(name_partener) FROM gest_parteneri
WHERE id_partener=@pi_partener), ''), ' ', IFNULL((SELECT MAX(cod_fiscal) FROM gest_parteneri
WHERE id_partener=@pi_partener), '')), 255), @pi_numar, '\u', @pi_doc FROM DUAL

SET @pi_rand=LAST_INSERT_ID()

INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, suma_euro, date_centr_cont,
cont_gest, anulat) VALUES
(@pi_rand, @pi_id_centr_cont, 0, @pi_total, 0, @pi_data, 0, 0),
(@pi_rand, @pi_id_partener_cont, 1, @pi_total, 0, @pi_data, 0, 0)

