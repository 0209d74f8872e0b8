// The program's shared run-time state: login, company connection name,
// main window, language, completion list and appearance choices.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class MainWindow;
class QStatusBar;

// Login and connection
extern QString g_host;
extern int g_port;
extern QString g_userName;
extern QString g_password;
extern QString g_socket;
// Name of the company database and of the one connection every query uses.
extern QString g_currentDatabase;
// A per-company settings key: the company database's name, then `suffix`
// ("/tipdocid", "stoc/query") as it is.
QString companyKey(const char *suffix);

// Main window and interface
extern MainWindow *g_mainWindow;
extern QStatusBar *g_statusBar;
extern QString g_locale;
extern QString g_historySize;
extern QStringList g_completerList;
extern int g_editFontPlus;
extern bool g_toolButtonHide;
extern bool g_savePassword;

// Sizes (invalid until the main window reads the settings)
extern QSize g_toolIconSize;
extern QSize g_toolButtonSize;
extern QSize g_configButtonSize;
extern QSize g_pushButtonIconSize;

// Colours, RRGGBB without '#'
extern QString g_charFieldColor;
extern QString g_currencyFieldColor;
extern QString g_numericFieldColor;
extern QString g_dateFieldColor;
extern QString g_timeFieldColor;
extern QString g_doubleFieldColor;
extern QString g_intFieldColor;
extern QString g_logicalFieldColor;
extern QString g_memoFieldColor;
extern QString g_memo4FieldColor;
extern QString g_generalFieldColor;
extern QString g_deskTopColor;
extern QString g_quorlixCharFieldColor;
extern QString g_quorlixNumericFieldColor;
extern QString g_quorlixDateFieldColor;
extern QString g_quorlixLogicalFieldColor;

// Icon file names, in the order the settings store reads them
extern QString g_iconSearch;
extern QString g_iconMoreWindows;
extern QString g_iconEdit;
extern QString g_iconInsert;
extern QString g_iconDelete;
extern QString g_iconBack;
extern QString g_iconDebitCredit;
extern QString g_iconQuit;
extern QString g_iconJurnale;
extern QString g_iconPlancont;
extern QString g_iconCalculator;
extern QString g_iconConfig;
extern QString g_iconDetaliid;
extern QString g_iconProceed;
extern QString g_iconPrint;
extern QString g_iconShowList;
extern QString g_iconExit;
extern QString g_iconDate;
extern QString g_iconDetalii;
extern QString g_iconSediu;
extern QString g_iconAcces;
extern QString g_iconPeople1;
extern QString g_iconPeople2;
extern QString g_iconFormule;
extern QString g_iconConturi;
extern QString g_iconProcente;
extern QString g_iconDiferenta;
extern QString g_iconRefresh;
extern QString g_iconFullscreen;
extern QString g_iconNormalscreen;
extern QString g_iconWizard;
extern QString g_iconPrintPreview;
extern QString g_iconPrintPdf;
extern QString g_iconFont;
extern QString g_iconInccasa;
extern QString g_iconInsertalt;
extern QString g_iconOk;
extern QString g_iconNotok;
extern QString g_iconCancel;
extern QString g_iconDay;
extern QString g_iconWeek;
extern QString g_iconMonth;
extern QString g_iconYear;
extern QString g_iconMonth2;
extern QString g_iconInternet;
extern QString g_iconIntrari;
extern QString g_iconIesiri;
extern QString g_iconClienti;
extern QString g_iconFurnizori;
extern QString g_iconStoc;
extern QString g_iconArhiva;
extern QString g_iconDiverse;
extern QString g_iconMark;
extern QString g_iconDotmatrix;
extern QString g_iconSave;
extern QString g_iconWait;
extern QString g_iconNet;
extern QString g_iconLoad;
extern QString g_iconDatabase;
extern QString g_iconKey;
extern QString g_iconDatabaseUpdate;
extern QString g_iconDatauser;
extern QString g_iconMagazii;
extern QString g_iconGrupe;
extern QString g_iconArticole;
extern QString g_iconParteneri;
extern QString g_iconGirls;
extern QString g_iconQtQuorlix;
extern QString g_iconAllDatabasesUpdate;
extern QString g_iconQuorlixUpdate;
extern QString g_iconDatabaseAdd;
