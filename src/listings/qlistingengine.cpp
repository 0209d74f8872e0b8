/*
 * Runs a listing definition from start to finish. runDefinition looks up the definition's template
 * and output file, parseTemplate cuts the template into the marker-delimited sections of
 * m_template, and templateValueError refuses bad values; after that, either a proceed line hands
 * the run to a printout or processing step, or render queries the database and writes the header,
 * detail, group-footer and footer bands with their placeholders filled. The Dialect built by
 * dialect() fixes, per module, which escape letters each section may use, how many positional
 * lines follow "$$PAGE", the width of the group number and whether a running balance is kept.
 * Members carry the state between steps: parseTemplate fills m_template and render rewrites it in
 * place, m_stream and m_device hold the open output, and m_renderFailed records the first failed
 * query. The working date and journal count are read after parsing but before render, because
 * escapes are expanded only during render.
 */
#include "qlistingengine.h"

#include "qgestprelucrari.h"
#include "qquorlixwaitdialog.h"
#include "quorlix_amounts.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_print.h"
#include "quorlix_ui.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QSvgWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace QuorlixListing {

QString monthName(int month)
{
    static const char *const names[] = {"Ianuarie", "Februarie", "Martie",     "Aprilie",   "Mai",       "Iunie",
                                        "Iulie",    "August",    "Septembrie", "Octombrie", "Noiembrie", "Decembrie"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

} // namespace QuorlixListing

namespace {

// The section markers in the order a template must carry them. The index in this array is the
// section number used by parseTemplate's lists and fieldLists and by queryFailed. Indexes 2, 5 and
// 8 are the tables markers of the header, detail and footer queries, each followed by its
// condition and fields markers. "$$EOF" only closes the last band and is never read as a section.
const char *const s_markers[] = {"$$PROCEED",         "$$PAGE",          "$$HEADERTABLES",  "$$HEADERCONDITION",
                                 "$$HEADERFIELDS",    "$$DETAILTABLES",  "$$DETAILCONDITION", "$$DETAILFIELDS",
                                 "$$FOOTERTABLES",    "$$FOOTERCONDITION", "$$FOOTERFIELDS", "$$HEADER",
                                 "$$DETAIL",          "$$GROUPFOOTER",   "$$FOOTER",        "$$EOF"};
// The number of markers (16), used to size the per-section lookup arrays and m_markerLines.
constexpr int s_markerCount = int(sizeof(s_markers) / sizeof(s_markers[0]));

void processEvents()
{
    // Lets the wait dialog and status bar repaint during a long listing while keeping clicks and
    // keys from reaching the interface halfway through a run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void showStatus(const QString &text)
{
    // Without a status bar there is nowhere to show progress, so the call does nothing; an empty
    // text clears the message instead of showing a blank one.
    if (!g_statusBar)
        return;
    if (text.isEmpty())
        g_statusBar->clearMessage();
    else
        g_statusBar->showMessage(text, 0);
}

// Empty or unparseable text counts as 0, so a NULL column or "abc" adds nothing to a sum; " 12.5 "
// gives 12.5 after trimming.
double numberOf(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Digits, point and minus only: "1,234.50" formatted by the server sums as 1234.5.
double filteredNumberOf(const QString &text)
{
    QString kept;
    // Only digits, '-' and '.' are kept. A minus in the middle, as in "12-3", stays in the text,
    // fails to parse and so counts as 0 through numberOf.
    for (const QChar c : text)
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.'))
            kept += c;
    return numberOf(kept);
}

// The sum to the ban as the server's format(sum, decimals) writes it, worked
// out here: a listing of many groups would otherwise send one statement per
// group and figure. Only a sum past the exact range asks the server.
QString serverFormat(double sum, int decimals, const QString &fallback)
{
    // groupedNumber gives an empty string only for a sum it cannot format exactly, and only then
    // is a database round trip spent.
    const QString shown = QuorlixAmounts::groupedNumber(sum, decimals);
    if (!shown.isEmpty())
        return shown;
    QSqlQuery q(QuorlixDb::company());
    // The sum goes to the server with two decimals; a failed statement, or one that returns no
    // row, yields the caller's fallback text.
    if (!q.exec(QLatin1String("SELECT format(") + QString::number(sum, 'f', 2) + QLatin1Char(',')
                + QString::number(decimals) + QLatin1Char(')'))) {
        QuorlixDb::reportError(q.lastError(), nullptr, QCoreApplication::translate("QListingEngine", "Eroare"));
        return fallback;
    }
    return q.next() ? q.value(0).toString() : fallback;
}

// Whether any query part of the template holds the escape "\<letter>": the
// figures behind an escape are read only for a template that asks for them.
bool templateUsesEscape(const QListingTemplate &t, QChar letter)
{
    // For letter 'a' the escape searched for is "\a". Only the raw table, condition and field
    // lines are searched, not the bands, because only query text is expanded with database-derived
    // values.
    const QString escape = QLatin1Char('\\') + letter;
    for (const QStringList *lines : {&t.headerTables, &t.headerConditions, &t.detailTables, &t.detailConditions,
                                     &t.footerTables, &t.footerConditions})
        for (const QString &l : *lines)
            if (l.contains(escape))
                return true;
    for (const QList<QListingField> *fields : {&t.headerFields, &t.detailFields, &t.footerFields})
        for (const QListingField &f : *fields)
            if (f.expression.contains(escape))
                return true;
    return false;
}

QString numberText(double value, const QString &precision)
{
    // Precision counts significant digits, not decimals. An empty or unparseable precision reads
    // as 0 and is raised to 1, so 1234.5 prints as "1e+03", while a precision of "6" prints
    // "1234.5".
    int digits = precision.trimmed().toInt();
    if (digits < 1)
        digits = 1;
    return QString::number(value, 'g', digits);
}

} // namespace

// Builds the per-module rules: module names the data folder and the table prefix of the
// definitions, pageLines the number of positional lines after "$$PAGE", and the three escape
// strings the letters allowed in fields, conditions and tables. zWidth is the column width of the
// "\z" group number. Only the stock module keeps a running balance and reads a minimum line count;
// payroll reads UTF-8 and leaves table lines unexpanded. Fields not set for an engine keep the
// Dialect defaults.
QListingEngine::Dialect QListingEngine::dialect(QuorlixPrintouts::Engine engine)
{
    Dialect d;
    d.printouts = engine;
    switch (engine) {
    case QuorlixPrintouts::Engine::Stock:
        d.module = QStringLiteral("gest");
        d.pageLines = 3;
        d.fieldEscapes = QStringLiteral("ymduMi");
        d.conditionEscapes = QStringLiteral("ymduMSi");
        d.tableEscapes = QStringLiteral("u");
        d.zWidth = 4;
        d.runningBalance = true;
        break;
    case QuorlixPrintouts::Engine::Accounting:
        d.module = QStringLiteral("quorlix");
        d.pageLines = 2;
        d.fieldEscapes = QStringLiteral("ymduMha");
        d.conditionEscapes = QStringLiteral("ymduMhSa");
        d.tableEscapes = QStringLiteral("ymduMhSa");
        d.zWidth = 5;
        break;
    case QuorlixPrintouts::Engine::Payroll:
        d.module = QStringLiteral("salar");
        d.utf8 = true;
        d.pageLines = 2;
        d.fieldEscapes = QStringLiteral("ymduMhEeS");
        d.conditionEscapes = QStringLiteral("ymduMhEeS");
        d.expandTables = false;
        d.zWidth = 5;
        break;
    }
    return d;
}

// Places the picture at the top left with a stretch below it, and the main widget on the right
// above a right-aligned row of buttons. The outer layout is installed on the dialog, which then
// owns every layout created here.
void QListingEngine::layOut(QDialog *dialog, QWidget *picture, QWidget *main, const QList<QPushButton *> &buttons)
{
    auto *left = new QVBoxLayout;
    left->addWidget(picture);
    left->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    auto *right = new QVBoxLayout;
    right->addWidget(main);
    right->addLayout(row);
    auto *layout = new QHBoxLayout(dialog);
    layout->addLayout(left);
    layout->addLayout(right);
}

QListingEngine::QListingEngine(const Dialect &dialect)
    : m_dialect(dialect)
{
}

QListingEngine::~QListingEngine()
{
    closeWait();
}

void QListingEngine::closeWait()
{
    // Safe to call repeatedly: once the dialog has been closed and released, m_wait is empty and
    // later calls do nothing.
    if (m_wait) {
        m_wait->close();
        m_wait.reset();
    }
}

void QListingEngine::setWorkingDate(const QString &year, const QString &month, const QString &day)
{
    m_year = year;
    m_month = month;
    m_day = day;
}

void QListingEngine::clearTemplate()
{
    m_template = QListingTemplate();
}

// Gives the replacement text of one escape letter. 'u' and 'S' pass through escapeLiteralText
// because they end up inside SQL literals. 'e' and 'E' give the previous month, wrapping January
// to December: month 1 gives "Decembrie", month 5 gives "Aprilie", and a month outside 1..12 gives
// nothing. Unknown letters give an empty string.
QString QListingEngine::escapeValue(QChar letter) const
{
    const int month = m_month.toInt();
    switch (letter.unicode()) {
    case 'y': return m_year;
    case 'm': return m_month;
    case 'd': return m_day;
    case 'u': return QuorlixDb::escapeLiteralText(g_userName);
    case 'M': return QuorlixListing::monthName(month);
    case 'h': return QuorlixListing::monthName(month).toLower();
    case 'E':
    case 'e': return month >= 1 && month <= 12 ? QuorlixListing::monthName(month == 1 ? 12 : month - 1) : QString();
    case 'S': return QuorlixDb::escapeLiteralText(m_paramS);
    case 'i': return m_paramI;
    // A journal count that failed or never ran leaves the current tables.
    case 'a': return m_journalRows == 0 ? QStringLiteral("arhiva") : QStringLiteral("quorlix");
    default: return QString();
    }
}

// The callback returns an empty string for any letter outside `letters`, so each caller limits
// expansion to the letters its dialect allows for that kind of line.
QString QListingEngine::expand(const QString &text, const QString &letters) const
{
    // Inside a backtick name the user stands raw: the expansion names the
    // table as the formulas and the printouts name it.
    return QGestPrelucrari::replaceEscapes(text, [&](QChar letter, bool inName) {
        if (!letters.contains(letter))
            return QString();
        return inName && letter == QLatin1Char('u') ? g_userName : escapeValue(letter);
    });
}

// Returns true only when the template file cannot be found or opened, after showing the message. A
// file that ends before all markers have been read returns false with whatever sections were
// filled, and the later marker lines stay 0. The file is looked up under the module's folder of
// the dialect.
bool QListingEngine::parseTemplate()
{
    const QString path = m_formatFile.isEmpty() ? QString()
                                                : QuorlixData::find(m_formatFile, {m_dialect.module + QLatin1Char('/')});
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A definition deleted after it was chosen names no file.
        QuorlixMessage::critical(nullptr, tr("Eroare"),
                                 tr("Nu gasesc fisierul format pentru listare") + QStringLiteral(": ")
                                     + (m_formatFile.isEmpty()
                                            ? tr("listarea %1 nu mai are definitie").arg(m_listingId)
                                            : m_formatFile));
        return true;
    }
    QTextStream in(&file);
    in.setEncoding(m_dialect.utf8 ? QStringConverter::Utf8 : QStringConverter::System);
    QListingTemplate &t = m_template;
    // Text sections by marker index. The entries left null are the page section, which is read
    // positionally, the three field sections, which fieldLists handles, and "$$EOF".
    QStringList *lists[s_markerCount] = {&t.proceed,          nullptr,           &t.headerTables,
                                         &t.headerConditions, nullptr,           &t.detailTables,
                                         &t.detailConditions, nullptr,           &t.footerTables,
                                         &t.footerConditions, nullptr,           &t.headerBand,
                                         &t.detailBand,       &t.groupFooterBand, &t.footerBand,
                                         nullptr};
    // Field lines are stored raw in expression; splitFieldLines later turns each one into name,
    // expression, type and precision.
    QList<QListingField> *fieldLists[s_markerCount] = {};
    fieldLists[4] = &t.headerFields;
    fieldLists[7] = &t.detailFields;
    fieldLists[10] = &t.footerFields;
    const auto isComment = [](const QString &l) { return l.startsWith(QLatin1Char('#')); };
    const auto add = [&](int section, const QString &line) {
        if (fieldLists[section]) {
            QListingField f;
            f.expression = line; // split later
            fieldLists[section]->append(f);
        } else if (lists[section]) {
            lists[section]->append(line);
        }
    };

    // The line of each marker names the failing section of a listing.
    m_markerLines = QList<int>(s_markerCount, 0);
    int number = 0;
    // Counts each line read, so the marker lines recorded in m_markerLines are 1-based file line
    // numbers for error messages.
    const auto readLine = [&]() {
        ++number;
        return in.readLine();
    };
    QString line;
    // Leading comments, then everything up to "$$PROCEED".
    do {
        if (in.atEnd())
            return false;
        line = readLine();
    } while (isComment(line));
    while (line != QLatin1String(s_markers[0])) {
        if (in.atEnd())
            return false;
        line = readLine();
    }
    m_markerLines[0] = number;
    // Each pass reads one section up to the next marker in s_markers; section 15 ("$$EOF") is
    // never read as content. Sections 11 to 14 are output bands, where empty lines are kept
    // because they print as blank lines.
    for (int section = 0; section < s_markerCount - 1; ++section) {
        const QString next = QString::fromLatin1(s_markers[section + 1]);
        const bool band = section >= 11;
        // With pageLines 3 (stock) the lines are page length, minimum lines and page text; with 2
        // they are page length and page text, and minimumLines is not set here. A comment line
        // still uses up one of the positions, and lines after the last position are skipped until
        // the next marker.
        if (section == 1) {
            // Positional lines, never compared with the next marker.
            for (int k = 0; k < m_dialect.pageLines; ++k) {
                if (in.atEnd())
                    return false;
                line = readLine();
                if (isComment(line))
                    continue;
                const bool last = k == m_dialect.pageLines - 1;
                if (last)
                    t.pageText = line;
                else if (k == 0)
                    t.pageLength = line.trimmed().toInt();
                else
                    t.minimumLines = line.trimmed().toInt();
            }
            while (true) {
                if (in.atEnd())
                    return false;
                if (readLine() == next)
                    break;
            }
            m_markerLines[section + 1] = number;
            continue;
        }
        // The first line after a marker is never compared with the next marker and is added even
        // when empty, so a section always gets at least one line slot. This is why render treats a
        // group footer band holding one empty line as no band.
        bool first = true;
        while (true) {
            if (in.atEnd())
                return false;
            line = readLine();
            if (first) {
                first = false;
                if (!isComment(line))
                    add(section, line);
                continue;
            }
            if (line == next) {
                m_markerLines[section + 1] = number;
                break;
            }
            // Comments are dropped everywhere; empty lines are dropped only outside the bands,
            // since a blank query line adds nothing.
            if (isComment(line) || (!band && line.isEmpty()))
                continue;
            add(section, line);
        }
    }
    return false;
}

// Checks a split copy of each field list, so m_template stays raw for render. A precision that is
// not an integer, such as an empty one, passes; "-1" or "16" is refused. An empty result means the
// template may be run.
QString QListingEngine::templateValueError()
{
    // Beyond these a value only costs time and memory (a precision of two
    // thousand million digits aborts inside Qt).
    constexpr int maxPrecision = 15;
    constexpr int maxMinimumLines = 10000;
    const QListingTemplate &t = m_template;
    for (const QList<QListingField> *raw : {&t.headerFields, &t.detailFields, &t.footerFields}) {
        QList<QListingField> fields = *raw;
        splitFieldLines(fields);
        for (const QListingField &f : std::as_const(fields)) {
            bool ok = false;
            const qlonglong precision = f.precision.toLongLong(&ok);
            if (ok && (precision < 0 || precision > maxPrecision))
                return tr("Sablonul %1: campul %2 are precizia %3; o listare foloseste cel mult %4 zecimale.\n"
                          "Listarea nu s-a facut.")
                    .arg(m_formatFile, f.name, f.precision)
                    .arg(maxPrecision);
        }
    }
    if (t.minimumLines < 0 || t.minimumLines > maxMinimumLines)
        return tr("Sablonul %1: numarul minim de linii este %2; o listare foloseste cel mult %3.\n"
                  "Listarea nu s-a facut.")
            .arg(m_formatFile)
            .arg(t.minimumLines)
            .arg(maxMinimumLines);
    return QString();
}

// Each raw line has the form "name = expression $ type # precision". After simplified(), "A =
// sum(x) $ N # 2" gives name "A", expression " sum(x) " with field escapes expanded, type "N" and
// precision "2". A line without '=' or without a '$' after it is dropped. The list is rewritten in
// place, so render expects the raw lines that parseTemplate left.
void QListingEngine::splitFieldLines(QList<QListingField> &fields)
{
    QList<QListingField> split;
    for (const QListingField &raw : std::as_const(fields)) {
        const QString line = raw.expression.simplified();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const qsizetype dollar = eq < 0 ? -1 : line.indexOf(QLatin1Char('$'), eq + 1);
        if (eq < 0 || dollar < 0)
            continue; // malformed: skipped
        const qsizetype hash = line.indexOf(QLatin1Char('#'), dollar + 1);
        QListingField f;
        f.name = line.left(eq).remove(QLatin1Char(' '));
        f.expression = expand(line.mid(eq + 1, dollar - eq - 1), m_dialect.fieldEscapes);
        f.type = line.mid(dollar + 1, hash < 0 ? -1 : hash - dollar - 1).remove(QLatin1Char(' '));
        f.precision = hash < 0 ? QString() : line.mid(hash + 1).remove(QLatin1Char(' '));
        split.append(f);
    }
    fields = split;
}

void QListingEngine::expandTableEscapes(QStringList &lines)
{
    // Payroll turns this off, and its table lines then reach the query unchanged.
    if (!m_dialect.expandTables)
        return;
    for (QString &l : lines)
        l = expand(l, m_dialect.tableEscapes);
}

void QListingEngine::expandConditionEscapes(QStringList &lines)
{
    for (QString &l : lines)
        l = expand(l, m_dialect.conditionEscapes);
}

// Turns "\xHH" into the character with that byte value, so "\x4a" adds QChar(74). Reading stops at
// the first non-hex digit, so "\x4g" gives value 4. A value of 0 adds nothing. Any other backslash
// pair is dropped with both of its characters, and a lone trailing backslash is dropped.
QString QListingEngine::expandByteEscapes(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\')) {
            out += text.at(i);
            continue;
        }
        if (i + 1 >= text.size())
            break;
        if (text.at(i + 1) != QLatin1Char('x')) {
            ++i;
            continue;
        }
        int value = 0;
        bool reading = true;
        for (int k = 0; k < 2; ++k) {
            const qsizetype p = i + 2 + k;
            if (p >= text.size())
                break;
            // Once a non-hex character has been seen, reading stays off, so a later hex digit
            // cannot extend the value.
            const int digit = reading ? QChar(text.at(p)).digitValue() : -1;
            const QChar c = text.at(p).toLower();
            int hex = digit >= 0 && digit <= 9 ? digit
                      : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10
                                                                         : -1;
            if (!reading || hex < 0)
                reading = false;
            else
                value = value * 16 + hex;
        }
        if ((value & 0xFF) != 0)
            out += QChar(value & 0xFF);
        // Together with the loop's ++i this always steps over four characters (backslash, 'x' and
        // two digits), even when fewer digits were valid.
        i += 3;
    }
    return out;
}

