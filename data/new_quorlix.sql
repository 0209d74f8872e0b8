# Catalogue schema of qtQuorlix: users, companies, exchange rates and the
# definitions of forms, listings and processings. Run on the server's "mysql"
# database with \i = the catalogue name ("quorlix"). Every table is InnoDB,
# utf8mb4 with the collation utf8mb4_unicode_ci, as in the company databases.
# Statements end at an empty line; a line starting with "#" is a comment.
$$00.01

SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'

CREATE DATABASE IF NOT EXISTS `\i` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci

# Users and companies

CREATE TABLE `\i`.companies (
  id_company INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  company_name VARCHAR(255) NOT NULL DEFAULT '',
  company_directory VARCHAR(64) NOT NULL,
  update_session BIGINT UNSIGNED NULL DEFAULT NULL,
  UNIQUE KEY company_directory (company_directory)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.users (
  username VARCHAR(80) NOT NULL PRIMARY KEY,
  id_company INT NULL DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_users (
  username VARCHAR(80) NOT NULL PRIMARY KEY,
  data_curenta DATE NOT NULL DEFAULT (CURRENT_DATE),
  calc_dialog_position INT NOT NULL DEFAULT 0,
  salar_calc_dialog_position INT NOT NULL DEFAULT 0,
  print_dialog_position INT NOT NULL DEFAULT 0,
  gest_print_dialog_position INT NOT NULL DEFAULT 0,
  salar_print_dialog_position INT NOT NULL DEFAULT 0,
  salar_export_dialog_position INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_users (
  username VARCHAR(80) NOT NULL PRIMARY KEY,
  data_curenta DATE NOT NULL DEFAULT (CURRENT_DATE),
  calc_dialog_position INT NOT NULL DEFAULT 0,
  gest_print_dialog_position INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.completer (
  id_completer INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  completer_string VARCHAR(255) NOT NULL DEFAULT '',
  username VARCHAR(80) NOT NULL DEFAULT '',
  lineedit CHAR(1) NOT NULL DEFAULT 's',
  completer_date_time DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  UNIQUE KEY completer_entry (completer_string, username, lineedit),
  KEY completer_user (username, completer_date_time)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Exchange rates: the rates hold from their date on; one row per date.

CREATE TABLE `\i`.quorlix_curs_valutar (
  data_curenta DATE NOT NULL PRIMARY KEY,
  curs_euro DECIMAL(12,4) NOT NULL DEFAULT 0,
  curs_usd DECIMAL(12,4) NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_version (
  version VARCHAR(32) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Value lists

CREATE TABLE `\i`.gest_diverse_dialogs (
  id_diverse_dialogs INT NOT NULL PRIMARY KEY,
  name_diverse_dialogs VARCHAR(100) NOT NULL DEFAULT '',
  name_diverse_dialogs_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_diverse_dialogs_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_diverse_dialogs_en VARCHAR(100) NOT NULL DEFAULT '',
  code_diverse_dialogs VARCHAR(10) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_store_type (
  id_store_type INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  store_type VARCHAR(10) NOT NULL,
  explic VARCHAR(100) NOT NULL DEFAULT '',
  UNIQUE KEY store_type (store_type)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_grupe_type (
  id_grupa_type INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  grupa_type VARCHAR(10) NOT NULL,
  explic VARCHAR(100) NOT NULL DEFAULT '',
  UNIQUE KEY grupa_type (grupa_type)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_sex (
  id_sex INT NOT NULL PRIMARY KEY,
  denumire VARCHAR(30) NOT NULL DEFAULT '',
  denumire_ro VARCHAR(30) NOT NULL DEFAULT '',
  denumire_hu VARCHAR(30) NOT NULL DEFAULT '',
  denumire_en VARCHAR(30) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.mifix_catalog (
  id_catalog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  cod_clasificare VARCHAR(20) NOT NULL,
  durata_minima INT NOT NULL DEFAULT 0,
  durata_maxima INT NOT NULL DEFAULT 0,
  denumire VARCHAR(255) NOT NULL DEFAULT '',
  UNIQUE KEY cod_clasificare (cod_clasificare)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Listing and export definitions

CREATE TABLE `\i`.quorlix_listare_dialogs (
  id_dialog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  format_filename VARCHAR(255) NOT NULL DEFAULT '',
  output_filename VARCHAR(255) NOT NULL DEFAULT '',
  default_format CHAR(1) NOT NULL DEFAULT 'N',
  KEY code_dialog (code_dialog)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci AUTO_INCREMENT=2

CREATE TABLE `\i`.gest_listare_dialogs (
  id_dialog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  format_filename VARCHAR(255) NOT NULL DEFAULT '',
  output_filename VARCHAR(255) NOT NULL DEFAULT '',
  default_format CHAR(1) NOT NULL DEFAULT 'N',
  KEY code_dialog (code_dialog)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci AUTO_INCREMENT=2

CREATE TABLE `\i`.salar_listare_dialogs (
  id_dialog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  format_filename VARCHAR(255) NOT NULL DEFAULT '',
  output_filename VARCHAR(255) NOT NULL DEFAULT '',
  default_format CHAR(1) NOT NULL DEFAULT 'N',
  KEY code_dialog (code_dialog)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci AUTO_INCREMENT=2

CREATE TABLE `\i`.salar_export_dialogs (
  id_dialog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_dialog VARCHAR(10) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_export_files (
  id_files INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_files VARCHAR(20) NOT NULL DEFAULT '',
  format_filename VARCHAR(255) NOT NULL DEFAULT '',
  structure_filename VARCHAR(255) NOT NULL DEFAULT '',
  output_filename VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Processing (formula) definitions

CREATE TABLE `\i`.quorlix_formule_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  user VARCHAR(80) NOT NULL DEFAULT 'all',
  confirm_dialog TINYINT NOT NULL DEFAULT 0,
  archive_no TINYINT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_formule_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  confirm_dialog TINYINT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_formule_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  confirm_dialog TINYINT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_formule (
  id_formula INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_formula VARCHAR(20) NOT NULL DEFAULT '',
  name_formula VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_formule (
  id_formula INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_formula VARCHAR(20) NOT NULL DEFAULT '',
  name_formula VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_formule_fields (
  id_formula INT NOT NULL,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL,
  PRIMARY KEY (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_formule_fields (
  id_formula INT NOT NULL,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL,
  PRIMARY KEY (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Parameter dialogs of scripts (gest_) and of formula files (quorlix_)

CREATE TABLE `\i`.quorlix_detalii_dialogs (
  id_dialog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL,
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  UNIQUE KEY code_dialog (code_dialog)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_detalii_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_detalii_dialogs (
  id_dialog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL,
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT '',
  UNIQUE KEY code_dialog (code_dialog)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_detalii_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Catalogue-defined forms: one dialogs table and one fields table per form

CREATE TABLE `\i`.quorlix_jurnale_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_jurnale_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_centr_doc_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_centr_doc_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_centr_row_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_centr_row_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_centr_cont_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_centr_cont_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_predef_row_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.quorlix_predef_row_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_fields VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_store_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_store_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_group_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_group_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_articol_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_articol_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_partener_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_partener_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_persoane_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_persoane_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_grupe_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_grupe_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_input_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_input_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_output_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.gest_output_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.qtquorlix_config_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  picture_name VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.qtquorlix_config_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.qtquorlix_detalii_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  picture_name VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.qtquorlix_detalii_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.conturi_bancare_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.conturi_bancare_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_personal_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_personal_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_intretinute_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_intretinute_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_salarii_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_salarii_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_valori_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_valori_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_sarbatori_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.salar_sarbatori_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.mifix_mifix_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.mifix_mifix_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.mifix_amortizari_dialogs (
  id_dialog INT NOT NULL PRIMARY KEY,
  code_dialog VARCHAR(20) NOT NULL DEFAULT '',
  name_dialog VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_ro VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '',
  name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

CREATE TABLE `\i`.mifix_amortizari_fields (
  id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  id_dialog INT NOT NULL,
  code_field VARCHAR(10) NOT NULL DEFAULT '',
  name_field VARCHAR(64) NOT NULL,
  label_field VARCHAR(100) NOT NULL DEFAULT '',
  label_field_ro VARCHAR(100) NOT NULL DEFAULT '',
  label_field_hu VARCHAR(100) NOT NULL DEFAULT '',
  label_field_en VARCHAR(100) NOT NULL DEFAULT '',
  qttype_field VARCHAR(11) NOT NULL DEFAULT 's',
  KEY dialog_order (id_dialog, code_field)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci

# Seed rows

INSERT INTO `\i`.quorlix_version (version) VALUES ('2.2.0 beta3')

INSERT IGNORE INTO `\i`.users (username) VALUES ('root')

INSERT IGNORE INTO `\i`.quorlix_users (username, data_curenta) VALUES ('root', CURRENT_DATE())

INSERT IGNORE INTO `\i`.gest_users (username, data_curenta) VALUES ('root', CURRENT_DATE())

INSERT INTO `\i`.gest_diverse_dialogs (id_diverse_dialogs, code_diverse_dialogs, name_diverse_dialogs, name_diverse_dialogs_ro, name_diverse_dialogs_hu, name_diverse_dialogs_en) VALUES
(1, '01', 'Magazii', 'Magazii', 'Raktárak', 'Stores'),
(2, '02', 'Grupe', 'Grupe', 'Csoportok', 'Groups'),
(3, '03', 'Articole', 'Articole', 'Cikkek', 'Articles'),
(4, '04', 'Parteneri', 'Parteneri', 'Partnerek', 'Partners'),
(5, '05', 'Persoane', 'Persoane', 'Személyek', 'Persons'),
(7, '06', 'Grupe salarii', 'Grupe salarii', 'Bércsoportok', 'Salary groups')

INSERT INTO `\i`.gest_store_type (store_type, explic) VALUES
('FIFO', 'Primul intrat, primul iesit'),
('IS', 'Identificare specifica (pe loturi de pret)'),
('NS', 'Fara stoc (cheltuieli)')

INSERT INTO `\i`.salar_grupe_type (grupa_type, explic) VALUES
('LUNAR', 'Salariu lunar in acord cu norma'),
('ORAR', 'Salariu pe ora lucrata')

INSERT INTO `\i`.salar_sex (id_sex, denumire, denumire_ro, denumire_hu, denumire_en) VALUES
(1, 'Barbat', 'Barbat', 'Férfi', 'Male'),
(2, 'Femeie', 'Femeie', 'Nő', 'Female')

# A starting set of the fixed-asset classification catalogue (normal useful life in years)

INSERT INTO `\i`.mifix_catalog (cod_clasificare, durata_minima, durata_maxima, denumire) VALUES
('1.1.1.', 40, 60, 'Cladiri industriale'),
('1.6.2.', 40, 60, 'Cladiri pentru birouri si administrative'),
('2.1.16.', 8, 12, 'Masini si utilaje pentru industria alimentara'),
('2.2.9.', 2, 4, 'Calculatoare electronice si echipamente periferice. Masini si aparate de casa, control si facturat'),
('2.3.2.1.1.', 4, 6, 'Autoturisme'),
('2.3.2.1.2.', 4, 6, 'Autoutilitare'),
('3.1.1.', 9, 15, 'Mobilier'),
('3.2.1.', 3, 5, 'Aparatura birotica')

INSERT INTO `\i`.quorlix_jurnale_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Jurnal', 'Jurnal', 'Napló', 'Journal')

INSERT INTO `\i`.quorlix_jurnale_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'code_jurnal', '~Cod', '~Cod', '~Kód', '~Code', 's'),
(1, '02', 'name_jurnal', '~Denumire jurnal', '~Denumire jurnal', '~Napló neve', 'Journal ~name', 'S')

INSERT INTO `\i`.quorlix_centr_doc_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Centralizator', 'Centralizator', 'Gyűjtő', 'Register')

INSERT INTO `\i`.quorlix_centr_doc_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'code_centr_doc', '~Cod', '~Cod', '~Kód', '~Code', 's'),
(1, '02', 'name_centr_doc', '~Denumire', '~Denumire', '~Megnevezés', '~Name', 'S'),
(1, '03', 'monolitic', '~Monolitic (X)', '~Monolitic (X)', '~Monolit (X)', '~Monolithic (X)', 's'),
(1, '04', 'general', '~General (X)', '~General (X)', 'Á~ltalános (X)', '~General (X)', 's'),
(1, '05', 'debit', 'De~bit (X)', 'De~bit (X)', '~Tartozik (X)', '~Debit (X)', 's'),
(1, '06', 'credit', 'C~redit (X)', 'C~redit (X)', '~Követel (X)', 'C~redit (X)', 's'),
(1, '07', 'cont', 'C~ont', 'C~ont', '~Számla', '~Account', 'C'),
(1, '08', 'id_predef_row', 'Operatie ~predefinita', 'Operatie ~predefinita', '~Előre definiált művelet', '~Predefined operation', 'i')

INSERT INTO `\i`.quorlix_centr_row_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Document contabil', 'Document contabil', 'Könyvelési bizonylat', 'Accounting document')

INSERT INTO `\i`.quorlix_centr_row_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'explication', '~Explicatii', '~Explicatii', '~Magyarázat', '~Explanation', 'S'),
(1, '02', 'doc_number', '~Numar document', '~Numar document', '~Bizonylatszám', 'Document ~number', 's')

INSERT INTO `\i`.quorlix_centr_cont_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Operatie', 'Operatie', 'Tétel', 'Entry')

INSERT INTO `\i`.quorlix_centr_cont_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'suma', '~Suma', '~Suma', 'Ö~sszeg', '~Amount', 'd')

INSERT INTO `\i`.quorlix_predef_row_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Operatie predefinita', 'Operatie predefinita', 'Előre definiált művelet', 'Predefined operation')

INSERT INTO `\i`.quorlix_predef_row_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_fields) VALUES
(1, '01', 'code_predef_row', '~Cod', '~Cod', '~Kód', '~Code', 's'),
(1, '02', 'name_predef_row', '~Explicatii', '~Explicatii', '~Magyarázat', '~Explanation', 'S')

INSERT INTO `\i`.gest_store_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Magazie', 'Magazie', 'Raktár', 'Store')

INSERT INTO `\i`.gest_store_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'code_store', '~Cod', '~Cod', '~Kód', '~Code', 's'),
(1, '02', 'name_store', '~Denumire', '~Denumire', '~Megnevezés', '~Name', 'S'),
(1, '03', 'type_store', '~Tip', '~Tip', '~Típus', '~Type', 'E')

INSERT INTO `\i`.gest_group_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Grupa', 'Grupa', 'Csoport', 'Group')

INSERT INTO `\i`.gest_group_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'code_group', '~Cod', '~Cod', '~Kód', '~Code', 's'),
(1, '02', 'name_group', '~Denumire', '~Denumire', '~Megnevezés', '~Name', 'S'),
(1, '03', 'procent_tva', 'Procent ~TVA', 'Procent ~TVA', 'Á~FA kulcs', '~VAT rate', 'd'),
(1, '04', 'procent_tva_colectat', 'TVA ~colectat', 'TVA ~colectat', '~Fizetendő ÁFA', '~Output VAT', 'd'),
(1, '05', 'procent_tva_neexigibil', 'TVA ~neexigibil', 'TVA ~neexigibil', '~Nem esedékes ÁFA', '~Deferred VAT', 'd'),
(1, '06', 'cont_magazie', 'Cont ~gestiune', 'Cont ~gestiune', '~Készletszámla', '~Stock account', 'C'),
(1, '07', 'cont_venit', 'Cont ~venit', 'Cont ~venit', '~Árbevétel számla', '~Revenue account', 'C'),
(1, '08', 'cont_cheltuiala', 'Cont c~heltuieli', 'Cont c~heltuieli', 'Költség~számla', 'E~xpense account', 'C')

INSERT INTO `\i`.gest_articol_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Articol', 'Articol', 'Cikk', 'Article')

INSERT INTO `\i`.gest_articol_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'code_articol', '~Cod', '~Cod', '~Kód', '~Code', 's'),
(1, '02', 'name_articol', '~Denumire', '~Denumire', '~Megnevezés', '~Name', 'S'),
(1, '03', 'um_articol', '~U.M.', '~U.M.', '~Mértékegység', '~Unit', 'S')

INSERT INTO `\i`.gest_partener_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Partener', 'Partener', 'Partner', 'Partner')

INSERT INTO `\i`.gest_partener_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'name_partener', '~Denumire', '~Denumire', '~Megnevezés', '~Name', 'S'),
(1, '02', 'cod_fiscal', 'Cod ~fiscal', 'Cod ~fiscal', '~Adószám', '~Tax code', 's'),
(1, '03', 'localitate', '~Localitate', '~Localitate', '~Helység', '~Town', 's'),
(1, '04', 'judet', '~Judet', '~Judet', '~Megye', '~County', 's'),
(1, '05', 'cont_bancar', 'Cont ~bancar', 'Cont ~bancar', '~Bankszámla', '~Bank account', 's'),
(1, '06', 'banca', 'B~anca', 'B~anca', 'B~ank', 'B~ank', 's')

INSERT INTO `\i`.gest_persoane_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Persoana', 'Persoana', 'Személy', 'Person')

INSERT INTO `\i`.gest_persoane_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'name_person', '~Nume si prenume', '~Nume si prenume', '~Név', '~Name', 'S'),
(1, '02', 'cnp_person', '~CNP', '~CNP', '~Személyi szám', '~Personal code', 's'),
(1, '03', 'buletin_person', '~Buletin', '~Buletin', '~Igazolvány', '~Identity card', 's')

INSERT INTO `\i`.salar_grupe_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Grupa salarii', 'Grupa salarii', 'Bércsoport', 'Salary group')

INSERT INTO `\i`.salar_grupe_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'code_grupa', '~Cod', '~Cod', '~Kód', '~Code', 's'),
(1, '02', 'name_salar_grupa', '~Denumire', '~Denumire', '~Megnevezés', '~Name', 'S'),
(1, '03', 'type_grupa', '~Tip calcul', '~Tip calcul', '~Számítás típusa', 'Calculation ~type', 'T')

INSERT INTO `\i`.gest_input_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Linie intrare', 'Linie intrare', 'Bevételi sor', 'Receipt line')

INSERT INTO `\i`.gest_input_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'cantitate', '~Cantitate', '~Cantitate', '~Mennyiség', '~Quantity', 'd'),
(1, '02', 'pret_intrare', 'Pret ~intrare', 'Pret ~intrare', '~Beszerzési ár', '~Purchase price', 'd'),
(1, '03', 'pret_euro', 'Pret ~euro', 'Pret ~euro', '~Euró ár', '~Euro price', 'd'),
(1, '04', 'procent_tva', 'Procent ~TVA', 'Procent ~TVA', 'Á~FA kulcs', '~VAT rate', 'd')

INSERT INTO `\i`.gest_output_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Linie iesire', 'Linie iesire', 'Kiadási sor', 'Issue line')

INSERT INTO `\i`.gest_output_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'cantitate', '~Cantitate', '~Cantitate', '~Mennyiség', '~Quantity', 'd'),
(1, '02', 'pret_vanzare', 'Pret ~vanzare', 'Pret ~vanzare', '~Eladási ár', '~Sale price', 'd'),
(1, '03', 'pret_euro', 'Pret ~euro', 'Pret ~euro', '~Euró ár', '~Euro price', 'd'),
(1, '04', 'procent_tva', 'Procent ~TVA', 'Procent ~TVA', 'Á~FA kulcs', '~VAT rate', 'd')

INSERT INTO `\i`.qtquorlix_config_dialogs (id_dialog, code_dialog, picture_name, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '1', 'quorlix.svg', 'Firma', 'Firma', 'Cég', 'Company'),
(2, '2', 'config.svg', 'Contabilitate', 'Contabilitate', 'Könyvelés', 'Accounting')

INSERT INTO `\i`.qtquorlix_config_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'nume_firma', '~Denumire firma', '~Denumire firma', '~Cégnév', 'Company ~name', 'S'),
(1, '02', 'cod_fiscal', 'Cod ~fiscal', 'Cod ~fiscal', '~Adószám', '~Tax code', 's'),
(1, '03', 'cont_casa', 'Cont ~casa', 'Cont ~casa', '~Pénztárszámla', '~Cash account', 'C'),
(1, '04', 'numar_fila_casa', '~Fila registru casa', '~Fila registru casa', 'Pénztárnapló ~lapszáma', 'Cash book ~sheet', 'd'),
(2, '01', 'procent_tva', 'Procent ~TVA', 'Procent ~TVA', 'Á~FA kulcs', '~VAT rate', 'd'),
(2, '02', 'cont_venit', 'Cont ~venit', 'Cont ~venit', '~Árbevétel számla', '~Revenue account', 'C')

INSERT INTO `\i`.qtquorlix_detalii_dialogs (id_dialog, code_dialog, picture_name, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '1', 'config.svg', 'Fisiere', 'Fisiere', 'Fájlok', 'Files'),
(2, '2', 'datauser.svg', 'Administrator', 'Administrator', 'Ügyvezető', 'Manager')

INSERT INTO `\i`.qtquorlix_detalii_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'formula_file_name', 'Fisier ~formule', 'Fisier ~formule', '~Képletfájl', '~Formula file', 's'),
(1, '02', 'default_extension', '~Extensii liste', '~Extensii liste', '~Listák kiterjesztése', '~Report extensions', 's'),
(1, '03', 'pictures_extension', 'Extensii ~imagini', 'Extensii ~imagini', '~Képek kiterjesztése', '~Picture extensions', 's'),
(2, '01', 'nume_administrator', '~Nume', '~Nume', '~Vezetéknév', '~Surname', 's'),
(2, '02', 'prenume_administrator', '~Prenume', '~Prenume', '~Keresztnév', '~First name', 's'),
(2, '03', 'functia_administrator', '~Functia', '~Functia', '~Beosztás', '~Position', 's')

INSERT INTO `\i`.conturi_bancare_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Cont bancar', 'Cont bancar', 'Bankszámla', 'Bank account')

INSERT INTO `\i`.conturi_bancare_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'numar_cont', '~Cont', '~Cont', '~Számlaszám', '~Account', 'S'),
(1, '02', 'banca', '~Banca', '~Banca', '~Bank', '~Bank', 's'),
(1, '03', 'filiala', '~Filiala', '~Filiala', '~Fiók', '~Branch', 's')

INSERT INTO `\i`.salar_personal_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '1', 'Date personale', 'Date personale', 'Személyes adatok', 'Personal data'),
(2, '2', 'Conturi', 'Conturi', 'Számlák', 'Accounts')

INSERT INTO `\i`.salar_personal_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'nume_personal', '~Nume', '~Nume', '~Vezetéknév', '~Surname', 'S'),
(1, '02', 'prenume_personal', '~Prenume', '~Prenume', '~Keresztnév', '~First name', 'S'),
(1, '03', 'cod_numeric_personal', '~CNP', '~CNP', '~Személyi szám', '~Personal code', 's'),
(1, '04', 'sex', '~Sex', '~Sex', '~Nem', '~Sex', 'X'),
(2, '01', 'iban_bcr', 'IBAN ~BCR', 'IBAN ~BCR', 'IBAN ~BCR', 'IBAN ~BCR', 's'),
(2, '02', 'iban_raiff', 'IBAN ~Raiffeisen', 'IBAN ~Raiffeisen', 'IBAN ~Raiffeisen', 'IBAN ~Raiffeisen', 's')

INSERT INTO `\i`.salar_intretinute_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Persoana in intretinere', 'Persoana in intretinere', 'Eltartott', 'Dependant')

INSERT INTO `\i`.salar_intretinute_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'nume_intretinut', '~Nume', '~Nume', '~Vezetéknév', '~Surname', 'S'),
(1, '02', 'prenume_intretinut', '~Prenume', '~Prenume', '~Keresztnév', '~First name', 'S'),
(1, '03', 'cod_numeric_personal_intretinut', '~CNP', '~CNP', '~Személyi szám', '~Personal code', 's')

INSERT INTO `\i`.salar_salarii_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '1', 'Salarii', 'Salarii', 'Bérek', 'Salaries'),
(2, '2', 'Configurare', 'Configurare', 'Beállítás', 'Settings'),
(3, '3', 'Diverse', 'Diverse', 'Egyéb', 'Other'),
(4, '4', 'Adaugare', 'Adaugare', 'Hozzáadás', 'Add')

INSERT INTO `\i`.salar_salarii_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'salar_brut', 'Salar ~brut', 'Salar ~brut', '~Bruttó bér', '~Gross salary', 'd'),
(1, '02', 'avans', '~Avans', '~Avans', '~Előleg', '~Advance', 'd'),
(1, '03', 'cas_salariat', '~CAS', '~CAS', '~Nyugdíjjárulék', '~Pension contribution', 'Y'),
(1, '04', 'cass_salariat', 'C~ASS', 'C~ASS', '~Egészségbiztosítás', '~Health contribution', 'Y'),
(1, '05', 'persoane_intretinere', '~Persoane in intretinere', '~Persoane in intretinere', '~Eltartottak', '~Dependants', 'Y'),
(1, '06', 'deducere_personala', '~Deducere personala', '~Deducere personala', '~Személyi kedvezmény', '~Personal deduction', 'Y'),
(1, '07', 'venit_impozabil', '~Venit impozabil', '~Venit impozabil', 'Adó~alap', '~Taxable income', 'Y'),
(1, '08', 'impozit_salar', '~Impozit', '~Impozit', '~Adó', '~Tax', 'Y'),
(1, '09', 'salar_net', 'Salar ~net', 'Salar ~net', '~Nettó bér', '~Net salary', 'Y'),
(1, '10', 'rest_de_plata', '~Rest de plata', '~Rest de plata', '~Fizetendő', '~Net to pay', 'Y'),
(1, '11', 'cam', 'C~AM (angajator)', 'C~AM (angajator)', '~Munkáltatói járulék', '~Employer contribution', 'Y'),
(2, '01', 'norma', '~Norma zilnica', '~Norma zilnica', '~Napi munkaidő', '~Daily hours', 'd'),
(2, '02', 'data_validare', 'Data ~validare', 'Data ~validare', '~Érvényesítés', '~Validation date', 'w'),
(3, '01', 'functia', '~Functia', '~Functia', '~Beosztás', '~Position', 's'),
(4, '01', 'id_personal', '~Angajat', '~Angajat', '~Alkalmazott', '~Employee', 'p'),
(4, '02', 'functia', '~Functia', '~Functia', '~Beosztás', '~Position', 's'),
(4, '03', 'id_salar_grupa', '~Grupa', '~Grupa', '~Csoport', '~Group', 'g'),
(4, '04', 'salar_brut', 'Salar ~brut', 'Salar ~brut', '~Bruttó bér', '~Gross salary', 'd')

INSERT INTO `\i`.salar_valori_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Valori salarizare', 'Valori salarizare', 'Bérparaméterek', 'Payroll values')

INSERT INTO `\i`.salar_valori_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'cod_valoare', '~Cod', '~Cod', '~Kód', '~Code', 's'),
(1, '02', 'tip_valoare', '~Tip', '~Tip', '~Típus', '~Type', 's'),
(1, '03', 'explicatie', '~Explicatie', '~Explicatie', '~Magyarázat', '~Explanation', 'S'),
(1, '04', 'valoare', '~Valoare', '~Valoare', 'É~rték', '~Value', 'd')

INSERT INTO `\i`.salar_sarbatori_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Sarbatoare legala', 'Sarbatoare legala', 'Ünnepnap', 'Public holiday')

INSERT INTO `\i`.salar_sarbatori_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'data', '~Data', '~Data', '~Dátum', '~Date', 'D'),
(1, '02', 'explicatie', '~Explicatie', '~Explicatie', '~Magyarázat', '~Explanation', 'S')

INSERT INTO `\i`.mifix_mifix_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '1', 'Mijloc fix', 'Mijloc fix', 'Tárgyi eszköz', 'Fixed asset'),
(2, '2', 'Date generale', 'Date generale', 'Általános adatok', 'General data')

INSERT INTO `\i`.mifix_mifix_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'denumire_mifix', '~Denumire', '~Denumire', '~Megnevezés', '~Name', 'S'),
(1, '02', 'cod_clasificare', 'Cod ~clasificare', 'Cod ~clasificare', '~Besorolási kód', '~Classification code', 'M'),
(1, '03', 'valoare_intrare', '~Valoare intrare', '~Valoare intrare', '~Beszerzési érték', '~Entry value', 'd'),
(1, '04', 'data_intrare', 'Data ~intrare', 'Data ~intrare', 'Üzembe ~helyezés', '~Date in service', 'D'),
(1, '05', 'durata_normata', 'Durata ~normata (ani)', 'Durata ~normata (ani)', '~Hasznos élettartam (év)', 'Useful ~life (years)', 'd'),
(1, '06', 'cont_amortizare', 'Cont ~amortizare', 'Cont ~amortizare', 'É~rtékcsökkenés számla', '~Depreciation account', 'C'),
(2, '01', 'denumire_mifix', '~Denumire', '~Denumire', '~Megnevezés', '~Name', 'S'),
(2, '02', 'cod_clasificare', 'Cod ~clasificare', 'Cod ~clasificare', '~Besorolási kód', '~Classification code', 'M'),
(2, '03', 'valoare_intrare', '~Valoare intrare', '~Valoare intrare', '~Beszerzési érték', '~Entry value', 'd'),
(2, '04', 'data_intrare', 'Data ~intrare', 'Data ~intrare', 'Üzembe ~helyezés', '~Date in service', 'D'),
(2, '05', 'durata_normata', 'Durata ~normata (ani)', 'Durata ~normata (ani)', '~Hasznos élettartam (év)', 'Useful ~life (years)', 'd'),
(2, '06', 'norma_amortizare', 'Norma de a~mortizare', 'Norma de a~mortizare', 'Értékcsökkenési ~kulcs', 'Depreciation ~rate', 'Y'),
(2, '07', 'cont_amortizare', 'Cont ~amortizare', 'Cont ~amortizare', 'É~rtékcsökkenés számla', '~Depreciation account', 'C')

INSERT INTO `\i`.mifix_amortizari_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, '01', 'Amortizare', 'Amortizare', 'Értékcsökkenés', 'Depreciation')

INSERT INTO `\i`.mifix_amortizari_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'anul', '~Anul', '~Anul', 'É~v', '~Year', 'd'),
(1, '02', 'luna', '~Luna', '~Luna', '~Hónap', '~Month', 'd'),
(1, '03', 'amortizare_lunara', 'Amortizare ~lunara', 'Amortizare ~lunara', '~Havi értékcsökkenés', '~Monthly depreciation', 'd')

