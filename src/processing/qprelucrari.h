// The three processing engines: accounting, stock and payroll. A caller makes
// one, calls runProcessing() once (mode 0: the user picks a processing from the
// catalogue; any other mode: the one formula `code`), asks wasCancelled() when
// it cares, and deletes it.
#pragma once

#include "qformulaengine.h"

class QPrelucrari : public QFormulaEngine
{
    Q_OBJECT
public:
    QPrelucrari();
    // True when the run failed (and was rolled back), false otherwise.
    bool runProcessing(int mode, const QString &code, const QString &condition);

protected:
    bool askParameters(const QString &code) override;
};

class QGestPrelucrariListari : public QFormulaEngine
{
    Q_OBJECT
public:
    QGestPrelucrariListari();
    bool runProcessing(int mode, const QString &code);

protected:
    bool askParameters(const QString &code) override;
};

class QPrelucrariSalarii : public QFormulaEngine
{
    Q_OBJECT
public:
    QPrelucrariSalarii();
    bool runProcessing(int mode, const QString &code, const QString &condition);

protected:
    bool askParameters(const QString &code) override;
};