void QListingEngine::expandByteEscapes(QStringList &lines)
{
    for (QString &l : lines)
        l = expandByteEscapes(l);
}

// Produces "SELECT e1,\ne2 \nFROM t1 t2 \n c1 c2 ". Condition lines are appended verbatim, so they
// carry their own WHERE, GROUP BY or ORDER BY words. Result column i belongs to field i.
QString QListingEngine::buildQuery(const QList<QListingField> &fields, const QStringList &tables,
                                   const QStringList &conditions)
{
    QStringList expressions;
    for (const QListingField &f : fields)
        expressions << f.expression;
    QString sql = QLatin1String("SELECT ") + expressions.join(QLatin1String(",\n")) + QLatin1String(" \nFROM ");
    for (const QString &t : tables)
        sql += t + QLatin1Char(' ');
    sql += QLatin1String("\n ");
    for (const QString &c : conditions)
        sql += c + QLatin1Char(' ');
    return sql;
}

// Only the first failure of a render is reported, because render clears m_renderFailed at its
// start. `marker` is the index of the tables marker, and the message names it together with the
// two markers after it.
void QListingEngine::queryFailed(const QSqlError &error, int marker)
{
    if (m_renderFailed)
        return;
    m_renderFailed = true;
    // The query is built from the tables, condition and fields sections.
    const QString sections = QStringList{QString::fromLatin1(s_markers[marker]), QString::fromLatin1(s_markers[marker + 1]),
                                         QString::fromLatin1(s_markers[marker + 2])}
                                 .join(QStringLiteral(", "));
    QuorlixMessage::critical(nullptr, tr("Eroare"),
                             tr("Sablonul %1, sectiunile %2 (de la linia %3): interogarea lor a esuat. "
                                "Listarea nu s-a facut.")
                                     .arg(m_formatFile, sections)
                                     .arg(m_markerLines.value(marker))
                                 + QStringLiteral("\n\n") + error.text());
}

