# Cancelling an archived document: one section per kind, run by the archive's
# "Anulare document" in one transaction with \i = the document's id_arhiva_doc.
# A cancel corrects an open month: the document stays, marked anulat='A', and
# its accounting entries are deleted (their lines, then the entries), with no
# counter-entry. A refusal (SIGNAL) leaves every table as it was.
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

