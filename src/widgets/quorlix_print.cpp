#include "quorlix_print.h"

#include <QFile>
#include <QMarginsF>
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
