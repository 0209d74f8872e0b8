// The stock archive "Arhiva": the validated stock documents of one kind, one
// document type and one working day, the lines of the current document and a
// totals line under each; searches, header edit, cancel, payment links,
// processing and listing of selected documents, retail line corrections.
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

class QAction;
class QQuorlixComboBox;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;
class QSplitter;
class QTableView;

class QArhiva : public QDialog
{
    Q_OBJECT
public:
    QArhiva(const QString &title, QWidget *parent = nullptr);
    ~QArhiva() override;

    // Read by tests and by the main window's tests.
    QString kindIndex() const { return tipDocumentId; }
    QString documentTypeId() const { return felDocumentId; }
    QString currentDocumentId() const { return arhivaDocumenteId; }
    QString currentLineId() const { return arhivaDetaliiId; }
    QString currentKind() const { return typeDocument; }
    QString workingDate() const { return dataCurenta; }
    QQuorlixComboBox *kindCombo() const { return tipDocumentCombo; }
    QQuorlixComboBox *typeCombo() const { return felDocumentCombo; }
    QQuorlixTableView *documentsView() const { return arhivaDocumenteView; }
    QQuorlixTableView *detailsView() const { return arhivaDetaliiView; }
    QTableView *detailsTotalsView() const { return totalView; }
    QQuorlixSqlModel *documentsModel() const { return arhivaDocumenteModel; }
    QQuorlixSqlModel *detailsModel() const { return arhivaDetaliiModel; }
    QQuorlixSqlModel *detailsTotalsModel() const { return totalModel; }
    QQuorlixSqlModel *documentsTotalsModel() const { return totalDocModel; }
    // The ten actions in the order: T, F, document search, list, cancel,
    // payment documents, edit, processing, line search, close.
    QList<QAction *> windowActions() const { return m_actions; }

public Q_SLOTS:
    void setDate(const QDate &date);
    void arhivaReload();
    void setToolButtonIconSize(int size);
    void arhivaDocumenteFocus();
    void arhivaDocumenteRefresh(int row);
    void arhivaDetaliiRefresh(int row);
    void arhivaDocumenteReload();
    void arhivaDetaliiReload();

    // The commands (public for the tests; reached by their actions and keys).
    void arhivaDocumenteSearch();
    void arhivaDetaliiSearch();
    void arhivaDocumenteEdit();
    void arhivaDocumenteAnulare();
    void arhivaDocumenteIncasarePlata();
    void arhivaDocumenteProceed();
    void arhivaDocumenteList();
    void arhivaDetaliiEdit();
    void arhivaDetaliiInsert();
    void arhivaDetaliiDelete();
    void arhivaDetaliiInsert1();
    void arhivaDetaliiInsert2();
    void arhivaDetaliiEdit1();

Q_SIGNALS:
    void tipDocumentIdChanged();
    void felDocumentIdChanged();
    void arhivaDocumenteIdChanged();
    void refreshTotalViewSignal();
    void refreshTotalDocViewSignal();
    void arhivaDocumenteModelIsEmpty(bool empty);
    void arhivaDetaliiModelIsEmpty(bool empty);
    void tipDocumentComboIsEmpty(bool empty);
    void felDocumentComboIsEmpty(bool empty);
    void showList(const QString &file);
    void refreshIesiriSignal();
    void afterSearchSignal(bool);
    void showWaitDialog();
    void hideWaitDialog();

private Q_SLOTS:
    void tipDocumentFocus();
    void felDocumentFocus();
    void arhivaDetaliiFocus();
    void refreshTipDocumentId(int index);
    void refreshFelDocumentId(int index);
    void refreshFelDocument();
    void refreshArhivaDocumente();
    void refreshArhivaDocumenteId();
    void refreshArhivaDetalii();
    void refreshArhivaDetaliiId();
    void refreshTotalView();
    void refreshTotalDocView();

private:
    void buildLayout();
    void setDocumentsHeaders();
    void setDetailsHeaders();
    void layDetailsColumns();
    QString detailsStatement(bool withDates) const;
    // Sets a list model's query (the statement carries no outside value);
    // a failure shows "Eroare" with the driver's text and leaves it empty.
    void setModelQuery(QQuorlixSqlModel *model, const QString &sql, const QVariantList &values = {});
    // The model's statement again, with the values it was last given.
    void rereadDocuments();
    QString documentIdAt(int row) const;
    // The closed-month and creator checks of the current document; false
    // after the refusal box.
    bool mayChangeDocument(const QString &verb);
    // Runs one of the two choosers; false on Cancel or without a row.
    bool choose(const QString &sql, const QStringList &headers, const QList<int> &hidden, QSize *size,
                QList<QVariant> *row);
    QList<int> selectedDocumentRows() const;
    void finishLineCommand(const QString &lineId);

    QQuorlixComboBox *tipDocumentCombo = nullptr;
    QQuorlixComboBox *felDocumentCombo = nullptr;
    QSplitter *docSplitter = nullptr;
    QSplitter *detSplitter = nullptr;
    QSplitter *arhSplitter = nullptr;
    QQuorlixTableView *arhivaDocumenteView = nullptr;
    QQuorlixTableView *arhivaDetaliiView = nullptr;
    QTableView *totalView = nullptr;
    QTableView *totalDocView = nullptr;
    QQuorlixSqlModel *arhivaDocumenteModel = nullptr;
    QQuorlixSqlModel *arhivaDetaliiModel = nullptr;
    QQuorlixSqlModel *totalModel = nullptr;
    QQuorlixSqlModel *totalDocModel = nullptr;
    QString dataCurenta;
    QSize arhdocSearchSize;
    QSize editDocSize;
    QSize arhdetSearchSize;
    QString tipDocumentId;
    QString felDocumentId;
    QString arhivaDocumenteId;
    QString arhivaDetaliiId;
    QString typeDocument;
    bool detaliiFromSearch = false;

    // The documents list's statement and bound values, for the commands
    // that read it again with its filter.
    QString m_documentsSql;
    QVariantList m_documentsValues;
    QString m_detailsSql;
    QVariantList m_detailsValues;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
};
