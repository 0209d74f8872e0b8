/*
 * Builds the saved state and the SQL text of several period searches: archived document rows,
 * archived documents, journal documents, accounting entry lines, invoices and salary records, plus
 * period-only states for two imports. Each state function lists its settings keys through texts()
 * and flags(), which derive every key from a prefix and a short name, and adds a size key and a
 * default size. Each statement function reads those short names back from a SearchState through
 * text() and flag(). It starts from a fixed SELECT with its join conditions, then appends a period
 * condition, one condition per filled filter, and the clauses chosen through selectedClause. A
 * short name renamed on one side must therefore be renamed on the other.
 */
#include "quorlix_period_statements.h"

namespace QuorlixSearch {

namespace {
// This is the default dialog size of every state here except operatiiState, which asks for 697 by
// 485.
const QSize kDefaultSize(684, 360);

// Text values named like the end of their key, each "prefix" + name.
QList<SearchState::Key> texts(const QString &prefix, const QStringList &names)
{
    // Each key pairs the short name that the statements read with the full settings key and an
    // empty default. For example, prefix "facturisearch/" and name "dela" give the settings key
    // "facturisearch/dela".
    QList<SearchState::Key> keys;
    for (const QString &n : names)
        keys.append({n, prefix + n, QVariant(QString())});
    return keys;
}

// Flags the same way; `defaultOn` names those whose default is true.
QList<SearchState::Key> flags(const QString &prefix, const QStringList &names, const QStringList &defaultOn)
{
    // A name defaults to true only if defaultOn holds it. For example, flags(p, {"intrari",
    // "iesiri", "tipdoc"}, {"tipdoc"}) gives tipdoc on and the other two off.
    QList<SearchState::Key> keys;
    for (const QString &n : names)
        keys.append({n, prefix + n, QVariant(defaultOn.contains(n))});
    return keys;
}
} // namespace

// ---- Archived document rows ----------------------------------------------------

SearchState arhivaDetaliiState(const QString &prefix)
{
    // The period keys come from "arhdocsearch/", the prefix of arhivaDocumenteState, so the two
    // archive searches share one period. Every other key and the size sit under the given prefix,
    // for example "arhdetaliisearch/articol".
    const QString p = prefix + QLatin1Char('/');
    // Only tipdoc and nesortat start set; the statement pairs those keys with the document-type
    // condition and with the order by archived document.
    return SearchState(p + QStringLiteral("Size"), kDefaultSize,
                       texts(QStringLiteral("arhdocsearch/"), {"dela", "panala"})
                           + flags(p, {"intrari", "iesiri", "tipdoc"}, {"tipdoc"})
                           + texts(p, {"articol", "cantitate", "pretintrare", "pretvanzare"})
                           + flags(p,
                                   {"sortarticol", "sortcantitate", "sortpretintrare", "sortpretvanzare",
                                    "sortdataop", "nesortat"},
                                   {"nesortat"}));
}

QString arhivaDetaliiStatement(const QSqlDatabase &db, const SearchState &s, const QString &documentTypeId)
{
    // There are ten columns: the row id, the article name and unit, the quantity and both prices
    // with two decimals, the document's two numbers, an empty ninth column and the partner. The
    // text ends with the four join conditions and a space, so the period condition is joined with
    // an explicit AND.
    QString sql = QStringLiteral(
        "SELECT id_arhiva_row, name_articol, um_articol, format(cantitate,2), format(pret_intrare,2), "
        "format(pret_vanzare,2), doc_number, doc_aux_number, '', name_partener FROM gest_arhiva_row, "
        "gest_articole, gest_arhiva_doc, gest_documente, gest_parteneri WHERE "
        "gest_arhiva_row.id_articol=gest_articole.id_articol AND "
        "gest_arhiva_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc AND "
        "gest_arhiva_doc.id_document=gest_documente.id_document AND "
        "gest_arhiva_doc.id_partener=gest_parteneri.id_partener ");
    sql += QStringLiteral("AND ") + betweenClause(db, QStringLiteral("date_operation"), s.text(QStringLiteral("dela")),
                                                  s.text(QStringLiteral("panala")));
    // An empty filter adds nothing, so an empty field means any value.
    if (!s.text(QStringLiteral("articol")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("name_articol"), s.text(QStringLiteral("articol")));
    const QString space = QStringLiteral(" ");
    if (!s.text(QStringLiteral("cantitate")).isEmpty())
        sql += numericCondition(QStringLiteral("cantitate"), s.text(QStringLiteral("cantitate")), space);
    if (!s.text(QStringLiteral("pretintrare")).isEmpty())
        sql += numericCondition(QStringLiteral("pret_intrare"), s.text(QStringLiteral("pretintrare")), space);
    if (!s.text(QStringLiteral("pretvanzare")).isEmpty())
        sql += numericCondition(QStringLiteral("pret_vanzare"), s.text(QStringLiteral("pretvanzare")), space);
    // The type conditions must come after the value filters and before the ORDER BY added next,
    // because SQL takes every WHERE condition before ORDER BY.
    sql += selectedClause(
        s, {{"intrari", QStringLiteral(" AND type_document = 'INT' ")},
            {"iesiri", QStringLiteral(" AND type_document ='IES' ")},
            {"tipdoc",
             QStringLiteral(" AND gest_arhiva_doc.id_document =") + idLiteral(documentTypeId) + space}});
    sql += selectedClause(s, {{"sortarticol", QStringLiteral(" ORDER BY name_articol")},
                              {"sortcantitate", QStringLiteral(" ORDER BY cantitate")},
                              {"sortpretintrare", QStringLiteral(" ORDER BY pret_intrare")},
                              {"sortpretvanzare", QStringLiteral(" ORDER BY pret_vanzare")},
                              {"sortdataop", QStringLiteral(" ORDER BY date_operation")},
                              {"nesortat", QStringLiteral(" ORDER BY gest_arhiva_doc.id_arhiva_doc")}});
    return sql;
}

// ---- Archived documents --------------------------------------------------------

SearchState arhivaDocumenteState()
{
    // arhivaDetaliiState reads its period from this same prefix, so changing the prefix changes
    // the period both searches share. alldoc and nesortat start set.
    const QString p = QStringLiteral("arhdocsearch/");
    return SearchState(p + QStringLiteral("Size"), kDefaultSize,
                       texts(p, {"dela", "panala", "partener", "nrdoc", "nrdocaux"})
                           + flags(p,
                                   {"feldoc", "tipdoc", "alldoc", "sortpartener", "sortnumardoc", "sortnumardocaux",
                                    "sortdataop", "nesortat", "scadenta"},
                                   {"alldoc", "nesortat"}));
}

QString arhivaDocumenteStatement(const QSqlDatabase &db, const SearchState &s, const QString &kindIndex,
                                 const QString &documentTypeId)
{
    // Each archived document becomes one result line (see the GROUP BY below). The four if()
    // columns sum the document's rows, and only the column matching its type_document is filled.
    // For example, an 'INT' document shows quantity times entry price plus VAT, summed over its
    // rows, in the first column and empty text in the other three. The text ends with AND, so the
    // period condition follows directly.
    QString sql = QStringLiteral(
        "SELECT name_document, doc_number, doc_aux_number, "
        "date_operation, date_expiration, name_partener, gest_arhiva_doc.id_arhiva_doc, anulat, "
        "if(type_document='INT',format(sum(cantitate*pret_intrare+valoare_tva),2),''),"
        "if(type_document='IES',format(sum(cantitate*pret_vanzare+valoare_tva),2),''),"
        "if(type_document='INC',format(sum(valoare_document_incasare_plata),2),''),"
        "if(type_document='PLA',format(sum(valoare_document_incasare_plata),2),'') "
        "FROM gest_arhiva_doc, gest_documente, gest_parteneri, gest_arhiva_row "
        "WHERE gest_arhiva_doc.id_document=gest_documente.id_document "
        "AND gest_arhiva_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc "
        "AND gest_arhiva_doc.id_partener=gest_parteneri.id_partener AND ");
    sql += betweenClause(db, QStringLiteral("date_operation"), s.text(QStringLiteral("dela")),
                         s.text(QStringLiteral("panala")));
    if (!s.text(QStringLiteral("partener")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("name_partener"), s.text(QStringLiteral("partener")));
    if (!s.text(QStringLiteral("nrdoc")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("doc_number"), s.text(QStringLiteral("nrdoc")));
    if (!s.text(QStringLiteral("nrdocaux")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("doc_aux_number"), s.text(QStringLiteral("nrdocaux")));
    // Unless scadenta is set, documents whose anulat is 'A' are left out.
    if (!s.flag(QStringLiteral("scadenta")))
        sql += QStringLiteral(" AND anulat != 'A'");
    if (s.flag(QStringLiteral("feldoc")))
        sql += QStringLiteral(" AND gest_arhiva_doc.id_document =") + idLiteral(documentTypeId) + QLatin1Char(' ');
    if (s.flag(QStringLiteral("tipdoc"))) {
        // A kindIndex from 0 to 3 picks INC, PLA, INT or IES; for example, "2" gives
        // type_document='INT'. Outside that range the code is empty and the condition compares
        // with an empty text.
        static const char *const codes[] = {"INC", "PLA", "INT", "IES"};
        const int kind = kindIndex.toInt(); // not a number counts as 0
        const QString code = kind >= 0 && kind <= 3 ? QString::fromLatin1(codes[kind]) : QString();
        sql += QStringLiteral(" AND gest_documente.type_document='") + code + QStringLiteral("' ");
    }
    // The grouping goes after every WHERE condition and before the ORDER BY, and it makes the SUMs
    // in the head add up each document's rows.
    sql += QStringLiteral("GROUP BY gest_arhiva_doc.id_arhiva_doc");
    sql += selectedClause(s, {{"sortpartener", QStringLiteral(" ORDER BY name_partener")},
                              {"sortnumardoc", QStringLiteral(" ORDER BY doc_number")},
                              {"sortnumardocaux", QStringLiteral(" ORDER BY doc_aux_number")},
                              {"sortdataop", QStringLiteral(" ORDER BY date_operation")},
                              {"nesortat", QStringLiteral(" ORDER BY gest_arhiva_doc.id_arhiva_doc")}});
    return sql;
}

// ---- Journal documents ---------------------------------------------------------

SearchState documentState(const QString &company)
{
    // The filters are kept per company under "<company>_docsearch/", but all companies share the
    // size key. operatiiState reads dela, panala, explic, nrdoc, centr, jurn and allop from the
    // same prefix, so both searches share those values.
    const QString p = company + QStringLiteral("_docsearch/");
    return SearchState(QStringLiteral("docsearch/Size"), kDefaultSize,
                       texts(p, {"dela", "panala", "explic", "nrdoc"})
                           + flags(p,
                                   {"centr", "jurn", "allop", "sortexplic", "sortnumardoc", "sortdataop", "sortcentr",
                                    "nesortat"},
                                   {"allop", "nesortat"}));
}

QString documentStatement(const QSqlDatabase &db, const SearchState &s, bool archive, const QString &journalId,
                          const QString &centralizerId)
{
    // archive chooses between the archived and the live row table. The document table
    // quorlix_centr_doc is the same either way, and the sorts on document and row are qualified
    // with the chosen table.
    const QString rows = archive ? QStringLiteral("arhiva_centr_row") : QStringLiteral("quorlix_centr_row");
    QString sql = QStringLiteral("SELECT explication, doc_number, date_operation, id_centr_row, name_centr_doc ");
    sql += QStringLiteral(" FROM ") + rows
           + QStringLiteral(" , quorlix_centr_doc  WHERE quorlix_centr_doc.id_centr_doc=") + rows
           + QStringLiteral(".id_centr_doc ");
    sql += QStringLiteral(" AND ") + betweenClause(db, QStringLiteral("date_operation"), s.text(QStringLiteral("dela")),
                                                   s.text(QStringLiteral("panala")));
    if (!s.text(QStringLiteral("explic")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("explication"), s.text(QStringLiteral("explic")));
    if (!s.text(QStringLiteral("nrdoc")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("doc_number"), s.text(QStringLiteral("nrdoc")));
    // centr compares the document with the id from centralizerId, and jurn compares the journal
    // with the id from journalId; both may be set at once.
    if (s.flag(QStringLiteral("centr")))
        sql += QStringLiteral(" AND quorlix_centr_doc.id_centr_doc =") + idLiteral(centralizerId) + QLatin1Char(' ');
    if (s.flag(QStringLiteral("jurn")))
        sql += QStringLiteral(" AND quorlix_centr_doc.id_jurnal=") + idLiteral(journalId) + QLatin1Char(' ');
    sql += selectedClause(s, {{"sortexplic", QStringLiteral(" ORDER BY explication")},
                              {"sortnumardoc", QStringLiteral(" ORDER BY doc_number")},
                              {"sortdataop", QStringLiteral(" ORDER BY date_operation")},
                              {"sortcentr", QStringLiteral(" ORDER BY ") + rows + QStringLiteral(".id_centr_doc")},
                              {"nesortat", QStringLiteral(" ORDER BY ") + rows + QStringLiteral(".id_centr_row")}});
    return sql;
}

// ---- Accounting entry lines ----------------------------------------------------

SearchState operatiiState(const QString &company)
{
    // Two prefixes are used. The account and sum filters and the debit/credit, sort and
    // numaivalori flags live under "_operatiisearch/". The period, the text filters and centr,
    // jurn and allop share "_docsearch/" with documentState. toate, nesortat and numaivalori start
    // set.
    const QString d = company + QStringLiteral("_docsearch/");
    const QString o = company + QStringLiteral("_operatiisearch/");
    return SearchState(QStringLiteral("operatiisearch/Size"), QSize(697, 485),
                       texts(d, {"dela", "panala"}) + texts(o, {"cont", "suma"})
                           + texts(d, {"explic", "nrdoc", "contgest"})
                           + flags(d, {"centr", "jurn", "allop"}, {"allop"})
                           + flags(o,
                                   {"debit", "credit", "toate", "sortcont", "sortsuma", "sortdebitcredit",
                                    "sortexplic", "sortnumardoc", "sortdataop", "nesortat", "numaivalori"},
                                   {"toate", "nesortat", "numaivalori"}));
}

QString operatiiStatement(const QSqlDatabase &db, const SearchState &s, bool archive, const QString &journalId,
                          const QString &centralizerId)
{
    const QString cont = archive ? QStringLiteral("arhiva_centr_cont") : QStringLiteral("quorlix_centr_cont");
    const QString rows = archive ? QStringLiteral("arhiva_centr_row") : QStringLiteral("quorlix_centr_row");
    // When numaivalori is set (the default), the search lists account lines alone: the row table
    // is not joined, the date column is date_centr_cont, and the explanation, document number,
    // centralizer and journal filters are skipped.
    const bool valuesOnly = s.flag(QStringLiteral("numaivalori"));
    const bool journal = s.flag(QStringLiteral("jurn"));
    // Columns three and four split suma into a debit column (debit_credit 0) and a credit column
    // (debit_credit 1), each with two decimals, and leave the other one empty.
    const QString head = QStringLiteral("SELECT id_centr_cont, value_account, if(debit_credit=0,format(suma,2),''),"
                                        "if(debit_credit=1,format(suma,2),''),");
    QString sql;
    if (valuesOnly) {
        sql = head + QStringLiteral(" date_centr_cont, cont_gest FROM ") + cont
              + QStringLiteral(", quorlix_plan_cont WHERE quorlix_plan_cont.id_account=") + cont
              + QStringLiteral(".id_account ");
        sql += QStringLiteral("AND ");
    } else {
        sql = head + QStringLiteral("date_operation, explication, doc_number FROM ") + cont
              + QStringLiteral(", quorlix_plan_cont, ") + rows + QLatin1Char(' ');
        // quorlix_centr_doc is joined only when jurn is set, and its join condition is appended
        // together with the journal filter below, so the two must stay together.
        if (journal)
            sql += QStringLiteral(", quorlix_centr_doc ");
        sql += QStringLiteral("WHERE ") + cont + QStringLiteral(".id_account=quorlix_plan_cont.id_account AND ") + cont
               + QStringLiteral(".id_centr_row=") + rows + QStringLiteral(".id_centr_row ");
        sql += QStringLiteral(" AND ");
    }
    // The period filters whichever date column the chosen FROM provides: date_centr_cont for
    // account lines alone, or date_operation when the rows are joined.
    sql += betweenClause(db, valuesOnly ? QStringLiteral("date_centr_cont") : QStringLiteral("date_operation"),
                         s.text(QStringLiteral("dela")), s.text(QStringLiteral("panala")));
    if (!s.text(QStringLiteral("cont")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("value_account"), QLatin1Char('^') + s.text(QStringLiteral("cont")));
    const QString twoBlanks = QStringLiteral("  ");
    if (!s.text(QStringLiteral("suma")).isEmpty())
        sql += numericCondition(QStringLiteral("suma"), s.text(QStringLiteral("suma")), twoBlanks);
    if (!s.text(QStringLiteral("contgest")).isEmpty())
        sql += numericCondition(QStringLiteral("cont_gest"), s.text(QStringLiteral("contgest")), twoBlanks);
    if (s.flag(QStringLiteral("debit")))
        sql += QStringLiteral(" AND debit_credit=0 ");
    if (s.flag(QStringLiteral("credit")))
        sql += QStringLiteral(" AND debit_credit=1 ");
    if (!valuesOnly) {
        if (!s.text(QStringLiteral("explic")).isEmpty())
            sql += regexpCondition(db, QStringLiteral("explication"), s.text(QStringLiteral("explic")));
        if (!s.text(QStringLiteral("nrdoc")).isEmpty())
            sql += regexpCondition(db, QStringLiteral("doc_number"), s.text(QStringLiteral("nrdoc")));
        if (s.flag(QStringLiteral("centr")))
            sql += QStringLiteral(" AND id_centr_doc =") + idLiteral(centralizerId) + QLatin1Char(' ');
        if (journal)
            sql += QStringLiteral(" AND quorlix_centr_doc.id_centr_doc = ") + rows
                   + QStringLiteral(".id_centr_doc AND quorlix_centr_doc.id_jurnal=") + idLiteral(journalId)
                   + QLatin1Char(' ');
    }
    const QString none;
    // With numaivalori set, the sorts on explanation and document number map to an empty text
    // because those columns are not selected, and the date sort switches to date_centr_cont.
    sql += selectedClause(
        s, {{"sortcont", QStringLiteral(" ORDER BY value_account")},
            {"sortsuma", QStringLiteral(" ORDER BY suma")},
            {"sortdebitcredit", QStringLiteral(" ORDER BY debit_credit")},
            {"sortexplic", valuesOnly ? none : QStringLiteral(" ORDER BY explication")},
            {"sortnumardoc", valuesOnly ? none : QStringLiteral(" ORDER BY doc_number")},
            {"sortdataop",
             valuesOnly ? QStringLiteral(" ORDER BY date_centr_cont") : QStringLiteral(" ORDER BY date_operation")},
            {"nesortat", QStringLiteral(" ORDER BY id_centr_cont")}});
    return sql;
}

// ---- Invoices ------------------------------------------------------------------

SearchState facturiState()
{
    // The period and partner filters start switched on, together with alldoc and nesortat.
    const QString p = QStringLiteral("facturisearch/");
    return SearchState(p + QStringLiteral("Size"), kDefaultSize,
                       texts(p, {"dela", "panala", "partener", "nrdoc", "nrdocaux", "suma"})
                           + flags(p,
                                   {"useperiod", "usepartener", "neachitate", "alldoc", "sortpartener",
                                    "sortnumardoc", "sortnumardocaux", "sortdataop", "nesortat"},
                                   {"useperiod", "usepartener", "alldoc", "nesortat"}));
}

QString facturiStatement(const QSqlDatabase &db, const SearchState &s, int mode)
{
    QString sql;
    // Mode 1 lists client invoices, with doc_number as the number column. Any other mode lists
    // supplier invoices, showing doc_aux_number there and doc_number as a ninth column. Both heads
    // end with a join condition, so the period is joined with an explicit AND.
    if (mode == 1)
        sql = QStringLiteral("SELECT id_client, name_partener, date_operation, doc_number, format(total,2), "
                             "format(payment,2), format(total-payment,2), format(to_pay,2) "
                             "FROM gest_clienti, gest_parteneri, gest_arhiva_doc "
                             "WHERE gest_clienti.id_partener = gest_parteneri.id_partener "
                             "AND gest_clienti.id_arhiva_doc = gest_arhiva_doc.id_arhiva_doc ");
    else
        sql = QStringLiteral("SELECT id_furnizor, name_partener, date_operation, doc_aux_number, format(total,2), "
                             "format(payment,2), format(total-payment,2),format(to_pay,2), doc_number "
                             "FROM gest_furnizori, gest_parteneri, gest_arhiva_doc "
                             "WHERE gest_furnizori.id_partener = gest_parteneri.id_partener "
                             "AND gest_furnizori.id_arhiva_doc = gest_arhiva_doc.id_arhiva_doc ");
    // When useperiod is off, no date condition is added and invoices of any date are listed.
    if (s.flag(QStringLiteral("useperiod")))
        sql += QStringLiteral("AND ") + betweenClause(db, QStringLiteral("date_operation"),
                                                      s.text(QStringLiteral("dela")), s.text(QStringLiteral("panala")));
    // An empty partner field means any partner, not the partner with no name.
    if (s.flag(QStringLiteral("usepartener")) && !s.text(QStringLiteral("partener")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("name_partener"), s.text(QStringLiteral("partener")));
    if (!s.text(QStringLiteral("nrdoc")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("doc_number"), s.text(QStringLiteral("nrdoc")));
    if (!s.text(QStringLiteral("nrdocaux")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("doc_aux_number"), s.text(QStringLiteral("nrdocaux")));
    // Both suma and neachitate work on total-payment, the amount still to pay shown in the seventh
    // column. For example, a total of 100 with a payment of 40 leaves 60, which passes neachitate.
    if (!s.text(QStringLiteral("suma")).isEmpty())
        sql += numericCondition(QStringLiteral("total-payment"), s.text(QStringLiteral("suma")), QString());
    if (s.flag(QStringLiteral("neachitate")))
        sql += QStringLiteral(" AND total-payment != 0 ");
    // Sorting by partner also orders each partner's invoices by date.
    sql += selectedClause(s, {{"sortpartener", QStringLiteral(" ORDER BY name_partener, date_operation")},
                              {"sortnumardoc", QStringLiteral(" ORDER BY doc_number")},
                              {"sortnumardocaux", QStringLiteral(" ORDER BY doc_aux_number")},
                              {"sortdataop", QStringLiteral(" ORDER BY date_operation")},
                              {"nesortat", QStringLiteral(" ORDER BY gest_arhiva_doc.id_arhiva_doc")}});
    return sql;
}

// ---- Hostware import period ----------------------------------------------------

SearchState hostwareState()
{
    // This state holds only the import period; no statement is built from it here.
    return SearchState(QStringLiteral("hostwaresearch/Size"), kDefaultSize,
                       texts(QStringLiteral("hostwaresearch/"), {"dela", "panala"}));
}

// ---- Tarvom import period -------------------------------------------------------

SearchState tarvomState()
{
    // This state holds the period plus the current-data flag and the sort choices, with actuale
    // and nesortat set by default.
    return SearchState(QStringLiteral("tarvomsearch/Size"), kDefaultSize,
                       texts(QStringLiteral("tarvomsearch/"), {"dela", "panala"})
                           + flags(QStringLiteral("tarvomsearch/"), {"actuale", "sortnume", "sortdata", "nesortat"},
                                   {"actuale", "nesortat"}));
}

// ---- Salary records ------------------------------------------------------------

SearchState salarState(const QString &company)
{
    // Period and filters per company, the rest shared by all companies.
    return SearchState(QStringLiteral("salarsearch/Size"), kDefaultSize,
                       texts(QStringLiteral("salarsearch_") + company + QLatin1Char('/'),
                             {"dela", "panala", "nume", "grupa", "tipgrupa", "plata"})
                           + flags(QStringLiteral("salarsearch/"), {"actuale", "sortnume", "sortgrupa", "nesortat"},
                                   {"actuale", "nesortat"}));
}

QString salarListHead()
{
    // Applies DISTINCT over the join of personnel, salary records and groups, with amounts
    // formatted without decimals. The text ends with the group join condition and a space, so
    // callers append conditions that start with AND.
    return QStringLiteral("SELECT DISTINCT id_salar,salar_salarii.id_personal, data_validare, "
                          "concat(nume_personal, ' ', prenume_personal), functia, name_salar_grupa, "
                          "format(salar_brut, 0), "
                          "format(impozit_salar,0), format(avans,0), format(rest_de_plata,0) "
                          "FROM salar_personal, salar_salarii, salar_grupe "
                          "WHERE salar_personal.id_personal=salar_salarii.id_personal "
                          "AND salar_grupe.id_salar_grupa=salar_salarii.id_salar_grupa ");
}

QString salarStatement(const QSqlDatabase &db, const SearchState &s)
{
    QString sql = salarListHead();
    // "Afisare date actuale" lists the current records whatever their date;
    // without it the list keeps the records validated within the period.
    if (!s.flag(QStringLiteral("actuale")))
        sql += QStringLiteral("AND ") + betweenClause(db, QStringLiteral("data_validare"),
                                                      s.text(QStringLiteral("dela")), s.text(QStringLiteral("panala")));
    const QString name = s.text(QStringLiteral("nume"));
    if (!name.isEmpty()) {
        // The lookup fills "surname first-name": that whole text matches too.
        const QString pattern = textLiteral(db, name);
        sql += QStringLiteral(" AND (nume_personal REGEXP ") + pattern + QStringLiteral(" OR prenume_personal REGEXP ")
               + pattern + QStringLiteral(" OR concat(nume_personal, ' ', prenume_personal) REGEXP ") + pattern
               + QStringLiteral(") ");
    }
    if (!s.text(QStringLiteral("grupa")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("name_salar_grupa"), s.text(QStringLiteral("grupa")));
    if (!s.text(QStringLiteral("tipgrupa")).isEmpty())
        sql += regexpCondition(db, QStringLiteral("salar_grupe.type_grupa"), s.text(QStringLiteral("tipgrupa")));
    if (!s.text(QStringLiteral("plata")).isEmpty())
        sql += numericCondition(QStringLiteral("rest_de_plata"), s.text(QStringLiteral("plata")), QStringLiteral(" "));
    sql += selectedClause(s, {{"sortnume", QStringLiteral(" ORDER BY nume_personal, prenume_personal")},
                              {"sortgrupa", QStringLiteral(" ORDER BY name_salar_grupa")},
                              {"nesortat", QStringLiteral(" ORDER BY salar_salarii.id_salar")}});
    return sql;
}

} // namespace QuorlixSearch
