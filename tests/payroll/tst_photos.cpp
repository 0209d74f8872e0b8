// Employees' photos: what a picture file becomes, what is refused, what a
// failed store leaves, and what is shown for an employee.
#include "qpayrolllineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_photos.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The eight-byte signature every PNG file starts with; stored photos must begin with it, and
// writePngHeader puts it before its chunks.
const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// Returns the path when Qt saves the filled image in the given format and an empty string
// otherwise, so files() fails a row whose picture could not be written instead of testing a
// missing file by accident.
QString writeImage(const QString &path, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    return image.save(path, format) ? path : QString();
}
// A PNG that states its size and holds no pixels: small on disk, however
// many pixels it claims.
QString writePngHeader(const QString &path, quint32 width, quint32 height)
{
    // Computes the chunk checksum bit by bit; `0u - (crc & 1u)` is all ones when the low bit is
    // set and zero otherwise, so the polynomial is XORed in only for odd values.
    const auto crc32 = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : bytes) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    };
    // Encodes a 32-bit value most significant byte first, as PNG stores sizes; 9000 (0x2328)
    // becomes the bytes 00 00 23 28.
    const auto be32 = [](quint32 v) {
        return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
    };
    // The length field counts only the data, while the checksum covers the four type letters plus
    // the data, so `typed` is built once and used for the checksum.
    const auto chunk = [&](const char *type, const QByteArray &data) {
        const QByteArray typed = QByteArray(type) + data;
        return be32(quint32(data.size())) + typed + be32(crc32(typed));
    };
    // 8 bits per sample, RGB, no interlace.
    const QByteArray ihdr = be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    QFile file(path);
    // An empty return makes the row's `QVERIFY(!file.isEmpty())` fail rather than pass a path to
    // nothing.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The header chunk comes first, then an empty data chunk and the end chunk: the size can be
    // read from the header while the pixels never decode.
    file.write(pngSignature + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray()) + chunk("IEND", QByteArray()));
    return path;
}
} // namespace

// Test cases run against one throwaway company database holding two employees; each test starts
// with no photo rows and cleared settings.
class TestPhotos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // QtTest calls init() before every test function and before every data row, so the deletes and
    // cleared settings apply to each row of files() and shown().
    void init();
    void files_data();
    void files();
    void replacementStoresProgramPng();
    void failingInsertKeepsOldPhoto();
    void noEmployeeDoesNothing();
    void employeeGoneStoresNothing();
    void shown_data();
    void shown();

private:
    // Reads only m_man's photo; every test that stores a picture stores it for m_man.
    QVariant storedPhoto() const;
    int photoRows() const;

    // Name of the company database, used both to connect and as the prefix of the per-company
    // settings key checked in replacementStoresProgramPng.
    QString m_db;
    // Database ids of the two employees, read back after insertion.
    QVariant m_man;
    QVariant m_woman;
    // Holds every picture the tests write; the directory and its files are removed when the object
    // is destroyed.
    QTemporaryDir m_dir;
};

void TestPhotos::initTestCase()
{
    // files_data writes into this directory, and it runs after initTestCase, so the directory must
    // exist by then.
    QVERIFY(m_dir.isValid());
    QuorlixTest::useTestLogin();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_db = QuorlixTestSchema::createCompany(QStringLiteral("pfoto"));
    QVERIFY(!m_db.isEmpty());
    QSqlDatabase db = QuorlixTest::connect(m_db, m_db);
    g_currentDatabase = m_db;
    QString error;
    // One employee of each sex (id_sex 1 and 2), so shown() can expect man.png for Ion and
    // woman.png for Ana when no photo is stored.
    QVERIFY2(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO salar_personal (nume_personal, prenume_personal, "
                                                      "id_sex) VALUES ('Pop', 'Ion', 1), ('Pop', 'Ana', 2)")},
                                  &error),
             qPrintable(error));
    // The ids are given by the database, so they are looked up by first name, which differs
    // between the two rows.
    m_man = QuorlixTest::scalar(db, QStringLiteral("SELECT id_personal FROM salar_personal WHERE prenume_personal='Ion'"));
    m_woman = QuorlixTest::scalar(db, QStringLiteral("SELECT id_personal FROM salar_personal WHERE prenume_personal='Ana'"));
}

void TestPhotos::cleanupTestCase() { QuorlixTestSchema::dropCompany(m_db); }

void TestPhotos::init()
{
    // Clearing settings makes the first file chooser of a test open in "." instead of a folder
    // remembered by an earlier test.
    QuorlixTest::clearSettings();
    QSqlQuery q(QuorlixDb::company());
    // Emptying the table lets photoRows() count only what the current test stored.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM salar_personal_photos")));
}