# Parameter dialogs: the partner statement (stock listings), the documents the
# validations post, and the account statement (formula files).

INSERT INTO `\i`.gest_detalii_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, 'FISAPARTENER', 'Fisa partener', 'Fisa partener', 'Partnerkarton', 'Partner statement'),
(2, 'INTRARE', 'Document de intrare', 'Document de intrare', 'Bevételi bizonylat', 'Receipt document'),
(3, 'IESIRE', 'Document de iesire', 'Document de iesire', 'Kiadási bizonylat', 'Issue document'),
(4, 'INCPLA', 'Document de plata/incasare', 'Document de plata/incasare', 'Fizetési/befizetési bizonylat', 'Payment/receipt document')

INSERT INTO `\i`.gest_detalii_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'data_inceput', 'Data ~inceput', 'Data ~inceput', '~Kezdő dátum', '~Start date', 'D'),
(1, '02', 'data_sfarsit', 'Data ~sfarsit', 'Data ~sfarsit', '~Záró dátum', '~End date', 'D'),
(1, '03', 'nume_partener', '~Partener', '~Partener', '~Partner', '~Partner', 'P'),
(2, '01', 'doc_partener', '~Partener', '~Partener', '~Partner', '~Partner', 'P'),
(2, '02', 'doc_numar', '~Numar document', '~Numar document', '~Bizonylatszám', 'Document ~number', 'S'),
(2, '03', 'doc_numar_aux', 'Numar ~factura furnizor', 'Numar ~factura furnizor', '~Szállítói számlaszám', '~Supplier invoice number', 's'),
(3, '01', 'doc_partener', '~Partener', '~Partener', '~Partner', '~Partner', 'P'),
(3, '02', 'doc_numar', '~Numar document', '~Numar document', '~Bizonylatszám', 'Document ~number', 'S'),
(4, '01', 'doc_numar', '~Numar document', '~Numar document', '~Bizonylatszám', 'Document ~number', 'S')