// Only the last row's values survive, which suits header and footer queries that return one row;
// with no rows the fields keep what they held. HighPrecision keeps decimal columns as exact text
// rather than doubles.
void QListingEngine::runQuery(const QString &sql, QList<QListingField> &fields, int marker)
{
    QSqlQuery q(QuorlixDb::company());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.exec(sql)) {
        queryFailed(q.lastError(), marker);
        return;
    }
    while (q.next())
        for (int i = 0; i < fields.size(); ++i) {
            fields[i].value = q.value(i).toString();
            fields[i].hasValue = true;
        }
}

void QListingEngine::writeLine(const QString &line)
{
    // Without an open stream, lines are dropped silently.
    if (m_stream)
        *m_stream << line << '\n';
}

// Writes the placeholder that starts at `pos` into `out`, as HTML text in an
// HTML report; returns the position after it. The value is cut and padded to
// its width first: the width counts the characters as typed.
qsizetype QListingEngine::placeholder(const QString &line, qsizetype pos, const QList<QListingField> &fields,
                                      const QString &types, bool groupFooter, QString &out)
{
    if (!m_html)
        return placeholderText(line, pos, fields, types, groupFooter, out);
    QString value;
    // Only the field value is escaped; band text around placeholders goes out as written, so
    // markup typed in an HTML template stays markup.
    const qsizetype next = placeholderText(line, pos, fields, types, groupFooter, value);
    out += QuorlixPrint::htmlEscaped(value);
    return next;
}