QVariant TestPhotos::storedPhoto() const
{
    return QuorlixTest::scalar(QuorlixDb::company(),
                               QStringLiteral("SELECT image FROM salar_personal_photos WHERE id_personal=?"), {m_man});
}

int TestPhotos::photoRows() const
{
    // Counts rows for all employees, so a row stored under a wrong id is noticed too.
    return QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT COUNT(*) FROM salar_personal_photos"))
        .toInt();
}

void TestPhotos::files_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QSize>("stored");

    const QString dir = m_dir.path();
    // Scaled to 150 wide by 150/600 = 0.25, 600 x 400 becomes 150 x 100.
    QTest::newRow("600 px JPEG") << writeImage(dir + QStringLiteral("/wide.jpg"), 600, 400, "JPEG")
                                 << int(QuorlixPhotos::Problem::None) << QSize(150, 100);
    // Smaller pictures are enlarged too: 100 x 50 times 1.5 gives 150 x 75.
    QTest::newRow("100 px PNG enlarged") << writeImage(dir + QStringLiteral("/small.png"), 100, 50, "PNG")
                                         << int(QuorlixPhotos::Problem::None) << QSize(150, 75);
    // JPEG bytes behind a .png name still store, so the format comes from the content and not the
    // extension.
    QTest::newRow("JPEG named .png") << writeImage(dir + QStringLiteral("/realjpeg.png"), 300, 300, "JPEG")
                                     << int(QuorlixPhotos::Problem::None) << QSize(150, 150);
    {
        QFile text(dir + QStringLiteral("/note.png"));
        text.open(QIODevice::WriteOnly);
        text.write("Acesta nu este un desen.\n");
    }
    QTest::newRow("text file named .png") << dir + QStringLiteral("/note.png") << int(QuorlixPhotos::Problem::NoPicture)
                                          << QSize();
    QTest::newRow("missing file") << dir + QStringLiteral("/absent.jpg") << int(QuorlixPhotos::Problem::NoPicture)
                                  << QSize();
    {
        // Sparse: the size is what counts, not the disk it takes.
        QFile big(dir + QStringLiteral("/huge.jpg"));
        big.open(QIODevice::WriteOnly);
        // resize() extends the empty file to one byte over the limit without writing data.
        big.resize(QuorlixPhotos::MaxFileBytes + 1);
    }
    QTest::newRow("over 20 MB") << dir + QStringLiteral("/huge.jpg") << int(QuorlixPhotos::Problem::TooLarge) << QSize();
    // Scaled to 150 wide this strip would be 150 x 150,000, far over the 1,000-pixel height
    // accepted in the last rows.
    QTest::newRow("10 x 10,000 px") << writeImage(dir + QStringLiteral("/strip.png"), 10, 10000, "PNG")
                                    << int(QuorlixPhotos::Problem::TooLarge) << QSize();
    // Scaling to 150 wide would leave it under one pixel tall, so the refusal here comes from the
    // source width, not the scaled height.
    QTest::newRow("10,001 px wide") << writeImage(dir + QStringLiteral("/wider.png"), 10001, 2, "PNG")
                                    << int(QuorlixPhotos::Problem::TooLarge) << QSize();
    // More pixels than Qt decodes (its allocation limit) is a picture too
    // large, not "no picture".
    QTest::newRow("9,000 x 9,000 px") << writePngHeader(dir + QStringLiteral("/square.png"), 9000, 9000)
                                      << int(QuorlixPhotos::Problem::TooLarge) << QSize();
    // Already 150 wide, so nothing is scaled and 1,000 is the tallest height accepted; the next
    // row is one pixel over.
    QTest::newRow("1,000 px tall once scaled") << writeImage(dir + QStringLiteral("/tall.png"), 150, 1000, "PNG")
                                               << int(QuorlixPhotos::Problem::None) << QSize(150, 1000);
    QTest::newRow("1,001 px tall once scaled") << writeImage(dir + QStringLiteral("/taller.png"), 150, 1001, "PNG")
                                               << int(QuorlixPhotos::Problem::TooLarge) << QSize();
}

