// The search dialogs with a "Perioada" group: their retained values, their form
// and the period buttons' slots. Each derived dialog lays out its own fields
// and builds its own statement; its texts stay in its own translation context.
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_search_form.h"

class QPeriodSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    ~QPeriodSearchDialog() override;

protected:
    // Reads the retained values and gives the dialog its stored size; texts
    // given to the form are translated in `context`.
    QPeriodSearchDialog(const QString &title, QWidget *parent, QuorlixSearch::SearchState state,
                        const char *context = "Dialog");

    // Once the form is laid out: the period buttons' tool tips and slots. A
    // failing statement behind a button shows its text in a box titled
    // `errorTitle`, or nothing when that is empty.
    void connectPeriod(const QString &dayTip, const QString &weekTip, const QString &monthTip,
                       const QString &yearTip, const QString &errorTitle);

    // The steps of buildQuery() around its statement: pullState() takes the
    // fields, choices and size; stored() writes them and hands the statement back.
    void pullState();
    QString stored(const QString &statement);

    QuorlixSearch::SearchState m_state;
    QuorlixSearch::SearchForm m_form;

private Q_SLOTS:
    void setDay();
    void setWeek();
    void setMonth();
    void setYear();

private:
    QString m_periodError;
};