INSERT INTO `\i`.quorlix_detalii_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
(1, 'FISACONT', 'Fisa de cont', 'Fisa de cont', 'Számlakarton', 'Account statement')

INSERT INTO `\i`.quorlix_detalii_fields (id_dialog, code_field, name_field, label_field, label_field_ro, label_field_hu, label_field_en, qttype_field) VALUES
(1, '01', 'cont_fisa', '~Cont', '~Cont', '~Számla', '~Account', 'C'),
(1, '02', 'fisa_cont_dela', '~De la data', '~De la data', '~Kezdő dátum', '~From', 'D'),
(1, '03', 'fisa_cont_panala', '~Pana la data', '~Pana la data', '~Záró dátum', '~Until', 'D')


# Accounting processings (menu "Prelucrari"): the closing of the revenue and
# expense accounts, formula "90.01" of the company's formula file.

INSERT INTO `\i`.quorlix_formule_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, user, confirm_dialog, archive_no) VALUES
(1, '10', 'Inchiderea conturilor de venituri si cheltuieli', 'Inchiderea conturilor de venituri si cheltuieli', 'Bevétel- és költségszámlák zárása', 'Closing of revenue and expense accounts', 'all', 1, 1)

INSERT INTO `\i`.quorlix_formule (id_formula, code_formula, name_formula) VALUES
(1, '90.01', 'Inchiderea conturilor 6 si 7 in contul 121')

