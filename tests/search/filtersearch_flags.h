// Radio and check box states written as "0010", one flag per character.
#pragma once

#include <QList>

using Flags = QList<bool>;

inline Flags F(const char *bits)
{
    Flags out;
    for (const char *c = bits; *c; ++c)
        out << (*c == '1');
    return out;
}
