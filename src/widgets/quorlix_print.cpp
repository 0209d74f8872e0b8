#include "quorlix_print.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>

namespace QuorlixPrint {

namespace {
// The stored paper numbering (the printing system's old one), index by index.
const QPageSize::PageSizeId StoredPaper[] = {
    QPageSize::A4,      QPageSize::B5,      QPageSize::Letter,  QPageSize::Legal,   QPageSize::Executive,
    QPageSize::A0,      QPageSize::A1,      QPageSize::A2,      QPageSize::A3,      QPageSize::A5,
    QPageSize::A6,      QPageSize::A7,      QPageSize::A8,      QPageSize::A9,      QPageSize::B0,
    QPageSize::B1,      QPageSize::B10,     QPageSize::B2,      QPageSize::B3,      QPageSize::B4,
    QPageSize::B6,      QPageSize::B7,      QPageSize::B8,      QPageSize::B9,      QPageSize::C5E,
    QPageSize::Comm10E, QPageSize::DLE,     QPageSize::Folio,   QPageSize::Ledger,  QPageSize::Tabloid,
    QPageSize::Custom,
};
constexpr int StoredCustom = 30;
} // namespace

int storedPaperOf(QPageSize::PageSizeId id)
{
    for (int i = 0; i < StoredCustom; ++i)
        if (StoredPaper[i] == id)
            return i;
    return StoredCustom;
}

QPageSize::PageSizeId pageSizeIdOf(int stored)
{
    return stored >= 0 && stored <= StoredCustom ? StoredPaper[stored] : QPageSize::Custom;
}

void applyPageSetup(const PageSetup &setup, QPrinter *printer)
{
    if (setup.orientation == 0)
        printer->setPageOrientation(QPageLayout::Portrait);
    else if (setup.orientation == 1)
        printer->setPageOrientation(QPageLayout::Landscape);
    // Only the first ten sizes are applied.
    if (setup.paperSize >= 0 && setup.paperSize <= 9)
        printer->setPageSize(QPageSize(pageSizeIdOf(setup.paperSize)));
    printer->setPageMargins(QMarginsF(setup.left, setup.top, setup.right, setup.bottom), QPageLayout::Millimeter);
}

PageSetup pageSetupOf(QPrinter *printer)
{
    const QPageLayout layout = printer->pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    PageSetup setup;
    setup.left = margins.left();
    setup.top = margins.top();
    setup.right = margins.right();
    setup.bottom = margins.bottom();
    setup.orientation = layout.orientation() == QPageLayout::Landscape ? 1 : 0;
    setup.paperSize = storedPaperOf(layout.pageSize().id());
    return setup;
}

bool isHtmlReport(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".html")) || fileName.endsWith(QLatin1String(".htm"))
        || fileName.endsWith(QLatin1String(".lsh"));
}

QString htmlEscaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QFont fixedPitchFont(QFont font)
{
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

namespace {
// Tabs to blanks at every eighth column, so a line's width is its characters'.
QString expandTabs(const QString &line)
{
    if (!line.contains(QLatin1Char('\t')))
        return line;
    QString out;
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            out += QString(8 - out.size() % 8, QLatin1Char(' '));
        else
            out += c;
    }
    return out;
}

QStringList printedLines(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = plain.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &l : lines)
        l = expandTabs(l);
    return lines;
}

qreal widest(const QStringList &lines, const QFont &font, QPrinter *printer)
{
    const QFontMetricsF metrics(font, printer);
    qreal width = 0;
    for (const QString &l : lines) {
        QString shown = l;
        shown.remove(QLatin1Char('\f'));
        width = qMax(width, metrics.horizontalAdvance(shown));
    }
    return width;
}

// The largest size not above `font`'s at which `lines` fit `available` pixels.
qreal fittingSize(const QStringList &lines, QFont font, QPrinter *printer, qreal available)
{
    const qreal size = font.pointSizeF();
    const qreal width = widest(lines, font, printer);
    if (width <= available || width <= 0)
        return size;
    qreal fitted = size * available / width;
    // Glyph advances do not scale exactly: step down until the text fits.
    for (int i = 0; i < 20; ++i) {
        font.setPointSizeF(fitted);
        if (widest(lines, font, printer) <= available)
            break;
        fitted *= 0.98;
    }
    return fitted;
}

constexpr qreal SmallestPortraitScale = 0.7;
} // namespace

