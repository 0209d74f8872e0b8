// The journals editor: journals, their centralisers, the documents of the
// working date and their operations, entered and kept balanced by hand.
#pragma once

#include "qjournalframe.h"

class QLabel;

class QJurnaleEditor : public QJournalFrame
{
    Q_OBJECT
public:
    QJurnaleEditor(const QString &title, QWidget *parent = nullptr);
    ~QJurnaleEditor() override;

    int newOperationSide() const { return m_newSide; }
    QLabel *predefinedLabel() const { return m_predefLabel; }
    // Writes the editor's settings (as closing it does).
    void saveSettings();

public Q_SLOTS:
    void jurnaleInsert();
    void jurnaleEdit();
    void jurnaleDelete();
    void jurnaleList();
    void jurnaleCentrList();
    void centralizatoareInsert();
    void centralizatoareEdit();
    void centralizatoareDelete();
    void documenteInsert();
    void documenteEdit();
    void documenteDelete();
    void documenteIncCasa();
    void operatiiInsert();
    void operatiiEdit();
    void operatiiDelete();
    void operatiiReload();
    void operatiiPredefinite();
    void operatiiContGest();
    void operatiiDiferenta();
    void operatiiTVA();
    void operatiiDebitCredit();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showPredefined() override;

private:
    void jurnaleFieldsDialog(bool insert);
    void centralizatoareFieldsDialog(bool insert);
    void documenteFieldsDialog(bool insert);
    void operatiiFieldsDialog(bool insert);
    void buildActions();

    // The creator rule on a document or on the document of an operation; a
    // refusal shows `refusal` and returns false.
    bool canChangeDocument(const QString &documentId, const QString &refusal);
    bool canChangeOperation(const QString &operationId, const QString &refusal);
    // The current operation: its row, and the statement the list shows.
    int takeCurrentOperation();
    void rereadOperations(int row);
    bool refuseMonolithic();
    void reportFailure(const QString &refusal, const QSqlError &error);
    QString predefinedText(const QString &name) const;

    int m_newSide = 0;
    QSize m_jurnSize, m_centSize, m_docSize, m_opSize, m_incSize;
    QLabel *m_predefLabel = nullptr;
    QAction *m_contGestAction = nullptr;
};
