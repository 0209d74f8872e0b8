# Price list for the cash register: run by "Generare PLU" ("Generare - G")
# inside one transaction; the editor shows export_sapel and writes it to the
# register's PLU file, which empties the table.
$$01
# One row per position of the shop (store 2) that has a bar code and stock:
# the register's code of its group's VAT rate (groups at a rate without a
# register code are left out), the gross sale price of its newest batch from
# a receipt not cancelled (above 0) and that receipt's date.

DELETE FROM export_sapel

INSERT INTO export_sapel (id_codbara, id_stoc_lfifo, cod_bara, cota_tva, pret_vanzare, denumire, date_operation)
SELECT s.id_codbara, f.id_stoc_lfifo, c.cod_bara, t.cod_casa, f.pret_vanzare_cu_tva, LEFT(a.name_articol, 40),
d.date_operation
FROM gest_stoc s
JOIN gest_codbara c ON c.id_codbara=s.id_codbara
JOIN gest_articole a ON a.id_articol=s.id_articol
JOIN gest_grupe g ON g.id_group=s.id_group
JOIN gest_tva t ON t.procent_tva=g.procent_tva AND t.cod_casa IS NOT NULL
JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=(SELECT b.id_stoc_lfifo FROM gest_stoc_lfifo b
JOIN gest_arhiva_doc r ON r.id_arhiva_doc=b.id_arhiva_doc
JOIN gest_documente k ON k.id_document=r.id_document AND k.type_document='INT'
WHERE b.id_stoc=s.id_stoc AND r.anulat<>'A' AND b.pret_vanzare_cu_tva>0
ORDER BY r.date_operation DESC, b.id_stoc_lfifo DESC LIMIT 1)
JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc
WHERE s.id_store=2 AND s.id_codbara<>0 AND s.cantitate>0
ORDER BY c.cod_bara