INSERT INTO `\i`.quorlix_formule_fields (id_formula, id_dialog, code_field) VALUES
(1, 1, '01')

# Payroll processings (payroll editor, "Prelucrari"): the salary calculation,
# formula "21.01" of the company's formula file. The import "20.01" is run by
# the payroll import itself and is not offered here.

INSERT INTO `\i`.salar_formule_dialogs (id_dialog, code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, confirm_dialog) VALUES
(1, '10', 'Calcul salarii', 'Calcul salarii', 'Bérszámfejtés', 'Payroll calculation', 1)

INSERT INTO `\i`.salar_formule (id_formula, code_formula, name_formula) VALUES
(1, '21.01', 'Calcul salarii')

INSERT INTO `\i`.salar_formule_fields (id_formula, id_dialog, code_field) VALUES
(1, 1, '01')


# Listing definitions of the listing engines (templates under quorlix/, gest/
# and salar/, output files in the reports folder) and the payroll export.

INSERT INTO `\i`.quorlix_listare_dialogs (code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, format_filename, output_filename, default_format) VALUES
('1001', 'Balanta de verificare', 'Balanta de verificare', 'Főkönyvi kivonat', 'Trial balance', 'balanta.txt', 'balanta.html', 'D'),
('1002', 'Fisa de cont / cartea mare', 'Fisa de cont / cartea mare', 'Főkönyvi karton', 'General ledger', 'cartea_mare.txt', 'cartea_mare.html', 'D'),
('2001', 'Jurnal de cumparari', 'Jurnal de cumparari', 'Vásárlási napló', 'Purchase journal', 'jurnal_cumparari.txt', 'jurnal_cumparari.html', 'D'),
('2002', 'Jurnal de vanzari', 'Jurnal de vanzari', 'Értékesítési napló', 'Sales journal', 'jurnal_vanzari.txt', 'jurnal_vanzari.html', 'D')

