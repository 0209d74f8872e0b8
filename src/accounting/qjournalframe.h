// The frame both journal windows share: a journal combo, a centraliser combo,
// the documents of the centraliser on the working date, the operations of the
// current document and a totals row, walked by one refresh chain. The journals
// editor works on the current tables ("quorlix_centr_*") and writes; the
// archive editor reads the archive tables ("arhiva_centr_*") only.
#pragma once

#include "quorlix_document_rules.h"

#include <QAction>
#include <QDialog>
#include <QList>
#include <QSize>
#include <QVariantList>

class QAction;
class QLabel;
class QQuorlixComboBox;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;
class QSplitter;
class QTableView;

class QJournalFrame : public QDialog
{
    Q_OBJECT
public:
    // A model's statement: its text and bound values, kept to be run again.
    struct Statement {
        QString sql;
        QVariantList values;
    };

    ~QJournalFrame() override;

    // State, for the windows built on the frame and for tests.
    QString workingDate() const { return m_date; }
    QString journalId() const { return m_jurnalId; }
    QString centraliserId() const { return m_centrId; }
    QString documentId() const { return m_docId; }
    QString operationId() const { return m_opId; }
    int centraliserKind() const { return m_marks.kind; }
    QString centraliserSide() const { return m_marks.side; }
    QQuorlixComboBox *journalCombo() const { return m_jurnaleCombo; }
    QQuorlixComboBox *centraliserCombo() const { return m_centrCombo; }
    QQuorlixTableView *documentsView() const { return m_docView; }
    QQuorlixTableView *operationsView() const { return m_opView; }
    QQuorlixSqlModel *documentsModel() const { return m_docModel; }
    QQuorlixSqlModel *operationsModel() const { return m_opModel; }
    QQuorlixSqlModel *totalsModel() const { return m_totalModel; }
    QList<QAction *> frameActions() const { return m_actions; }
    QList<QQuorlixToolButton *> toolButtons() const { return m_buttons; }

    // Exact sums of debit and credit text columns (2 and 3) over every row of
    // a statement's result, as decimal text; false when it could not run.
    static bool sumAmountColumns(const Statement &statement, QString *debit, QString *credit, QString *difference);

Q_SIGNALS:
    void jurnaleIdChanged();
    void centralizatoareIdChanged();
    void documenteIdChanged();
    void refreshTotalViewSignal();
    void showList(const QString &fileName);
    void jurnaleComboIsEmpty(bool);
    void centralizatoareComboIsEmpty(bool);
    void documentModelIsEmpty(bool);
    void operatiiModelIsEmpty(bool);

public Q_SLOTS:
    void setDate(const QDate &date);
    void reload();
    void setToolButtonIconSize(int size);
    void jurnaleFocus();
    void centralizatoareFocus();
    void documenteFocus();
    void operatiiFocus();
    void documenteRefresh(int row);
    void documenteReload();
    void documenteReloadFromOperatii();
    void documenteFocusFromOperatii();
    void operatiiRefresh(int row);
    void documenteSearch();
    void operatiiSearch();
    void centralizatoareList();
    void documenteImport();

    void refreshJurnaleId(int index);
    void refreshCentralizatoareId(int index);
    void refreshDocumenteId();
    void refreshOperatiiId();
    void refreshCentralizatoare();
    void refreshDocumente();
    void refreshOperatii();
    void refreshTotalView();

protected:
    QJournalFrame(const QString &tablePrefix, QWidget *parent);

    bool isArchive() const { return m_prefix == QLatin1String("arhiva"); }
    QString rowTable() const { return m_prefix + QStringLiteral("_centr_row"); }
    QString contTable() const { return m_prefix + QStringLiteral("_centr_cont"); }

    // Construction steps, in the order the windows call them.
    void buildFrame(const QSize &operationsSplit, const QSize &documentsSplit);
    void readWorkingDate();
    void loadJournals(bool connected);
    void connectFrame();
    void startFrame(const QString &title);

    // An action of the window: its caption, icon and key; added to the window
    // so that the key works anywhere in it.
    QAction *addFrameAction(const QString &iconFile, const QString &caption, const QKeySequence &key);
    QQuorlixToolButton *addButton(QAction *action);
    // An action that runs `slot` of the window.
    template <class Slot>
    QAction *addSlotAction(const QString &iconFile, const QString &caption, const QKeySequence &key, Slot slot)
    {
        QAction *action = addFrameAction(iconFile, caption, key);
        connect(action, &QAction::triggered,
                static_cast<typename QtPrivate::FunctionPointer<Slot>::Object *>(this), slot);
        return action;
    }
    // The plain letters J, C, D and O that move the focus.
    void addFocusActions();
    // Runs a search's statement on `model` behind the wait window.
    void runSearch(QQuorlixSqlModel *model, const QString &sql, Statement *statement);

    // Runs a statement on a model; false after the "Eroare" box (with the statement when asked).
    bool setModelStatement(QQuorlixSqlModel *model, const Statement &statement, bool reportWithStatement = false,
                           bool report = true);
    Statement documentsOfDay() const;
    Statement operationsOfDocument() const;
    void setDocumentHeaders();
    void setOperationHeaders();
    void setTotalHeaders();
    static void setHeaders(QQuorlixSqlModel *model, const QStringList &headers);
    void markOperationsRead();
    bool operationsJustRead() const;
    // Selects `row` of a view without running the chain twice: the row-change
    // slot is called once afterwards.
    void selectRow(QQuorlixTableView *view, int row);
    // The printout of a centraliser into the reports folder; empty when it failed.
    QString printCentraliser(qlonglong id, const QString &bareName);

    // The journals editor shows the centraliser's predefined operation here.
    virtual void showPredefined() {}
    // The predefined operation's name when the chain running now has read it
    // with the centraliser; false when it must be read.
    bool takePredefined(QString *name, bool *found);
    void applyCentraliser(int index, bool loaded);
    // The centralisers with their marks and predefined operation's name.
    static QString centraliserStatement(const QString &condition);
    static constexpr int CentraliserRole = Qt::UserRole + 1;

    QString settingsKey(const char *suffix) const;
    static QString storedId(const QVariant &value);

    const QString m_prefix;
    QString m_date;
    QString m_jurnalId;
    QString m_centrId;
    QString m_docId;
    QString m_opId;
    QuorlixDocumentRules::CentraliserKind m_marks;
    int m_minWidth = 100;
    int m_docRowCalls = 0;
    QString m_predefined;
    bool m_hasPredefined = false;
    bool m_predefinedRead = false;
    int m_opRowCalls = 0;

    Statement m_docStatement;
    Statement m_opStatement;
    Statement m_opReadFor;
    bool m_opReadPending = false;

    QQuorlixComboBox *m_jurnaleCombo = nullptr;
    QQuorlixComboBox *m_centrCombo = nullptr;
    QSplitter *m_docSplit = nullptr;
    QSplitter *m_opSplit = nullptr;
    QQuorlixTableView *m_docView = nullptr;
    QQuorlixTableView *m_opView = nullptr;
    QTableView *m_totalView = nullptr;
    QQuorlixSqlModel *m_docModel = nullptr;
    QQuorlixSqlModel *m_opModel = nullptr;
    QQuorlixSqlModel *m_totalModel = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
};
