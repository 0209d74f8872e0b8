#include "mainwindow.h"
#include "qlogindialog.h"
#include "quorlix_data.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"

#include <QApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QTranslator>
#include <memory>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // As root, Chromium refuses its sandbox and ends the whole program at the
    // first HTML report; the report viewer then runs without it and shows local
    // files only. An ordinary user keeps the sandbox.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The report viewer's web engine needs this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    {
        QSettings settings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
        g_locale = settings.value(QStringLiteral("quorlixlocal"), QStringLiteral("ro")).toString();
    }
    QTranslator translator;
    if (QuorlixData::isSafeRelativeName(QStringLiteral("lang/qtQuorlix_") + g_locale))
        (void)translator.load(QStringLiteral("qtQuorlix_") + g_locale, QuorlixData::folder() + QStringLiteral("/lang"));
    app.installTranslator(&translator);

    // After the translator, so that the box speaks the user's language.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        QuorlixMessage::critical(nullptr, QStringLiteral("Eroare"),
                                 QCoreApplication::translate("main",
                                     "Driverul MySQL (QMYSQL) al Qt nu este instalat. "
                                     "Instalati pachetul libqt6sql6-mysql."));
        return 1;
    }

    registerQuorlixEditors();

    // A login whose company cannot be resolved or opened stays at the login.
    auto login = std::make_unique<QLoginDialog>(QCoreApplication::translate("QDialog", "Login"), nullptr);
    bool applied = false;
    while (!applied) {
        if (login->exec() == 0 || login->result() != QDialog::Accepted)
            return 0;
        applied = login->applyLogin();
    }
    login.reset();

    MainWindow window;
    window.show();
    return app.exec();
}
