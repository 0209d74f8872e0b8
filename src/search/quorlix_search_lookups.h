// The lookup fields the search dialogs filter with: the widget kit's own
// stock and payroll fields, in their variants whose verify() always passes
// (the text is a regular expression, not a name).
#pragma once

#include "qpayrolllineedits.h"
#include "qstocklineedits.h"
