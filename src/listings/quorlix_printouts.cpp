#include "quorlix_printouts.h"

#include <QRegularExpression>

namespace QuorlixPrintouts {

bool isCode(Engine engine, const QString &line)
{
    static const QRegularExpression code(QStringLiteral("^\\*\\*0[1-5]$"));
    if (!code.match(line).hasMatch())
        return false;
    return engine != Engine::Stock || line == QLatin1String("**01") || line == QLatin1String("**02");
}

// Stand-in until the printouts exist: nothing is written.
bool run(Engine, const QString &, const QString &, const QString &)
{
    return false;
}

} // namespace QuorlixPrintouts
