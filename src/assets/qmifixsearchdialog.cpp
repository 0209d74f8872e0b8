/*
 * Builds the register's search dialog and turns its choices into the SELECT that lists mifix_mifix
 * rows. The constructor reads the last name and code filters, the four order flags and the size
 * from the mifixsearch/ settings keys. It lays out the filter fields and the order radio buttons
 * and ties the search button to the base dialog's input check. buildQuery() reads the widgets back
 * into the same members, appends one condition per non-empty filter and an ORDER BY for the
 * checked radio button, then writes every value back to the settings for the next dialog.
 */
#include "qmifixsearchdialog.h"

#include "qquorlixlineedit.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_search_common.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// Translates under the "Dialog" context rather than under this class's name, which tr() would use.
QString dlg(const char *text) { return QCoreApplication::translate("Dialog", text); }
}

QMifixSearchDialog::QMifixSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
{
    QSettings settings;
    m_denumire = settings.value(QStringLiteral("mifixsearch/denumire"), QString()).toString();
    m_cod = settings.value(QStringLiteral("mifixsearch/cod"), QString()).toString();
    m_sortCod = settings.value(QStringLiteral("mifixsearch/sortcod"), false).toBool();
    m_sortDenumire = settings.value(QStringLiteral("mifixsearch/sortdenumire"), false).toBool();
    m_sortData = settings.value(QStringLiteral("mifixsearch/sortdata"), false).toBool();
    // "Unsorted" is the only order that defaults to true, so a first search orders rows by id.
    m_nesortat = settings.value(QStringLiteral("mifixsearch/nesortat"), true).toBool();
    resize(settings.value(QStringLiteral("mifixsearch/Size"), QSize(684, 360)).toSize());

    auto *filters = new QGroupBox(dlg("Filtre"), this);
    auto *grid = new QGridLayout(filters);
    m_denumireEdit = new QQuorlixLineEdit(m_denumire, filters);
    m_denumireEdit->setObjectName(QStringLiteral("denumire"));
    m_codEdit = new QQuorlixLineEdit(m_cod, filters);
    m_codEdit->setObjectName(QStringLiteral("cod"));
    // Both fields share the tip because both filters are regular expressions.
    const QString tip = tr("Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");
    auto *denumireLabel = new QLabel(dlg("&Denumire"), filters);
    auto *codLabel = new QLabel(dlg("&Cod clasificare"), filters);
    denumireLabel->setBuddy(m_denumireEdit);
    codLabel->setBuddy(m_codEdit);
    m_denumireEdit->setToolTip(tip);
    m_codEdit->setToolTip(tip);
    grid->addWidget(denumireLabel, 0, 1);
    grid->addWidget(m_denumireEdit, 0, 2);
    grid->addWidget(codLabel, 1, 1);
    grid->addWidget(m_codEdit, 1, 2);
    addLineEdit(m_denumireEdit);
    addLineEdit(m_codEdit);

    auto *order = new QGroupBox(dlg("Sortare dupa"), this);
    auto *radios = new QVBoxLayout(order);
    m_sortCodRadio = new QRadioButton(dlg("Cod"), order);
    m_sortDenumireRadio = new QRadioButton(dlg("Denumire"), order);
    m_sortDataRadio = new QRadioButton(dlg("Data intrare"), order);
    m_nesortatRadio = new QRadioButton(dlg("Nesortat"), order);
    // Auto-exclusive buttons may all start unchecked (no stored order).
    for (QRadioButton *radio : sortRadios())
        radios->addWidget(radio);
    radios->addStretch(1);
    // The flags follow the order of sortRadios(). If the stored settings have more than one flag
    // true, each is checked in turn, and auto-exclusivity leaves the last one checked.
    const bool flags[4] = {m_sortCod, m_sortDenumire, m_sortData, m_nesortat};
    for (int i = 0; i < 4; ++i)
        if (flags[i])
            sortRadios().at(i)->setChecked(true);

    auto *searchButton = new QPushButton(QIcon(g_iconSearch), QString(), this);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    // When the global size is invalid, the button keeps its default icon size.
    if (g_pushButtonIconSize.isValid())
        searchButton->setIconSize(g_pushButtonIconSize);
    auto *row = new QHBoxLayout;
    row->addWidget(order);
    row->addStretch(1);
    row->addWidget(searchButton);
    row->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addLayout(row);
    connect(searchButton, &QPushButton::clicked, this, &QQuorlixDialog::verifyQuorlixInputLines);
}

QList<QRadioButton *> QMifixSearchDialog::sortRadios() const
{
    return {m_sortCodRadio, m_sortDenumireRadio, m_sortDataRadio, m_nesortatRadio};
}

QString QMifixSearchDialog::buildQuery()
{
    m_denumire = m_denumireEdit->text();
    m_cod = m_codEdit->text();
    m_sortCod = m_sortCodRadio->isChecked();
    m_sortDenumire = m_sortDenumireRadio->isChecked();
    m_sortData = m_sortDataRadio->isChecked();
    m_nesortat = m_nesortatRadio->isChecked();

    const QSqlDatabase db = QuorlixDb::company();
    // WHERE 1=1 gives the filter conditions a WHERE clause to follow whether or not any is added.
    // The norm is formatted with seven decimals, the precision that normText() writes.
    QString sql = QStringLiteral("SELECT id_mifix, denumire_mifix, cod_clasificare, valoare_intrare, "
                                 "data_intrare, durata_normata, format(norma_amortizare,7) FROM mifix_mifix WHERE 1=1 ");
    if (!m_denumire.isEmpty())
        sql += QuorlixSearch::regexpCondition(db, QStringLiteral("denumire_mifix"), m_denumire);
    if (!m_cod.isEmpty())
        sql += QuorlixSearch::regexpCondition(db, QStringLiteral("cod_clasificare"), m_cod);
    // The tests follow the radio order. Only the first true flag adds an ORDER BY. If every button
    // was left unchecked, no ORDER BY is added and the database's own order stands.
    if (m_sortCod)
        sql += QStringLiteral(" ORDER BY cod_clasificare ");
    else if (m_sortDenumire)
        sql += QStringLiteral(" ORDER BY denumire_mifix");
    else if (m_sortData)
        sql += QStringLiteral(" ORDER BY data_intrare");
    else if (m_nesortat)
        sql += QStringLiteral(" ORDER BY id_mifix");

    // Each call writes the settings, so the values kept are those of the last query built,
    // together with the dialog's current size.
    QSettings settings;
    settings.setValue(QStringLiteral("mifixsearch/Size"), size());
    settings.setValue(QStringLiteral("mifixsearch/denumire"), m_denumire);
    settings.setValue(QStringLiteral("mifixsearch/cod"), m_cod);
    settings.setValue(QStringLiteral("mifixsearch/sortcod"), m_sortCod);
    settings.setValue(QStringLiteral("mifixsearch/sortdenumire"), m_sortDenumire);
    settings.setValue(QStringLiteral("mifixsearch/sortdata"), m_sortData);
    settings.setValue(QStringLiteral("mifixsearch/nesortat"), m_nesortat);
    return sql;
}
