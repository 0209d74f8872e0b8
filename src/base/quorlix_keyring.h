// The saved login password lives in the desktop keyring, never in the settings file.
#pragma once

#include <QString>
#include <functional>

namespace QuorlixKeyring {

// The keyring entry of one login: user, host and port.
QString accountKey(const QString &user, const QString &host, int port);

// True with `password` filled when the keyring holds the entry. A keyring
// that fails (rather than holding no entry) says why in `error`, in plain words.
bool readPassword(const QString &account, QString *password, QString *error = nullptr);
// False when there is no keyring or it refused; `error` then says why, in plain words.
bool writePassword(const QString &account, const QString &password, QString *error = nullptr);
// Forgets the entry; true also when there was none to forget.
bool removePassword(const QString &account, QString *error = nullptr);

// Tests put an in-memory or failing keyring in place of the desktop one;
// empty functions restore it.
struct Backend {
    std::function<bool(const QString &account, QString *password)> read;
    std::function<bool(const QString &account, const QString &password, QString *error)> write;
    std::function<bool(const QString &account, QString *error)> remove;
    // When set, what a failing read says (empty: no entry); read still answers.
    std::function<QString(const QString &account)> readError = {};
};
void setBackend(const Backend &backend);

} // namespace QuorlixKeyring
