// Page setup as the report settings store it, and the raw copy of a report to
// the dot-matrix port.
#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

class QPrinter;

namespace QuorlixPrint {

// Margins in millimetres; orientation 0 portrait, 1 landscape; paper size in
// the printing system's numbering (0 A4, 1 B5, 2 Letter, 3 Legal, 4 Executive,
// 5 A0, 6 A1, 7 A2, 8 A3, 9 A5, then the further sizes).
struct PageSetup {
    double left = 10;
    double top = 10;
    double right = 10;
    double bottom = 10;
    int orientation = 0;
    int paperSize = 0;
};

// Orientation 0/1 and paper sizes 0..9 are applied; any other stored value
// leaves the printer's own. The margins always are.
// The stored paper number of a page size and back (30: custom or unknown).
int storedPaperOf(QPageSize::PageSizeId id);
QPageSize::PageSizeId pageSizeIdOf(int stored);

void applyPageSetup(const PageSetup &setup, QPrinter *printer);
PageSetup pageSetupOf(QPrinter *printer);

// Whether the report viewer shows a report file of this name as HTML (".html",
// ".htm", ".lsh"); any other report is text shown as it stands.
bool isHtmlReport(const QString &fileName);

// A value as HTML text: "&", "<", ">" and both quotes as entities, so that a
// name is shown as typed wherever it stands in the page.
QString htmlEscaped(const QString &text);

// The list font with the typewriter style hint: where its family is not
// installed, the fallback is a fixed-pitch family, so columns stay columns.
QFont fixedPitchFont(QFont font);

// The size and orientation at which the longest of `lines` fits across the
// printer's page: the font's own size in the printer's orientation when it
// fits; else smaller, or, when that would shrink it below seven tenths on a
// portrait page, on a landscape page (smaller still if need be).
struct TextFit {
    qreal pointSize = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
TextFit fitText(const QStringList &lines, const QFont &font, QPrinter *printer);

// Prints plain text line by line as a fixed-width listing: no line is
// wrapped, every one fits the page (fitText), a form feed starts a page, and
// each part that form feeds separate is fitted on its own. The printer is
// left in the orientation printed: a caller that keeps the user's page setup
// takes the orientation from before the call.
// False when the printer cannot be painted on.
bool printText(const QString &text, const QFont &font, QPrinter *printer);

// The file or device that stands for the parallel port: setting "lpt1",
// default "/dev/lp0".
QString portName();

enum RawResult { RawOk, RawSourceFailed, RawPortFailed, RawWriteFailed };

// Copies the report to the port unchanged, a line (or 1023 bytes of a longer
// one) at a time; every line end goes out as CR LF, as a text-mode port takes it.
RawResult copyRaw(const QString &reportFile, const QString &port);

} // namespace QuorlixPrint