// A file becomes a PNG 150 pixels wide, its format read from the bytes; what
// is no picture or too large is refused with its box and stores nothing.
void TestPhotos::files()
{
    QFETCH(QString, file);
    QFETCH(int, problem);
    QFETCH(QSize, stored);
    QVERIFY(!file.isEmpty());

    // Both recorders capture what would otherwise be shown: message boxes in `boxes`, and dialog
    // requests in `ui`, which answers the next "openFile" with `file`.
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answer(QStringLiteral("openFile"), file);
    QPhotoLabel label;
    const QuorlixPhotos::Change change = QuorlixPhotos::changePicture(nullptr, m_man, &label);

    if (problem == int(QuorlixPhotos::Problem::None)) {
        QCOMPARE(change, QuorlixPhotos::Change::Stored);
        QVERIFY(boxes.isEmpty());
        const QByteArray bytes = storedPhoto().toByteArray();
        QVERIFY(bytes.startsWith(pngSignature));
        QCOMPARE(QImage::fromData(bytes).size(), stored);
        // The label shows the stored picture at its stored size, not the source file's.
        QCOMPARE(label.pixmap().size(), stored);
        QCOMPARE(photoRows(), 1);
        return;
    }
    QCOMPARE(change, QuorlixPhotos::Change::Refused);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(boxes.last().text, problem == int(QuorlixPhotos::Problem::TooLarge)
                                    ? QStringLiteral("Imaginea este prea mare")
                                    : QStringLiteral("Fisierul nu contine imagine"));
    QCOMPARE(photoRows(), 0);
    // A refused file leaves the label's pixmap untouched, here still null.
    QVERIFY(label.pixmap().isNull());
}

// A replacement leaves one row, the chooser opens with the company's filter
// and last folder, and the folder chosen is remembered per company.
void TestPhotos::replacementStoresProgramPng()
{
    QSqlQuery q(QuorlixDb::company());
    // The filter comes from the company's details row, which the first request's "filter" argument
    // must repeat.
    QVERIFY(q.exec(QStringLiteral("UPDATE quorlix_detalii SET pictures_extension='Imagini (*.png *.jpg)'")));
    const QString first = writeImage(m_dir.path() + QStringLiteral("/a.jpg"), 600, 600, "JPEG");
    const QString second = writeImage(m_dir.path() + QStringLiteral("/b.png"), 300, 150, "PNG");
    QuorlixUiRecorder ui;
    ui.answer(QStringLiteral("openFile"), first);
    // Answers are queued in order: the first call gets a.jpg, the second b.png.
    ui.answer(QStringLiteral("openFile"), second);
    QCOMPARE(QuorlixPhotos::changePicture(nullptr, m_man, nullptr), QuorlixPhotos::Change::Stored);
    QCOMPARE(QuorlixPhotos::changePicture(nullptr, m_man, nullptr), QuorlixPhotos::Change::Stored);
    QCOMPARE(photoRows(), 1);
    // The single row holds the second picture: 300 x 150 scaled to 150 wide is 150 x 75.
    QCOMPARE(QImage::fromData(storedPhoto().toByteArray()).size(), QSize(150, 75));
    QCOMPARE(ui.requests().size(), 2);
    QCOMPARE(ui.requests().at(0).args.value(QStringLiteral("filter")).toString(),
             QStringLiteral("Imagini (*.png *.jpg)"));
    // Settings were cleared by init(), so the first chooser opens in ".".
    QCOMPARE(ui.requests().at(0).args.value(QStringLiteral("dir")).toString(), QStringLiteral("."));
    // The second chooser opens in the folder of the file chosen first.
    QCOMPARE(ui.requests().at(1).args.value(QStringLiteral("dir")).toString(), m_dir.path());
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    // The key is the database name joined directly to "changepicture/directory", so each company
    // remembers its own folder.
    QCOMPARE(s.value(m_db + QStringLiteral("changepicture/directory")).toString(), m_dir.path());
}

// DELETE and INSERT are one transaction: when the INSERT fails the old photo
// is still there, the label keeps what it showed and the error is shown.
void TestPhotos::failingInsertKeepsOldPhoto()
{
    const QString old = writeImage(m_dir.path() + QStringLiteral("/old.png"), 150, 150, "PNG");
    const QString fresh = writeImage(m_dir.path() + QStringLiteral("/new.png"), 300, 600, "PNG");
    QuorlixUiRecorder ui;
    ui.answer(QStringLiteral("openFile"), old);
    QCOMPARE(QuorlixPhotos::changePicture(nullptr, m_man, nullptr), QuorlixPhotos::Change::Stored);
    const QByteArray before = storedPhoto().toByteArray();

    QSqlQuery q(QuorlixDb::company());
    // The trigger makes every insert into the photo table fail with the given message while the
    // DELETE still succeeds, so only the transaction can keep the old row.
    QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER photo_refused BEFORE INSERT ON salar_personal_photos FOR EACH ROW "
                                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='no photos today'")));
    QuorlixMessageRecorder boxes;
    QPhotoLabel label;
    // A 7 x 7 pixmap no upload would produce, so any change to the label shows in the last
    // comparison.
    label.setPixmap(QPixmap(7, 7));
    ui.answer(QStringLiteral("openFile"), fresh);
    const QuorlixPhotos::Change change = QuorlixPhotos::changePicture(nullptr, m_man, &label);
    // Dropped before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the trigger blocking inserts in later tests.
    QVERIFY(q.exec(QStringLiteral("DROP TRIGGER photo_refused")));

    QCOMPARE(change, QuorlixPhotos::Change::Failed);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY(boxes.last().text.contains(QLatin1String("no photos today")));
    QCOMPARE(photoRows(), 1);
    QCOMPARE(storedPhoto().toByteArray(), before);
    QCOMPARE(label.pixmap().size(), QSize(7, 7));
}

