// The design shared by the three processing engines: find the formulas of a
// processing, read their sections from the company's formula file, ask for
// parameters where the file says so and execute the statements on the company
// connection. A run is one transaction: it is committed only when every
// statement ran; a failure, a cancelled parameter dialog or a missing section
// rolls it back.
#pragma once

#include "quorlix_formula_file.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class QSqlError;

class QFormulaEngine : public QObject
{
    Q_OBJECT
public:
    // What differs between the engines: tables, chooser and options.
    struct Config {
        QuorlixFormula::Engine engine = QuorlixFormula::Engine::Accounting;
        QString optionsTable;      // processings: confirm_dialog (and archive_no)
        QString formulaTable;      // formulas of a processing in mode 0
        QString formulaFieldsTable;
        QString positionTable;     // remembered chooser row
        QString positionColumn;
        QString sizeKey;
        QSize defaultSize;
        bool monthCheck = false;     // archive_no and "\a"
        bool filterByUser = false;   // chooser lists user 'all' or the user's own
        bool picture = false;        // chooser shows the processing picture
        bool windowIcon = false;     // chooser carries the processing icon (accounting only)
        bool keepsCode = true;       // mode 1 takes the caller's code as dialog code
    };

    ~QFormulaEngine() override;

    // Shows the chooser of the engine's area; true when the user accepted a choice.
    bool chooseProcessing();
    // Whether a parameter dialog of the run was cancelled (or could not save).
    bool wasCancelled() const { return m_cancelled; }
    // Whether the run's statements were committed.
    bool committed() const { return m_committed; }

    int chosenDialogId() const { return m_chosenId; }
    QString dialogCode() const { return m_dialogCode; }

Q_SIGNALS:
    void beginPrelucrare();
    void beingPrelucrare(QString &text);
    void endPrelucrare();

protected:
    explicit QFormulaEngine(const Config &config);

    // The run; true when it failed, false otherwise (also when declined,
    // refused by the month check or cancelled).
    bool run(int mode, const QString &code, const QString &condition);

    // Shows the parameter dialog of `code`; true when it was accepted and its
    // values were saved.
    virtual bool askParameters(const QString &code) = 0;

private:
    bool readOptions(QSqlDatabase &db, int *confirm, int *archiveNo);
    QStringList formulaCodes(QSqlDatabase &db, int mode, const QString &code);
    QString formulaFileName(QSqlDatabase &db);
    // `affected` receives the rows the statement changed.
    bool executeStatement(QSqlDatabase &db, const QString &text, QSqlError *error, int *affected);

    Config m_config;
    int m_chosenId = 0;
    QString m_dialogCode;
    QString m_year;
    QString m_month;
    QString m_day;
    QString m_condition;
    bool m_cancelled = false;
    bool m_committed = false;
};
