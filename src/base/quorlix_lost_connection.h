// The plain words for work whose server went away, alike for every layer:
// a script or formula run, an import's load, a posting.
#pragma once

#include <QString>

namespace QuorlixDb {

// Where the connection to the server went away: inside a statement of the
// work (its transaction went with it: nothing written), or at its end, at the
// commit or the check before it (whether the work was saved cannot be known).
enum class LostAt { Statement, Commit };

// The plain text for work whose server went away.
QString connectionLostText(LostAt at = LostAt::Statement);

} // namespace QuorlixDb
