/*
 * Picks the user's message for work whose server connection was lost. A loss at the commit leaves
 * unknown whether anything was saved, so the user is told to check first; any other loss means
 * nothing was written.
 */
#include "quorlix_lost_connection.h"

#include <QCoreApplication>

namespace QuorlixDb {

QString connectionLostText(LostAt at)
{
    // Translated under the run report's name, where the words were first said.
    if (at == LostAt::Commit)
        return QCoreApplication::translate("QuorlixRunReport",
                                           "Legatura cu serverul s-a pierdut chiar la salvare: nu se stie daca s-a "
                                           "scris ceva. Verificati daca documentul a fost salvat inainte de a-l face "
                                           "din nou.");
    return QCoreApplication::translate("QuorlixRunReport",
                                       "Legatura cu serverul s-a pierdut (serverul s-a oprit); nimic din aceasta "
                                       "prelucrare nu a fost scris.");
}

} // namespace QuorlixDb
