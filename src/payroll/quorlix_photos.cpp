/*
 * Turns picture bytes into a checked, scaled PNG and stores it as an employee's photo. decode
 * reads bytes by their content and refuses oversized pictures both before and after reading.
 * prepareBytes scales the decoded picture to StoredWidth and encodes it as PNG, and prepareFile
 * caps the file size before passing its bytes on. changePicture chains the file chooser,
 * prepareFile and store, while employeePicture reads a stored photo back through decode or falls
 * back to the default picture of the employee's sex. store writes inside one transaction that
 * first share-locks the employee's row.
 */
#include "quorlix_photos.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

namespace QuorlixPhotos {

namespace {

// Translation context "QuorlixPhotos" for the messages of these free functions, which belong to no
// QObject of their own.
QString tr(const char *text) { return QCoreApplication::translate("QuorlixPhotos", text); }

// An unset QVariant, a null one and one whose text is empty all count as no employee, so each of
// them stops changePicture before any dialog opens.
bool isEmptyId(const QVariant &id) { return !id.isValid() || id.isNull() || id.toString().isEmpty(); }

} // namespace

QImage decode(const QByteArray &bytes, Problem *problem)
{
    // NoPicture is the starting outcome, so any return below that does not set TooLarge reports
    // bytes that hold no picture.
    if (problem)
        *problem = Problem::NoPicture;
    // Empty bytes, from a missing stored photo or a file that could not be opened, end here as
    // NoPicture.
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is taken from the bytes, so a stored PNG and a renamed file are read the same
    // way.
    reader.setDecideFormatFromContent(true);
    // size() reads only the header. It is invalid when the format does not state a size up front,
    // which leaves the side check to after the read.
    const QSize size = reader.size();
    // Qt refuses to decode a picture whose pixels need more memory than its
    // allocation limit: that is a picture too large too, not "no picture".
    const qint64 limitBytes = qint64(reader.allocationLimit()) * 1024 * 1024;
    // The limit is in megabytes and the pixels are counted at 4 bytes each. With a limit of 256 MB
    // (268,435,456 bytes), a 9,000 x 9,000 picture needs 324,000,000 bytes and is refused as
    // TooLarge, although each side is under MaxSide. A limit of 0 turns this check off.
    const bool overAllocation =
        size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes;
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide || overAllocation)) {
        if (problem)
            *problem = Problem::TooLarge;
        return QImage();
    }
    QImage image = reader.read();
    // A failed read leaves NoPicture set.
    if (image.isNull())
        return QImage();
    // A format that states no size up front is checked once it is read.
    if (image.width() > MaxSide || image.height() > MaxSide) {
        if (problem)
            *problem = Problem::TooLarge;
        return QImage();
    }
    // None is set only once every size check has passed.
    if (problem)
        *problem = Problem::None;
    return image;
}

Prepared prepareBytes(const QByteArray &bytes)
{
    Prepared result;
    // decode writes straight into result.problem, so a null picture returns the result with no
    // image and no PNG.
    const QImage picture = decode(bytes, &result.problem);
    if (picture.isNull())
        return result;
    // Height in proportion; a strip narrower than it is tall grows too tall.
    const qint64 height = (qint64(picture.height()) * StoredWidth + picture.width() / 2) / picture.width();
    if (height > MaxStoredHeight) {
        result.problem = Problem::TooLarge;
        return result;
    }
    // scaledToWidth keeps the aspect ratio, so the image's height matches the height checked
    // above.
    result.image = picture.scaledToWidth(StoredWidth, Qt::SmoothTransformation);
    QBuffer buffer(&result.png);
    buffer.open(QIODevice::WriteOnly);
    // A failed scale or encode turns the whole result back into NoPicture with no image and no
    // bytes, so ok() is false and nothing half-made reaches store.
    if (result.image.isNull() || !result.image.save(&buffer, "PNG")) {
        result.problem = Problem::NoPicture;
        result.image = QImage();
        result.png.clear();
    }
    return result;
}

Prepared prepareFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    // A size the file system already knows refuses the file without reading it. exists() keeps a
    // missing file out of this branch, and that file ends later as NoPicture.
    if (info.exists() && info.size() > MaxFileBytes) {
        Prepared tooLarge;
        tooLarge.problem = Problem::TooLarge;
        return tooLarge;
    }
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        Prepared tooLarge;
        tooLarge.problem = Problem::TooLarge;
        return tooLarge;
    }
    return prepareBytes(bytes);
}

void reportProblem(Problem problem)
{
    // Problem::None shows no box.
    if (problem == Problem::TooLarge)
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Imaginea este prea mare"));
    else if (problem == Problem::NoPicture)
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Fisierul nu contine imagine"));
}

QString defaultPicture(int idSex)
{
    return idSex == 1 ? QStringLiteral(":images/man.png") : QStringLiteral(":images/woman.png");
}

