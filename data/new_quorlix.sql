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

# The annex names some classes in over a thousand characters.
CREATE TABLE `\i`.mifix_catalog (
  id_catalog INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  cod_clasificare VARCHAR(20) NOT NULL,
  durata_minima INT NOT NULL DEFAULT 0,
  durata_maxima INT NOT NULL DEFAULT 0,
  denumire VARCHAR(2000) NOT NULL DEFAULT '',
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

# Fixed-asset classification catalogue (normal useful life in years): 501 rows, made from
# data/mifix_catalog.tsv by scripts/mifix-catalog-sql.sh; change the file and run it again.

INSERT INTO `\i`.mifix_catalog (cod_clasificare, durata_minima, durata_maxima, denumire) VALUES
('1.1.1.', 40, 60, 'Cladiri industriale in afara de cladirile din:'),
('1.1.1.1.', 28, 42, '- industria alimentara, industria materialelor de constructii, industria metalurgica si industria siderurgica;'),
('1.1.1.2.', 24, 36, '- industria chimica.'),
('1.1.2.', 16, 24, 'Constructii usoare cu structuri metalice (hale de productie, hale de montaj, etc.) in afara de:'),
('1.1.2.1.', 8, 12, '- baraci, soproane, etc.'),
('1.1.3.', 40, 60, 'Centrale hidroelectrice, statii si posturi de transformare, statii de conexiuni, in afara de:'),
('1.1.3.1.', 32, 48, '- constructii speciale metalice;'),
('1.1.3.2.', 24, 36, '- constructii speciale din beton'),
('1.1.4.', 30, 48, 'Centrale termoelectrice si nuclearo-electrice, in afara de:'),
('1.1.4.1.', 24, 36, '- cladirea reactorului'),
('1.1.5.1.', 24, 36, '- din beton;'),
('1.1.5.2.', 16, 24, '- din balast, macadam.'),
('1.1.6.1.', 8, 12, '- sonde de titei, gaze si sare'),
('1.1.6.2.', 24, 36, '- platforme marine de foraj si extractie'),
('1.1.7.', 24, 36, 'Turnuri de extractie miniera.'),
('1.1.8.', 20, 30, 'Puturi de mina, galerii, planuri inclinate si rampe de put.'),
('1.1.9.', 24, 36, 'Structuri de sustinere, estacade si culoare pentru transportoare cu banda.'),
('1.1.10.', 25, 35, 'Rampe de incarcare-descarcare.'),
('1.1.11.', 20, 30, 'Constructii miniere subterane: pentru personal; gari si remize; statii de pompare; statii de compresoare; canale pentru aeraj; buncare; suitori-coboratori; etc.'),
('1.1.12.', 24, 36, 'Cosuri de fum si turnuri de racire'),
('1.1.13.', 12, 48, 'Iazuri pentru decantarea sterilului'),
('1.1.14.', 28, 42, 'Camere de fum, de desprafuire, de uscare.'),
('1.1.15.', 8, 12, 'Lucrari de constructii de decoperta pentru exploatari miniere'),
('1.1.16.', 12, 18, 'Poligoane de incercari experimentale in aer liber sau in incaperi inchise.'),
('1.1.17.', 24, 36, 'Alte constructii industriale neregasite in cadrul subgrupei 1.1.'),
('1.2.1.', 24, 36, 'Cladiri agrozootehnice'),
('1.2.2.', 8, 12, 'Constructii agricole usoare (baraci, magazii, soproane, cabane)'),
('1.2.3.', 16, 24, 'Depozite de ingrasaminte minerale sau naturale (constructii de compostare).'),
('1.2.4.', 24, 36, 'Silozuri pentru furaje'),
('1.2.5.', 28, 42, 'Silozuri pentru depozitarea si conservarea cerealelor.'),
('1.2.6.', 20, 30, 'Patule pentru depozitarea porumbului.'),
('1.2.7.', 20, 30, 'Constructii pentru cresterea animalelor si pasarilor, padocuri.'),
('1.2.8.', 24, 36, 'Helestee, iazuri, bazine; ecluze si ascensoare; baraje; jgheaburi etc. pentru piscicultura.'),
('1.2.9.', 32, 48, 'Terase pe arabil, plantatii pomicole si viticole.'),
('1.2.10.1.', 16, 24, '- din zidarie, beton, metal sau lemn si sticla.'),
('1.2.10.2.', 2, 4, '- constructie usoara din lemn si folie din masa plastica.'),
('1.2.11.', 16, 24, 'Alte constructii agricole neregasite in cadrul subgrupei 1.2.'),
('1.3.1.', 32, 48, 'Cladiri pentru transporturi: autogari, gari, statii pentru metrou, aeroporturi, porturi, hangare, depouri, garaje, ateliere, in afara de:'),
('1.3.1.1.', 16, 24, '- cladiri usoare cu structura metalica'),
('1.3.2.1.', 40, 60, '- ecartament normal si larg.'),
('1.3.2.2.', 32, 48, '- ecartament normal pentru metrou.'),
('1.3.2.3.', 28, 42, '- ecartament ingust, inclusiv forestier.'),
('1.3.2.4.', 12, 18, '- ecartament ingust minier.'),
('1.3.3.', 24, 36, 'Infrastructura si statii de tramvaie.'),
('1.3.4.1.', 24, 36, '- pentru linii de cale ferata.'),
('1.3.4.2.', 20, 30, '- pentru linii de tramvaie si troleibuze.'),
('1.3.4.3.', 12, 18, '- pentru linii de cale ferata miniera.'),
('1.3.5.', 24, 36, 'Constructii pentru transport feroviar: peroane; treceri de nivel; port-gabarit; cheiuri de incarcare-descarcare; pentru alimentare si revizie locomotive; canale de coborat osii; fundatii de placi turnante si pod bascula; canale de zgura, etc.'),
('1.3.6.', 4, 6, 'Aparate de cale.'),
('1.3.7.1.', 16, 24, '- cu imbracaminte din balast, pamant stabilizat sau macadam.'),
('1.3.7.2.', 20, 30, '- cu imbracaminte din beton asfaltic sau pavaj pe fundatie supla.'),
('1.3.7.3.', 28, 42, '- cu imbracaminte din beton de ciment.'),
('1.3.7.4.', 24, 36, '- Infrastructura drumuri forestiere'),
('1.3.8.', 32, 48, 'Piste pentru aeroporturi si platforme de stationare pentru avioane si autovehicule. Constructii aeroportuare.'),
('1.3.9.', 40, 60, 'Cheiuri, estacade si docuri pentru nave.'),
('1.3.10.1.', 12, 18, '- File din lemn.'),
('1.3.10.2.', 32, 48, '- File din beton, beton armat.'),
('1.3.11.', 40, 60, 'Canale pentru navigatie.'),
('1.3.12.', 24, 36, 'Constructii accesorii pentru transport rutier, aerian, naval.'),
('1.3.13.1.', 12, 18, '- pe stalpi din lemn.'),
('1.3.13.2.', 24, 36, '- pe stalpi din metal sau beton armat.'),
('1.3.14.1.', 20, 30, '- cu telecabine, telegondole sau teleschiuri.'),
('1.3.14.2.', 9, 15, '- multilifturi pentru schi.'),
('1.3.15.', 4, 6, 'Linii funiculare forestiere de tip usor.'),
('1.3.16.', 24, 36, 'Planuri inclinate supraterane.'),
('1.3.17.1.', 8, 12, '- din lemn.'),
('1.3.17.2.', 32, 48, '- din zidarie, beton armat sau metal.'),
('1.3.18.', 40, 60, 'Tunele.'),
('1.3.19.', 36, 54, 'Cladiri pentru posta, telecomunicatii, centrale telefonice, statii de emisie radio, studiouri pentru radio, televiziune, etc.'),
('1.3.20.', 9, 15, 'Linii si cabluri aeriene de telecomunicatii (stalpi, circuite, cabluri, traverse, console, etc.).'),
('1.3.21.', 16, 24, 'Retele si canalizatii subterane de comunicatii urbane si interurbane, in afara de:'),
('1.3.21.1.', 8, 12, '- Suport de transmisiuni de telecomunicatii pe sisteme de cabluri cu fibra optica (submarine, subfluviale).'),
('1.3.22.', 9, 15, 'Platforme, turnuri si piloni metalici pentru antene de radiotelefonie, telefonie mobila, radio si TV.'),
('1.3.23.', 4, 6, 'Cabine telefonice.'),
('1.3.24.', 8, 12, 'Constructii usoare pentru transporturi si telecomunicatii (baraci, magazii, soproane, cabane).'),
('1.3.25.', 20, 30, 'Alte constructii pentru transporturi, posta si telecomunicatii neregasite in cadrul subgrupei 1.3.'),
('1.4.1.', 40, 60, 'Baraje si constructii accesorii baraje (ecluze, deversoare, porturi si fronturi de asteptare, disipatoare de energie, goliri de fund, canale de derivatie).'),
('1.4.2.1.', 16, 24, '- din fascine; lemn cu bolovan sau piatra;'),
('1.4.2.2.', 24, 36, '- din piatra bruta; blocuri de beton; zidarie de piatra; beton armat.'),
('1.4.3.', 40, 60, 'Canale de aductiune.'),
('1.4.4.', 24, 36, 'Pereuri.'),
('1.4.5.', 32, 48, 'Constructii hidrotehnice, hidrometrice, hidrometeorologice, oceanografice, platforme meteorologice; in afara.'),
('1.4.5.1.', 8, 12, '- constructii usoare.'),
('1.4.6.', 40, 60, 'Lacuri artificiale de acumulare'),
('1.4.7.', 24, 36, 'Alte constructii hidrotehnice neregasite in cadrul subgrupei 1.4.'),
('1.5.1.', 40, 60, 'Centre de afaceri.'),
('1.5.2.', 32, 48, 'Cladiri comerciale pentru depozitare-comercializare si distributie. Magazine.'),
('1.5.3.', 24, 36, 'Constructii pentru depozitarea marfurilor de larg consum, a marfurilor industriale, a materialelor de constructii si a produselor'),
('1.5.4.', 20, 30, 'Constructii pentru depozitarea si comercializarea produselor petrolifere (benzinarii, etc.).'),
('1.5.5.', 20, 30, 'Constructii pentru depozitarea explozibililor, carburantilor si lubrifiantilor.'),
('1.5.6.', 20, 30, 'Silozuri pentru agregate minerale, minereuri, carbuni, materiale pulverulente (ciment, var, ipsos), etc.'),
('1.5.7.', 20, 30, 'Rezervoare si bazine pentru depozitare, in afara de:'),
('1.5.7.1.', 32, 48, '- rezervoare pentru depozitare cu protectie catodica'),
('1.5.8.', 20, 30, 'Depozite frigorifice pentru alimente. Ghetarii.'),
('1.5.9.', 20, 30, 'Platforme pentru depozitare si activitati comerciale.'),
('1.5.10.', 24, 36, 'Tancuri, rezervoare, bidoane si butoaie pentru depozitarea bauturilor.'),
('1.5.11.', 20, 30, 'Rampe de incarcare.'),
('1.5.12.', 8, 12, 'Constructii usoare pentru afaceri, comert, depozitare (baraci, magazii, soproane, etc.).'),
('1.5.13.', 20, 30, 'Camere de tezaur pentru depozitarea valorilor si datelor.'),
('1.5.14.', 16, 24, 'Alte constructii pentru afaceri, comert, depozitare neregasite in cadrul subgrupei 1.5.'),
('1.6.1.', 40, 60, 'Cladiri de locuit, hoteluri si camine, in afara de:'),
('1.6.1.1.', 32, 48, '- cladiri pentru locuinte sociale, moteluri si camine amplasate in centre industriale. WC publice.'),
('1.6.2.', 40, 60, 'Constructii pentru invatamant; stiinta; cultura si arta; ocrotirea sanatatii; asistenta sociala; cultura fizica si agrement, in afara de:'),
('1.6.2.1.', 28, 42, '- case de sanatate, bai publice si baze de tratament.'),
('1.6.3.1.', 8, 12, '- lemn;'),
('1.6.3.2.', 20, 30, '- zidarie, beton armat, metal.'),
('1.6.4.', 40, 60, 'Cladiri administrative.'),
('1.6.5.', 24, 36, 'Constructii pentru centrale termice si puncte termice'),
('1.6.6.', 6, 10, 'Constructii suport pentru panouri de afisare si publicitate.'),
('1.6.7.', 9, 15, 'Constructii pentru turnuri de ceas, turnuri de paza si alte amenajari asemanatoare.'),
('1.6.8.', 20, 30, 'Alte constructii de locuinte si social-culturale neregasite in cadrul subgrupei 1.6.'),
('1.7.1.1.', 9, 15, '- aeriene pe stalpi din lemn.'),
('1.7.1.2.', 32, 48, '- aeriene pe stalpi metalici sau din beton armat.'),
('1.7.1.3.', 12, 18, '- subterane.'),
('1.7.2.1.', 9, 15, '- aeriene sau aparente.'),
('1.7.2.2.', 9, 15, '- ingropate.'),
('1.7.2.3.', 24, 36, '- in tub, canal sau tunel de protectie.'),
('1.7.3.', 16, 24, 'Alte constructii pentru transportul energiei electrice neregasite in cadrul subgrupei 1.7.'),
('1.8.1.', 24, 36, 'Puturi sapate sau forate.'),
('1.8.2.', 24, 36, 'Drenuri pentru alimentari cu apa.'),
('1.8.3.', 32, 48, 'Captari si prize de apa.'),
('1.8.4.', 32, 48, 'Canale pentru alimentare cu apa si evacuarea apelor.'),
('1.8.5.', 32, 48, 'Galerii pentru alimentare cu apa si evacuarea apelor.'),
('1.8.6.', 24, 36, 'Conducte pentru alimentare cu apa, inclusiv traversarile; retele de distributie. Galerii subterane pentru instalatii tehnico-edilitare.'),
('1.8.7.', 32, 48, 'Conducte pentru canalizare, in afara de:'),
('1.8.7.1.', 12, 18, '- conducte tehnologice pentru ape acide.'),
('1.8.8.', 24, 36, 'Statii de tratare, de neutralizare si de epurare a apelor.'),
('1.8.9.', 32, 48, 'Castele de apa.'),
('1.8.10.', 16, 24, 'Iazuri de depozitare; paturi de uscare a namolului; campuri de irigare si infiltrare, in afara de:'),
('1.8.10.1.', 24, 36, '- canale de irigatii.'),
('1.8.11.', 40, 60, 'Rezervoare din beton armat pentru inmagazinarea apei.'),
('1.8.12.', 32, 48, 'Statii de pompare si separare a apei, in afara de:'),
('1.8.12.1.', 16, 24, '- statii de pompare plutitoare'),
('1.8.13.', 32, 48, 'Constructii si instalatii tehnologice pentru alimentare cu apa si canalizare.'),
('1.8.14.', 8, 12, 'Constructii usoare (baraci, magazii, soproane, etc.).'),
('1.8.15.', 24, 36, 'Alte constructii pentru alimentare cu apa, canalizare si imbunatatiri funciare neregasite in cadrul subgrupei 1.8.'),
('1.9.1.', 20, 30, 'Conducte magistrale pentru transportul produselor petrolifere, gazelor si a lichidelor industriale, inclusiv traversarile si instalatiile tehnologice, in afara de:'),
('1.9.1.1.', 40, 60, '- conducte magistrale pentru transportul produselor petroliere prevazute cu protectie catodica.'),
('1.9.2.1.', 20, 30, '- aeriene sau in canale de protectie vizitabile.'),
('1.9.2.2.', 16, 24, '- in canale nevizitabile.'),
('1.9.3.', 12, 18, 'Conducte, bransamente si instalatii tehnologice pentru distributia gazelor, produselor petroliere si a lichidelor industriale, apa sarata, din exteriorul si interiorul constructiilor.'),
('1.9.4.', 16, 24, 'Alte constructii pentru transportul si distributia petrolului, gazelor,'),
('1.10.', 24, 36, 'Alte constructii neregasite in cadrul grupei 1.'),
('2.1.1.1.', 5, 9, 'Masini, utilaje si instalatii pentru constructia puturilor miniere si forare miniera. Masini de havat, combine miniere si pluguri de carbune. Masini multifunctionale pe senile.'),
('2.1.1.2.', 3, 5, 'Masini, utilaje si instalatii pentru sustinerea abatajelor si pentru taiere-prelucrare.'),
('2.1.1.3.', 4, 8, 'Masini de incarcat si utilaje pentru rambleiere.'),
('2.1.1.4.', 8, 12, 'Excavatoare cu rotor si instalatii de haldat. Masini, utilaje si instalatii de sfaramare si macinare.'),
('2.1.1.5.', 6, 10, 'Masini, utilaje si instalatii pentru clasare; pentru separare si concentrare (gravimetrica, magnetica, electrostatica). Masini, utilaje si instalatii pentru flotatie.'),
('2.1.1.6.', 8, 12, 'Masini, utilaje si instalatii pentru extragerea si prepararea metalelor pretioase. Masini de tabletat si brichetat sare. Masini si utilaje pentru brichetarea carbunilor'),
('2.1.1.7.', 4, 8, 'Masini de ascutit sfredele si masini de curatat vagonete.'),
('2.1.1.8.', 4, 6, 'Alte echipamente tehnologice neregasite in cadrul clasei 2.1.1.'),
('2.1.2.1.', 7, 11, 'Sondeze'),
('2.1.2.2.', 5, 9, 'Utilaje si instalatii pentru forajul sondelor de titei si gaze'),
('2.1.2.3.', 8, 12, 'Trepiede, turle metalice, geamblacuri, macarale, trolii si mese rotative. Agregate de cimentare si fisurare. Masini, utilaje si instalatii pentru extractia titeiului si gazelor.'),
('2.1.2.4.', 4, 8, 'Masini, utilaje si instalatii pentru carotaj, deviatii si perforari'),
('2.1.2.5.', 6, 10, 'Alte echipamente tehnologice neregasite in cadrul clasei 2.1.2.'),
('2.1.3.1.', 11, 17, 'Masini, utilaje si instalatii pentru productia de cocs metalurgic; pentru productia fontei de prima fuziune si a feroaliajelor. Masini, utilaje si instalatii pentru productia electrozilor de sudura. Masini, utilaje si instalatii pentru acoperirea si protectia suprafetei laminatelor, tevilor si trefilatelor.'),
('2.1.3.2.', 12, 18, 'Masini, utilaje si instalatii pentru productia de otel.'),
('2.1.3.3.', 9, 15, 'Masini, utilaje si instalatii pentru productia de laminate. Masini, utilaje si instalatii pentru productia barelor, sarmelor si tevilor trase.'),
('2.1.3.4.', 9, 15, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.3.'),
('2.1.4.1.', 11, 17, 'Masini si instalatii pentru reducere, topire, distilare si turnare. Cuptoare pentru prerafinare; masini si instalatii pentru convertizoare si rafinare.'),
('2.1.4.2.', 9, 15, 'Masini si instalatii pentru prelucrarea produselor, subproduselor si deseurilor din metalurgia neferoasa.'),
('2.1.4.3.', 9, 15, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.4.'),
('2.1.5.1.', 9, 15, 'Masini de alezat si frezat orizontale. Masini de rabotat cu masa mobila. Ciocane de forja. Prese de forja; prese speciale si specializate; masini de forjat; masini de rulat, indoit si debitat tabla, profile si tevi; masini auxiliare speciale pentru forja. Masini si instalatii de incalzire pentru forja. Masini, utilaje si instalatii pentru dezbaterea si curatirea pieselor turnate. Masini, utilaje si instalatii pentru tratamente termice. Masini, utilaje si instalatii specifice pentru productia de cabluri si conductoare. Masini, utilaje si instalatii specifice pentru productia de materiale electroizolante si de pulberi. Masini, utilaje si instalatii specializate de confectionat produse din sarma (cuie, ace, tinte, etc.). Masini, utilaje si instalatii specializate de confectionat produse din tabla subtire (jucarii, ambalaje, etc.,). Masini, utilaje si instalatii specializate de confectionat autovehicule, tractoare, locomotive, vagoane. Masini specializate pentru confectionat nituri, suruburi, tirfoane, piulite si caiele. Masini, utilaje si instalatii specializate pentru constructia de nave, in afara de:'),
('2.1.5.1.1.', 12, 18, 'Linii automate de formare-turnare.'),
('2.1.5.2.', 8, 12, 'Strunguri: - paralele; - frontale si carusel; - revolver, automate si semiautomate; - specializate. Masini de alezat. Masini de frezat. Masini de rabotat cu cutit mobil (sepinguri) si de mortezat, de prelucrat roti dintate, de filetat, etc., polizoare fixe. Masini de gaurit, masini de debitat metale. Masini agregat; linii automate si semiautomate; centre de prelucrare a metalului prin aschiere.'),
('2.1.5.3.', 9, 15, 'Masini specializate pentru confectionat arcuri.'),
('2.1.5.4.', 6, 10, 'Masini, utilaje si instalatii specializate pentru confectionarea ceasurilor.'),
('2.1.5.5.', 6, 10, 'Masini, utilaje si instalatii pentru sudarea metalului.'),
('2.1.5.6.', 5, 9, 'Masini, utilaje si instalatii specifice pentru productia componentelor produselor si sistemelor electronice (semiconductoare, circuite imprimate, aparate audio si video, aparate si instrumente electronice de masurare, calculatoare si periferice, etc.).'),
('2.1.5.7.', 2, 4, 'Masini portabile de polizat, slefuit, taiat, gaurit, etc.'),
('2.1.5.8.', 8, 12, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.5.'),
('2.1.6.1.1.', 6, 10, 'b) mediu puternic coroziv'),
('2.1.6.1.2.', 8, 12, 'a) mediu neutru sau usor coroziv;'),
('2.1.6.2.1.', 8, 12, 'Masini, utilaje si instalatii specifice pentru producerea acidului sulfuric si a ingrasamintelor fosfatice, a amoniacului, acidului azotic si a ingrasamintelor azotoase. Masini, utilaje si instalatii specifice producerii sodei; Masini, utilaje si instalatii specifice producerii carbidului oxigenului, pulberilor si explozibililor. Alte masini, utilaje si instalatii specifice pentru industria chimica anorganica.'),
('2.1.6.2.2.', 4, 8, 'Masini, utilaje si instalatii specifice producerii clorului si a compusilor sai.'),
('2.1.6.3.1.', 9, 15, 'Masini, utilaje si instalatii specifice producerii fibrelor si firelor artificiale. Vase pentru coagularea latexului, prese de turnare, masini automate de ambalare in baloturi si masini de turnat epruvete de cauciuc. Masini, utilaje si instalatii specializate pentru confectionat produse din cauciuc (anvelope, garnituri, tuburi, etc.)'),
('2.1.6.3.2.', 8, 12, 'Granulatoare pentru negru de fum. Reactoare pentru dehidrogenarea butanului; polimerizatoare. Masini, utilaje si instalatii specializate pentru confectionat produse din mase plastice. Masini, utilaje si instalatii specializate pentru producerea medicamentelor.'),
('2.1.6.3.3.', 2, 4, 'Instalatii pentru preparat solutii, in circuit inchis, in vase de sticla si vase de cuart pentru filtrare.'),
('2.1.6.3.4.', 9, 15, 'Alte masini, utilaje si instalatii pentru industria chimica organica.'),
('2.1.6.4.', 9, 15, 'Masini, utilaje si instalatii specifice prelucrarii titeiului, in afara de:'),
('2.1.6.4.1.', 12, 18, '- coloane de distilare fractionata si generatoare de gaz inert; - vase pentru propan si butan;'),
('2.1.6.4.2.', 7, 11, '- agregate pentru taierea hidraulica a cocsului, regeneratoare de catalizator si umectoare: coloane pentru recuperarea SO2 din rafinat si coloane de solventare cu bioxid de sulf si cuptoare pentru arderea gudroanelor;'),
('2.1.6.5.', 8, 12, 'Masini, utilaje si instalatii specifice productiei de sapun, detergenti si lumanari.'),
('2.1.6.6.', 8, 12, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.6.'),
('2.1.7.1.', 9, 15, 'Masini, utilaje si instalatii pentru fasonarea produselor, in afara de:'),
('2.1.7.1.1.', 8, 12, '- masini de fasonat prin presare; - masini de fasonat prin laminare;'),
('2.1.7.2.', 12, 18, 'Masini, utilaje si instalatii pentru uscarea produselor. Masini, utilaje si instalatii pentru maturizarea produselor.'),
('2.1.7.3.', 16, 24, 'Masini, utilaje si instalatii pentru arderea produselor, in afara de:'),
('2.1.7.3.1.', 11, 17, '- cuptoare electrice pentru elaborarea electro-corindonului si a carbuni de siliciu precum si pentru ars email.'),
('2.1.7.4.', 12, 18, 'Masini, utilaje si instalatii pentru deservirea uscatoriilor si cuptoarelor. Masini si instalatii specifice pentru producerea cimentului, varului si a ipsosului. Masini si instalatii specifice fabricarii produselor din azbociment. Masini, utilaje si instalatii specifice producerii materialelor hidroizolatoare (carton asfaltat, etc.). Masini si instalatii specifice producerii materialelor termoizolatoare (a vatei minerale, a vatei si paslei din fibre de sticla). Masini si instalatii specifice producerii garniturilor tehnice de etansare. Masini si instalatii specifice producerii rondelelor, placilor izolatoare si dopurilor din pluta. Masini si instalatii specifice pentru extragerea si prelucrarea marmurei si a pietrei naturale si artificiale de constructii. Masini, utilaje si instalatii specifice pentru ambalarea produselor. Masini si instalatii specifice pentru prefabricate din beton, caramizi silico-calcare si tigle din ciment, in afara de:'),
('2.1.7.4.1.', 4, 6, '- tipare metalice si de beton, incalzitoare; - casete verticale.'),
('2.1.7.4.2.', 8, 12, '- tipare pentru tuburi din beton.'),
('2.1.7.5.', 12, 18, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.7.'),
('2.1.8.1.', 8, 12, 'Masini de cojit, despicat, tocat si maruntit. Strunguri si masini de copiat. Ferastraie, in afara de:'),
('2.1.8.1.1.', 2, 3, '- ferastraie cu lant portabile'),
('2.1.8.2.', 8, 12, 'Masini de rindeluit, de frezat, de gaurit si daltuit, in afara de:'),
('2.1.8.2.1.', 2, 4, '- masini portabile de rindeluit, de frezat, de gaurit si daltuit.'),
('2.1.8.3.', 8, 12, 'Masini de slefuit, de lustruit, masini combinate, masini agregat, in afara de:'),
('2.1.8.3.1.', 2, 4, '- masini portabile de slefuit si de lustruit.'),
('2.1.8.4.', 8, 12, 'Masini-unelte pentru prelucrarea lemnului prin taiere si masini de curbat; agregate de innadire si asamblare; prese specifice pentru industria lemnului; masini, utilaje si instalatii pentru preparat si aplicat adezivi si lacuri, in afara de:'),
('2.1.8.4.1.', 2, 4, '- masini portabile de taiat si de imbinat prin agrafe, cuie, clame.'),
('2.1.8.5.', 9, 15, 'Masini, utilaje si instalatii pentru uscare, aburire si tratare termica, in afara de:'),
('2.1.8.5.1.', 4, 6, '- masini si instalatii de aburire si fierbere a lemnului.'),
('2.1.8.6.', 9, 15, 'Masini, utilaje si instalatii specifice liniilor de fabricatie pentru prelucrarea lemnului.'),
('2.1.8.7.', 5, 9, 'Masini, utilaje si instalatii pentru silvicultura.'),
('2.1.8.8.', 8, 12, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.8.'),
('2.1.9.1.', 10, 16, 'Masini, utilaje si instalatii pentru fabricarea celulozei, in afara de:'),
('2.1.9.1.1.', 5, 9, '- putini din lemn pentru spalare.'),
('2.1.9.2.', 8, 12, 'Masini si instalatii pentru fabricarea hartiei, cartonului si mucavalei. Masini si utilaje pentru impregnarea si innobilarea hartiei si cartoanelor. Utilaje pentru exploatarea si balotarea stufului, in afara de:'),
('2.1.9.2.1.', 5, 9, '- tractoare speciale pentru recoltat stuf; - recoltatoare de stuf.'),
('2.1.9.3.', 10, 16, 'Masini si utilaje pentru confectii din hartie si prelucrarea hartiei.'),
('2.1.9.4.', 8, 12, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.9.'),
('2.1.10.1.', 11, 17, 'Cuptoare pentru producerea masei de sticla si tratarea produselor din sticla; masini de format si de prelucrat sticla, in afara de:'),
('2.1.10.1.1.', 9, 15, '- cuptoare de topire cu oale; de curbat si de securizat geamuri; - masini de confectionat aparatura de sticla pentru laborator, masini de gradat, masini de spart geamuri armate, de indreptat tuburi din sticla, de inchis termometre, de spalat cioburi, piese de rondele pentru masinile de tras geam; - masini de format materiale ceramice; - masini si instalatii de finisat si decorat produse din sticla si ceramica fina.'),
('2.1.10.2.', 11, 17, 'Masini de ambalat butelii, de spalat si stors panza de filtru, instalatii de dozarea barbotinei, etc.'),
('2.1.10.3.', 9, 15, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.10.'),
('2.1.11.1.', 8, 14, 'Masini pentru prelucrarea primara a fibrelor naturale. Masini, utilaje si instalatii pentru prelucrarea primara a fibrelor de lana si a parului. Masini pentru prelucrarea preliminara a deseurilor din fibre si a zdrentelor. Masini si instalatii din filaturile de bumbac.'),
('2.1.11.2.', 8, 12, 'Masini, utilaje si instalatii din filaturile de matase naturala. Masini, utilaje si instalatii din filaturile de fibre liberiene si din filaturile de lana. Masini si utilaje pentru prepararea firelor. Masini, utilaje si instalatii pentru produs materiale textile netesute si electroplus. Masini pentru pregatire in vederea tratamentelor si finisarii.'),
('2.1.11.3.', 8, 14, 'Masini si instalatii de albit. Masini si instalatii pentru tratamente umede fara folosire de coloranti. Masini de stors si de uscat materiale textile. Masini si instalatii pentru apretura si finisarea speciala a materialelor textile; de controlat, ajustat si impachetat. Masini de tesut.'),
('2.1.11.4.', 6, 10, 'Masini de tricotat; de impletit, crosetat si innodat.'),
('2.1.11.5.', 8, 12, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.11.'),
('2.1.12.', 8, 12, 'Masini, utilaje si instalatii pentru industria confectiilor'),
('2.1.13.1.', 8, 12, 'Masini, utilaje si instalatii pentru produs talpa artificiala. Masini, utilaje si instalatii pentru confectii de incaltaminte din piele si din inlocuitori din piele. Masini, utilaje si instalatii pentru confectionarea incaltamintei din cauciuc; pentru confectii de: manusi, blanarie, marochinarie si articole tehnice din piele.'),
('2.1.13.2.', 8, 14, 'Masini, utilaje si instalatii pentru tabacarii, in afara de:'),
('2.1.13.2.1.', 16, 24, '- bazine de inmuiat, cenusarit, pretabacit, tabacit si decolorat.'),
('2.1.13.2.2.', 12, 18, '- haspele de inmuiat, cenusarit, decalcifiat, semaluire, pielat, tabacit si argasit si butoaie de inmuiat, cenusarit, decalcifiat, semaluire, pielat, tabacit, vopsit, retanat, uns, valcuit, etc.; agregate elicoidale de cenusarit si tabacit.'),
('2.1.13.3.', 9, 15, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.13.'),
('2.1.14.1.', 8, 14, 'Masini, utilaje si instalatii pentru abatoare si producerea preparatelor din carne.'),
('2.1.14.2.', 8, 12, 'Masini, utilaje si instalatii pentru lapte si produse lactate.'),
('2.1.14.3.', 9, 15, 'Masini, utilaje si instalatii pentru producerea uleiurilor vegetale si a margarinei; panificatie si producerea pastelor fainoase si a biscuitilor. Masini, utilaje si instalatii pentru producerea spirtului, amidonului, glucozei, dextrinei si drojdiei comprimate. Masini si instalatii pentru producerea tuicii, rachiurilor naturale, altor bauturi distilate si gazoase, esentelor si otetului.'),
('2.1.14.4.', 8, 12, 'Masini, utilaje si instalatii pentru ambalarea produselor alimentare. Masini, utilaje si instalatii pentru producerea conservelor de legume si fructe. Masini, utilaje si instalatii comune pentru industria alimentara.'),
('2.1.14.5.', 13, 21, 'Masini, utilaje si instalatii pentru morarit.'),
('2.1.14.6.', 14, 22, 'Masini, utilaje si instalatii pentru producerea zaharului.'),
('2.1.14.7.', 12, 18, 'Masini, utilaje si instalatii pentru producerea produselor zaharoase. Masini, utilaje si instalatii pentru producerea vinului.'),
('2.1.14.8.', 6, 10, 'Inventar gospodaresc din industria alimentara.'),
('2.1.14.9.', 9, 15, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.14.'),
('2.1.15.', 8, 14, 'Masini, utilaje si instalatii pentru industria poligrafica'),
('2.1.16.1.', 22, 34, 'Masini generatoare, in afara de:'),
('2.1.16.1.1.', 16, 24, '- instalatii de preparare a prafului de carbune, instalatii de tratare a apei de alimentare, instalatii de captare si evacuare a zgurei si cenusii;'),
('2.1.16.1.2.1.', 12, 18, '- generatoare de curent continuu, de curent alternativ; generatoare de frecventa'),
('2.1.16.1.2.2.', 9, 15, '- grupuri electrogene stationare'),
('2.1.16.1.2.3.', 6, 10, '- grupuri electrogene mobile, grupuri de sudura mobile'),
('2.1.16.2.1.', 12, 18, '- motoare electrice de curent continuu si de curent alternativ;'),
('2.1.16.2.2.', 12, 22, '- turbine cu abur, turbine cu gaze;'),
('2.1.16.2.3.', 12, 22, '- turbine hidraulice;'),
('2.1.16.2.4.', 6, 10, '- motoare cu ardere interna, cu piston, stabile;'),
('2.1.16.2.5.', 16, 24, '- motoare eoliene.'),
('2.1.16.3.1.', 16, 24, '- transformatoare si autotransformatoare, in afara de:'),
('2.1.16.3.1.1.', 8, 12, '- transformatoare si autotransformatoare de sudura.'),
('2.1.16.3.1.2.', 4, 6, '- aparate de sudura electrica portabile.'),
('2.1.16.3.2.', 12, 18, '- instalatii de redresare; - instalatii de convertizoare, in afara de:'),
('2.1.16.3.2.1.', 4, 8, '- roboti de pornire mobili'),
('2.1.16.3.3.', 8, 12, '- baterii de acumulatoare; instalatii de compensare a puterii reactive;'),
('2.1.16.3.4.', 5, 9, '- baterii de acumulatoare pentru telecomunicatii.'),
('2.1.16.4.1.', 8, 12, '- compresoare cu piston, stabile.'),
('2.1.16.4.2.', 4, 8, '- compresoare cu piston, mobile.'),
('2.1.16.4.3.', 9, 15, '- compresoare rotative, elicoidale, cu pistoane rotative, rotative cu inel de lichid si centrifuge, stabile.'),
('2.1.16.4.4.', 4, 8, '- compresoare rotative, elicoidale, cu pistoane rotative, rotative cu inel de lichid si centrifuge, mobile.'),
('2.1.16.4.5.', 8, 12, '- pompe de vid.'),
('2.1.16.5.', 8, 30, 'Aparataje pentru statii electrice si posturi de transformare. Echipamente pentru centrale termice, electrice si nucleare.'),
('2.1.16.6.', 12, 18, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.16.'),
('2.1.17.1.1.', 8, 12, '- pompe centrifuge, in afara de:'),
('2.1.17.1.1.1.', 5, 9, '- pentru lichide slab corozive;'),
('2.1.17.1.1.2.', 4, 6, '- pentru lichide cu actiune coroziva sau abraziva'),
('2.1.17.1.1.3.', 3, 5, '- pentru titei.'),
('2.1.17.1.2.', 8, 12, '- pompe axiale; - pompe de injectie; - pompe cu roti dintate; - aparate si dispozitive pentru vehicularea lichidelor.'),
('2.1.17.1.3.1.', 6, 10, '- pentru lichide necorozive;'),
('2.1.17.1.3.2.', 4, 8, '- pentru lichide cu actiune abraziva si coroziva;'),
('2.1.17.1.3.3.', 2, 4, '- pentru extractia titeiului.'),
('2.1.17.1.4.', 6, 10, '- pompe cu pistonase, pompe cu membrana si pompe elicoidale, in afara de:'),
('2.1.17.1.4.1.', 2, 4, '- pompe de adancime cu cavitati progresive pentru extractia titeiului.'),
('2.1.17.2.', 6, 10, 'Masini si utilaje comune pentru prelucrarea mecanica a pamanturilor, minereurilor si a altor materii prime; Concasoare, delaioare si dezintegratoare; Ciururi si site; Alte masini si utilaje (roti desecatoare, gratare de separare, clasoare); Masini de echilibrat; Mori, in afara de:'),
('2.1.17.2.1.', 12, 18, '- morile din industria cimentului.'),
('2.1.17.3.', 6, 10, 'Ventilatoare, aeroterme si microcentrale termice murale sau de pardoseli, in afara de:'),
('2.1.17.3.1.', 4, 6, '- aparate de climatizare.'),
('2.1.17.4.', 9, 15, 'b) mediu puternic coroziv.'),
('2.1.17.5.', 8, 12, 'b) mediu puternic coroziv;'),
('2.1.17.6.', 9, 15, 'Masini si instalatii pentru industria frigului.'),
('2.1.17.7.', 8, 12, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.17.'),
('2.1.18.', 12, 18, 'Utilaje specifice productiei de electrozi din grafit.'),
('2.1.19.', 2, 4, 'Unelte, dispozitive, instrumente si truse de scule specializate folosite in industrie.'),
('2.1.20.1.', 4, 8, 'Masini si utilaje pentru saparea si pregatirea terenului.'),
('2.1.20.1.1.', 6, 10, '- excavatoare de peste 150 kW.'),
('2.1.20.2.', 4, 8, 'Masini si utilaje pentru lucrari de fundatii, lucrari in stanca si pentru tuneluri; Instalatii de forat la sectiune plina; Berbeci mecanici si extractoare de piloti; Utilaje pentru executarea lucrarilor sub apa si masini de forat si turnat piloti, in afara de:'),
('2.1.20.2.1.', 6, 10, '- sonete.'),
('2.1.20.2.2.', 2, 4, '- ciocane pneumatice.'),
('2.1.20.2.3.', 3, 5, '- scuturi.'),
('2.1.20.3.', 6, 10, 'Masini, utilaje si instalatii pentru prepararea, transportul si punerea in opera a betonului si mortarului, in afara de:'),
('2.1.20.3.1.', 4, 8, '- betoniere si malaxoare, autobetoniere, pompe si autopompe de beton;'),
('2.1.20.3.2.', 6, 10, '- centrale de beton;'),
('2.1.20.3.3.', 3, 5, '- vibratoare de interior si de exterior pentru compactarea betonului.'),
('2.1.20.4.', 4, 8, 'Masini, utilaje si instalatii pentru lucrari de zidarie, tencuieli, finisaje, izolatii si instalatii, in afara de:'),
('2.1.20.4.1.', 2, 4, '- unelte mecanice portabile (electrice, pneumatice, hidraulice);'),
('2.1.20.5.', 12, 18, 'Masini, utilaje si instalatii pentru lucrari hidrotehnice, in afara de:'),
('2.1.20.5.1.', 12, 18, '- dragi;'),
('2.1.20.5.2.', 9, 15, '- greifere plutitoare;'),
('2.1.20.5.3.', 4, 8, '- elevatoare.'),
('2.1.20.6.', 6, 10, 'Masini, utilaje si instalatii pentru constructii si reparatii de drumuri, in afara de:'),
('2.1.20.6.1.', 3, 5, '- compactoare tractate si autopropulsate vibratoare si mixte, masini de taiat asfalt, placi vibratoare si maiuri mecanice.'),
('2.1.20.7.', 6, 10, 'Masini, utilaje si instalatii pentru constructii si reparatii de cai ferate, in afara de:'),
('2.1.20.7.1.', 3, 5, '- ciocane de burat prin vibrare;'),
('2.1.20.7.2.', 5, 9, '- masini de burat;'),
('2.1.20.7.3.', 6, 10, '- utilaje pentru indreptat si indoit sine;'),
('2.1.20.7.4.', 6, 10, '- masini pentru montarea si sudarea sinei;'),
('2.1.20.7.5.', 6, 10, '- masini pentru pozarea caii, utilaje de masurat si verificat cale si masini de rectificat rosturi.'),
('2.1.20.8.', 4, 8, 'Masini pentru executarea armaturilor pentru beton.'),
('2.1.20.9.', 4, 8, 'Masini si utilaje pentru lucrari de conducte magistrale si linii de transport electrice.'),
('2.1.20.10.', 2, 4, 'Unelte, dispozitive si instrumente folosite in constructii.'),
('2.1.20.11.', 6, 10, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.20.'),
('2.1.21.1.1.', 4, 8, '- tractoare agricole; - masini pentru administrarea ingrasamintelor, aparate si dispozitive pentru tratarea culturilor (stropit, prafuit).'),
('2.1.21.1.2.', 8, 12, '- utilaje si instalatii pentru irigatii; - masini pentru recoltat, treierat, curatat, sortat si tratat seminte, adunat si balotat fan si paie; - masini si echipamente pentru lucrarea si cultivarea pamantului, in afara de:'),
('2.1.21.1.2.1.', 5, 9, '- grape, netezitoare si nivelatoare;'),
('2.1.21.2.', 8, 12, 'Masini, instalatii si utilaje pentru zootehnie. Masini, instalatii si utilaje pentru prepararea hranei animalelor. Masini, instalatii si utilaje pentru adapatul, distribuirea hranei animalelor si evacuarea gunoiului. Masini, instalatii si utilaje pentru recoltarea produselor animale. Masini, instalatii si utilaje pentru apicultura. Masini, instalatii si utilaje pentru incubatii si pentru avicultura. Masini, instalatii si utilaje pentru dezinfectie veterinara.'),
('2.1.21.3.', 8, 12, 'Masini, instalatii si utilaje pentru legumicultura, viticultura si pomicultura.'),
('2.1.21.4.', 12, 20, 'Masini, instalatii si utilaje pentru producerea biogazului.'),
('2.1.21.5.', 2, 4, 'Unelte, dispozitive si instrumente folosite in agricultura.'),
('2.1.21.6.', 6, 10, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.21.'),
('2.1.22.1.1.', 8, 12, '- masini, utilaje si instalatii pentru mentenanta liniilor, locomotivelor si vagoanelor;'),
('2.1.22.1.2.', 16, 24, '- instalatii speciale pentru siguranta circulatiei si marirea capacitatii de exploatare in statii, triaje si linii curente CF (instalatii pentru controlul pozitiei macazurilor, instalatii de comanda centralizata a circulatiei, de semnalizare automata a liniilor); - instalatii de telecomunicatii pentru cai ferate.'),
('2.1.22.1.3.', 11, 17, '- masini, utilaje si instalatii folosite in sistemul comercial; - utilaje pentru impregnarea si ignifugarea lemnului.'),
('2.1.22.2.', 9, 15, 'Masini, utilaje si instalatii pentru mentenanta mijloacelor de transport rutier.'),
('2.1.22.3.1.', 8, 14, '- barci pentru scafandri, din metal;'),
('2.1.22.3.2.', 4, 6, '- pompe de aer pentru scafandri;'),
('2.1.22.3.3.', 20, 30, '- pontoane maritime si fluviale; - docuri plutitoare; docuri uscate;'),
('2.1.22.3.4.', 16, 24, '- masini, utilaje si instalatii pentru intretinerea cailor navigabile si a lacurilor; - instalatii pentru intretinerea si repararea navelor.'),
('2.1.22.3.5.', 16, 24, '- uzine electrice plutitoare; nave pentru stins incendii; dormitoare plutitoare pe nave sau pe bacuri fluviale.'),
('2.1.22.4.', 8, 12, 'Masini, utilaje si instalatii pentru exploatarea, mentenanta, protectia si servirea aeronavelor si a traficului aerian.'),
('2.1.22.5.', 9, 15, 'Masini, utilaje si instalatii pentru posta, presa si telecomunicatii (telefonie, telegrafie), in afara de:'),
('2.1.22.5.1.', 12, 18, '- centrale automate (telefonice si telegrafice), analogice de oficiu;'),
('2.1.22.5.2.', 8, 12, '- centrale automate (telefonice si telegrafice) analogice pentru institutii.'),
('2.1.22.5.3.', 5, 9, '- echipamente digitale de telecomunicatii si instalatii aferente (electroalimentare, climatizare).'),
('2.1.22.6.', 5, 9, 'Masini, aparate si instalatii pentru radio, televiziune si telecomunicatii prin sateliti, telefonie mobila, in afara de:'),
('2.1.22.6.1.', 9, 15, '- statii de emisie, emitatoare, translatoare si excitatoare, radiorelee; - antene;'),
('2.1.22.6.2.', 8, 12, '- statii radio, radiotelefoane mobile, rame de radiorelee mobile; - receptoare profesionale de trafic de banda larga; - echipamente pentru telecomunicatii prin sateliti;'),
('2.1.22.6.3.', 4, 8, '- transformatoare de fider pentru monitoare de control video si audio; - monitoare de control video si audio;'),
('2.1.22.6.4.', 2, 4, '- receptoare telefonie mobila.'),
('2.1.22.7.', 4, 8, 'Echipamente, utilaje si aparate pentru studiouri de radio si televiziune, in afara de:'),
('2.1.22.7.1.', 9, 15, '- echipamente auxiliare pentru controlul si monitorizarea semnalelor.'),
('2.1.22.8.', 3, 5, 'Unelte, dispozitive si instrumente pentru transporturi si telecomunicatii.'),
('2.1.22.9.', 8, 12, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.22.'),
('2.1.23.1.', 5, 9, 'Masini pentru pregatirea alimentelor.'),
('2.1.23.2.', 8, 12, 'Masini de spalat vesela si tacamuri. Dulapuri pentru uscat si incalzit vesela si tacamuri. Masini, utilaje si instalatii pentru conservarea si desfacerea preparatelor alimentare si a bauturilor. Linii de autoservire pentru alimentatia publica.'),
('2.1.23.3.', 6, 10, 'Masini si utilaje pentru prepararea mancarurilor, in afara de:'),
('2.1.23.3.1.', 5, 9, '- marmite.'),
('2.1.23.4.', 5, 9, 'Automate si semiautomate comerciale. Jocuri de noroc mecanice, electrice, electronice, mese de biliard, etc.'),
('2.1.23.5.', 4, 8, 'Unelte, dispozitive, instrumente pentru circulatia marfurilor, conteinere si transconteinere.'),
('2.1.23.6.', 5, 9, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.23.'),
('2.1.24.1.', 6, 10, 'Masini pentru spalatorii si curatatorii chimice.'),
('2.1.24.2.', 6, 10, 'Masini, utilaje si instalatii de salubritate si ingrijirea spatiilor verzi.'),
('2.1.24.3.', 8, 12, 'Masini, echipamente si instalatii pentru stins incendii, in afara de:'),
('2.1.24.3.1.', 12, 18, '- centrale de avertizare si semnalizare.'),
('2.1.24.4.', 19, 29, 'Utilaje si instalatii pentru alimentarea cu apa, pentru tratarea apelor de alimentare si epurarea apelor uzate, in afara de:'),
('2.1.24.4.1.', 5, 9, '- aparate de clorinare.'),
('2.1.24.4.2.', 24, 36, '- poduri racloare.'),
('2.1.24.5.', 8, 12, 'Masini, utilaje si instalatii pentru tratarea deseurilor menajere.'),
('2.1.24.6.', 6, 10, 'Recipiente pentru depozitarea deseurilor menajere, in afara de:'),
('2.1.24.6.1.', 4, 6, '- rampe ecologice.'),
('2.1.24.7.', 12, 18, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.24.'),
('2.1.25.1.', 8, 12, 'Aparate si instrumente pentru oftalmologie, pentru oto-rino-laringologie. Aparate si instrumente pentru stomatologie. Aparate si instalatii pentru fizioterapie. Aparate si instalatii de laborator pentru analize medicale. Utilaje, instalatii si aparate pentru ocrotire sanatatii (sterilizare, dezinfectii, dezinsectii)'),
('2.1.25.2.', 8, 12, 'Aparate si instrumente pentru diagnostic, pentru chirurgie, pentru narcoza si reanimare, in afara de:'),
('2.1.25.2.1.', 4, 8, '- aparate de inalta tehnologie; - aparate pentru masurarea presiunii arteriale.'),
('2.1.25.3.', 9, 15, 'Aparate, instrumente, utilaje si instalatii pentru radiologie.'),
('2.1.25.4.', 8, 12, 'Alte masini, utilaje si instalatii neregasite in cadrul clasei 2.1.25.'),
('2.1.26.1.', 8, 12, 'Masini, aparate si instalatii pentru producerea de filme si proiectie cinematografica, in afara de:'),
('2.1.26.1.1.', 4, 8, '- lampi fulger electronice, proiectoare si cutii de distributie.'),
('2.1.26.2.', 9, 15, 'Masini, utilaje si instalatii fotografice; utilaje pentru scene de teatru, cluburi si cinematografe, in afara de:'),
('2.1.26.2.1.', 12, 18, '- cortine, scene;'),
('2.1.26.2.2.', 6, 10, '- scene metalice demontabile.'),
('2.1.26.3.', 8, 12, 'Instrumente muzicale si automate muzicale, in afara de:'),
('2.1.26.3.1.', 40, 60, '- orga clasica cu comanda electrica.'),
('2.1.26.4.', 6, 10, 'Masini, utilaje si instalatii pentru producerea de discuri fonografice.'),
('2.1.26.5.', 9, 15, 'Masini si utilaje pentru hidrometrie. Masini si echipamente pentru saloane de frizerie, coafura si cosmetica, in afara de:'),
('2.1.26.5.1.', 4, 8, '- unelte si instrumente de frizerie, cosmetica si coafura.'),
('2.1.27.', 4, 8, 'Accesorii de productie.'),
('2.1.28.', 8, 12, 'Alte echipamente tehnologice (masini, utilaje si instalatii de lucru) neregasite in cadrul subgrupei 2.1.'),
('2.2.1.1.', 8, 12, 'Aparate, instrumente si instalatii pentru masurarea marimilor geometrice. Aparate si instalatii pentru masurarea marimilor mecanice si acustice, in afara de:'),
('2.2.1.1.1.', 12, 18, '- bascule romane pod pentru autovehicule si vagoane.'),
('2.2.1.1.2.', 4, 6, '- aparate de cantarit si marcat.'),
('2.2.1.1.3.', 4, 8, '- dozatoare, debitmetre, contoare pentru lichide si gaze.'),
('2.2.1.2.', 8, 12, 'Alte aparate si instalatii pentru masurarea marimilor geometrice, mecanice si acustice neregasite in cadrul clasei 2.2.1.'),
('2.2.2.1.', 9, 15, 'Aparate si instalatii etalon mecanice si electromecanice pentru masurarea timpului; cronografe si calculografe; ceasornice de semnalizare; instalatii pentru verificarea cronometrelor; etaloane de frecventa.'),
('2.2.2.2.', 8, 12, 'Punti de masurat, comparatoare si analizoare de frecventa; instalatii pentru verificarea frecventmetrelor si aparate de masurat deviatia de frecventa, in afara de:'),
('2.2.2.2.1.', 4, 6, '- aparate portabile.'),
('2.2.2.3.', 8, 12, 'Alte aparate si instalatii pentru masurarea timpului, frecventei si marimilor cinematice neregasite in cadrul clasei 2.2.2.'),
('2.2.3.1.', 4, 6, 'Elemente Waston; aparate portabile.'),
('2.2.3.2.', 8, 12, 'Alte aparate si instalatii pentru masurarea marimilor electrice, electromagnetice si radiometrice neregasite in cadrul clasei 2.2.3.'),
('2.2.4.1.', 4, 6, 'Termometre de sticla si de cuart; bimetalice si manometrice; termometre cu rezistenta si termocupluri. Lampi etalon de temperatura, de culoare si luxmetre.'),
('2.2.4.2.', 4, 8, 'Contoare pentru apa calda si energie termica.'),
('2.2.4.3.', 8, 12, 'Alte aparate si instalatii pentru masurarea marimilor termice si fotometrice neregasite in cadrul clasei 2.2.4.'),
('2.2.5.1.', 24, 36, 'Prese hidraulice, platforme seismice pentru incercari, echipamente pentru incercari electrice de mare putere si inalta tensiune.'),
('2.2.5.2.', 8, 12, 'Alte aparate si instalatii pentru masurarea marimilor analitice (de materiale, de structura si de compozitie); aparate si instalatii pentru incercarea materialelor, elementelor si a produselor neregasite in cadrul clasei 2.2.5.'),
('2.2.6.1.', 4, 6, 'Utilaje si accesorii de laborator executate din sticla.'),
('2.2.6.2.', 8, 12, 'Alte utilaje si accesorii de laborator neregasite in cadrul clasei 2.2.6.'),
('2.2.7.', 4, 6, 'Aparate si instalatii pentru cercetare stiintifica.'),
('2.2.8.', 8, 12, 'Instalatii pentru comanda si reglarea automata a proceselor tehnologice, pentru semnalizare si telemasurare.'),
('2.2.9.', 2, 4, 'Calculatoare electronice si echipamente periferice. Masini si aparate de casa, control si facturat.'),
('2.2.10.', 8, 12, 'Alte aparate si instalatii de masurare, control si reglare neregasite in cadrul subgrupei 2.2.'),
('2.3.1.1.', 12, 18, 'Locomotive, locotractoare si automotoare de ecartament normal. Vagoane de marfa si de calatori, de ecartament normal. Locomotive, locotractoare si automotoare de ecartament ingust sau larg. Vagoane de marfa si de calatori, de ecartament ingust.'),
('2.3.1.2.', 6, 10, 'Locomotive si locotractoare pentru transport minier. Vagonete de ecartament ingust, pentru transport minier subteran.'),
('2.3.1.3.', 12, 18, 'Patruciclete si triciclete pe linie si vagonete de ecartament normal sau ingust.'),
('2.3.1.4.', 9, 15, 'Alte mijloace de transport feroviar neregasite in cadrul clasei 2.3.1.'),
('2.3.2.1.1.', 4, 6, '- autoturisme, in afara de:'),
('2.3.2.1.1.1.', 3, 5, '- taxiuri;'),
('2.3.2.1.2.', 4, 8, '- microbuze;'),
('2.3.2.1.3.', 5, 9, '- autobuze, in afara de:'),
('2.3.2.1.3.1.', 4, 8, '- autobuze pentru transportul urban;'),
('2.3.2.1.4.', 3, 5, '- motociclete si biciclete.'),
('2.3.2.2.1.', 4, 6, '- autocamioane si autocamionete cu platforma fixa, autofurgonete, autofurgoane si autodube de capacitate pana la 4,5 t exclusiv.'),
('2.3.2.2.2.', 4, 8, '- autocamioane, autodube si autofurgoane cu platforma fixa, cu capacitatea de si peste 4,5 t;'),
('2.3.2.2.3.', 4, 6, '- autocamioane cu platforma basculanta si dumpere; - autocisterne; - autoizoterme si autofrigorifere.'),
('2.3.2.2.4.', 4, 8, '- autotractoare si autotractoare cu sa.'),
('2.3.2.2.5.', 4, 6, '- tractoare pe roti si pe senile.'),
('2.3.2.2.6.', 4, 6, '- remorci cu platforma fixa sau basculanta si remorci monoaxe. - remorci: cisterne, izoterme si frigorifice, semiremorci auto: platforma, furgon, cisterne, izoterme si frigorifice; port transcontainere. - remorci si semiremorci auto cu destinatie specifica.'),
('2.3.2.2.7.', 5, 9, '- remorci cu platforma coborata pentru sarcini grele (trailere).'),
('2.3.2.2.8.', 3, 5, '- motociclete si triciclete pentru transportul de marfuri.'),
('2.3.2.2.9.1.', 4, 8, '- autoturnuri, autotelescoape, autoateliere si autodepanatoare,'),
('2.3.2.2.9.2.', 4, 6, '- autovehicule pentru transportul materialelor pulverulente; - autovehicule cu troliu pentru busteni.'),
('2.3.2.2.9.3.', 5, 9, '- alte autovehicule cu destinatie speciala'),
('2.3.2.3.', 4, 8, 'Alte mijloace de transport auto neregasite in cadrul clasei 2.3.2.'),
('2.3.3.1.', 16, 24, 'Nave maritime de calatori, de cursa lunga si costiere. Nave maritime mixte de calatori si marfuri. Nave maritime pentru marfuri de masa in vrac (mineraliere) si pentru produse petroliere (petroliere). Remorchere maritime de linie pentru transport. Nave maritime tehnice si speciale. Remorchere maritime portuare. Nave maritime depozit; tancuri: de buncheraj, de apa potabile si mixte. Iahturi maritime. Nave fluviale pentru transport de calatori. Nave fluviale cu propulsie, pentru transport de marfuri diferite. Bacuri, mahoane si barcaze fluviale pentru marfuri uscate; ceamuri fluviale cu corp metalic, fara propulsie, pentru stuf. Bacuri, mahoane si viviere fluviale pentru productie si transportat peste. Pontoane de leasa, cu doua flotoare metalice si platforma din lemn. Nave fluviale de trecere (bacuri de trecere fluviale, cu sau fara propulsie, pentru vehicule si calatori; poduri plutitoare fluviale, pe cablu). Nave fluviale tehnice si speciale; auxiliare si de servitute. Nave fluviale, iahturi si salupe de agrement.'),
('2.3.3.2.', 16, 24, 'Mahoane maritime, in afara de:'),
('2.3.3.2.1.', 9, 15, '- din lemn.'),
('2.3.3.3.', 16, 24, 'Nave maritime de pescuit, in afara de:'),
('2.3.3.3.1.', 9, 15, '- pescadoare cu corp din lemn.'),
('2.3.3.3.2.', 14, 22, '- pescadoare cu corp metalic. - cutere cu corp din lemn, pentru productie si transportat peste.'),
('2.3.3.4.', 16, 24, 'Doc plutitor.'),
('2.3.3.5.', 14, 22, 'Salupe maritime pentru calatori. Salupe maritime. Nave fluviale fara propulsie pentru transport de marfuri diferite'),
('2.3.3.6.', 12, 18, 'Pilotine maritime.'),
('2.3.3.7.1.', 9, 15, '- cu corp din lemn.'),
('2.3.3.7.2.', 14, 22, '- cu corp din metal.'),
('2.3.3.8.', 8, 14, 'Ambarcatii fluviale de agrement (barci de agrement, canoe de agrement, giguri, sandoline si hidrobiciclete). Ambarcatii fluviale si de pescuit (mahoane de taliene, barci viviere, barci de furajat, pramuri si navodnice).'),
('2.3.3.9.', 8, 14, 'Ambarcatii fluviale auxiliare de deservire generala si sportive, in afara de:'),
('2.3.3.9.1.', 12, 18, '- cu corp metalic.'),
('2.3.3.10.', 6, 10, 'Barci pescaresti.'),
('2.3.3.11.', 12, 18, 'Alte mijloace de transport naval neregasite in cadrul clasei 2.3.3.'),
('2.3.4.1.', 14, 22, 'Avioane pentru transport de calatori, marfuri si mixte.'),
('2.3.4.2.', 4, 8, 'Avioane pentru destinatie speciala: imprastierea ingrasamintelor chimice, insectofungicidelor la lucrari agrosilvice, sanitare.'),
('2.3.4.3.', 4, 8, 'Elicoptere pentru transport de calatori, marfuri sau destinatie speciala (imprastierea ingrasamintelor, montaj, etc.).'),
('2.3.4.4.', 8, 12, 'Alte mijloace de transport aerian neregasite in cadrul clasei 2.3.4.'),
('2.3.5.1.', 11, 17, 'Mijloace de transport electric urban pe sine.'),
('2.3.5.2.', 6, 10, 'Mijloace de transport electric urban, pe pneuri (troleibuze).'),
('2.3.5.3.', 8, 12, 'Alte mijloace specifice pentru transportul urban de calatori neregasite in cadrul clasei 2.3.5.'),
('2.3.6.1.', 6, 10, 'Mecanisme de ridicat (vinciuri, trolii etc.). Macarale diverse si speciale, in afara de:'),
('2.3.6.1.1.', 16, 24, '- macarale plutitoare.'),
('2.3.6.1.2.', 12, 18, '- macarale feroviare si macarale transcontainer.'),
('2.3.6.2.', 9, 15, 'Macarale rotitoare; macarale rulante cu platforma si poduri rulante, in afara de:'),
('2.3.6.2.1.', 8, 12, '- macarale rotitoare stationare, fixe, cu coloana, macarale turn cu actionare electrica.'),
('2.3.6.2.2.', 6, 10, '- macarale mobile pe pneuri si senile, automacarale.'),
('2.3.6.3.1.', 5, 9, '- de materiale si persoane pentru lucrari de constructii; de marfuri.'),
('2.3.6.3.2.', 8, 12, '- de persoane pentru cladiri.'),
('2.3.6.3.3.', 12, 18, '- de materiale si persoane pentru lucrari miniere'),
('2.3.6.4.', 8, 12, 'Transportoare si instalatii de transport pneumatic, in afara de:'),
('2.3.6.4.1.', 7, 11, '- transportoare cu banda si placi; cu lant (cablu), cu ghiare, cu role, suspendate si cu lanturi de tractiune, portante; transportare cu cupe si sisteme de transportoare utilizate in industrie pentru operatii de prelucrare, asamblare si montaj.'),
('2.3.6.4.2.', 5, 9, '- transportoare cu banda mobile.'),
('2.3.6.4.3.', 3, 5, '- transportoare elicoidale si cu raclete.'),
('2.3.6.4.4.', 8, 14, '- jgheaburi si topogane; instalatii de transport hidraulic.'),
('2.3.6.5.', 8, 12, 'Elevatoare, escalatoare si alimentatoare.'),
('2.3.6.6.', 6, 10, 'Incarcatoare, impingatoare si basculatoare, in afara de:'),
('2.3.6.6.1.', 4, 8, '- incarcatoare frontale cu o cupa.'),
('2.3.6.7.', 16, 24, 'Placi turnante pentru intoarcerea locomotivelor.'),
('2.3.6.8.', 8, 12, 'Alte utilaje, instalatii si echipamente de transportat si de ridicat, neregasite in cadrul clasei 2.3.6., in afara de:'),
('2.3.6.8.1.', 4, 8, '- electro si motostivuitoare.'),
('2.3.7.', 4, 6, 'Mijloace de transport cu tractiune animala.'),
('2.4.1.1.', 8, 12, 'Cai de reproducere si de munca. Magari si catari.'),
('2.4.1.2.', 5, 9, 'Boi si bivoli de munca; vaci de lapte si tauri pentru reproducere.'),
('2.4.1.3.', 4, 6, 'Oi, capre si porci pentru reproducere.'),
('2.4.1.4.', 2, 4, 'Pasari de reproducere.'),
('2.4.1.5.', 4, 8, 'Caini de paza si vanatoare'),
('2.4.1.6.', 4, 6, 'Alte animale necuprinse in cadrul clasei 2.4.1.'),
('2.4.2.1.', 16, 24, 'Plantatii de meri, peri, pruni, gutui, duzi, migdali, castani'),
('2.4.2.2.', 9, 15, 'Plantatii de ciresi, visini, piersici, aluni si caisi'),
('2.4.2.3.', 24, 36, 'Plantatii de nuci'),
('2.4.2.4.', 6, 10, 'Plantatii de agrisi, coacazi si trandafiri de dulceata'),
('2.4.2.5.', 4, 6, 'Plantatii de zmeura si alti arbusti si subarbusti (muri, capsuni etc.).'),
('2.4.2.6.1.', 16, 24, '- vii altoite (nobile) si portaltoi vie.'),
('2.4.2.6.2.', 12, 18, '- vii indigene, vii hibride, producatori directi.'),
('2.4.2.7.', 13, 21, 'Plantatii de hamei.'),
('2.4.2.8.1.', 50, 70, '- foioase si rasinoase.'),
('2.4.2.8.2.', 24, 36, '- plopi, salcami si salcii.'),
('2.4.2.9.', 5, 9, 'Rachitarii.'),
('2.4.2.10.', 16, 24, 'Alte plantatii neregasite in cadrul clasei 2.4.2.'),
('2.5.', 20, 30, 'Alte instalatii tehnice, mijloace de transport, animale si plantatii neregasite in cadrul grupei 2.'),
('3.1.1.', 9, 15, 'Mobilier (inclusiv mobilierul comercial si hotelier), in afara de:'),
('3.1.1.1.', 3, 5, '- mobilier comercial de prezentare din lemn si plastic cu structura metalica usoara'),
('3.1.2.', 2, 4, 'Firme, panouri si reclame luminoase.'),
('3.1.3.', 8, 12, 'Tablouri, gravuri, decoratiuni interioare, in afara celor inregistrate in patrimoniul cultural national.'),
('3.1.4.', 8, 12, 'Inventar gospodaresc: tacamuri din metale pretioase, covoare, oglinzi, candelabre, etc.'),
('3.1.5.', 4, 6, 'Aparate electrocasnice; aparate radio-receptoare, televizoare, aparatura video, masini de spalat rufe, masini de spalat vase, frigidere, aspiratoare de praf, etc.'),
('3.1.6.', 6, 10, 'Alt mobilier neregasit in cadrul grupei 3.1.'),
('3.2.1.', 4, 6, 'Masini de scris, de francat, aparate de dictat si reprodus, aparate de desenat, heliografe, aparate de copiat si multiplicat, aparate de proiectie, aparate de citit microfilme etc.'),
('3.2.2.', 3, 5, 'Aparate de telecomunicatii pentru birou: aparate telefonice, aparate telefax, aparate telex, instalatii de comanda prin radio, aparate de cautat persoane etc.'),
('3.2.3.', 2, 4, 'Masini de numarat si identificat bani.'),
('3.2.4.', 3, 5, 'Alta aparatura birotica neregasita in cadrul subgrupei 3.2.'),
('3.3.1.', 16, 24, 'Echipamente de protectie mecanica - grilaje, gratare, usi blindate, usi de securitate, ferestre si panouri de securitate (antiefractie, antivandal, antiglont).'),
('3.3.2.', 16, 24, 'Unitati de depozitare valori si purtatori de date (case de bani, seifuri, dulapuri ignifuge etc.).'),
('3.3.3.', 8, 12, 'Automate bancare, bancomate.'),
('3.3.4.', 12, 18, 'Sisteme de protectie la incendiu (elemente de detectie si de actionare, centrale de semnalizare si actionare etc.).'),
('3.3.5.', 8, 12, 'Sisteme pentru identificare si controlul accesului supraveghere si alarma la efractie.'),
('3.3.6.', 12, 18, 'Alte sisteme de protectie a valorilor umane si materiale neregasite in cadrul subgrupei 3.3.'),
('3.4.', 8, 15, 'Alte active corporale neregasite in cele specificate la grupa 3.')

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

