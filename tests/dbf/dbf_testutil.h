// Shared by the DBF tests that need the database or an unwritable folder.
#pragma once

#include "quorlix_ui.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace DbfTestUtil {

// Makes `dir` a place where no file can be created, even for root (which
// ignores permission bits): the folder is moved aside and a plain file takes
// its name. restore() brings it back with its files untouched.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &dir)
        : m_dir(QDir::cleanPath(dir)), m_aside(m_dir + QStringLiteral(".aside"))
    {
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(m_dir + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) { // root: permission bits do not stop us
            probe.close();
            probe.remove();
            QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QDir().rename(m_dir, m_aside);
            QFile blocker(m_dir);
            blocker.open(QIODevice::WriteOnly);
            m_moved = true;
        }
    }
    ~UnwritableFolder() { restore(); }
    void restore()
    {
        if (m_moved) {
            QFile::remove(m_dir);
            QDir().rename(m_aside, m_dir);
            m_moved = false;
        }
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString m_dir;
    QString m_aside;
    bool m_moved = false;
};

// Answers the code-page question of a file whose header names none: `look`
// sees the dialog first; an empty `choice` cancels it.
inline void answerCodePage(QuorlixUiRecorder *ui, const QString &choice,
                           const std::function<void(QDialog *)> &look = {})
{
    ui->answerDialog([choice, look](QDialog *d) {
        if (look)
            look(d);
        auto *box = d->findChild<QComboBox *>(QStringLiteral("codePage"));
        if (choice.isEmpty() || !box || box->findText(choice) < 0)
            return int(QDialog::Rejected);
        box->setCurrentIndex(box->findText(choice));
        return int(QDialog::Accepted);
    });
}

} // namespace DbfTestUtil
