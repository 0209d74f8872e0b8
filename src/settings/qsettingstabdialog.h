// The tabbed settings dialogs: a picture column on the left, pages on the
// right (first the catalogue's pages, then the dialog's own), OK verifies
// every page and only then lets each page save itself. One implementation
// serves the company details, the application settings and any other tabbed
// record dialog; each passes its own description.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <functional>

class QBoxLayout;
class QLabel;
class QPhotoLabel;
class QPushButton;
class QQuorlixLineEdit;
class QSvgWidget;

// What the settings pages reach of the main window; the launchers fill it in
// (the main window lives in a higher layer).
struct QuorlixSettingsHooks {
    std::function<void(int)> apparenceConfig;    // tool-bar icon size, at once
    std::function<void(int)> toolButtonIconSize; // editors' tool buttons, at once
    std::function<void()> setDeskColor;          // repaint the workspace
    std::function<void()> readSettings;          // re-read the store into the globals
};

// Base of every page: a verification list, the page's catalogue id and the
// three operations the dialog drives.
class QSettingsBaseTab : public QWidget
{
    Q_OBJECT
public:
    QSettingsBaseTab(const QString &dialogId, QWidget *parent = nullptr);
    ~QSettingsBaseTab() override;

    virtual void buildTab() {}
    // Stores the page; false when it failed (the page has reported it).
    virtual bool saveTab() { return true; }
    virtual void setLineEditsText() {}
    // After every field of every page passed: the page's checks across its
    // fields or against other records; false keeps the dialog open (the page
    // has told why).
    virtual bool checkPage() { return true; }

    void addLineEdit(QQuorlixLineEdit *edit);
    // verify() of each listed field in order, stopping at the first refusal.
    virtual bool verifyPage();
    QString dialogId() const { return m_dialogId; }
    QList<QQuorlixLineEdit *> verificationList() const;

protected:
    // Ends a page's layout: a stretch, then the "Default" button at the right.
    QPushButton *addDefaultButton(QBoxLayout *layout);

private:
    QString m_dialogId;
    QList<QPointer<QQuorlixLineEdit>> m_verify;
};

using QConfigBaseTab = QSettingsBaseTab;
using QDetaliiBaseTab = QSettingsBaseTab;
using QConfigTabWidget = QTabWidget;
using QDetaliiTabWidget = QTabWidget;

class QSettingsTabDialog : public QDialog
{
    Q_OBJECT
public:
    struct FixedPage {
        const char *caption; // translated in the dialog's context
        QString picture;     // file under ":images/"
        std::function<QSettingsBaseTab *()> create;
    };
    struct Spec {
        QString title;          // already translated
        QString icon;           // window icon file
        QString sizeKey;        // e.g. "quorlixconfig/Size"
        QString pageKey;        // e.g. "quorlixconfig/currenttab"
        QSize defaultSize = QSize(511, 758);
        int defaultPage = 1;
        QString dialogsTable;   // catalogue table of pages; empty: none
        QString pictureColumn = QStringLiteral("picture_name"); // its page pictures; empty: none
        std::function<QSettingsBaseTab *(const QString &dialogId)> catalogueTab;
        QList<FixedPage> fixedPages;
        bool layoutButtons = false; // "Save configuration" / "Load configuration"
        // Left of the tabs: the current page's picture, a person's photo
        // (photoLabel(), filled by the family's dialog; a header above the
        // tabs, headerLabel()), or nothing; Header: only the header.
        enum class Beside { PagePicture, Photo, Nothing, Header };
        Beside beside = Beside::PagePicture;
        // One "Close" button that accepts, in place of OK and Cancel: the
        // pages store their data themselves, nothing is verified or saved.
        bool closeOnly = false;
    };

    explicit QSettingsTabDialog(const Spec &spec, QWidget *parent = nullptr);
    ~QSettingsTabDialog() override;

    QTabWidget *tabWidget() const { return m_tabs; }
    const QList<QSettingsBaseTab *> &pages() const { return m_pages; }
    QString currentPicture() const { return m_currentPicture; }
    // OK, or "Close" in a dialog with closeOnly.
    QPushButton *okButton() const { return m_ok; }
    QPhotoLabel *photoLabel() const { return m_photo; }
    QLabel *headerLabel() const { return m_header; }

Q_SIGNALS:
    void endVerifyQuorlixInputLines();

public Q_SLOTS:
    void verifyQuorlixInputLines();
    void changePicture(int index);

protected:
    // The layout-file buttons' slots (application settings only).
    virtual void saveLayoutRequested() {}
    virtual void loadLayoutRequested() {}

private:
    void addPage(QSettingsBaseTab *page, const QString &caption, const QString &picture);

    Spec m_spec;
    QTabWidget *m_tabs = nullptr;
    QSvgWidget *m_picture = nullptr;
    QPhotoLabel *m_photo = nullptr;
    QLabel *m_header = nullptr;
    QPushButton *m_ok = nullptr;
    QList<QSettingsBaseTab *> m_pages;
    QStringList m_pictures;
    QString m_currentPicture;
    int m_lastPage = 0;
};

// "Editare detalii firma": the company's own data and its bank accounts.
class QConfigTabDialog : public QSettingsTabDialog
{
    Q_OBJECT
public:
    explicit QConfigTabDialog(QWidget *parent = nullptr);
};

// "Editare detalii aplicatie": the application's pages, options, icon sizes,
// colours and layout files.
class QDetaliiTabDialog : public QSettingsTabDialog
{
    Q_OBJECT
public:
    explicit QDetaliiTabDialog(const QuorlixSettingsHooks &hooks = QuorlixSettingsHooks(), QWidget *parent = nullptr);

private Q_SLOTS:
    void saveConfiguration();
    void loadConfiguration();

protected:
    void saveLayoutRequested() override { saveConfiguration(); }
    void loadLayoutRequested() override { loadConfiguration(); }

private:
    QuorlixSettingsHooks m_hooks;
};