// The placeholder runs from '{' to the next '}', and its width counts both braces, so "{A    }" is
// 7 wide. Without a '}' it runs to the end of the line and its width is one more than the
// characters left: at start 6 of a 10-character line it is 5. The character after '{' must equal a
// one-character field name whose one-character type is in `types`; otherwise the placeholder
// prints nothing.
qsizetype QListingEngine::placeholderText(const QString &line, qsizetype pos, const QList<QListingField> &fields,
                                          const QString &types, bool groupFooter, QString &out)
{
    const qsizetype n = line.size();
    const qsizetype start = pos;
    const QChar name = start + 1 < n ? line.at(start + 1) : QChar();
    const qsizetype close = start + 2 <= n ? line.indexOf(QLatin1Char('}'), start + 2) : -1;
    int width;
    if (close >= 0) {
        width = int(close - start + 1);
        pos = close + 1;
    } else {
        width = int(n - start + 1);
        pos = n;
    }
    const QListingField *field = nullptr;
    for (const QListingField &f : fields)
        if (!name.isNull() && f.name.size() == 1 && f.name.at(0) == name && f.type.size() == 1 && types.contains(f.type)) {
            field = &f;
            break;
        }
    if (!field)
        return pos;
    // The type is upper-cased, so lowercase n, c and f format like N, C and F; the case only
    // matters to render's blanking of repeated rows. Type 'g' never appears in `types`, so a group
    // key field has no placeholder output.
    const QChar type = field->type.at(0).toUpper();
    // Group footers print the group sum for N, the group sum through serverFormat with precision
    // as decimals for F, and the current value for C. Numbers are padded to the width but never
    // cut.
    if (groupFooter) {
        if (type == QLatin1Char('N')) {
            out += numberText(field->groupSum, field->precision).rightJustified(width);
        } else if (type == QLatin1Char('C')) {
            out += field->hasValue ? field->value.left(width).leftJustified(width) : QString(width, QLatin1Char(' '));
        } else {
            out += serverFormat(field->groupSum, field->precision.toInt(), field->value).left(width).rightJustified(width);
        }
        return pos;
    }
    // A field whose query never ran, or one blanked on a repeated row, prints as spaces of the
    // full width so the columns stay aligned.
    if (!field->hasValue || field->blank)
        out += QString(width, QLatin1Char(' '));
    else if (type == QLatin1Char('N'))
        out += numberText(numberOf(field->value), field->precision).rightJustified(width);
    else if (type == QLatin1Char('C'))
        out += field->value.left(width).leftJustified(width);
    else
        out += field->value.left(width).rightJustified(width);
    return pos;
}

