#include "qplanconteditor.h"

#include "qquorlixtableview.h"
#include "quorlix_db.h"
#include "quorlix_widget_hooks.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVBoxLayout>

QPlanContEditor::QPlanContEditor(bool pickMode, const QString &accountPrefix, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_pickMode(pickMode)
    , m_prefix(pickMode ? accountPrefix : QString())
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    m_view = new QQuorlixTableView(this);
    m_model = new QSqlQueryModel(this);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAlternatingRowColors(true);
    layout->addWidget(m_view);
    if (m_pickMode) {
        connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QDialog::accept);
        connect(m_view, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    } else if (parent && parent->metaObject()->indexOfSlot("showListFile(QString)") >= 0) {
        connect(this, SIGNAL(showList(QString)), parent, SLOT(showListFile(QString)));
    }
    refresh();
    viewFocus();
}

void QPlanContEditor::refresh()
{
    QSqlQuery query(QuorlixDb::company());
    QString sql = QStringLiteral("SELECT id_account, value_account, name_account, type_account, valid_account "
                                 "FROM quorlix_plan_cont ");
    QVariantList values;
    if (m_pickMode) {
        // The prefix is bound; it still reads as a regular expression, as typed.
        sql += QStringLiteral("WHERE value_account REGEXP CONCAT('^', ?) AND valid_account=0 ");
        values << m_prefix;
    }
    sql += QStringLiteral("ORDER BY value_account");
    if (!QuorlixDb::exec(query, sql, values)) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        m_model->clear();
        return;
    }
    m_model->setQuery(std::move(query));
    while (m_model->canFetchMore())
        m_model->fetchMore();
    m_model->setHeaderData(0, Qt::Horizontal, tr("ID"));
    m_model->setHeaderData(1, Qt::Horizontal, tr("Simbol"));
    m_model->setHeaderData(2, Qt::Horizontal, tr("Denumire Cont"));
    m_model->setHeaderData(3, Qt::Horizontal, tr("S/A"));
    m_model->setHeaderData(4, Qt::Horizontal, tr("Valid"));
    m_view->hideColumn(0);
    m_view->resizeColumnsToContents();
    if (m_model->rowCount() > 0)
        m_view->selectRow(0);
}

QString QPlanContEditor::getAccount() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return QString();
    return m_model->index(current.row(), 1).data().toString();
}

void QPlanContEditor::viewFocus() { m_view->setFocus(); }

void QPlanContEditor::registerAccountPicker()
{
    QuorlixWidgetHooks::AccountPicker picker;
    picker.create = [](const QString &prefix, const QString &title, QWidget *parent) -> QDialog * {
        return new QPlanContEditor(true, prefix, title, parent);
    };
    picker.account = [](QDialog *dialog) {
        auto *editor = qobject_cast<QPlanContEditor *>(dialog);
        return editor ? editor->getAccount() : QString();
    };
    QuorlixWidgetHooks::setAccountPicker(picker);
}
