/*
 * Sends a printout code to the report method of one of the two printing classes. isCode accepts
 * "**01" to "**05" for accounting and payroll, but only "**01" and "**02" for stock, and run
 * checks the code before it builds the matching printer.
 */
#include "quorlix_printouts.h"

#include "qgestprinting.h"
#include "qquorlixprinting.h"

#include <QRegularExpression>

namespace QuorlixPrintouts {

bool isCode(Engine engine, const QString &line)
{
    static const QRegularExpression code(QRegularExpression::anchoredPattern(QStringLiteral("\\*\\*0[1-5]")));
    if (!code.match(line).hasMatch())
        return false;
    // For stock, a code such as "**03" matches the pattern and is still refused here.
    return engine != Engine::Stock || line == QLatin1String("**01") || line == QLatin1String("**02");
}

bool run(Engine engine, const QString &code, const QString &outputPath, const QString &paramS)
{
    if (!isCode(engine, code))
        return false;
    // The report methods answer true when the file could not be opened.
    if (engine == Engine::Stock) {
        QGestPrinting printing;
        return code == QLatin1String("**01") ? !printing.printFisaFurnizor(outputPath)
                                             : !printing.printFisaClient(outputPath);
    }
    QQuorlixPrinting printing;
    if (code == QLatin1String("**01"))
        return engine == Engine::Payroll ? !printing.printPontaj(outputPath, paramS)
                                         : !printing.printBalantaGestiune(outputPath);
    if (code == QLatin1String("**02"))
        return !printing.printFisaCont(outputPath);
    if (code == QLatin1String("**03"))
        return !printing.printRegistruCasa(outputPath, QString(), false, 0);
    if (code == QLatin1String("**04"))
        return !printing.printRegistruCasaLuna(outputPath);
    // Only "**05" reaches this line, since isCode has already limited the code to "**01" to
    // "**05".
    return !printing.printFisaContNarrow(outputPath);
}

} // namespace QuorlixPrintouts
