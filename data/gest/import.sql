$$01
# Partners of the stock program Tarvom. importDiverse() loads its "firme.dbf"
# into d_firme (key id_d_firme) before this section runs. The fields of
# "firme.dbf" this section assumes, all character fields:
#   DENUMIRE   partner name
#   CODFISCAL  fiscal code
#   LOCALIT    town
#   JUDET      county
#   CONT       bank account
#   BANCA      bank
# A partner already kept is skipped: by fiscal code when the file gives one,
# else by name; of several rows of the file naming one partner the first is
# taken. Rows without a name are left out. The loader's table has the
# server's default collation: comparisons with the partners name theirs.
INSERT INTO gest_parteneri (name_partener, cod_fiscal, localitate, judet, cont_bancar, banca)
SELECT TRIM(f.DENUMIRE), TRIM(IFNULL(f.CODFISCAL, '')), TRIM(IFNULL(f.LOCALIT, '')), TRIM(IFNULL(f.JUDET, '')),
       TRIM(IFNULL(f.CONT, '')), TRIM(IFNULL(f.BANCA, ''))
FROM d_firme f
WHERE TRIM(IFNULL(f.DENUMIRE, '')) <> ''
AND f.id_d_firme = (
    SELECT MIN(g.id_d_firme) FROM d_firme g
    WHERE IF(TRIM(IFNULL(f.CODFISCAL, '')) <> '',
             TRIM(IFNULL(g.CODFISCAL, '')) = TRIM(f.CODFISCAL),
             TRIM(IFNULL(g.CODFISCAL, '')) = '' AND TRIM(IFNULL(g.DENUMIRE, '')) = TRIM(f.DENUMIRE)))
AND NOT EXISTS (
    SELECT 1 FROM gest_parteneri p
    WHERE IF(TRIM(IFNULL(f.CODFISCAL, '')) <> '',
             p.cod_fiscal = TRIM(f.CODFISCAL) COLLATE utf8mb4_unicode_ci,
             p.name_partener = TRIM(f.DENUMIRE) COLLATE utf8mb4_unicode_ci))