QPixmap employeePicture(const QVariant &idPersonal, QWidget *errorParent)
{
    QByteArray stored;
    int idSex = 0;
    QSqlQuery q(QuorlixDb::company());
    // A failed query is reported and the function goes on with no rows, so it falls back to the
    // default picture.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT image FROM salar_personal_photos WHERE id_personal=?"),
                         {idPersonal}))
        QuorlixDb::reportError(q.lastError(), errorParent, tr("Eroare"));
    // When several photos are stored, only the last row read is used.
    while (q.next())
        stored = q.value(0).toByteArray();
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_sex FROM salar_personal WHERE id_personal=?"), {idPersonal}))
        QuorlixDb::reportError(q.lastError(), errorParent, tr("Eroare"));
    while (q.next())
        idSex = q.value(0).toInt();
    // No stored bytes gives the picture for idSex. An employee row that was not found leaves idSex
    // at 0, which gives the second picture.
    if (stored.isEmpty())
        return QPixmap(defaultPicture(idSex));
    // Stored bytes that decode cannot read give a null pixmap, not the default picture.
    return QPixmap::fromImage(decode(stored));
}

bool store(const QVariant &idPersonal, const QByteArray &png)
{
    QSqlDatabase db = QuorlixDb::company();
    QuorlixDb::Transaction transaction(db);
    QSqlQuery q(db);
    // A transaction that could not start is reported and nothing is written.
    if (!transaction.isActive()) {
        QuorlixDb::reportError(transaction.lastError(), nullptr, tr("Eroare"));
        return false;
    }
    // The employee's row, held until the photo is written: none for a person who is gone.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_personal FROM salar_personal WHERE id_personal=? "
                                           "LOCK IN SHARE MODE"),
                         {idPersonal})) {
        // The error is copied before the rollback, so the reported text is the failing statement's
        // own.
        const QSqlError error = q.lastError();
        transaction.rollback();
        QuorlixDb::reportError(error, nullptr, tr("Eroare"));
        return false;
    }
    // No row means the employee is gone, so the transaction ends without writing anything.
    if (!q.next()) {
        transaction.rollback();
        QuorlixMessage::critical(nullptr, tr("Eroare"),
                                 tr("Salariatul nu mai exista (a fost sters intre timp): fotografia nu a fost "
                                    "salvata."));
        return false;
    }
    // DELETE and then INSERT leaves one photo for the employee on this path. If either statement
    // fails, the rollback keeps the old photo.
    if (!QuorlixDb::exec(q, QStringLiteral("DELETE FROM salar_personal_photos WHERE id_personal=?"), {idPersonal})
        || !QuorlixDb::exec(q, QStringLiteral("INSERT INTO salar_personal_photos (image, id_personal) VALUES (?,?)"),
                            {png, idPersonal})) {
        const QSqlError error = q.lastError();
        transaction.rollback();
        QuorlixDb::reportError(error, nullptr, tr("Eroare"));
        return false;
    }
    // A failed commit is reported and gives false, like a failed statement.
    if (!transaction.commit()) {
        QuorlixDb::reportError(transaction.lastError(), nullptr, tr("Eroare"));
        return false;
    }
    return true;
}

Change changePicture(QWidget *window, const QVariant &idPersonal, QLabel *label)
{
    // An empty id returns before the filter is read or any dialog opens.
    if (isEmptyId(idPersonal))
        return Change::Nothing;

    QString filter;
    QSqlQuery q(QuorlixDb::company());
    const QString sql = QStringLiteral("SELECT pictures_extension FROM quorlix_detalii");
    // A failed read is reported, and the chooser then opens with an empty filter.
    if (!QuorlixDb::exec(q, sql))
        QuorlixDb::reportError(q.lastError(), window, tr("Eroare"), QLatin1Char(' ') + sql);
    while (q.next())
        filter = q.value(0).toString();

    QSettings settings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    // The key starts with the current database's name, so each company remembers its own last
    // picture folder.
    const QString key = g_currentDatabase + QStringLiteral("changepicture/directory");
    const QString folder = settings.value(key, QStringLiteral(".")).toString();
    const QString fileName = QuorlixUi::getOpenFileName(window, tr("Open File"), folder, filter);
    if (fileName.isEmpty())
        return Change::Cancelled;
    // The folder is saved as soon as a file is chosen, even if the picture is later refused.
    settings.setValue(key, QFileInfo(fileName).absolutePath());

    // The wait window is parented to `window` and deleted by hand on every path below.
    auto *wait = new QDialog(window, Qt::Dialog | Qt::FramelessWindowHint);
    auto *layout = new QHBoxLayout(wait);
    auto *button = new QToolButton(wait);
    button->setIcon(QIcon(QStringLiteral(":images/wait.svg")));
    button->setIconSize(QSize(128, 128));
    layout->addWidget(button);
    wait->show();
    // Paints the wait window before the slow read and scale, without taking clicks or keys in the
    // meantime.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const Prepared photo = prepareFile(fileName);
    if (!photo.ok()) {
        // The wait window goes before the message box opens, so the box is not left under it.
        delete wait;
        reportProblem(photo.problem);
        return Change::Refused;
    }
    const bool stored = store(idPersonal, photo.png);
    delete wait;
    if (!stored)
        return Change::Failed;
    // The label is set only after the store succeeded. It shows the already scaled image, so the
    // PNG is not decoded again.
    if (label)
        label->setPixmap(QPixmap::fromImage(photo.image));
    return Change::Stored;
}

} // namespace QuorlixPhotos
