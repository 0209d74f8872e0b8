// The retained values (settings keys and defaults) and the SELECT texts of the
// search dialogs with a period, as plain functions the dialogs and tests share.
#pragma once

#include "quorlix_search_common.h"

namespace QuorlixSearch {

// Archived document rows ("arhdetsearch") and its variant ("arhdetaliisearch").
SearchState arhivaDetaliiState(const QString &prefix);
QString arhivaDetaliiStatement(const QSqlDatabase &db, const SearchState &s, const QString &documentTypeId);

// Archived documents.
SearchState arhivaDocumenteState();
QString arhivaDocumenteStatement(const QSqlDatabase &db, const SearchState &s, const QString &kindIndex,
                                 const QString &documentTypeId);

// Journal documents; keys per company database.
SearchState documentState(const QString &company);
QString documentStatement(const QSqlDatabase &db, const SearchState &s, bool archive, const QString &journalId,
                          const QString &centralizerId);

// Accounting entry lines; keys per company database.
SearchState operatiiState(const QString &company);
QString operatiiStatement(const QSqlDatabase &db, const SearchState &s, bool archive, const QString &journalId,
                          const QString &centralizerId);

// Supplier (mode 0) and customer (mode 1) invoices.
SearchState facturiState();
QString facturiStatement(const QSqlDatabase &db, const SearchState &s, int mode);

// Period of the Hostware import (no statement).
SearchState hostwareState();

// Period, option and sort order of the Tarvom import (no statement).
SearchState tarvomState();

// Salary records; period and filters per company database.
SearchState salarState(const QString &company);
QString salarStatement(const QSqlDatabase &db, const SearchState &s);
// The ten columns, tables and joins of the payroll list, which the payroll
// editor and its search both start from.
QString salarListHead();

} // namespace QuorlixSearch