TextFit fitText(const QStringList &lines, const QFont &asked, QPrinter *printer)
{
    // A font given in pixels is measured in points here.
    QFont font = asked;
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(QFontInfo(asked).pointSizeF());
    TextFit fit;
    QPageLayout layout = printer->pageLayout();
    fit.orientation = layout.orientation();
    const qreal available = layout.paintRectPixels(printer->resolution()).width();
    fit.pointSize = fittingSize(lines, font, printer, available);
    if (fit.orientation == QPageLayout::Portrait && fit.pointSize < font.pointSizeF() * SmallestPortraitScale) {
        layout.setOrientation(QPageLayout::Landscape);
        fit.orientation = QPageLayout::Landscape;
        fit.pointSize = fittingSize(lines, font, printer, layout.paintRectPixels(printer->resolution()).width());
    }
    return fit;
}

namespace {
// The parts of a listing that form feeds separate, each a list of lines; a
// form feed right after another, or at the start, makes no empty part.
QList<QStringList> formFeedParts(const QStringList &lines)
{
    QList<QStringList> parts{QStringList()};
    for (const QString &line : lines) {
        const QStringList pieces = line.split(QLatin1Char('\f'));
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0 && !parts.last().isEmpty())
                parts.append(QStringList());
            // Around a form feed an empty piece is no line of its own.
            if (pieces.at(i).isEmpty() && pieces.size() > 1)
                continue;
            parts.last().append(pieces.at(i));
        }
    }
    if (parts.last().isEmpty())
        parts.removeLast();
    return parts;
}
} // namespace

bool printText(const QString &text, const QFont &font, QPrinter *printer)
{
    // Each part starts a page and is fitted on its own, so that one wide part
    // does not shrink the others. The page turns only between jobs on most
    // printers: where one part needs landscape, the whole print is landscape.
    const QList<QStringList> parts = formFeedParts(printedLines(text));
    QList<TextFit> fits;
    for (const QStringList &part : parts)
        fits << fitText(part, font, printer);
    for (const TextFit &fit : std::as_const(fits))
        if (fit.orientation != printer->pageLayout().orientation()) {
            printer->setPageOrientation(fit.orientation);
            fits.clear();
            for (const QStringList &part : parts)
                fits << fitText(part, font, printer);
            break;
        }

    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const qreal pageHeight = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    bool ok = true;
    for (int p = 0; p < parts.size(); ++p) {
        if (p > 0)
            ok = ok && printer->newPage();
        QFont printed = font;
        printed.setPointSizeF(fits.at(p).pointSize);
        painter.setFont(printed);
        const QFontMetricsF metrics(printed, printer);
        const qreal lineHeight = metrics.lineSpacing();
        qreal y = 0;
        bool pageUsed = false;
        for (const QString &line : parts.at(p)) {
            if (pageUsed && y + lineHeight > pageHeight) {
                ok = ok && printer->newPage();
                y = 0;
            }
            painter.drawText(QPointF(0, y + metrics.ascent()), line);
            y += lineHeight;
            pageUsed = true;
        }
    }
    painter.end();
    return ok && printer->printerState() != QPrinter::Error;
}

QString portName() { return QSettings().value(QStringLiteral("lpt1"), QStringLiteral("/dev/lp0")).toString(); }

RawResult copyRaw(const QString &reportFile, const QString &port)
{
    QFile in(reportFile);
    if (!in.open(QIODevice::ReadOnly))
        return RawSourceFailed;
    QFile out(port);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        in.close();
        return RawPortFailed;
    }
    char buffer[1024];
    bool ok = true;
    for (;;) {
        const qint64 n = in.readLine(buffer, sizeof buffer);
        if (n <= 0)
            break;
        QByteArray piece(buffer, int(n));
        if (piece.endsWith('\n')) {
            piece.chop(piece.endsWith("\r\n") ? 2 : 1);
            piece.append("\r\n");
        } else if (piece.endsWith('\r')) {
            // A CR LF split between two pieces goes out once, with the LF's piece.
            char next = 0;
            if (in.peek(&next, 1) == 1 && next == '\n')
                piece.chop(1);
        }
        if (out.write(piece) != piece.size()) {
            ok = false;
            break;
        }
    }
    out.close();
    in.close();
    return ok ? RawOk : RawWriteFailed;
}

} // namespace QuorlixPrint
