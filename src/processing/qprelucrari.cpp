/*
 * Builds the three processing engines on the shared formula engine, each from a configuration that
 * names its tables, settings key and dialog behaviour. runProcessing passes mode, code and
 * condition straight to the base run(), and askParameters opens the catalogue details dialog with
 * an editor. The stock and payroll configurations start from the accounting one and override only
 * what differs, so any field they leave alone keeps the accounting value.
 */
#include "qprelucrari.h"

#include "qdetailseditor.h"

namespace {

// Accounting defaults: the formula, field and option tables live in the quorlix schema, the dialog
// position is kept per user in quorlix_users, and month checking, per-user filtering, the picture
// and the window icon are all on.
QFormulaEngine::Config accountingConfig()
{
    QFormulaEngine::Config c;
    c.engine = QuorlixFormula::Engine::Accounting;
    c.optionsTable = QStringLiteral("quorlix.quorlix_formule_dialogs");
    c.formulaTable = QStringLiteral("quorlix.quorlix_formule");
    c.formulaFieldsTable = QStringLiteral("quorlix.quorlix_formule_fields");
    c.positionTable = QStringLiteral("quorlix.quorlix_users");
    c.positionColumn = QStringLiteral("calc_dialog_position");
    c.sizeKey = QStringLiteral("calc/sized");
    c.defaultSize = QSize(400, 203);
    c.monthCheck = true;
    c.filterByUser = true;
    c.picture = true;
    c.windowIcon = true;
    return c;
}

QFormulaEngine::Config stockConfig()
{
    // Stock keeps the accounting formula and field tables but reads its options from
    // gest_formule_dialogs and keeps the dialog position in gest_users. It turns every optional
    // feature off and also sets keepsCode, which the accounting config leaves at its default.
    QFormulaEngine::Config c = accountingConfig();
    c.engine = QuorlixFormula::Engine::Stock;
    c.optionsTable = QStringLiteral("quorlix.gest_formule_dialogs");
    c.positionTable = QStringLiteral("quorlix.gest_users");
    c.sizeKey = QStringLiteral("gestcalc/sized");
    c.defaultSize = QSize(700, 203);
    c.monthCheck = false;
    c.filterByUser = false;
    c.picture = false;
    c.windowIcon = false;
    c.keepsCode = false;
    return c;
}

QFormulaEngine::Config payrollConfig()
{
    // Payroll swaps the formula tables and the position column. It keeps quorlix_users as the
    // position table, the accounting size of 400 by 203 and the picture.
    QFormulaEngine::Config c = accountingConfig();
    c.engine = QuorlixFormula::Engine::Payroll;
    c.optionsTable = QStringLiteral("quorlix.salar_formule_dialogs");
    c.formulaTable = QStringLiteral("quorlix.salar_formule");
    c.formulaFieldsTable = QStringLiteral("quorlix.salar_formule_fields");
    c.positionColumn = QStringLiteral("salar_calc_dialog_position");
    c.sizeKey = QStringLiteral("salcalc/sized");
    c.monthCheck = false;
    c.filterByUser = false;
    // The payroll chooser shows the picture but its window has no icon.
    c.windowIcon = false;
    return c;
}

} // namespace

QPrelucrari::QPrelucrari()
    : QFormulaEngine(accountingConfig())
{
}

bool QPrelucrari::runProcessing(int mode, const QString &code, const QString &condition)
{
    return run(mode, code, condition);
}

bool QPrelucrari::askParameters(const QString &code)
{
    return QCatalogueDetailsDialog::ask(new QDetailsEditor(QString(), nullptr), code);
}

QGestPrelucrariListari::QGestPrelucrariListari()
    : QFormulaEngine(stockConfig())
{
}

bool QGestPrelucrariListari::runProcessing(int mode, const QString &code)
{
    // The stock engine takes no condition, so the base run always receives an empty one.
    return run(mode, code, QString());
}

bool QGestPrelucrariListari::askParameters(const QString &code)
{
    return QCatalogueDetailsDialog::ask(new QGestDetailsEditor(QString(), nullptr), code);
}

QPrelucrariSalarii::QPrelucrariSalarii()
    : QFormulaEngine(payrollConfig())
{
}

bool QPrelucrariSalarii::runProcessing(int mode, const QString &code, const QString &condition)
{
    return run(mode, code, condition);
}

bool QPrelucrariSalarii::askParameters(const QString &code)
{
    // Payroll asks for its parameters with the same details editor as the accounting engine.
    return QCatalogueDetailsDialog::ask(new QDetailsEditor(QString(), nullptr), code);
}