// Copies band text character by character and replaces each '{' placeholder; unlike writeDetail,
// backslash escapes get no special handling here.
QString QListingEngine::renderLine(const QString &line, const QList<QListingField> &fields, const QString &types,
                                   bool groupFooter)
{
    QString out;
    qsizetype pos = 0;
    while (pos < line.size()) {
        if (line.at(pos) == QLatin1Char('{'))
            pos = placeholder(line, pos, fields, types, groupFooter, out);
        else
            out += line.at(pos++);
    }
    return out;
}

void QListingEngine::writeHeader()
{
    // Also called again after every pageLength detail rows, so each page repeats the header with
    // the header query's values.
    for (const QString &l : std::as_const(m_template.headerBand))
        writeLine(renderLine(l, m_template.headerFields, QStringLiteral("NCF"), false));
}

void QListingEngine::writeFooter()
{
    for (const QString &l : std::as_const(m_template.footerBand))
        writeLine(renderLine(l, m_template.footerFields, QStringLiteral("NCF"), false));
}

void QListingEngine::writeGroupFooter()
{
    // The group footer shows detail fields, with groupFooter set so numeric placeholders print the
    // group sums instead of the row values.
    for (const QString &l : std::as_const(m_template.groupFooterBand))
        writeLine(renderLine(l, m_template.detailFields, QStringLiteral("NnCcFf"), true));
}