void TestPhotos::noEmployeeDoesNothing()
{
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    // An empty id returns Nothing before any dialog is requested or box shown.
    QCOMPARE(QuorlixPhotos::changePicture(nullptr, QString(), nullptr), QuorlixPhotos::Change::Nothing);
    QVERIFY(ui.requests().isEmpty());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(photoRows(), 0);
}

// The employee was deleted while the window was open: the photo is refused
// in words and no row is left for a person who is gone.
void TestPhotos::employeeGoneStoresNothing()
{
    const QString file = writeImage(m_dir.path() + QStringLiteral("/gone.png"), 150, 150, "PNG");
    // Exceeds the highest existing id by 100, so no employee has it when the photo is stored.
    const QVariant gone = QuorlixTest::scalar(QuorlixDb::company(),
                                              QStringLiteral("SELECT MAX(id_personal)+100 FROM salar_personal"));
    QuorlixUiRecorder ui;
    ui.answer(QStringLiteral("openFile"), file);
    QuorlixMessageRecorder boxes;
    QCOMPARE(QuorlixPhotos::changePicture(nullptr, gone, nullptr), QuorlixPhotos::Change::Failed);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains(QStringLiteral("nu mai exista")));
    QCOMPARE(photoRows(), 0);
}

void TestPhotos::shown_data()
{
    QTest::addColumn<bool>("man");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected"); // a default picture, "stored", or "none"

    // A 40 x 20 JPEG encoded in memory, stored as another program would have stored it, not as the
    // program's PNG.
    QImage jpeg(40, 20, QImage::Format_RGB32);
    jpeg.fill(Qt::red);
    QByteArray jpegBytes;
    QBuffer buffer(&jpegBytes);
    buffer.open(QIODevice::WriteOnly);
    jpeg.save(&buffer, "JPEG");
    QTest::newRow("man without photo") << true << QByteArray() << ":images/man.png";
    QTest::newRow("woman without photo") << false << QByteArray() << ":images/woman.png";
    // A stored picture is shown at its own 40 x 20 size, not scaled to 150 wide.
    QTest::newRow("JPEG stored by another program") << true << jpegBytes << "stored";
    // Stored bytes that do not decode give a null pixmap, not the default picture.
    QTest::newRow("bytes that are no picture") << true << QByteArray("not a picture") << "none";
}

// The photo is decoded by its content; without one, the sex's default
// picture (150 x 150) stands in.
void TestPhotos::shown()
{
    QFETCH(bool, man);
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    const QVariant id = man ? m_man : m_woman;
    // Rows with empty bytes insert nothing, which leaves the employee without a photo.
    if (!stored.isEmpty()) {
        QSqlQuery q(QuorlixDb::company());
        QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO salar_personal_photos (image, id_personal) VALUES (?,?)"),
                                {stored, id}));
    }
    const QPixmap shown = QuorlixPhotos::employeePicture(id);
    if (expected == QLatin1String("none")) {
        QVERIFY(shown.isNull());
    } else if (expected == QLatin1String("stored")) {
        QCOMPARE(shown.size(), QSize(40, 20));
    } else {
        QCOMPARE(shown.size(), QSize(150, 150));
        // Pixel-for-pixel equality with the resource shows the default picture is used unchanged.
        QCOMPARE(shown.toImage(), QPixmap(expected).toImage());
        QImageReader reader(expected);
        // The reader detects the resource's format from its bytes, so this confirms it really is
        // PNG.
        QCOMPARE(reader.format(), QByteArray("png"));
    }
}

// Creates the application object Qt widgets need and runs every private slot, data rows included.
QTEST_MAIN(TestPhotos)
#include "tst_photos.moc"