INSERT INTO `\i`.gest_listare_dialogs (code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, format_filename, output_filename, default_format) VALUES
('0001', 'Stoc', 'Stoc', 'Készlet', 'Stock', 'stoc.txt', 'stoc.html', 'D'),
('1101', 'Nota de receptie (NIR)', 'Nota de receptie (NIR)', 'Bevételezési jegy', 'Goods received note', 'nir.txt', 'nir.html', 'D'),
('2101', 'Factura', 'Factura', 'Számla', 'Invoice', 'factura.txt', 'factura.html', 'D')

INSERT INTO `\i`.salar_listare_dialogs (code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, format_filename, output_filename, default_format) VALUES
('1001', 'Stat de plata', 'Stat de plata', 'Bérjegyzék', 'Payroll statement', 'stat_plata.txt', 'stat_plata.html', 'D'),
('1003', 'Fluturas de salariu', 'Fluturas de salariu', 'Bérjegyzék (fizetési szalag)', 'Payslip', 'fluturas.txt', 'fluturas.html', 'D'),
('1004', 'Centralizator contributii', 'Centralizator contributii', 'Járulékösszesítő', 'Contributions summary', 'centralizator_contributii.txt', 'centralizator_contributii.html', 'D')

INSERT INTO `\i`.salar_export_dialogs (code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en) VALUES
('01', 'Virament salarii', 'Virament salarii', 'Bérátutalás', 'Salary transfer')

