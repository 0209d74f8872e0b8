// The DBF editor: loads a dBase/FoxPro file into d_<base> / s_<base>, shows
// and edits that table, and writes it back to the file on request. In
// load-only mode it only loads (the importers' way in).
#pragma once

#include "dbf_format.h"
#include "dbf_lock.h"

#include <QModelIndex>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QAction;
class QDbfSqlModel;
struct DbfUnreadNumber;
class QQuorlixTableView;
class QQuorlixToolButton;

class QDbfEditor : public QWidget
{
    Q_OBJECT
public:
    QDbfEditor(bool loadOnly, const QString &fileName, const QString &title, QWidget *parent = nullptr);
    ~QDbfEditor() override;

    // The main window's DBF command. With an empty name asks for a file
    // ("dbfeditor/currentdir"); nullptr when the choice was cancelled. When a
    // window on a file of the same base name is open, that window is raised
    // and returned with *created false, and its tables are not reloaded; a new
    // window (*created true) is for the caller to add to its workspace and show.
    static QDbfEditor *openFile(const QString &fileName, QWidget *parent, bool *created = nullptr);
    // The importers' way: loads the file into its two tables and reports a
    // failure in a box. True only when the tables hold the whole file. With
    // `hold` the tables stay this session's (no other run or user can load a
    // file of that name) until *hold is released or destroyed: the importer
    // keeps it while its processing reads them. A number field that does not
    // hold a number refuses the file when it is one of `fieldsRead`, the
    // fields the processing reads (every field when the list is empty).
    // *deleted gets the file's numbers of the deleted records the tables leave
    // out (DbfLoader::fileRecordNumber names a row as the file counts it).
    static bool loadTables(const QString &fileName, QWidget *parent, QString *dataTable = nullptr,
                           DbfTableLock *hold = nullptr, const QStringList &fieldsRead = QStringList(),
                           QList<quint32> *deleted = nullptr);
    // Settings key of the code page chosen for files of that base name whose
    // header names none.
    static QString codePageKey(const QString &fileName);
    // The open editor window on d_<base>, if any.
    static QDbfEditor *windowFor(const QString &dataTable);

    bool isLoaded() const { return m_loaded; }
    QString loadError() const { return m_loadError; }
    bool isModified() const { return modified; }
    // Why the tables do not hold the whole file; empty when they do.
    QString notWhole() const { return m_notWhole; }
    QString fileName() const { return m_fileName; }
    QString dataTableName() const { return dataTable; }
    QString structureTableName() const { return structureTable; }
    const QList<DbfField> &dbfFields() const { return fields; }
    QByteArray headerBytes() const { return header.bytes; }
    QDbfSqlModel *dbfModel() const { return model; }
    QQuorlixTableView *tableView() const { return view; }
    QList<QAction *> commandActions() const;

Q_SIGNALS:
    void modelIsEmpty(bool empty);
    void showWaitDialog();
    void hideWaitDialog();

public Q_SLOTS:
    void refresh(int row);
    void sortDbf(const QModelIndex &index);
    void setToolButtonIconSize(int size);

private Q_SLOTS:
    void openDbfFile();
    void editRecord();
    void insertRecord();
    void deleteRecord();
    void fillCells();
    void saveDbfFile();
    void configApp();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QDbfEditor(bool loadOnly, const QString &fileName, const QString &title, QWidget *parent,
               const QStringList &fieldsRead);
    bool save();
    // For an import of a file whose header names no code page while its
    // texts hold bytes above 0x7F: the code page the user chooses, seeing the
    // first names as each reads them. False when the user chose none.
    bool chooseCodePage(DbfFormat::CodePage *chosen);
    void showDbase3Memo(int block);
    void showDbase4Memo(int block);
    void showFptMemo(int block);
    void showMemo(const QString &text, bool dbase3);
    void memoOpenError(bool foxPro);
    bool requery(const QString &sql, const QString &errorTitle);
    // The keys of the loaded rows for the load's unread numbers.
    bool keepUnreadNumbers(const QList<DbfUnreadNumber> &unread);
    void emitEmpty();
    QString fieldOfColumn(int column) const;

    bool loadOnly;
    QString m_fileName;
    QString title;
    QStringList m_fieldsRead;
    QString dataTable;
    QString structureTable;
    DbfFormat::Header header;
    QList<DbfField> &fields = header.fields;
    QString currentId;
    bool modified = false;
    QSize editFormSize;
    bool m_loaded = false;
    QString m_loadError;
    QString m_notWhole;
    DbfTableLock m_lock;
    QString m_tableToken;
    QList<quint32> m_deletedRecords;
    // Number fields the load found no number in, as the file holds them,
    // until the user edits them: a save writes these bytes, not the 0 the
    // table holds for them.
    DbfFormat::KeptBytes m_keptNumbers;

    QDbfSqlModel *model = nullptr;
    QQuorlixTableView *view = nullptr;
    QAction *fillAct = nullptr;
    QAction *editAct = nullptr;
    QAction *addAct = nullptr;
    QAction *deleteAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *configAct = nullptr;
    QAction *closeAct = nullptr;
    QList<QQuorlixToolButton *> buttons;
};
