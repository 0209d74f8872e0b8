# Processings of documents selected in the archive: one section per row of
# gest_prelucrare_dialogs, named by its code_dialog, run in one transaction
# with \i = the selected documents' ids as "(<id>,<id>,0)" and \u = the user.
# No statement ends the transaction.

$$01
# Copy the article rows of the selected receipts and issues into the user's
# pending issue lines, in the order of selection and of their rows: the
# issues editor then validates them as a new issue. Retail rows stay retail (kind 3); the VAT is
# that of the sale price, as the issues editor computes it. Cancelled
# documents moved nothing and are skipped.

SET @pr_m=IF('\i' REGEXP '^[(][0-9]+(,[0-9]+)*[)]$', NULL, 'Lista de documente nu este valida')

IF @pr_m IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT=@pr_m; END IF

SET @pr_ids=SUBSTRING('\i', 2, CHAR_LENGTH('\i')-2)

INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara, cantitate,
pret_intrare, pret_vanzare, pret_euro, pret_vanzare_cu_tva, procent_tva, valoare_tva, tip_iesire)
SELECT '\u', r.id_store, r.id_group, r.id_articol, r.id_stoc, r.id_stoc_pret, r.id_codbara, r.cantitate,
0, r.pret_vanzare, r.pret_euro, IF(r.tip_intrare=3, r.pret_vanzare_cu_tva, 0), r.procent_tva,
ROUND(r.cantitate*r.pret_vanzare*r.procent_tva/100, 2), IF(r.tip_intrare=3, 3, 0)
FROM gest_arhiva_row r JOIN gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc
JOIN gest_documente t ON t.id_document=d.id_document
WHERE t.type_document IN ('INT', 'IES') AND d.anulat<>'A' AND FIND_IN_SET(r.id_arhiva_doc, @pr_ids)>0
ORDER BY FIND_IN_SET(r.id_arhiva_doc, @pr_ids), r.id_arhiva_row