INSERT INTO `\i`.salar_export_files (code_files, format_filename, structure_filename, output_filename) VALUES
('0101', 'virament.txt', 'virament.dbf', 'VIR~cm~cy.DBF')

# Listings whose template hands the output file to a built-in printout after
# the formula that prepares its data (codes "3..." accounting, "00..." stock,
# "10..." payroll). The output file is named like the template.

INSERT INTO `\i`.quorlix_listare_dialogs (code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, format_filename, output_filename, default_format) VALUES
('3001', 'Balanta de gestiune', 'Balanta de gestiune', 'Vezetői mérleg', 'Management balance', 'balanta_gestiune.txt', 'balanta_gestiune.html', 'N'),
('3002', 'Fisa cont', 'Fisa cont', 'Számlakarton', 'Account statement', 'fisa_cont.txt', 'fisa_cont.lst', 'N'),
('3003', 'Registru de casa', 'Registru de casa', 'Pénztárnapló', 'Cash register', 'registru_casa.txt', 'registru_casa.lst', 'N'),
('3004', 'Registru de casa lunar', 'Registru de casa lunar', 'Havi pénztárnapló', 'Monthly cash register', 'registru_casa_lunar.txt', 'registru_casa_lunar.lst', 'N'),
('3005', 'Fisa cont (ingusta)', 'Fisa cont (ingusta)', 'Számlakarton (keskeny)', 'Account statement (narrow)', 'fisa_cont_ingusta.txt', 'fisa_cont_ingusta.lst', 'N')

INSERT INTO `\i`.gest_listare_dialogs (code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, format_filename, output_filename, default_format) VALUES
('0002', 'Fisa furnizor', 'Fisa furnizor', 'Szállítói karton', 'Supplier statement', 'fisa_furnizor.txt', 'fisa_furnizor.lst', 'N'),
('0003', 'Fisa client', 'Fisa client', 'Vevői karton', 'Customer statement', 'fisa_client.txt', 'fisa_client.lst', 'N')

INSERT INTO `\i`.salar_listare_dialogs (code_dialog, name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, format_filename, output_filename, default_format) VALUES
('1002', 'Pontaj', 'Pontaj', 'Jelenléti ív', 'Timesheet', 'pontaj.txt', 'pontaj.html', 'N')