// Detail bands accept three escapes besides placeholders: "\z" for the group number, "\q" for the
// running balance (stock only) and "\n" for an extra blank line. Any other backslash is dropped
// and the character after it is treated as band text.
void QListingEngine::writeDetail(int groupNumber)
{
    const QString types = QStringLiteral("NnCcFf");
    for (const QString &line : std::as_const(m_template.detailBand)) {
        QString out;
        qsizetype pos = 0;
        const qsizetype n = line.size();
        while (pos < n) {
            if (line.at(pos) == QLatin1Char('\\')) {
                const qsizetype backslash = pos++;
                if (pos < n && line.at(pos) == QLatin1Char('z')) {
                    // The number prints only on the first line of a new group and blanks
                    // afterwards. With zWidth 4 and group 7 the text is "   7". The escape and the
                    // characters after it take zWidth columns counted from the backslash, so the
                    // band reserves that room.
                    if (groupNumber == m_lastGroup)
                        out += QString(m_dialect.zWidth, QLatin1Char(' '));
                    else
                        out += QString::number(groupNumber).rightJustified(m_dialect.zWidth);
                    m_lastGroup = groupNumber;
                    pos = backslash + m_dialect.zWidth;
                }
                if (m_dialect.runningBalance && pos < n && line.at(pos) == QLatin1Char('q')) {
                    // The balance prints with two decimals and no padding, and the 'q' and the 13
                    // characters after it are skipped as its reserved columns.
                    out += QString::number(m_balance, 'f', 2);
                    pos += 14;
                }
                if (pos < n && line.at(pos) == QLatin1Char('n')) {
                    // The line end goes out at once, before the line being built.
                    writeLine(QString());
                    ++pos;
                }
                if (pos >= n)
                    break;
            }
            // The character here is ordinary band text.
            if (line.at(pos) == QLatin1Char('{'))
                pos = placeholder(line, pos, m_template.detailFields, types, false, out);
            else
                out += line.at(pos++);
        }
        writeLine(out);
    }
}

// Reuses the stream that runDefinition opened for this device; for any other device it swaps in a
// temporary stream and finish swaps it back out. The template must be freshly parsed, because
// fields are split and tables, conditions and bands expanded in place here, using the working date
// and the journal count read before.
void QListingEngine::render(QIODevice *device)
{
    std::unique_ptr<QTextStream> own;
    if (!m_stream || m_device != device) {
        own = std::make_unique<QTextStream>(device);
        own->setEncoding(m_dialect.utf8 ? QStringConverter::Utf8 : QStringConverter::System);
        m_stream.swap(own);
        m_device = device;
    }
    QListingTemplate &t = m_template;
    // A one-line empty group footer band is the empty first line that parseTemplate always keeps,
    // and it counts as no band at all.
    if (t.groupFooterBand.size() == 1 && t.groupFooterBand.first().isEmpty())
        t.groupFooterBand.clear();
    splitFieldLines(t.headerFields);
    splitFieldLines(t.detailFields);
    splitFieldLines(t.footerFields);
    expandTableEscapes(t.headerTables);
    expandTableEscapes(t.detailTables);
    expandTableEscapes(t.footerTables);
    expandConditionEscapes(t.headerConditions);
    expandConditionEscapes(t.detailConditions);
    expandConditionEscapes(t.footerConditions);
    expandByteEscapes(t.headerBand);

    m_renderFailed = false;
    const auto finish = [&]() {
        m_stream->flush();
        if (own) {
            m_stream.swap(own);
            m_device = nullptr;
        }
    };
    runQuery(buildQuery(t.headerFields, t.headerTables, t.headerConditions), t.headerFields, 2);
    if (m_renderFailed) {
        finish();
        return;
    }
    t.pageText = expandByteEscapes(t.pageText);
    writeHeader();
    m_balance = 0;
    m_lastGroup = 0;
    // The opening balance comes from a header field named "0"; without one the balance starts at
    // 0.
    if (m_dialect.runningBalance)
        for (const QListingField &f : std::as_const(t.headerFields))
            if (f.name == QLatin1String("0"))
                m_balance = numberOf(f.value);

    QList<QListingField> &fields = t.detailFields;
    for (QListingField &f : fields) {
        f.groupSum = 0;
        f.carry = 0;
    }
    QString previousKey, currentKey, groupKey, currentGroupKey;
    int groupNumber = 0;
    qint64 rows = 0;
    int pageRows = 0;
    QSqlQuery q(QuorlixDb::company());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    const bool ok = q.exec(buildQuery(fields, t.detailTables, t.detailConditions));
    if (!ok) {
        queryFailed(q.lastError(), 5);
        finish();
        return;
    }
    // A first detail field named "*" gives each row its key. Without it, both keys stay empty, so
    // every row takes the repeat branch: lowercase fields print blank and groupNumber stays 0.
    const bool repeatKey = !fields.isEmpty() && fields.first().name == QLatin1String("*");
    while (ok && q.next()) {
        for (int i = 0; i < fields.size(); ++i) {
            fields[i].value = q.value(i).toString();
            fields[i].hasValue = true;
            fields[i].blank = false;
        }
        // The first row sets the group key from its type-g field, so the first group never
        // triggers a footer.
        if (rows == 0)
            for (const QListingField &f : std::as_const(fields))
                if (f.type == QLatin1String("g"))
                    groupKey = f.value;
        if (repeatKey)
            currentKey = fields.first().value;
        // A row whose key matches the previous row's blanks its lowercase c, n and f fields, so
        // master columns print once per key. Blanked values also count as 0 in the sums and the
        // balance.
        if (currentKey == previousKey) {
            for (QListingField &f : fields)
                if (f.type == QLatin1String("c") || f.type == QLatin1String("n") || f.type == QLatin1String("f")) {
                    f.value.clear();
                    f.blank = true;
                }
        } else {
            ++groupNumber;
        }
        previousKey = currentKey;
        currentKey.clear();
        for (QListingField &f : fields) {
            if (f.type == QLatin1String("g"))
                currentGroupKey = f.value;
            const QString type = f.type.toUpper();
            double v;
            if (type == QLatin1String("N"))
                v = numberOf(f.value);
            else if (type == QLatin1String("F"))
                v = filteredNumberOf(f.value);
            else
                continue;
            // Example with group keys A, A, B and an N column 1, 2, 5: the two A rows sum to 3;
            // the B row goes to carry, the footer prints 3, and then the new group starts at 5.
            // Fields listed before the g field are compared with the key left over from the
            // previous row.
            if (currentGroupKey == groupKey)
                f.groupSum += v;
            else
                f.carry = v;
        }
        if (m_dialect.runningBalance)
            for (const QListingField &f : std::as_const(fields)) {
                // Fields named "+" and "-" move the balance row by row, and "\q" shows its value
                // after the current row.
                if (f.name == QLatin1String("+"))
                    m_balance += numberOf(f.value);
                else if (f.name == QLatin1String("-"))
                    m_balance -= numberOf(f.value);
            }
        // The footer of the group that just ended is written before the detail line of the row
        // that opened the new group.
        if (currentGroupKey != groupKey) {
            writeGroupFooter();
            groupKey = currentGroupKey;
            currentGroupKey.clear();
            for (QListingField &f : fields)
                f.groupSum = f.carry;
        }
        writeDetail(groupNumber);
        // A page length of 0, which is also what an unparseable value gives, never matches, so the
        // header is then printed only once.
        if (++pageRows == t.pageLength) {
            writeHeader();
            pageRows = 0;
        }
        ++rows;
    }
    // A grouped listing without rows has no group to total: its footer would
    // print a group of nothing (a class "0", a store without stock).
    const bool grouped = std::any_of(fields.cbegin(), fields.cend(),
                                     [](const QListingField &f) { return f.type == QLatin1String("g"); });
    // With rows, the last group's footer always follows; a listing without a g field prints its
    // footer even when empty.
    if (rows > 0 || !grouped)
        writeGroupFooter();
    if (m_dialect.runningBalance) {
        // Pads the listing to the minimum line count, so with minimumLines 40, a two-line detail
        // band and 15 rows, 10 blank lines follow. Extra lines from "\n" are not counted, and a
        // negative result adds nothing.
        const qint64 filler = qint64(t.minimumLines) - qint64(t.detailBand.size()) * rows;
        for (qint64 i = 0; i < filler; ++i)
            writeLine(QString());
    }
    // Footer bands are expanded only here, and the footer query runs after the details; a failed
    // footer query writes no footer but leaves the rest in the stream.
    expandByteEscapes(t.footerBand);
    runQuery(buildQuery(t.footerFields, t.footerTables, t.footerConditions), t.footerFields, 8);
    if (!m_renderFailed)
        writeFooter();
    finish();
}

