// The listing template renderer shared by the stock, accounting and payroll
// listing engines. A template ("$$" sections) names the processings to run,
// three queries (header, detail, footer) and four text bands; the engine
// fills the bands with the query values and writes them to the output file.
// What differs between the engines (folder, codec, "$$PAGE" lines, escapes,
// the width of "\z", the running balance) is held by its Dialect.
#pragma once

#include "quorlix_printouts.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>

class QDialog;
class QSqlError;
class QPushButton;
class QQuorlixWaitDialog;

namespace QuorlixListing {
// Results of runListing() besides a listing id (ids are positive).
constexpr int Cancelled = 0;            // the chooser was cancelled or had no current row
constexpr int ProcessingCancelled = -1; // a processing's parameter dialog was cancelled
constexpr int Failed = -2;              // no template, unwritable output, failed printout

// Romanian month name of month 1..12, empty otherwise.
QString monthName(int month);
} // namespace QuorlixListing

struct QListingField {
    QString value;
    QString name;
    QString expression;
    QString type;
    QString precision;
    double groupSum = 0;
    double carry = 0;
    bool hasValue = false; // set by a query row; a field without one writes blanks
    bool blank = false;    // a "c", "n" or "f" field on a row whose repeat key repeats
};

struct QListingTemplate {
    QStringList proceed;
    int pageLength = 0;
    int minimumLines = 0;
    QString pageText;
    QStringList headerTables, headerConditions, detailTables, detailConditions, footerTables, footerConditions;
    QList<QListingField> headerFields, detailFields, footerFields;
    QStringList headerBand, detailBand, groupFooterBand, footerBand;
};

class QListingEngine : public QObject
{
    Q_OBJECT
public:
    struct Dialect {
        QString module;              // "gest", "quorlix", "salar"
        bool utf8 = false;           // payroll: UTF-8; else the system's encoding
        int pageLines = 3;           // stock: length, minimum lines, text; others: length, text
        QString fieldEscapes;        // letters expanded in field expressions
        QString conditionEscapes;    // ... in condition lines
        QString tableEscapes;        // ... in table lines
        bool expandTables = true;    // payroll: table lines go in as written
        int zWidth = 4;              // template characters taken by "\z"
        bool runningBalance = false; // "0", "+", "-" fields, "\q" and filler lines
        QuorlixPrintouts::Engine printouts = QuorlixPrintouts::Engine::Stock;
    };

    ~QListingEngine() override;

    // The dialect of each engine's templates.
    static Dialect dialect(QuorlixPrintouts::Engine engine);
    // The chooser's layout: the picture on the left, `main` above a row of
    // `buttons` on the right.
    static void layOut(QDialog *dialog, QWidget *picture, QWidget *main, const QList<QPushButton *> &buttons);

    // Template operations, public so that the renderer can be driven directly.
    void setFormatFile(const QString &name) { m_formatFile = name; }
    // True when the template cannot be found or opened ("Error" box shown).
    bool parseTemplate();
    void splitFieldLines(QList<QListingField> &fields);
    // Why a parsed template's precision or minimum of lines is refused (for
    // the user); empty when every value is one a report can use.
    QString templateValueError();
    void expandTableEscapes(QStringList &lines);
    void expandConditionEscapes(QStringList &lines);
    static QString expandByteEscapes(const QString &text);
    void expandByteEscapes(QStringList &lines);
    void writeHeader();
    void writeDetail(int groupNumber);
    void writeGroupFooter();
    void writeFooter();

    // Renders the parsed template into `device` (queries, bands); no processings.
    // A query of the template that fails is reported (template file, section
    // and its line) and stops the rendering: renderFailed() is then true.
    void render(QIODevice *device);
    bool renderFailed() const { return m_renderFailed; }

    const QListingTemplate &parsed() const { return m_template; }
    QListingTemplate &parsed() { return m_template; }
    // The values of the escapes (normally read from the user's working date).
    void setWorkingDate(const QString &year, const QString &month, const QString &day);
    void setParamS(const QString &paramS) { m_paramS = paramS; }
    void setParamI(int paramI) { m_paramI = QString::number(paramI); }
    void setJournalRows(int rows) { m_journalRows = rows; }
    // Values go into an HTML report as HTML text (set from the output file's name).
    void setHtmlOutput(bool html) { m_html = html; }
    // The statement text of a query built from the sections, as it is run.
    static QString buildQuery(const QList<QListingField> &fields, const QStringList &tables,
                              const QStringList &conditions);
    // The listing definition's output file in the reports folder, or empty.
    static QString outputPath(const QString &module, const QString &idDialog);

protected:
    explicit QListingEngine(const Dialect &dialect);

    // The shared run around a chosen definition: files, date, template,
    // processings or printout, rendering. Returns the result to hand back.
    int runDefinition(const QString &idText, bool append);
    // Runs one PROCEED line that is no printout code; true when it was
    // cancelled or failed: the listing would show tables it did not fill.
    virtual bool runProcessing(const QString &line) = 0;
    // The modal chooser; sets m_listingId. False on cancel or no current row.
    bool chooseListing(const QString &codePrefix, const QString &positionTable, const QString &positionColumn,
                       const QString &sizeKey);

    void readWorkingDate();
    void readJournalRows();

    Dialect m_dialect;
    int m_listingId = 0;
    QString m_paramS;
    QString m_paramI;
    QString m_formatFile;
    QString m_outputFile;

private:
    QString expand(const QString &text, const QString &letters) const;
    QString escapeValue(QChar letter) const;
    void runQuery(const QString &sql, QList<QListingField> &fields, int marker);
    // Leaves the output file of a listing that did not finish as it was
    // before: `kept` bytes of an appended file, else no file.
    static void discardOutput(const QString &output, qint64 kept);
    qsizetype placeholder(const QString &line, qsizetype pos, const QList<QListingField> &fields,
                          const QString &types, bool groupFooter, QString &out);
    qsizetype placeholderText(const QString &line, qsizetype pos, const QList<QListingField> &fields,
                              const QString &types, bool groupFooter, QString &out);
    QString renderLine(const QString &line, const QList<QListingField> &fields, const QString &types,
                       bool groupFooter);
    void writeLine(const QString &line);
    void clearTemplate();
    void closeWait();

    void queryFailed(const QSqlError &error, int marker);

    QListingTemplate m_template;
    QList<int> m_markerLines; // the template line of each "$$" marker, 0 when not read
    bool m_renderFailed = false;
    QString m_year;
    QString m_month;
    QString m_day;
    int m_journalRows = -1; // -1: not counted (the current tables)
    int m_lastGroup = 0;
    double m_balance = 0;
    bool m_html = false;
    QFile m_file;
    std::unique_ptr<QTextStream> m_stream;
    QIODevice *m_device = nullptr;
    std::unique_ptr<QQuorlixWaitDialog> m_wait;
};
