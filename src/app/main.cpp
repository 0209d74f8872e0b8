#include "quorlix_data.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QSqlDatabase>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        QuorlixMessage::critical(nullptr, QStringLiteral("Eroare"),
                                 QCoreApplication::translate("main",
                                     "Driverul MySQL (QMYSQL) al Qt nu este instalat. "
                                     "Instalati pachetul libqt6sql6-mysql."));
        return 1;
    }

    int exitCode = 0;
    {
        QSettings settings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
        g_locale = settings.value(QStringLiteral("quorlixlocal"), QStringLiteral("ro")).toString();
    }
    QTranslator translator;
    if (QuorlixData::isSafeRelativeName(QStringLiteral("lang/qtQuorlix_") + g_locale))
        (void)translator.load(QStringLiteral("qtQuorlix_") + g_locale, QuorlixData::folder() + QStringLiteral("/lang"));
    app.installTranslator(&translator);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("qtQuorlix"));
    window.setWindowIcon(QIcon(QStringLiteral(":images/quorlix.png")));
    window.setCentralWidget(new QLabel(QCoreApplication::translate("main", "qtQuorlix"), &window));
    window.resize(400, 400);
    window.show();
    exitCode = app.exec();
    return exitCode;
}