void QListingEngine::readWorkingDate()
{
    QSqlQuery q(QuorlixDb::company());
    // A failed query is reported and the run goes on with the previous date; with several rows the
    // last one wins.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT YEAR(data_curenta), MONTH(data_curenta), DAY(data_curenta) "
                                           "FROM quorlix.quorlix_users WHERE username=?"),
                         {g_userName}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    while (q.next())
        setWorkingDate(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
}

void QListingEngine::readJournalRows()
{
    QSqlQuery q(QuorlixDb::company());
    // -1 marks a count that failed, so escape 'a' keeps the current tables unless the month truly
    // has no journal rows.
    m_journalRows = -1;
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT count(*) FROM quorlix_centr_row WHERE date_operation BETWEEN "
                                           "(SELECT DATE_FORMAT(data_curenta, '%Y-%m-01') FROM quorlix.quorlix_users "
                                           "WHERE username=?) AND (SELECT LAST_DAY(data_curenta) FROM "
                                           "quorlix.quorlix_users WHERE username=?)"),
                         {g_userName, g_userName})) {
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
        return;
    }
    while (q.next())
        m_journalRows = q.value(0).toInt();
}

QString QListingEngine::outputPath(const QString &module, const QString &idDialog)
{
    // The module is inserted into a table name, so only the three known module names are accepted.
    if (module != QLatin1String("gest") && module != QLatin1String("quorlix") && module != QLatin1String("salar"))
        return QString();
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT output_filename FROM quorlix.%1_listare_dialogs WHERE id_dialog=?")
                                .arg(module),
                         {idDialog})) {
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
        return QString();
    }
    QString name;
    while (q.next())
        name = q.value(0).toString();
    // Returns a full report path, or an empty string when the definition is missing or its output
    // name is blank.
    return name.trimmed().isEmpty() ? QString() : QuorlixData::reportPath(name.trimmed());
}

