// The fixed-asset register's filter and order: regular expressions on the
// name and the classification code, one of four orders; the choices and the
// size are kept for the next search.
#pragma once

#include "qquorlixdialog.h"

class QQuorlixLineEdit;
class QRadioButton;

class QMifixSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QMifixSearchDialog(const QString &title, QWidget *parent = nullptr);

    // The register's SELECT for the dialog's values (filters escaped by the
    // driver); stores the values and the size.
    QString buildQuery();

    QQuorlixLineEdit *denumireEdit() const { return m_denumireEdit; }
    QQuorlixLineEdit *codEdit() const { return m_codEdit; }
    // "Cod", "Denumire", "Data intrare", "Nesortat".
    QList<QRadioButton *> sortRadios() const;

private:
    QQuorlixLineEdit *m_denumireEdit = nullptr;
    QQuorlixLineEdit *m_codEdit = nullptr;
    QRadioButton *m_sortCodRadio = nullptr;
    QRadioButton *m_sortDenumireRadio = nullptr;
    QRadioButton *m_sortDataRadio = nullptr;
    QRadioButton *m_nesortatRadio = nullptr;
    QString m_denumire;
    QString m_cod;
    bool m_sortCod = false;
    bool m_sortDenumire = false;
    bool m_sortData = false;
    bool m_nesortat = true;
};
