// Employees' photos (salar_personal_photos): what is shown for an employee,
// and the replacement of a photo from a picture file, shared by the employee
// list, the employee record and the salary record.
//
// A stored photo is the program's own PNG, 150 pixels wide. A picture file
// is read only up to 20 MB and 10,000 x 10,000 pixels, and refused when its
// scaled copy would be taller than 1,000 pixels; its format is found from the
// bytes (never from the name), also when a stored photo is read back.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVariant>

class QLabel;
class QWidget;

namespace QuorlixPhotos {

inline constexpr qint64 MaxFileBytes = 20 * 1024 * 1024;
inline constexpr int MaxSide = 10000;
inline constexpr int StoredWidth = 150;
inline constexpr int MaxStoredHeight = 1000;

enum class Problem { None, NoPicture, TooLarge };

// A picture decoded from bytes by its content; a picture over MaxSide either
// way is not decoded (*problem TooLarge), bytes that are no picture give a
// null image (*problem NoPicture).
QImage decode(const QByteArray &bytes, Problem *problem = nullptr);

// A photo ready to be stored: the scaled picture and its PNG bytes.
struct Prepared {
    Problem problem = Problem::None;
    QImage image;
    QByteArray png;
    bool ok() const { return problem == Problem::None; }
};
Prepared prepareBytes(const QByteArray &bytes);
// The file read whole (a file that cannot be opened holds no picture).
Prepared prepareFile(const QString &fileName);

// The box of a refused picture: "Eroare" with "Fisierul nu contine imagine"
// or "Imaginea este prea mare" (no parent).
void reportProblem(Problem problem);

// ":images/man.png" for sex 1, ":images/woman.png" for any other.
QString defaultPicture(int idSex);

// What the employee's label shows: the last stored photo, else the default
// picture of the employee's sex; stored bytes that are no picture show
// nothing (a null pixmap). Read errors show their box (parent errorParent).
QPixmap employeePicture(const QVariant &idPersonal, QWidget *errorParent = nullptr);

// Replaces the employee's photos by `png` in one transaction (DELETE, then
// INSERT of the bound bytes): a failure keeps the old photo, shows the
// driver's text under "Eroare" and gives false.
bool store(const QVariant &idPersonal, const QByteArray &png);

// The whole replacement from a window (employee list, employee or salary
// record): the file filter from quorlix_detalii, the company's last picture
// folder, the file chooser, the wait window, the checks, and the store. The
// label shows the new photo once it is stored. An empty id does nothing.
enum class Change { Nothing, Cancelled, Refused, Failed, Stored };
Change changePicture(QWidget *window, const QVariant &idPersonal, QLabel *label);

} // namespace QuorlixPhotos
