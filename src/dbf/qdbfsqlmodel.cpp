/*
 * Formats the rows a QSqlQueryModel already holds by the DBF type of each column. The add*Column
 * calls put column numbers into one list per kind. On every call, data() walks those lists to
 * choose the alignment, a foreground colour from the shared colour strings, and readable text for
 * numeric, date and hex-coded fields. Numeric cells whose file bytes were handed over through
 * setKeptBytes skip all of that and show those bytes in red.
 */
#include "qdbfsqlmodel.h"

#include "dbf_format.h"
#include "quorlix_globals.h"

#include <QColor>
#include <QDate>
#include <QLocale>

QDbfSqlModel::QDbfSqlModel(QObject *parent)
    : QSqlQueryModel(parent)
{
}

QDbfSqlModel::~QDbfSqlModel() = default;

// A column may sit in several kinds; data() applies each match in enum order, so the last one wins
// for alignment and colour.
void QDbfSqlModel::addCharColumn(int column) { m_columns[Char].append(column); }
void QDbfSqlModel::addCurrencyColumn(int column) { m_columns[Currency].append(column); }
void QDbfSqlModel::addNumericColumn(int column) { m_columns[Numeric].append(column); }
void QDbfSqlModel::addDateColumn(int column) { m_columns[Date].append(column); }
void QDbfSqlModel::addTimeColumn(int column) { m_columns[Time].append(column); }
void QDbfSqlModel::addDoubleColumn(int column) { m_columns[Double].append(column); }
void QDbfSqlModel::addIntColumn(int column) { m_columns[Int].append(column); }
void QDbfSqlModel::addLogicalColumn(int column) { m_columns[Logical].append(column); }
void QDbfSqlModel::addMemoColumn(int column) { m_columns[Memo].append(column); }
void QDbfSqlModel::addMemo4Column(int column) { m_columns[Memo4].append(column); }
void QDbfSqlModel::addGeneralColumn(int column) { m_columns[General].append(column); }

// The C locale of the program's origin: "," between groups of three digits.
static QLocale groupedC()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c;
}

QString QDbfSqlModel::numericText(const QString &value)
{
    const QString s = value.simplified();
    const int dot = s.lastIndexOf(QLatin1Char('.'));
    const int decimals = dot > 0 ? int(s.size()) - dot - 1 : 0;
    return groupedC().toString(QLocale::c().toDouble(s), 'f', decimals);
}

QString QDbfSqlModel::dateText(const QString &value)
{
    const QDate d = QDate::fromString(value.trimmed(), Qt::ISODate);
    // Only ISO year-month-day text converts; anything else, empty included, gives an empty string
    // rather than the raw value.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString QDbfSqlModel::dateTimeText(const QString &hex)
{
    qint32 day = 0;
    quint32 ms = 0;
    if (!DbfFormat::hexToDateTime(hex, &day, &ms))
        return hex;
    // A day of 0 or less leaves the date part blank, but the space and the time still follow.
    const QDate d = day > 0 ? QDate::fromJulianDay(day) : QDate();
    // The milliseconds wrap into one day: 90000000 becomes 3600000 and shows 01:00:00.000.
    return (d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString()) + QLatin1Char(' ')
           + QTime(0, 0).addMSecs(int(ms % 86400000u)).toString(QStringLiteral("hh:mm:ss.zzz"));
}

QByteArray QDbfSqlModel::keptBytes(const QModelIndex &index) const
{
    // Only Numeric columns can have kept bytes; a null result tells data() to carry on normally.
    if (!m_kept || m_kept->isEmpty() || !index.isValid() || !m_columns[Numeric].contains(index.column()))
        return QByteArray();
    // The outer key is column 0 of the same row, read as an unsigned number; the inner key is the
    // column less one.
    const auto row = m_kept->constFind(QSqlQueryModel::data(this->index(index.row(), 0)).toULongLong());
    return row == m_kept->cend() ? QByteArray() : row->value(index.column() - 1);
}

QVariant QDbfSqlModel::data(const QModelIndex &index, int role) const
{
    // Kept bytes take over these three roles before any type rule runs.
    if (role == Qt::DisplayRole || role == Qt::ForegroundRole || role == Qt::ToolTipRole) {
        // Never a 0 the file does not hold: its own text, in red.
        const QByteArray kept = keptBytes(index);
        if (!kept.isNull()) {
            if (role == Qt::DisplayRole)
                return QString::fromLatin1(kept).trimmed();
            if (role == Qt::ForegroundRole)
                return QColor(Qt::red);
            return tr("Nu se poate citi ca numar: ramane in fisier asa cum este, daca nu il editati.");
        }
    }
    QVariant value = QSqlQueryModel::data(index, role);
    // Only alignment, colour and text depend on the kind; every other role returns the base value,
    // including the tooltip of an ordinary cell.
    if (role != Qt::TextAlignmentRole && role != Qt::ForegroundRole && role != Qt::DisplayRole)
        return value;
    // Indexed by Kind, so the globals must stay in enum order; the pointers let a changed colour
    // show on the next call.
    static const QString *const colours[KindCount] = {
        &g_charFieldColor,   &g_currencyFieldColor, &g_numericFieldColor, &g_dateFieldColor,
        &g_timeFieldColor,   &g_doubleFieldColor,   &g_intFieldColor,     &g_logicalFieldColor,
        &g_memoFieldColor,   &g_memo4FieldColor,    &g_generalFieldColor};
    const int column = index.column();
    for (int kind = 0; kind < KindCount; ++kind) {
        if (!m_columns[kind].contains(column))
            continue;
        if (role == Qt::TextAlignmentRole) {
            value = int((kind == Char ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        } else if (role == Qt::ForegroundRole) {
            // A colour that is not six hexadecimal digits keeps the view's own.
            const QString &hex = *colours[kind];
            const QColor c(QLatin1Char('#') + hex);
            if (hex.size() == 6 && c.isValid())
                value = c;
        } else {
            // Hex kinds replace the text only when decoding succeeds, so undecodable text shows
            // raw; Logical, Memo, General and Char text pass unchanged.
            const QString text = value.toString();
            switch (kind) {
            case Currency: {
                qint64 v = 0;
                if (DbfFormat::hexToCurrency(text, &v))
                    value = DbfFormat::currencyText(v, true);
                break;
            }
            case Numeric: value = numericText(text); break;
            case Date: value = dateText(text); break;
            case Time: value = dateTimeText(text); break;
            case Double: {
                double d = 0;
                if (DbfFormat::hexToDouble(text, &d))
                    value = d;
                break;
            }
            case Int: {
                qint32 i = 0;
                if (DbfFormat::hexToInt(text, &i))
                    value = i;
                break;
            }
            case Memo4: {
                quint32 u = 0;
                if (DbfFormat::hexToUInt(text, &u))
                    value = u;
                break;
            }
            default: break;
            }
        }
    }
    return value;
}
