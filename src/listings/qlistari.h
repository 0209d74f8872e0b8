// The three template-driven listing engines: stock (QGestListari), accounting
// (QQuorlixListari) and payroll (QSalarListari). A caller makes one engine for
// one run, calls runListing() and deletes it. Results: a listing id (> 0),
// QuorlixListing::Cancelled, ::ProcessingCancelled or ::Failed; only a listing
// id means the output file is ready to be shown.
#pragma once

#include "qlistingengine.h"

class QGestListari : public QListingEngine
{
    Q_OBJECT
public:
    QGestListari();
    // mode 0: the engine's chooser (codes under codePrefix), output emptied;
    // 1: idDialog appended to its output; 2: idDialog, output emptied.
    int runListing(const QString &paramS, const QString &codePrefix, int paramI, int mode, int idDialog);
    bool chooseListing();

protected:
    bool runProcessing(const QString &line) override;

private:
    QString m_codePrefix;
};

class QQuorlixListari : public QListingEngine
{
    Q_OBJECT
public:
    QQuorlixListari();
    // idGiven false: the chooser offers the codes under codePrefix; true:
    // idDialog is the definition. A successful run returns the definition's id.
    int runListing(const QString &paramS, const QString &codePrefix, bool idGiven, const QString &idDialog);
    bool chooseListing();

protected:
    bool runProcessing(const QString &line) override;

private:
    QString m_codePrefix;
};

class QSalarListari : public QListingEngine
{
    Q_OBJECT
public:
    QSalarListari();
    // paramS: the selected salary records as "(12,15,31)".
    int runListing(const QString &paramS, const QString &codePrefix);
    bool chooseListing();

protected:
    bool runProcessing(const QString &line) override;

private:
    QString m_codePrefix;
};
