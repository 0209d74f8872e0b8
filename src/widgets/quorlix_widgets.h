// The whole widget kit in one include.
#pragma once

#include "qcalculatordialog.h"
#include "qquorlixcombobox.h"
#include "qquorlixdialog.h"
#include "qquorlixkeyboard.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtextviewer.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "qstandardlineedits.h"
#include "quorlix_print.h"
#include "quorlix_widget_hooks.h"
#include "quorlix_widget_util.h"
