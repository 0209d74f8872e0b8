// The built-in reports of the accounting and payroll areas. A caller creates
// one object, calls one report method with the output file and deletes it.
// Every method returns true when the output file cannot be opened (after an
// "Error" box naming it) and false once the report is written; a failed
// statement shows an "Eroare" box and the report goes on without its rows.
// A relative file name is written in the reports folder.
#pragma once

#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

class QSqlDatabase;
class QSqlQuery;
class QTextStream;

class QQuorlixPrinting : public QObject
{
    Q_OBJECT

public:
    QQuorlixPrinting();
    // The reports read through the named connection instead of the company's
    // (a session of its own, as a second user at the same moment has).
    explicit QQuorlixPrinting(const QString &connection);
    ~QQuorlixPrinting() override;

    // Management balance from quorlix_cont_gest (HTML holding preformatted text).
    bool printBalantaGestiune(const QString &file);
    // Cash count from monetar (HTML).
    bool printMonetar(const QString &file);
    // Timesheet of the month before the working date for the salary records
    // of `idSalarList`, "(1,2,3)" (HTML, UTF-8).
    bool printPontaj(const QString &file, const QString &idSalarList);
    // Daily cash register: the working date into an emptied file, or (append)
    // `date` added to the file. A page written takes the company's next sheet
    // number in the statement that raises the counter, so no two pages share
    // one; `sheet` (append) or the number read (otherwise) is printed only
    // when the counter cannot be raised.
    bool printRegistruCasa(const QString &file, const QString &date, bool append, int sheet);
    // Balance of the cash account before workDate, into previousBalance.
    void soldZiuaPrecedenta();
    // One daily page for every day of the working month with cash movement.
    bool printRegistruCasaLuna(const QString &file);
    // Account statement, wide (130 columns, totals) and narrow (109 columns).
    bool printFisaCont(const QString &file);
    bool printFisaContNarrow(const QString &file);
    // Journal centraliser of the working month, current or archive tables.
    bool printCentralizator(bool archive, const QString &file, int idCentrDoc);
    void printCentralizatorHeader(int debitWidth, int creditWidth);

private:
    // A statement of the reports: the "Eroare" box on failure.
    static bool run(QSqlQuery &query, const QString &sql, const QVariantList &values = {});
    // The connection the reports read.
    QSqlDatabase database() const;
    // The next cash-register sheet, the counter raised past it; `fallback`
    // when the counter cannot be raised.
    int takeCashSheet(QSqlQuery &query, int fallback);

    struct AccountColumn {
        int idAccount = 0;
        QString valueAccount;
        double rowAmount = 0;
        double total = 0;
    };

    bool printFisa(const QString &file, bool narrow);
    void readCentralizatorColumns(QSqlQuery &q, int debitCredit, QList<AccountColumn> *columns);

    QString m_connection;
    int m_idCentrDoc = 0;
    QString m_idCentrDocText;
    QFile m_reportFile;
    QTextStream *m_stream = nullptr;
    QString m_centrName;
    QString m_monthName;
    QString yearText;
    QString monthText;
    QString m_companyName;
    QList<AccountColumn> m_debitAccounts;
    QList<AccountColumn> m_creditAccounts;
    double totalDebit = 0;
    double totalCredit = 0;
    QStringList registerDays;
    QString workDate;
    QString cashAccount;
    double previousBalance = 0;
    QString previousBalanceText;
    double openingDebit = 0;
    double openingCredit = 0;
    double cumulatedDebit = 0;
    double cumulatedCredit = 0;
    double monthDebitBefore = 0;
    double monthCreditBefore = 0;
    bool m_archive = false;
};