// Returns the listing id on success, QuorlixListing::Failed when the template, its values, the
// output or a query fails, and ProcessingCancelled when a processing step reports true. The wait
// dialog is closed on every path.
int QListingEngine::runDefinition(const QString &idText, bool append)
{
    m_listingId = idText.toInt();
    m_wait = std::make_unique<QQuorlixWaitDialog>(nullptr);
    m_wait->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_wait->show();
    processEvents();

    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT format_filename, output_filename FROM quorlix.%1_listare_dialogs "
                                           "WHERE id_dialog=?")
                                .arg(m_dialect.module),
                         {idText}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    // Fields are trimmed, and with several matching rows the last one wins.
    while (q.next()) {
        m_formatFile = q.value(0).toString().trimmed();
        m_outputFile = q.value(1).toString().trimmed();
    }
    const QString output = m_outputFile.isEmpty() ? QString() : QuorlixData::reportPath(m_outputFile);
    // Whether the report is HTML depends only on the output path, and it decides whether
    // placeholder values are escaped.
    m_html = QuorlixPrint::isHtmlReport(output);
    // The template is read and its values checked before the output is
    // opened: a refused listing writes nothing.
    clearTemplate();
    if (parseTemplate()) {
        closeWait();
        return QuorlixListing::Failed;
    }
    const QString refused = templateValueError();
    if (!refused.isEmpty()) {
        closeWait();
        QuorlixMessage::critical(nullptr, tr("Eroare"), refused);
        return QuorlixListing::Failed;
    }
    m_file.setFileName(output);
    if (output.isEmpty()
        || !m_file.open(QIODevice::WriteOnly | QIODevice::Text | (append ? QIODevice::Append : QIODevice::Truncate))) {
        closeWait();
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Nu pot scrie fisierul pentru listare ") + output);
        return QuorlixListing::Failed;
    }
    // What the file held before this run: a listing that fails leaves it so.
    const qint64 kept = append ? m_file.size() : 0;
    m_stream = std::make_unique<QTextStream>(&m_file);
    m_stream->setEncoding(m_dialect.utf8 ? QStringConverter::Utf8 : QStringConverter::System);
    m_device = &m_file;
    showStatus(tr("Listare ") + m_outputFile);
    processEvents();

    readWorkingDate();
    // The journal count is only needed for escape 'a', so the query runs only when the dialect
    // allows that letter and the template uses it.
    if (m_dialect.conditionEscapes.contains(QLatin1Char('a')) && templateUsesEscape(m_template, QLatin1Char('a')))
        readJournalRows();
    // The stream is dropped before the file is closed, so buffered text reaches the file first;
    // the same release comes before any printout opens the file itself.
    const auto release = [this]() {
        m_stream.reset();
        m_device = nullptr;
        m_file.close();
        closeWait();
    };
    m_template.pageText = expandByteEscapes(m_template.pageText);
    // Proceed lines run in order before any rendering. The first printout code ends the run either
    // way, and a processing line that returns true cancels it and removes what this run wrote.
    for (const QString &line : std::as_const(m_template.proceed)) {
        if (line.isEmpty())
            continue;
        if (QuorlixPrintouts::isCode(m_dialect.printouts, line)) {
            // The printout writes the file itself: the engine lets go of it first.
            release();
            if (QuorlixPrintouts::run(m_dialect.printouts, line, output, m_paramS))
                return m_listingId;
            // A printout that stopped leaves no report of this run behind.
            discardOutput(output, kept);
            return QuorlixListing::Failed;
        }
        if (runProcessing(line)) {
            release();
            discardOutput(output, kept);
            return QuorlixListing::ProcessingCancelled;
        }
    }
    render(&m_file);
    release();
    showStatus(QString());
    if (m_renderFailed) {
        discardOutput(output, kept);
        return QuorlixListing::Failed;
    }
    return m_listingId;
}

// An appended file is cut back to its size before the run; otherwise the file is removed. An empty
// file that was appended to also counts as 0 and is removed.
void QListingEngine::discardOutput(const QString &output, qint64 kept)
{
    if (kept > 0)
        QFile::resize(output, kept);
    else
        QFile::remove(output);
}

// Lists the module's definitions whose code starts with codePrefix; the prefix goes into a REGEXP,
// so its regex characters keep their meaning. On OK with a valid row it sets m_listingId, saves
// the dialog size and remembers the row for the user. A cancel saves nothing.
bool QListingEngine::chooseListing(const QString &codePrefix, const QString &positionTable,
                                   const QString &positionColumn, const QString &sizeKey)
{
    QDialog dialog;
    QSettings settings;
    dialog.resize(settings.value(sizeKey, QSize(400, 345)).toSize());
    auto *picture = new QSvgWidget(g_iconPrint, &dialog);
    if (g_configButtonSize.isValid())
        picture->setFixedSize(g_configButtonSize);
    auto *list = new QListWidget(&dialog);
    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), &dialog);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), &dialog);
    layOut(&dialog, picture, list, {ok, cancel});
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);

    QSqlQuery q(QuorlixDb::company());
    int remembered = 0;
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT %1 FROM %2 WHERE username=?").arg(positionColumn, positionTable),
                         {g_userName}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    while (q.next())
        remembered = q.value(0).toInt();
    QList<int> ids;
    // The localized name column is used only when g_locale passes the identifier check, because it
    // is put into the statement text.
    const QString nameColumn = !g_locale.isEmpty() && QuorlixDb::isSafeIdentifier(g_locale, 10)
                                   ? QStringLiteral("`name_dialog_%1`").arg(g_locale)
                                   : QStringLiteral("name_dialog");
    if (QuorlixDb::exec(q, QStringLiteral("SELECT id_dialog, %1 FROM quorlix.%2_listare_dialogs "
                                          "WHERE code_dialog REGEXP ? ORDER BY code_dialog")
                               .arg(nameColumn, m_dialect.module),
                        {QLatin1Char('^') + codePrefix}))
        while (q.next()) {
            ids << q.value(0).toInt();
            list->addItem(q.value(1).toString());
        }
    // The remembered value is a row position, not an id, so it points at the same definition only
    // while the list keeps its order.
    list->setCurrentRow(remembered);

    const int result = QuorlixUi::execDialog(&dialog);
    const int row = list->currentRow();
    // No current row counts as a cancel: there is nothing to list.
    if (result != QDialog::Accepted || row < 0 || row >= ids.size())
        return false;
    settings.setValue(sizeKey, dialog.size());
    m_listingId = ids.at(row);
    if (!QuorlixDb::exec(q, QStringLiteral("UPDATE %1 SET %2=? WHERE username=?").arg(positionTable, positionColumn),
                         {row, g_userName}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    return true;
}
