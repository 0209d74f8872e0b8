# Company database of qtQuorlix. Run on the server's "mysql" database with
# \i = the database name (checked by the caller; written `\i` wherever it names
# the database, so that names such as "123" or "order" work) and \j = the company name.
#  00.01 creates the database (creation only);
#  00.02 creates every table and inserts nothing (creation and every update,
#        which copies the old rows back into these tables afterwards);
#  00.03 seeds the tables whose rows an update copies back, and registers the
#        company in the catalogue as its last statement (creation only);
#  00.04 seeds only the tables an update does not copy back (creation and
#        every update);
#  00.05 gives rows copied from an older release the values the current
#        scripts keep (every update, after the copy).
# Every table is InnoDB, utf8mb4, collation utf8mb4_unicode_ci (the catalogue's).
# No foreign keys, triggers or views: the update moves tables one by one.
$$00.01

CREATE DATABASE `\i` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci

$$00.02

# The update re-creates the database with the server's defaults first.

ALTER DATABASE `\i` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci

# Settings and definitions

CREATE TABLE `\i`.quorlix_detalii (
  id_detalii INT NOT NULL DEFAULT 1 PRIMARY KEY,
  nume_firma VARCHAR(255) NOT NULL DEFAULT '',
  cod_fiscal VARCHAR(20) NOT NULL DEFAULT '',
  formula_file_name VARCHAR(255) NOT NULL DEFAULT '',
  default_extension VARCHAR(255) NOT NULL DEFAULT '',
  pictures_extension VARCHAR(255) NOT NULL DEFAULT '',
  cont_casa VARCHAR(20) NOT NULL DEFAULT '',
  numar_fila_casa INT NOT NULL DEFAULT 1,
  cont_fisa VARCHAR(20) NOT NULL DEFAULT '',
  fisa_cont_dela DATE NULL DEFAULT NULL,
  fisa_cont_panala DATE NULL DEFAULT NULL,
  nume_administrator VARCHAR(100) NOT NULL DEFAULT '',
  prenume_administrator VARCHAR(100) NOT NULL DEFAULT '',
  functia_administrator VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_config (
  procent_tva DECIMAL(5,2) NOT NULL DEFAULT 0,
  cont_venit VARCHAR(20) NOT NULL DEFAULT '',
  fisa_cont_sold_initial_debit DECIMAL(15,2) NOT NULL DEFAULT 0,
  fisa_cont_rulaj_debit DECIMAL(15,2) NOT NULL DEFAULT 0,
  fisa_cont_sold_initial_credit DECIMAL(15,2) NOT NULL DEFAULT 0,
  fisa_cont_rulaj_credit DECIMAL(15,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_conturi_bancare (
  id_banci INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  numar_cont VARCHAR(34) NOT NULL DEFAULT '',
  banca VARCHAR(100) NOT NULL DEFAULT '',
  filiala VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_config (
  zile_scadenta INT NOT NULL DEFAULT 30,
  cont_furnizor VARCHAR(20) NOT NULL DEFAULT '',
  cont_client VARCHAR(20) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_tva (
  procent_tva DECIMAL(5,2) NOT NULL PRIMARY KEY,
  cont_tva_colectat VARCHAR(20) NOT NULL DEFAULT '',
  cont_tva_deductibil VARCHAR(20) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_version (
  version VARCHAR(32) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# The cash register's code of a VAT rate: '1' the standard rate, '3' the reduced one.

ALTER TABLE `\i`.gest_tva ADD cod_casa CHAR(1) NULL DEFAULT NULL, ADD UNIQUE KEY cod_casa (cod_casa)

CREATE TABLE `\i`.quorlix_years_months (
  quorlix_year SMALLINT NOT NULL,
  quorlix_month TINYINT NOT NULL,
  inchis CHAR(1) NOT NULL DEFAULT '',
  PRIMARY KEY (quorlix_year, quorlix_month)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_documente (
  id_document INT NOT NULL PRIMARY KEY,
  code_document VARCHAR(20) NOT NULL DEFAULT '',
  name_document VARCHAR(100) NOT NULL DEFAULT '',
  type_document CHAR(3) NOT NULL DEFAULT '',
  order_document INT NOT NULL DEFAULT 0,
  used CHAR(1) NOT NULL DEFAULT 'U',
  free_all VARCHAR(20) NULL DEFAULT NULL,
  id_centr_1 INT NOT NULL DEFAULT 0,
  id_centr_2 INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_users_documente (
  id_document INT NOT NULL,
  username VARCHAR(80) NOT NULL,
  PRIMARY KEY (id_document, username)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_prelucrare_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_listare_dialogs (
  id_dialog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  format_filename VARCHAR(255) NOT NULL DEFAULT '',
  output_filename VARCHAR(255) NOT NULL DEFAULT '',
  default_format CHAR(1) NOT NULL DEFAULT 'N'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_detalii (
  username VARCHAR(80) NOT NULL PRIMARY KEY,
  id_document_validare INT NULL DEFAULT NULL,
  gest_store_id INT NULL DEFAULT NULL,
  gest_group_id INT NULL DEFAULT NULL,
  gest_articol_id INT NULL DEFAULT NULL,
  partener_cautare_furnizor VARCHAR(255) NULL DEFAULT NULL,
  partener_cautare_client VARCHAR(255) NULL DEFAULT NULL,
  data_inceput DATE NULL DEFAULT NULL,
  data_sfarsit DATE NULL DEFAULT NULL,
  nume_partener VARCHAR(255) NULL DEFAULT NULL,
  doc_partener VARCHAR(255) NULL DEFAULT NULL,
  doc_numar VARCHAR(50) NULL DEFAULT NULL,
  doc_numar_aux VARCHAR(50) NULL DEFAULT NULL,
  name_account_value_1 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_1 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_1 VARCHAR(255) NULL DEFAULT NULL,
  name_account_value_2 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_2 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_2 VARCHAR(255) NULL DEFAULT NULL,
  name_account_value_3 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_3 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_3 VARCHAR(255) NULL DEFAULT NULL,
  name_account_value_4 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_4 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_4 VARCHAR(255) NULL DEFAULT NULL,
  name_account_value_5 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_5 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_5 VARCHAR(255) NULL DEFAULT NULL,
  name_account_value_6 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_6 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_6 VARCHAR(255) NULL DEFAULT NULL,
  name_account_value_7 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_7 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_7 VARCHAR(255) NULL DEFAULT NULL,
  name_account_value_8 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_8 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_8 VARCHAR(255) NULL DEFAULT NULL,
  name_account_value_9 VARCHAR(20) NULL DEFAULT NULL,
  name_account_account_9 VARCHAR(20) NULL DEFAULT NULL,
  name_account_name_9 VARCHAR(255) NULL DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Accounting

CREATE TABLE `\i`.quorlix_plan_cont (
  id_account INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  value_account VARCHAR(20) NOT NULL,
  name_account VARCHAR(255) NOT NULL DEFAULT '',
  type_account TINYINT NOT NULL DEFAULT 1,
  valid_account TINYINT NOT NULL DEFAULT 0,
  UNIQUE KEY value_account (value_account)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_sold_initial (
  id_soldi INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_account INT NOT NULL DEFAULT 0,
  sold_debit DECIMAL(15,2) NOT NULL DEFAULT 0,
  sold_credit DECIMAL(15,2) NOT NULL DEFAULT 0,
  current_year SMALLINT NOT NULL DEFAULT 0,
  KEY account_year (id_account, current_year)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_predef_row (
  id_predef_row INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_predef_row VARCHAR(20) NOT NULL DEFAULT '',
  name_predef_row VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_predef_cont (
  id_predef_cont INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_predef_row INT NOT NULL DEFAULT 0,
  id_account INT NOT NULL DEFAULT 0,
  debit_credit TINYINT NOT NULL DEFAULT 0,
  KEY id_predef_row (id_predef_row)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_cont_gest (
  id_cont_gest INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_account INT NOT NULL DEFAULT 0,
  value_account VARCHAR(20) NOT NULL DEFAULT '',
  name_account VARCHAR(255) NOT NULL DEFAULT '',
  suma DECIMAL(15,2) NOT NULL DEFAULT 0,
  cont_gest TINYINT NOT NULL DEFAULT 0,
  KEY id_account (id_account)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_jurnale (
  id_jurnal INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  name_jurnal VARCHAR(100) NOT NULL DEFAULT '',
  code_jurnal VARCHAR(10) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_centr_doc (
  id_centr_doc INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_jurnal INT NOT NULL DEFAULT 0,
  name_centr_doc VARCHAR(100) NOT NULL DEFAULT '',
  code_centr_doc VARCHAR(10) NOT NULL DEFAULT '',
  monolitic CHAR(1) NOT NULL DEFAULT '',
  general CHAR(1) NOT NULL DEFAULT '',
  debit CHAR(1) NOT NULL DEFAULT '',
  credit CHAR(1) NOT NULL DEFAULT '',
  cont VARCHAR(20) NOT NULL DEFAULT '',
  id_predef_row INT NOT NULL DEFAULT 0,
  KEY id_jurnal (id_jurnal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_centr_row (
  id_centr_row INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_centr_doc INT NOT NULL DEFAULT 0,
  date_operation DATE NULL DEFAULT NULL,
  explication VARCHAR(255) NOT NULL DEFAULT '',
  doc_number VARCHAR(50) NOT NULL DEFAULT '',
  username VARCHAR(80) NOT NULL DEFAULT '',
  id_arhiva_doc INT NOT NULL DEFAULT 0,
  generated_class SMALLINT NULL DEFAULT NULL,
  KEY doc_date (id_centr_doc, date_operation),
  KEY date_operation (date_operation),
  KEY id_arhiva_doc (id_arhiva_doc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# An entry line needs its account: a missing one is refused, never stored as NULL.
# The key on the document covers what the trial balance sums, so its turnover
# is read from the key alone.

CREATE TABLE `\i`.quorlix_centr_cont (
  id_centr_cont INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_centr_row INT NOT NULL DEFAULT 0,
  id_account INT NOT NULL,
  debit_credit TINYINT NOT NULL DEFAULT 0,
  suma DECIMAL(15,2) NOT NULL DEFAULT 0,
  suma_euro DECIMAL(15,2) NOT NULL DEFAULT 0,
  date_centr_cont DATE NULL DEFAULT NULL,
  cont_gest TINYINT NOT NULL DEFAULT 0,
  anulat TINYINT NOT NULL DEFAULT 0,
  KEY id_centr_row (id_centr_row, anulat, id_account, debit_credit, suma),
  KEY id_account (id_account)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# The journal archive has the very columns of the journal tables.

CREATE TABLE `\i`.arhiva_centr_row LIKE `\i`.quorlix_centr_row

CREATE TABLE `\i`.arhiva_centr_cont LIKE `\i`.quorlix_centr_cont

CREATE TABLE `\i`.monetar (
  id_monetar INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tip_moneda DECIMAL(12,2) NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  valoare DECIMAL(15,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Stock nomenclatures

CREATE TABLE `\i`.gest_magazii (
  id_store INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_store VARCHAR(20) NOT NULL DEFAULT '',
  name_store VARCHAR(100) NOT NULL DEFAULT '',
  type_store VARCHAR(10) NOT NULL DEFAULT '',
  cheltuieli CHAR(1) NOT NULL DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_grupe (
  id_group INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_group VARCHAR(50) NOT NULL DEFAULT '',
  name_group VARCHAR(100) NOT NULL DEFAULT '',
  procent_tva DECIMAL(5,2) NOT NULL DEFAULT 0,
  procent_tva_colectat DECIMAL(5,2) NOT NULL DEFAULT 0,
  procent_tva_neexigibil DECIMAL(5,2) NOT NULL DEFAULT 0,
  cont_magazie VARCHAR(20) NOT NULL DEFAULT '',
  cont_venit VARCHAR(20) NOT NULL DEFAULT '',
  cheltuieli CHAR(1) NOT NULL DEFAULT '0',
  cont_cheltuiala VARCHAR(20) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_articole (
  id_articol INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  name_articol VARCHAR(100) NOT NULL DEFAULT '',
  um_articol VARCHAR(10) NOT NULL DEFAULT '',
  id_group INT NOT NULL DEFAULT 0,
  code_articol VARCHAR(20) NOT NULL DEFAULT '',
  cheltuieli CHAR(1) NOT NULL DEFAULT '0',
  KEY id_group (id_group),
  KEY name_articol (name_articol)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_codbara (
  id_codbara INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  cod_bara VARCHAR(13) NOT NULL,
  id_articol INT NOT NULL DEFAULT 0,
  UNIQUE KEY cod_bara (cod_bara),
  KEY id_articol (id_articol)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_parteneri (
  id_partener INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  name_partener VARCHAR(255) NULL DEFAULT NULL,
  localitate VARCHAR(100) NULL DEFAULT NULL,
  judet VARCHAR(100) NULL DEFAULT NULL,
  cont_bancar VARCHAR(100) NULL DEFAULT NULL,
  banca VARCHAR(100) NULL DEFAULT NULL,
  cod_fiscal VARCHAR(20) NOT NULL DEFAULT '',
  KEY name_partener (name_partener)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_persoane (
  id_person INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  name_person VARCHAR(100) NOT NULL DEFAULT '',
  cnp_person VARCHAR(13) NOT NULL DEFAULT '',
  buletin_person VARCHAR(20) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Stock lines being prepared (per user); a default kind of 3 would mark retail lines.
# A retail line keeps its value, quantity times the purchase price as typed
# (four decimals) in bani, in valoare_intrare; the other lines leave it NULL
# and are worth ROUND(cantitate * pret_intrare, 2).

CREATE TABLE `\i`.gest_intrari (
  id_input INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_store INT NOT NULL DEFAULT 0,
  id_group INT NOT NULL DEFAULT 0,
  id_articol INT NOT NULL DEFAULT 0,
  id_stoc INT NOT NULL DEFAULT 0,
  id_stoc_pret INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  pret_intrare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_euro DECIMAL(15,2) NOT NULL DEFAULT 0,
  procent_tva DECIMAL(5,2) NOT NULL DEFAULT 0,
  valoare_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  username VARCHAR(80) NOT NULL DEFAULT '',
  adaos DECIMAL(9,2) NOT NULL DEFAULT 0,
  pret_vanzare DECIMAL(15,2) NOT NULL DEFAULT 0,
  tip_intrare TINYINT NOT NULL DEFAULT 0,
  tip_pret_vanzare TINYINT NOT NULL DEFAULT 0,
  id_codbara INT NOT NULL DEFAULT 0,
  pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  valoare_intrare DECIMAL(17,2) NULL DEFAULT NULL,
  KEY username (username)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_iesiri (
  id_output INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  username VARCHAR(80) NOT NULL DEFAULT '',
  id_store INT NOT NULL DEFAULT 0,
  id_group INT NOT NULL DEFAULT 0,
  id_articol INT NOT NULL DEFAULT 0,
  id_stoc INT NOT NULL DEFAULT 0,
  id_stoc_pret INT NOT NULL DEFAULT 0,
  id_codbara INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  pret_intrare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_vanzare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_euro DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  procent_tva DECIMAL(5,2) NOT NULL DEFAULT 0,
  valoare_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  tip_iesire TINYINT NOT NULL DEFAULT 0,
  KEY username (username)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_inventory (
  id_inventory INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_store INT NOT NULL DEFAULT 0,
  id_group INT NOT NULL DEFAULT 0,
  id_articol INT NOT NULL DEFAULT 0,
  id_codbara INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  username VARCHAR(80) NOT NULL DEFAULT '',
  KEY codbara_store (id_codbara, id_store)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Stock positions and batches. A position's figures are summed from its
# batches: their key on the position holds what the sum reads.

CREATE TABLE `\i`.gest_stoc (
  id_stoc INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_store INT NOT NULL DEFAULT 0,
  id_group INT NOT NULL DEFAULT 0,
  id_articol INT NOT NULL DEFAULT 0,
  id_codbara INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  valoare_intrare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_intrare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_euro DECIMAL(15,2) NOT NULL DEFAULT 0,
  UNIQUE KEY position (id_store, id_group, id_articol, id_codbara),
  KEY id_articol (id_articol)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_stoc_pret (
  id_stoc_pret INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_stoc INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  pret_intrare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_euro DECIMAL(15,2) NOT NULL DEFAULT 0,
  ajustare DECIMAL(15,2) NOT NULL DEFAULT 0,
  KEY id_stoc (id_stoc, cantitate, pret_intrare, ajustare)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_stoc_lfifo (
  id_stoc_lfifo INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_stoc INT NOT NULL DEFAULT 0,
  id_arhiva_doc INT NOT NULL DEFAULT 0,
  id_codbara INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  pret_intrare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_vanzare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_vanzare_cu_tva DECIMAL(15,2) NULL DEFAULT NULL,
  ajustare DECIMAL(15,2) NOT NULL DEFAULT 0,
  KEY id_stoc (id_stoc, cantitate, pret_intrare, ajustare),
  KEY id_codbara (id_codbara)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Stock archive and invoices

CREATE TABLE `\i`.gest_arhiva_doc (
  id_arhiva_doc INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_document INT NOT NULL DEFAULT 0,
  id_partener INT NOT NULL DEFAULT 0,
  id_person INT NOT NULL DEFAULT 0,
  id_intocmit INT NOT NULL DEFAULT 0,
  doc_number VARCHAR(50) NOT NULL DEFAULT '',
  doc_aux_number VARCHAR(50) NOT NULL DEFAULT '',
  date_operation DATE NULL DEFAULT NULL,
  date_expiration DATE NULL DEFAULT NULL,
  username VARCHAR(80) NOT NULL DEFAULT '',
  anulat CHAR(1) NOT NULL DEFAULT '',
  masina VARCHAR(50) NOT NULL DEFAULT '',
  accize VARCHAR(50) NOT NULL DEFAULT '',
  id_store_to INT NOT NULL DEFAULT 0,
  id_group_to INT NOT NULL DEFAULT 0,
  KEY date_operation (date_operation),
  KEY id_document (id_document),
  KEY id_partener (id_partener),
  KEY doc_number (doc_number)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# The rows' document key also holds what the stock at a date sums, so that
# reading the movements after a date needs no other read of the rows; within
# a document it keeps the rows in the order they were written.
CREATE TABLE `\i`.gest_arhiva_row (
  id_arhiva_row INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_arhiva_doc INT NOT NULL DEFAULT 0,
  id_store INT NOT NULL DEFAULT 0,
  id_group INT NOT NULL DEFAULT 0,
  id_articol INT NOT NULL DEFAULT 0,
  id_stoc INT NOT NULL DEFAULT 0,
  id_stoc_pret INT NOT NULL DEFAULT 0,
  id_codbara INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  pret_intrare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_euro DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_vanzare DECIMAL(15,2) NOT NULL DEFAULT 0,
  pret_vanzare_cu_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  procent_tva DECIMAL(5,2) NOT NULL DEFAULT 0,
  valoare_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  adaos DECIMAL(9,2) NOT NULL DEFAULT 0,
  tip_intrare TINYINT NOT NULL DEFAULT 0,
  tip_pret_vanzare TINYINT NOT NULL DEFAULT 0,
  id_document_incasare_plata INT NOT NULL DEFAULT 0,
  valoare_document_incasare_plata DECIMAL(15,2) NOT NULL DEFAULT 0,
  lot VARCHAR(20) NOT NULL DEFAULT '',
  valoare_intrare DECIMAL(17,2) NULL DEFAULT NULL,
  KEY id_arhiva_doc (id_arhiva_doc, id_arhiva_row, id_stoc, cantitate, pret_intrare, valoare_intrare),
  KEY id_document_incasare_plata (id_document_incasare_plata),
  KEY id_articol (id_articol)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_arhiva_desc (
  id_arhiva_desc INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_arhiva_doc INT NOT NULL DEFAULT 0,
  id_stoc_lfifo INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  valoare DECIMAL(17,2) NULL DEFAULT NULL,
  KEY id_arhiva_doc (id_arhiva_doc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# An invoice's partner key holds every figure of the invoices' lists, so that
# the unpaid ones are found by it alone; within a partner it keeps the
# invoices in the order they were written.
CREATE TABLE `\i`.gest_furnizori (
  id_furnizor INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_arhiva_doc INT NOT NULL DEFAULT 0,
  id_partener INT NOT NULL DEFAULT 0,
  total DECIMAL(15,2) NOT NULL DEFAULT 0,
  payment DECIMAL(15,2) NOT NULL DEFAULT 0,
  to_pay DECIMAL(15,2) NOT NULL DEFAULT 0,
  KEY id_arhiva_doc (id_arhiva_doc),
  KEY id_partener (id_partener, id_furnizor, total, payment, to_pay, id_arhiva_doc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_clienti (
  id_client INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_arhiva_doc INT NOT NULL DEFAULT 0,
  id_partener INT NOT NULL DEFAULT 0,
  total DECIMAL(15,2) NOT NULL DEFAULT 0,
  payment DECIMAL(15,2) NOT NULL DEFAULT 0,
  to_pay DECIMAL(15,2) NOT NULL DEFAULT 0,
  KEY id_arhiva_doc (id_arhiva_doc),
  KEY id_partener (id_partener, id_client, total, payment, to_pay, id_arhiva_doc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Personnel and payroll

CREATE TABLE `\i`.salar_personal (
  id_personal INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nume_personal VARCHAR(100) NOT NULL DEFAULT '',
  prenume_personal VARCHAR(100) NOT NULL DEFAULT '',
  cod_numeric_personal VARCHAR(13) NOT NULL DEFAULT '',
  iban_bcr VARCHAR(34) NOT NULL DEFAULT '',
  iban_raiff VARCHAR(34) NOT NULL DEFAULT '',
  sex VARCHAR(30) NOT NULL DEFAULT '',
  id_sex INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_personal_photos (
  id_personal_photos INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_personal INT NOT NULL DEFAULT 0,
  image MEDIUMBLOB NULL DEFAULT NULL,
  KEY id_personal (id_personal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_intretinute (
  id_intretinut INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_personal INT NOT NULL DEFAULT 0,
  nume_intretinut VARCHAR(100) NOT NULL DEFAULT '',
  prenume_intretinut VARCHAR(100) NOT NULL DEFAULT '',
  cod_numeric_personal_intretinut VARCHAR(13) NOT NULL DEFAULT '',
  KEY id_personal (id_personal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_grupe (
  id_salar_grupa INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_grupa VARCHAR(20) NOT NULL DEFAULT '',
  name_salar_grupa VARCHAR(100) NOT NULL DEFAULT '',
  type_grupa VARCHAR(10) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_salarii (
  id_salar INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_personal INT NOT NULL DEFAULT 0,
  id_salar_grupa INT NOT NULL DEFAULT 0,
  data_validare DATE NULL DEFAULT NULL,
  functia VARCHAR(100) NOT NULL DEFAULT '',
  salar_brut DECIMAL(15,2) NOT NULL DEFAULT 0,
  impozit_salar DECIMAL(15,2) NOT NULL DEFAULT 0,
  avans DECIMAL(15,2) NOT NULL DEFAULT 0,
  rest_de_plata DECIMAL(15,2) NOT NULL DEFAULT 0,
  norma INT NOT NULL DEFAULT 8,
  cas_salariat DECIMAL(15,2) NOT NULL DEFAULT 0,
  cass_salariat DECIMAL(15,2) NOT NULL DEFAULT 0,
  persoane_intretinere INT NOT NULL DEFAULT 0,
  deducere_personala DECIMAL(15,2) NOT NULL DEFAULT 0,
  venit_impozabil DECIMAL(15,2) NOT NULL DEFAULT 0,
  salar_net DECIMAL(15,2) NOT NULL DEFAULT 0,
  cam DECIMAL(15,2) NOT NULL DEFAULT 0,
  pontaj_01 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_02 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_03 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_04 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_05 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_06 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_07 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_08 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_09 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_10 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_11 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_12 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_13 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_14 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_15 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_16 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_17 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_18 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_19 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_20 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_21 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_22 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_23 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_24 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_25 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_26 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_27 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_28 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_29 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_30 VARCHAR(5) NULL DEFAULT NULL,
  pontaj_31 VARCHAR(5) NULL DEFAULT NULL,
  de_recalculat TINYINT NOT NULL DEFAULT 0,
  KEY id_personal (id_personal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# The list shows every column in this order.

CREATE TABLE `\i`.salar_valori (
  id_valoare INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  cod_valoare VARCHAR(20) NOT NULL DEFAULT '',
  tip_valoare VARCHAR(10) NOT NULL DEFAULT '',
  explicatie VARCHAR(255) NOT NULL DEFAULT '',
  valoare DECIMAL(15,4) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_sarbatori (
  id_sarbatoare INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  data DATE NOT NULL,
  explicatie VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Fixed assets

CREATE TABLE `\i`.mifix_mifix (
  id_mifix INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  denumire_mifix VARCHAR(255) NOT NULL DEFAULT '',
  cod_clasificare VARCHAR(20) NOT NULL DEFAULT '',
  valoare_intrare DECIMAL(15,2) NOT NULL DEFAULT 0,
  data_intrare DATE NULL DEFAULT NULL,
  durata_normata INT NOT NULL DEFAULT 0,
  norma_amortizare DECIMAL(10,7) NOT NULL DEFAULT 0,
  cont_amortizare VARCHAR(20) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.mifix_amortizari (
  id_amortizari INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_mifix INT NOT NULL DEFAULT 0,
  anul SMALLINT NOT NULL DEFAULT 0,
  luna TINYINT NOT NULL DEFAULT 0,
  amortizare_lunara DECIMAL(15,2) NOT NULL DEFAULT 0,
  UNIQUE KEY asset_month (id_mifix, anul, luna)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Imports from the Hostware database

CREATE TABLE `\i`.import_hostware_receptii (
  id_hostware_receptii INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  belyeg VARCHAR(20) NOT NULL DEFAULT '',
  total_cu_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  total_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  data_operatie DATE NULL DEFAULT NULL,
  cod_partener VARCHAR(20) NOT NULL DEFAULT '',
  partener_hostware VARCHAR(255) NOT NULL DEFAULT '',
  partener_quorlix VARCHAR(255) NOT NULL DEFAULT '',
  numar_document VARCHAR(50) NOT NULL DEFAULT '',
  id_partener INT NOT NULL DEFAULT 0,
  procent_tva DECIMAL(5,2) NULL DEFAULT NULL,
  numar_linii INT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# A staged row sums the Hostware lines of one group at one VAT rate; a line
# whose VAT fits no rate is a row of its own without a rate.

CREATE TABLE `\i`.import_hostware_vanzari (
  id_hostware_vanzari INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  data_operatie DATE NULL DEFAULT NULL,
  total_cu_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  total_tva DECIMAL(15,2) NOT NULL DEFAULT 0,
  total_consum DECIMAL(15,2) NOT NULL DEFAULT 0,
  procent_tva DECIMAL(5,2) NULL DEFAULT NULL,
  numar_linii INT NOT NULL DEFAULT 1
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.parteneri_hostware (
  id_parteneri_hostware INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_partener_quorlix INT NOT NULL DEFAULT 0,
  id_partener_hostware VARCHAR(20) NOT NULL,
  UNIQUE KEY id_partener_hostware (id_partener_hostware)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Cash-register exchange

CREATE TABLE `\i`.import_sapel (
  id_import_sapel INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  numar_casa_2 VARCHAR(10) NOT NULL DEFAULT '',
  cod_bara VARCHAR(13) NOT NULL DEFAULT '',
  pret_vanzare DECIMAL(15,2) NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  denumire VARCHAR(40) NOT NULL DEFAULT '',
  procent_tva DECIMAL(5,2) NULL DEFAULT NULL,
  KEY cod_bara (cod_bara)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.import_sapel_total (
  cod_bara VARCHAR(13) NOT NULL PRIMARY KEY,
  pret_vanzare DECIMAL(15,2) NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  valoare_vanzare DECIMAL(15,2) NOT NULL DEFAULT 0,
  id_articol INT NOT NULL DEFAULT 0,
  id_group INT NULL DEFAULT NULL,
  id_store INT NULL DEFAULT NULL,
  procent_tva DECIMAL(5,2) NULL DEFAULT NULL,
  id_codbara INT NULL DEFAULT NULL,
  id_stoc_lfifo INT NULL DEFAULT NULL,
  id_stoc INT NULL DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.import_sapel_descarcare (
  id_import_sapel_descarcare INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_stoc_lfifo INT NOT NULL DEFAULT 0,
  cantitate DECIMAL(15,3) NOT NULL DEFAULT 0,
  pret_intrare DECIMAL(15,2) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.sapel_error (
  cod_bara VARCHAR(13) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.export_sapel (
  id_export_sapel INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_codbara INT NULL DEFAULT NULL,
  id_stoc_lfifo INT NULL DEFAULT NULL,
  cod_bara VARCHAR(13) NULL DEFAULT NULL,
  cota_tva VARCHAR(5) NULL DEFAULT NULL,
  pret_vanzare DECIMAL(15,2) NULL DEFAULT NULL,
  denumire VARCHAR(40) NULL DEFAULT NULL,
  date_operation DATE NULL DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

$$00.03

# Seeds of the tables an update copies back; creation only. The ids that
# postings name in the program (stores 1 and 2, group 10, persons 1 and 5,
# centralisers 16, 18, 22, and 40 and 41 of the journal imports) are given explicitly; later rows get higher ids.

INSERT INTO `\i`.quorlix_detalii (id_detalii, nume_firma, formula_file_name, default_extension,
pictures_extension, cont_casa, numar_fila_casa, cont_fisa) VALUES
(1, '\j', 'formule.txt', '*.lst *.txt *.html', 'Imagini (*.png *.jpg *.bmp)', '5311', 1, '5311')

INSERT INTO `\i`.quorlix_config (procent_tva, cont_venit, fisa_cont_sold_initial_debit, fisa_cont_rulaj_debit,
fisa_cont_sold_initial_credit, fisa_cont_rulaj_credit) VALUES (21, '707.01', 0, 0, 0, 0)

INSERT INTO `\i`.gest_config (zile_scadenta, cont_furnizor, cont_client) VALUES (30, '401.01', '4111')

# Chart of accounts of a small company (classes 1 to 7). type_account: 0 synthetic,
# 1 analytic; valid_account: 0 usable, 1 accumulator of its analytics.

INSERT INTO `\i`.quorlix_plan_cont (value_account, name_account, type_account, valid_account) VALUES
('101', 'Capital', 0, 1),
('1011', 'Capital subscris nevarsat', 0, 0),
('1012', 'Capital subscris varsat', 0, 0),
('106', 'Rezerve', 0, 1),
('1061', 'Rezerve legale', 0, 0),
('1068', 'Alte rezerve', 0, 0),
('117', 'Rezultatul reportat', 0, 1),
('1171', 'Rezultatul reportat reprezentand profitul nerepartizat sau pierderea neacoperita', 0, 0),
('121', 'Profit sau pierdere', 0, 0),
('129', 'Repartizarea profitului', 0, 0),
('162', 'Credite bancare pe termen lung', 0, 0),
('167', 'Alte imprumuturi si datorii asimilate', 0, 0),
('201', 'Cheltuieli de constituire', 0, 0),
('205', 'Concesiuni, brevete, licente, marci comerciale, drepturi si active similare', 0, 0),
('208', 'Alte imobilizari necorporale', 0, 0),
('211', 'Terenuri si amenajari de terenuri', 0, 0),
('212', 'Constructii', 0, 0),
('213', 'Instalatii tehnice si mijloace de transport', 0, 1),
('2131', 'Echipamente tehnologice (masini, utilaje si instalatii de lucru)', 0, 0),
('2132', 'Aparate si instalatii de masurare, control si reglare', 0, 0),
('2133', 'Mijloace de transport', 0, 0),
('214', 'Mobilier, aparatura birotica, echipamente de protectie a valorilor umane si materiale si alte active corporale', 0, 0),
('231', 'Imobilizari corporale in curs de executie', 0, 0),
('267', 'Creante imobilizate', 0, 0),
('280', 'Amortizari privind imobilizarile necorporale', 0, 1),
('2801', 'Amortizarea cheltuielilor de constituire', 0, 0),
('2808', 'Amortizarea altor imobilizari necorporale', 0, 0),
('281', 'Amortizari privind imobilizarile corporale', 0, 1),
('2811', 'Amortizarea amenajarilor de terenuri', 0, 0),
('2812', 'Amortizarea constructiilor', 0, 0),
('2813', 'Amortizarea instalatiilor si mijloacelor de transport', 0, 0),
('2814', 'Amortizarea altor imobilizari corporale', 0, 0),
('301', 'Materii prime', 0, 0),
('302', 'Materiale consumabile', 0, 1),
('3021', 'Materiale auxiliare', 0, 0),
('3022', 'Combustibili', 0, 0),
('3028', 'Alte materiale consumabile', 0, 0),
('303', 'Materiale de natura obiectelor de inventar', 0, 0),
('345', 'Produse finite', 0, 0),
('371', 'Marfuri', 0, 1),
('371.01', 'Marfuri in depozit', 1, 0),
('371.11', 'Marfuri in magazin', 1, 0),
('371.14', 'Marfuri cantina', 1, 0),
('378', 'Diferente de pret la marfuri', 0, 0),
('381', 'Ambalaje', 0, 0),
('401', 'Furnizori', 0, 1),
('401.01', 'Furnizori interni', 1, 0),
('401.02', 'Furnizori externi', 1, 0),
('403', 'Efecte de platit', 0, 0),
('404', 'Furnizori de imobilizari', 0, 0),
('408', 'Furnizori - facturi nesosite', 0, 0),
('409', 'Furnizori - debitori', 0, 0),
('411', 'Clienti', 0, 1),
('4111', 'Clienti', 0, 0),
('4111.01', 'Clienti interni', 1, 0),
('4111.02', 'Clienti externi', 1, 0),
('4118', 'Clienti incerti sau in litigiu', 0, 0),
('418', 'Clienti - facturi de intocmit', 0, 0),
('419', 'Clienti - creditori', 0, 0),
('421', 'Personal - salarii datorate', 0, 0),
('423', 'Personal - ajutoare materiale datorate', 0, 0),
('425', 'Avansuri acordate personalului', 0, 0),
('427', 'Retineri din salarii datorate tertilor', 0, 0),
('428', 'Alte datorii si creante in legatura cu personalul', 0, 0),
('431', 'Asigurari sociale', 0, 1),
('4315', 'Contributia de asigurari sociale', 0, 0),
('4316', 'Contributia de asigurari sociale de sanatate', 0, 0),
('436', 'Contributia asiguratorie pentru munca', 0, 0),
('441', 'Impozitul pe profit si impozitul pe venit', 0, 1),
('4411', 'Impozitul pe profit', 0, 0),
('4418', 'Impozitul pe venit', 0, 0),
('442', 'Taxa pe valoarea adaugata', 0, 1),
('4423', 'TVA de plata', 0, 0),
('4424', 'TVA de recuperat', 0, 0),
('4426', 'TVA deductibila', 0, 1),
('4426.01', 'TVA deductibila 19%', 1, 0),
('4426.02', 'TVA deductibila 21%', 1, 0),
('4426.03', 'TVA deductibila 9%', 1, 0),
('4426.04', 'TVA deductibila 11%', 1, 0),
('4426.05', 'TVA deductibila 5%', 1, 0),
('4427', 'TVA colectata', 0, 1),
('4427.01', 'TVA colectata 19%', 1, 0),
('4427.02', 'TVA colectata 21%', 1, 0),
('4427.03', 'TVA colectata 9%', 1, 0),
('4427.04', 'TVA colectata 11%', 1, 0),
('4427.05', 'TVA colectata 5%', 1, 0),
('4427.06', 'Livrari scutite sau cota 0%', 1, 0),
('4428', 'TVA neexigibila', 0, 0),
('444', 'Impozitul pe venituri de natura salariilor', 0, 0),
('446', 'Alte impozite, taxe si varsaminte asimilate', 0, 0),
('447', 'Fonduri speciale - taxe si varsaminte asimilate', 0, 0),
('448', 'Alte datorii si creante cu bugetul', 0, 0),
('455', 'Sume datorate actionarilor/asociatilor', 0, 1),
('4551', 'Actionari/asociati - conturi curente', 0, 0),
('457', 'Dividende de plata', 0, 0),
('461', 'Debitori diversi', 0, 0),
('462', 'Creditori diversi', 0, 0),
('471', 'Cheltuieli inregistrate in avans', 0, 0),
('472', 'Venituri inregistrate in avans', 0, 0),
('473', 'Decontari din operatii in curs de clarificare', 0, 0),
('512', 'Conturi curente la banci', 0, 1),
('5121', 'Conturi la banci in lei', 0, 1),
('5121.01', 'Cont curent principal in lei', 1, 0),
('5124', 'Conturi la banci in valuta', 0, 0),
('5125', 'Sume in curs de decontare', 0, 0),
('531', 'Casa', 0, 1),
('5311', 'Casa in lei', 0, 0),
('5314', 'Casa in valuta', 0, 0),
('542', 'Avansuri de trezorerie', 0, 0),
('581', 'Viramente interne', 0, 0),
('601', 'Cheltuieli cu materiile prime', 0, 0),
('602', 'Cheltuieli cu materialele consumabile', 0, 1),
('6021', 'Cheltuieli cu materialele auxiliare', 0, 0),
('6022', 'Cheltuieli privind combustibilii', 0, 0),
('6028', 'Cheltuieli privind alte materiale consumabile', 0, 0),
('603', 'Cheltuieli privind materialele de natura obiectelor de inventar', 0, 0),
('604', 'Cheltuieli privind materialele nestocate', 0, 0),
('605', 'Cheltuieli privind energia si apa', 0, 0),
('607', 'Cheltuieli privind marfurile', 0, 1),
('607.01', 'Cheltuieli privind marfurile din depozit', 1, 0),
('607.3', 'Cheltuieli privind marfurile vandute la cantina', 1, 0),
('607.4', 'Cheltuieli privind marfurile vandute in magazin', 1, 0),
('608', 'Cheltuieli privind ambalajele', 0, 0),
('611', 'Cheltuieli cu intretinerea si reparatiile', 0, 0),
('612', 'Cheltuieli cu redeventele, locatiile de gestiune si chiriile', 0, 0),
('613', 'Cheltuieli cu primele de asigurare', 0, 0),
('622', 'Cheltuieli privind comisioanele si onorariile', 0, 0),
('623', 'Cheltuieli de protocol, reclama si publicitate', 0, 0),
('624', 'Cheltuieli cu transportul de bunuri si personal', 0, 0),
('625', 'Cheltuieli cu deplasari, detasari si transferari', 0, 0),
('626', 'Cheltuieli postale si taxe de telecomunicatii', 0, 0),
('627', 'Cheltuieli cu serviciile bancare si asimilate', 0, 0),
('628', 'Alte cheltuieli cu serviciile executate de terti', 0, 0),
('635', 'Cheltuieli cu alte impozite, taxe si varsaminte asimilate', 0, 0),
('641', 'Cheltuieli cu salariile personalului', 0, 0),
('646', 'Cheltuieli privind contributia asiguratorie pentru munca', 0, 0),
('658', 'Alte cheltuieli de exploatare', 0, 0),
('665', 'Cheltuieli din diferente de curs valutar', 0, 0),
('666', 'Cheltuieli privind dobanzile', 0, 0),
('681', 'Cheltuieli de exploatare privind amortizarile, provizioanele si ajustarile pentru depreciere', 0, 1),
('6811', 'Cheltuieli de exploatare privind amortizarea imobilizarilor', 0, 0),
('691', 'Cheltuieli cu impozitul pe profit', 0, 0),
('698', 'Cheltuieli cu impozitul pe venit', 0, 0),
('701', 'Venituri din vanzarea produselor finite', 0, 0),
('704', 'Venituri din servicii prestate', 0, 0),
('706', 'Venituri din redevente, locatii de gestiune si chirii', 0, 0),
('707', 'Venituri din vanzarea marfurilor', 0, 1),
('707.01', 'Venituri din vanzarea marfurilor din depozit', 1, 0),
('707.3', 'Venituri din vanzari cantina', 1, 0),
('707.4', 'Venituri din vanzari magazin', 1, 0),
('708', 'Venituri din activitati diverse', 0, 0),
('709', 'Reduceri comerciale acordate', 0, 0),
('758', 'Alte venituri din exploatare', 0, 0),
('765', 'Venituri din diferente de curs valutar', 0, 0),
('766', 'Venituri din dobanzi', 0, 0),
('767', 'Venituri din sconturi obtinute', 0, 0)

# Management balance: every class 6 and 7 account that takes postings, with
# its activity (1 base, 2 auxiliary, 3 selling, 4 administrative); formula
# 52.01 fills suma for the working month.

INSERT INTO `\i`.quorlix_cont_gest (id_account, value_account, name_account, suma, cont_gest)
SELECT id_account, value_account, name_account, 0,
CASE
WHEN value_account IN ('623', '624') THEN 3
WHEN value_account IN ('612', '613', '622', '625', '626', '627', '628', '635', '658', '691', '698') THEN 4
WHEN value_account IN ('665', '666', '706', '708', '758', '765', '766', '767') THEN 2
ELSE 1 END
FROM `\i`.quorlix_plan_cont
WHERE valid_account=0 AND (value_account LIKE '6%' OR value_account LIKE '7%')
ORDER BY value_account

INSERT INTO `\i`.quorlix_jurnale (id_jurnal, code_jurnal, name_jurnal) VALUES
(1, '01', 'Jurnal de cumparari'),
(2, '02', 'Jurnal de vanzari'),
(3, '03', 'Registru de casa'),
(4, '04', 'Registru de banca'),
(5, '05', 'Note contabile')

INSERT INTO `\i`.quorlix_centr_doc (id_centr_doc, id_jurnal, code_centr_doc, name_centr_doc, monolitic, general,
debit, credit, cont, id_predef_row) VALUES
(1, 1, '01', 'Receptii marfa', '', '', '', '', '', 0),
(2, 2, '01', 'Facturi vanzare', '', '', '', '', '', 0),
(3, 5, '01', 'Bonuri de consum', '', '', '', '', '', 0),
(4, 3, '01', 'Plati casa', 'X', '', '', 'X', '5311', 0),
(5, 3, '02', 'Incasari casa', 'X', '', 'X', '', '5311', 0),
(6, 4, '01', 'Plati banca', 'X', '', '', 'X', '5121.01', 0),
(7, 4, '02', 'Incasari banca', 'X', '', 'X', '', '5121.01', 0),
(8, 5, '02', 'Note contabile diverse', '', 'X', '', '', '', 0),
(16, 5, '16', 'Desc.gest.vanzari magazin', '', '', '', '', '', 0),
(18, 5, '18', 'Amortizare', '', '', '', '', '', 0),
(20, 1, '20', 'Receptii cantina', '', '', '', '', '', 0),
(21, 2, '21', 'Vanzari cantina', '', '', '', '', '', 0),
(22, 2, '22', 'Vanzari magazin', '', '', '', '', '', 0),
(40, 5, '40', 'Import Tarvom', '', 'X', '', '', '', 0),
(41, 5, '41', 'Import Tarvis', '', 'X', '', '', '', 0)

INSERT INTO `\i`.gest_magazii (id_store, code_store, name_store, type_store, cheltuieli) VALUES
(1, '001', 'Depozit', 'FIFO', '0'),
(2, '002', 'Magazin', 'FIFO', '0'),
(3, 'c_c', 'Magazie cheltuieli', 'NS', '1')

INSERT INTO `\i`.gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat,
procent_tva_neexigibil, cont_magazie, cont_venit, cheltuieli, cont_cheltuiala) VALUES
(10, '001', 'Marfuri', 21, 21, 0, '371.01', '707.01', '0', '607.01'),
(11, '707.3_19', 'Vanzari cantina', 19, 19, 0, '371.14', '707.3', '0', '607.3'),
(12, '002', 'Marfuri magazin', 21, 21, 0, '371.11', '707.4', '0', '607.4')

INSERT INTO `\i`.gest_articole (id_articol, name_articol, um_articol, id_group, code_articol, cheltuieli) VALUES
(1, 'Marfa diversa', 'buc', 10, '001', '0'),
(2, 'Vanzari cantina', 'buc', 11, '002', '0')

INSERT INTO `\i`.gest_parteneri (id_partener, name_partener, localitate, judet, cont_bancar, banca, cod_fiscal) VALUES
(1, 'Vanzari cantina', '', '', '', '', ''),
(2, 'Vanzari magazin', '', '', '', '', '')

INSERT INTO `\i`.gest_persoane (id_person, name_person, cnp_person, buletin_person) VALUES
(1, 'Administrator', '', ''),
(5, 'Ulra', '', '')

# Payroll parameters read by the salary calculation (formula 21.01): rates in
# percent, amounts in lei. The personal deduction of Codul fiscal art. 77:
# DED0..DED4 percent of the minimum wage for 0..4+ dependants, DEDSCADERE
# points less for every started DEDTREAPTA lei above it, none above it plus DEDPRAG.

INSERT INTO `\i`.salar_valori (cod_valoare, tip_valoare, explicatie, valoare) VALUES
('CAS', '%', 'Contributia de asigurari sociale (salariat)', 25),
('CASS', '%', 'Contributia de asigurari sociale de sanatate (salariat)', 10),
('IMPOZIT', '%', 'Impozitul pe veniturile din salarii', 10),
('CAM', '%', 'Contributia asiguratorie pentru munca (angajator)', 2.25),
('SALMIN', 'LEI', 'Salariul minim brut pe tara, din 1 ianuarie 2025', 4050),
('DEDPRAG', 'LEI', 'Deducere personala: plafon peste salariul minim', 2000),
('DEDTREAPTA', 'LEI', 'Deducere personala: treapta peste salariul minim', 50),
('DEDSCADERE', '%', 'Deducere personala: scadere pe treapta', 0.5),
('DED0', '%', 'Deducere personala: fara persoane in intretinere', 20),
('DED1', '%', 'Deducere personala: o persoana in intretinere', 25),
('DED2', '%', 'Deducere personala: doua persoane in intretinere', 30),
('DED3', '%', 'Deducere personala: trei persoane in intretinere', 35),
('DED4', '%', 'Deducere personala: patru sau mai multe persoane in intretinere', 45)

INSERT INTO `\i`.salar_grupe (code_grupa, name_salar_grupa, type_grupa) VALUES ('01', 'Salariati', 'LUNAR')

# Public holidays of Codul muncii art. 139 (Orthodox Easter and Pentecost).

INSERT INTO `\i`.salar_sarbatori (data, explicatie) VALUES
('2025-01-01', 'Anul Nou'),
('2025-01-02', 'Anul Nou'),
('2025-01-06', 'Boboteaza'),
('2025-01-07', 'Sfantul Ioan Botezatorul'),
('2025-01-24', 'Ziua Unirii Principatelor Romane'),
('2025-04-18', 'Vinerea Mare'),
('2025-04-20', 'Pastele'),
('2025-04-21', 'Pastele'),
('2025-05-01', 'Ziua Muncii'),
('2025-06-01', 'Ziua Copilului'),
('2025-06-08', 'Rusaliile'),
('2025-06-09', 'Rusaliile'),
('2025-08-15', 'Adormirea Maicii Domnului'),
('2025-11-30', 'Sfantul Andrei'),
('2025-12-01', 'Ziua Nationala a Romaniei'),
('2025-12-25', 'Craciunul'),
('2025-12-26', 'Craciunul'),
('2026-01-01', 'Anul Nou'),
('2026-01-02', 'Anul Nou'),
('2026-01-06', 'Boboteaza'),
('2026-01-07', 'Sfantul Ioan Botezatorul'),
('2026-01-24', 'Ziua Unirii Principatelor Romane'),
('2026-04-10', 'Vinerea Mare'),
('2026-04-12', 'Pastele'),
('2026-04-13', 'Pastele'),
('2026-05-01', 'Ziua Muncii'),
('2026-05-31', 'Rusaliile'),
('2026-06-01', 'Rusaliile, Ziua Copilului'),
('2026-08-15', 'Adormirea Maicii Domnului'),
('2026-11-30', 'Sfantul Andrei'),
('2026-12-01', 'Ziua Nationala a Romaniei'),
('2026-12-25', 'Craciunul'),
('2026-12-26', 'Craciunul'),
('2027-01-01', 'Anul Nou'),
('2027-01-02', 'Anul Nou'),
('2027-01-06', 'Boboteaza'),
('2027-01-07', 'Sfantul Ioan Botezatorul'),
('2027-01-24', 'Ziua Unirii Principatelor Romane'),
('2027-04-30', 'Vinerea Mare'),
('2027-05-01', 'Ziua Muncii'),
('2027-05-02', 'Pastele'),
('2027-05-03', 'Pastele'),
('2027-06-01', 'Ziua Copilului'),
('2027-06-20', 'Rusaliile'),
('2027-06-21', 'Rusaliile'),
('2027-08-15', 'Adormirea Maicii Domnului'),
('2027-11-30', 'Sfantul Andrei'),
('2027-12-01', 'Ziua Nationala a Romaniei'),
('2027-12-25', 'Craciunul'),
('2027-12-26', 'Craciunul')

# Last: registering the company makes it appear at login only when all of the above worked.

INSERT INTO quorlix.companies (company_directory, company_name) VALUES ('\i', '\j')

$$00.04

# Seeds of the tables an update does not copy back; run at creation and on every
# update, into empty tables. Document ids are stable: an update restores the
# old used and name_document by id, and other tables refer to them. The code of
# a document type names its section of the validation script of its kind.

INSERT INTO `\i`.gest_documente (id_document, code_document, name_document, type_document, order_document, used,
free_all, id_centr_1, id_centr_2) VALUES
(1, '11', 'Nota de receptie', 'INT', 1, 'U', NULL, 1, 0),
(2, '21', 'Factura', 'IES', 2, 'U', NULL, 2, 0),
(3, '22', 'Bon de consum', 'IES', 3, 'U', NULL, 3, 0),
(4, '31', 'Plata furnizor', 'PLA', 4, 'U', NULL, 4, 0),
(5, '41', 'Incasare client', 'INC', 5, 'U', NULL, 5, 0),
(6, '32', 'Plata furnizor prin banca', 'PLA', 6, 'U', NULL, 6, 0),
(7, '42', 'Incasare client prin banca', 'INC', 7, 'U', NULL, 7, 0),
(23, '91', 'Receptii cantina (Hostware)', 'INT', 23, 'N', NULL, 20, 0),
(24, '92', 'Vanzari zilnice cantina (Hostware)', 'IES', 24, 'N', NULL, 21, 0),
(25, '93', 'Vanzari magazin (casa de marcat)', 'IES', 25, 'N', NULL, 22, 0)

# Processings of selected archived documents: the code names the section of
# "prelucrari.sql".

INSERT INTO `\i`.gest_prelucrare_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu,
name_dialog_en) VALUES
(1, '01', 'Copiere articole in iesiri', 'Copiere articole in iesiri', 'Tételek másolása a kiadásokba',
'Copy the articles into the issue lines')

# VAT rates: 21 % and 11 % in force since August 2025; 19 %, 9 % and 5 % for
# earlier documents; 0 % for exempt supplies, which deduct no VAT.

INSERT INTO `\i`.gest_tva (procent_tva, cont_tva_colectat, cont_tva_deductibil) VALUES
(21, '4427.02', '4426.02'),
(11, '4427.04', '4426.04'),
(19, '4427.01', '4426.01'),
(9, '4427.03', '4426.03'),
(5, '4427.05', '4426.05'),
(0, '4427.06', '')

INSERT INTO `\i`.quorlix_version (version) VALUES ('2.2.0 beta3')

UPDATE `\i`.gest_tva SET cod_casa='1' WHERE procent_tva=21

UPDATE `\i`.gest_tva SET cod_casa='3' WHERE procent_tva=11


$$00.05

# Run by the update after the old rows are copied into the new tables (\i is
# the rebuilt database, not yet in use). An older release kept no money value
# on issue pieces and rows, and posted the fall of each position rounded as a
# whole: such pieces and rows get the values their entries posted (each at
# ROUND(quantity * price, 2), the rounding left in the entry on the largest),
# so that a cancel gives back exactly what was posted. Then each batch holds
# what its receipt brought less what the issues took, and each FIFO or "IS"
# position the sum of its batches. Rows that carry their values change nothing.

DROP TABLE IF EXISTS `\i`.update_cv_bucati, `\i`.update_cv_rest, `\i`.update_cv_randuri, `\i`.update_cv_pozitii,
`\i`.update_cv_resturi

# Pieces (F) and rows of "IS" and average-price positions (R) of issues not
# cancelled that carry no value, with the stock account of their position.

CREATE TABLE `\i`.update_cv_bucati (
fel CHAR(1) NOT NULL, id INT NOT NULL, id_arhiva_doc INT NOT NULL, id_stoc INT NOT NULL, id_lot INT NOT NULL,
cont VARCHAR(20) NOT NULL, cantitate DECIMAL(15,3) NOT NULL, valoare DECIMAL(17,2) NOT NULL, medie TINYINT NOT NULL,
PRIMARY KEY (fel, id), KEY doc (id_arhiva_doc, cont)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO `\i`.update_cv_bucati (fel, id, id_arhiva_doc, id_stoc, id_lot, cont, cantitate, valoare, medie)
SELECT 'F', x.id_arhiva_desc, x.id_arhiva_doc, f.id_stoc, f.id_stoc_lfifo, IFNULL(g.cont_magazie, ''), x.cantitate,
ROUND(x.cantitate*f.pret_intrare, 2), 0
FROM `\i`.gest_arhiva_desc x
JOIN `\i`.gest_arhiva_doc d ON d.id_arhiva_doc=x.id_arhiva_doc
JOIN `\i`.gest_stoc_lfifo f ON f.id_stoc_lfifo=x.id_stoc_lfifo
LEFT JOIN `\i`.gest_stoc s ON s.id_stoc=f.id_stoc
LEFT JOIN `\i`.gest_grupe g ON g.id_group=s.id_group
WHERE x.valoare IS NULL AND d.anulat<>'A'

INSERT INTO `\i`.update_cv_bucati (fel, id, id_arhiva_doc, id_stoc, id_lot, cont, cantitate, valoare, medie)
SELECT 'R', r.id_arhiva_row, r.id_arhiva_doc, r.id_stoc, IF(m.type_store='IS', r.id_stoc_pret, 0),
IFNULL(g.cont_magazie, ''), r.cantitate, ROUND(r.cantitate*r.pret_intrare, 2), m.type_store<>'IS'
FROM `\i`.gest_arhiva_row r
JOIN `\i`.gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc
JOIN `\i`.gest_documente t ON t.id_document=d.id_document AND t.type_document='IES'
JOIN `\i`.gest_stoc s ON s.id_stoc=r.id_stoc
JOIN `\i`.gest_magazii m ON m.id_store=s.id_store
LEFT JOIN `\i`.gest_grupe g ON g.id_group=s.id_group
WHERE r.valoare_intrare IS NULL AND d.anulat<>'A' AND m.type_store NOT IN ('FIFO', 'NS')

# What each document's entry credited to each stock account, less the
# rounded values: a rounding-sized rest goes to the largest piece or row. A
# larger one (an entry changed by hand) is no rounding and is left alone.

CREATE TABLE `\i`.update_cv_rest (
id_arhiva_doc INT NOT NULL, cont VARCHAR(20) NOT NULL, rest DECIMAL(17,2) NOT NULL, marja DECIMAL(17,3) NOT NULL,
fel CHAR(1) NULL, id INT NULL, PRIMARY KEY (id_arhiva_doc, cont)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO `\i`.update_cv_rest (id_arhiva_doc, cont, rest, marja)
SELECT b.id_arhiva_doc, b.cont,
(SELECT IFNULL(SUM(c.suma), 0) FROM `\i`.quorlix_centr_cont c
JOIN `\i`.quorlix_centr_row w ON w.id_centr_row=c.id_centr_row
JOIN `\i`.quorlix_plan_cont a ON a.id_account=c.id_account
WHERE w.id_arhiva_doc=b.id_arhiva_doc AND c.debit_credit=1 AND a.value_account=b.cont) - SUM(b.valoare),
0.02*(COUNT(*)+1) + 0.005*SUM(IF(b.medie=1, b.cantitate, 0))
FROM `\i`.update_cv_bucati b
WHERE b.cont<>'' AND EXISTS (SELECT 1 FROM `\i`.quorlix_centr_row w WHERE w.id_arhiva_doc=b.id_arhiva_doc)
GROUP BY b.id_arhiva_doc, b.cont

UPDATE `\i`.update_cv_rest r SET
r.fel=(SELECT b.fel FROM `\i`.update_cv_bucati b WHERE b.id_arhiva_doc=r.id_arhiva_doc AND b.cont=r.cont
ORDER BY b.valoare DESC, b.fel, b.id DESC LIMIT 1),
r.id=(SELECT b.id FROM `\i`.update_cv_bucati b WHERE b.id_arhiva_doc=r.id_arhiva_doc AND b.cont=r.cont
ORDER BY b.valoare DESC, b.fel, b.id DESC LIMIT 1)
WHERE r.rest<>0 AND ABS(r.rest)<=r.marja

UPDATE `\i`.update_cv_bucati b JOIN `\i`.update_cv_rest r ON r.fel=b.fel AND r.id=b.id
SET b.valoare=b.valoare+r.rest

UPDATE `\i`.gest_arhiva_desc x JOIN `\i`.update_cv_bucati b ON b.fel='F' AND b.id=x.id_arhiva_desc
SET x.valoare=b.valoare

UPDATE `\i`.gest_arhiva_row r JOIN `\i`.update_cv_bucati b ON b.fel='R' AND b.id=r.id_arhiva_row
SET r.valoare_intrare=b.valoare

# FIFO rows of those issues: the value of their pieces on the row's position
# (when two rows share a position, the last takes what the others leave).

CREATE TABLE `\i`.update_cv_randuri (
id_arhiva_row INT NOT NULL PRIMARY KEY, id_arhiva_doc INT NOT NULL, id_stoc INT NOT NULL, valoare DECIMAL(17,2) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO `\i`.update_cv_randuri (id_arhiva_row, id_arhiva_doc, id_stoc, valoare)
SELECT r.id_arhiva_row, r.id_arhiva_doc, r.id_stoc, ROUND(r.cantitate*r.pret_intrare, 2)
FROM `\i`.gest_arhiva_row r
JOIN `\i`.gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc
JOIN `\i`.gest_documente t ON t.id_document=d.id_document AND t.type_document='IES'
JOIN `\i`.gest_stoc s ON s.id_stoc=r.id_stoc
JOIN `\i`.gest_magazii m ON m.id_store=s.id_store
WHERE r.valoare_intrare IS NULL AND d.anulat<>'A' AND m.type_store='FIFO'

CREATE TABLE `\i`.update_cv_pozitii (
id_arhiva_doc INT NOT NULL, id_stoc INT NOT NULL, ultim INT NOT NULL, randuri DECIMAL(17,2) NOT NULL,
bucati DECIMAL(17,2) NOT NULL DEFAULT 0, PRIMARY KEY (id_arhiva_doc, id_stoc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO `\i`.update_cv_pozitii (id_arhiva_doc, id_stoc, ultim, randuri)
SELECT id_arhiva_doc, id_stoc, MAX(id_arhiva_row), SUM(valoare) FROM `\i`.update_cv_randuri
GROUP BY id_arhiva_doc, id_stoc

UPDATE `\i`.update_cv_pozitii p SET p.bucati=(SELECT IFNULL(SUM(x.valoare), 0) FROM `\i`.gest_arhiva_desc x
JOIN `\i`.gest_stoc_lfifo f ON f.id_stoc_lfifo=x.id_stoc_lfifo
WHERE x.id_arhiva_doc=p.id_arhiva_doc AND f.id_stoc=p.id_stoc)

UPDATE `\i`.update_cv_randuri r JOIN `\i`.update_cv_pozitii p ON p.ultim=r.id_arhiva_row
SET r.valoare=r.valoare+p.bucati-p.randuri

UPDATE `\i`.gest_arhiva_row r JOIN `\i`.update_cv_randuri c ON c.id_arhiva_row=r.id_arhiva_row
SET r.valoare_intrare=c.valoare

# Rows of "NS" positions moved no value; a receipt's rows posted their
# rounded value.

UPDATE `\i`.gest_arhiva_row r
JOIN `\i`.gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc
JOIN `\i`.gest_documente t ON t.id_document=d.id_document AND t.type_document='IES'
JOIN `\i`.gest_stoc s ON s.id_stoc=r.id_stoc
JOIN `\i`.gest_magazii m ON m.id_store=s.id_store
SET r.valoare_intrare=0
WHERE r.valoare_intrare IS NULL AND d.anulat<>'A' AND m.type_store='NS'

UPDATE `\i`.gest_arhiva_row r
JOIN `\i`.gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc
JOIN `\i`.gest_documente t ON t.id_document=d.id_document AND t.type_document='INT'
SET r.valoare_intrare=ROUND(r.cantitate*r.pret_intrare, 2)
WHERE r.valoare_intrare IS NULL

# The batches those pieces and rows took from: what the receipt brought, the
# whole quantity at the price rounded to the ban, less what the issues took.

UPDATE `\i`.gest_stoc_lfifo f JOIN (SELECT x.id_stoc_lfifo, SUM(x.cantitate) AS luat, SUM(x.valoare) AS valoare
FROM `\i`.gest_arhiva_desc x WHERE x.id_stoc_lfifo IN (SELECT id_lot FROM `\i`.update_cv_bucati WHERE fel='F')
GROUP BY x.id_stoc_lfifo) t ON t.id_stoc_lfifo=f.id_stoc_lfifo
SET f.ajustare=ROUND((f.cantitate+t.luat)*f.pret_intrare, 2)-t.valoare-ROUND(f.cantitate*f.pret_intrare, 2)
WHERE f.ajustare=0 AND t.valoare IS NOT NULL

UPDATE `\i`.gest_stoc_pret p JOIN (SELECT r.id_stoc_pret, r.id_stoc, SUM(r.cantitate) AS luat,
SUM(r.valoare_intrare) AS valoare
FROM `\i`.gest_arhiva_row r
JOIN `\i`.gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc
JOIN `\i`.gest_documente t ON t.id_document=d.id_document AND t.type_document='IES'
WHERE d.anulat<>'A' AND (r.id_stoc_pret, r.id_stoc) IN (SELECT id_lot, id_stoc FROM `\i`.update_cv_bucati
WHERE fel='R' AND medie=0)
GROUP BY r.id_stoc_pret, r.id_stoc) t ON t.id_stoc_pret=p.id_stoc_pret AND t.id_stoc=p.id_stoc
SET p.ajustare=ROUND((p.cantitate+t.luat)*p.pret_intrare, 2)-t.valoare-ROUND(p.cantitate*p.pret_intrare, 2)
WHERE p.ajustare=0 AND t.valoare IS NOT NULL

# What the rounding left on an emptied batch, which no issue takes from
# again, goes to the position's fullest batch still in stock.

CREATE TABLE `\i`.update_cv_resturi (
tip CHAR(2) NOT NULL, id_stoc INT NOT NULL, rest DECIMAL(17,2) NOT NULL, id_lot INT NULL, PRIMARY KEY (tip, id_stoc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

INSERT INTO `\i`.update_cv_resturi (tip, id_stoc, rest)
SELECT 'F', id_stoc, SUM(ajustare) FROM `\i`.gest_stoc_lfifo WHERE cantitate=0 AND ajustare<>0 GROUP BY id_stoc

INSERT INTO `\i`.update_cv_resturi (tip, id_stoc, rest)
SELECT 'IS', id_stoc, SUM(ajustare) FROM `\i`.gest_stoc_pret WHERE cantitate=0 AND ajustare<>0 GROUP BY id_stoc

UPDATE `\i`.update_cv_resturi r SET r.id_lot=(SELECT f.id_stoc_lfifo FROM `\i`.gest_stoc_lfifo f
WHERE f.id_stoc=r.id_stoc AND f.cantitate>0 ORDER BY f.cantitate DESC, f.id_stoc_lfifo DESC LIMIT 1) WHERE r.tip='F'

UPDATE `\i`.update_cv_resturi r SET r.id_lot=(SELECT p.id_stoc_pret FROM `\i`.gest_stoc_pret p
WHERE p.id_stoc=r.id_stoc AND p.cantitate>0 ORDER BY p.cantitate DESC, p.id_stoc_pret DESC LIMIT 1) WHERE r.tip='IS'

UPDATE `\i`.gest_stoc_lfifo f JOIN `\i`.update_cv_resturi r ON r.tip='F' AND r.id_lot=f.id_stoc_lfifo
SET f.ajustare=f.ajustare+r.rest

UPDATE `\i`.gest_stoc_lfifo f JOIN `\i`.update_cv_resturi r ON r.tip='F' AND r.id_stoc=f.id_stoc
SET f.ajustare=0 WHERE f.cantitate=0 AND r.id_lot IS NOT NULL

UPDATE `\i`.gest_stoc_pret p JOIN `\i`.update_cv_resturi r ON r.tip='IS' AND r.id_lot=p.id_stoc_pret
SET p.ajustare=p.ajustare+r.rest

UPDATE `\i`.gest_stoc_pret p JOIN `\i`.update_cv_resturi r ON r.tip='IS' AND r.id_stoc=p.id_stoc
SET p.ajustare=0 WHERE p.cantitate=0 AND r.id_lot IS NOT NULL

# Each FIFO and "IS" position with batches is their sum.

UPDATE `\i`.gest_stoc s
SET s.valoare_intrare=(SELECT SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare) FROM `\i`.gest_stoc_lfifo f
WHERE f.id_stoc=s.id_stoc),
s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))
WHERE s.id_store IN (SELECT id_store FROM `\i`.gest_magazii WHERE type_store='FIFO')
AND EXISTS (SELECT 1 FROM `\i`.gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc)

UPDATE `\i`.gest_stoc s
SET s.valoare_intrare=(SELECT SUM(ROUND(p.cantitate*p.pret_intrare, 2)+p.ajustare) FROM `\i`.gest_stoc_pret p
WHERE p.id_stoc=s.id_stoc),
s.pret_intrare=IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2))
WHERE s.id_store IN (SELECT id_store FROM `\i`.gest_magazii WHERE type_store='IS')
AND EXISTS (SELECT 1 FROM `\i`.gest_stoc_pret p WHERE p.id_stoc=s.id_stoc)

DROP TABLE IF EXISTS `\i`.update_cv_bucati, `\i`.update_cv_rest, `\i`.update_cv_randuri, `\i`.update_cv_pozitii,
`\i`.update_cv_resturi

