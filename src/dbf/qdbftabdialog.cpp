/*
 * Builds the DBF viewer's configuration dialog. It has a table listing the open table's fields and
 * a page of labels, each drawn in one field type's colour. A label's changeColor signal reaches a
 * per-row slot and then changeColor, which edits the shared colour string in place, so the table
 * model sees the new colour the next time it draws. The dialog restores its size and last tab from
 * settings when built, stores them again in its destructor, and swaps the side picture with the
 * tab.
 */
#include "qdbftabdialog.h"

#include "qquorlixsqlmodel.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSvgWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The explicit organisation and application names fix the settings store whatever the
// application's default names are.
QSettings settings() { return QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")); }

struct ColorRow {
    const char *caption;
    QString *global;
};

// Captions (closing tag included, as the label text needs it) and globals, in page order.
const ColorRow &colorRow(int row)
{
    // Valid rows are 0 to ColorRows - 1, with no bounds check. The order must match slotNames in
    // buildTab and the indices the eleven slots pass. The QDbfFieldColorsTab context matches tr()
    // inside that class, so these captions translate there.
    static const ColorRow rows[] = {
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Character</font>"), &g_charFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Currency</font>"), &g_currencyFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Numeric</font>"), &g_numericFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Date</font>"), &g_dateFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "DateTime</font>"), &g_timeFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Double</font>"), &g_doubleFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Integer</font>"), &g_intFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Logical</font>"), &g_logicalFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Memo</font>"), &g_memoFieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "Memo4</font>"), &g_memo4FieldColor},
        {QT_TRANSLATE_NOOP("QDbfFieldColorsTab", "General</font>"), &g_generalFieldColor},
    };
    return rows[row];
}
// Must equal the number of entries in rows.
constexpr int ColorRows = 11;

} // namespace

QDbfTabWidget::QDbfTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
}

QDbfBaseTab::QDbfBaseTab(QWidget *parent)
    : QWidget(parent)
{
}

QDbfStructureTab::QDbfStructureTab(const QString &table, QWidget *parent)
    : QDbfBaseTab(parent)
    , structureTable(table)
{
    buildTab();
}

void QDbfStructureTab::buildTab()
{
    model = new QSqlQueryModel(this);
    // The name comes from the file name; only a checked one reaches the query.
    const QString quoted = QuorlixDb::quoteIdentifier(structureTable);
    // A refused name quotes to empty, so the query names the empty identifier `` instead of the
    // raw text, and any error is reported just below.
    model->setQuery(QLatin1String("SELECT * FROM ") + (quoted.isEmpty() ? QStringLiteral("``") : quoted),
                    QuorlixDb::company());
    if (model->lastError().isValid())
        QuorlixMessage::critical(this, tr("Eroare"), model->lastError().text());
    // Only the first five columns get captions; any others keep the names the query gives.
    const QStringList heads = {tr("ID"), tr("Name"), tr("Type"), tr("Size"), tr("Decimals")};
    for (int i = 0; i < heads.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, heads.at(i));
    view = new QTableView(this);
    view->setModel(model);
    QuorlixWidgets::layList(view);
    // Selecting row 0 does nothing when the table is empty.
    view->selectRow(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view);
    view->setFocus();
}

QDbfFieldColorsTab::QDbfFieldColorsTab(QWidget *parent)
    : QDbfBaseTab(parent)
{
    buildTab();
}

void QDbfFieldColorsTab::buildTab()
{
    auto *box = new QGroupBox(tr("Double click on the name to change color"), this);
    auto *boxLayout = new QVBoxLayout(box);
    static const char *const slotNames[ColorRows] = {
        SLOT(charFieldColor()),   SLOT(currencyFieldColor()), SLOT(numericFieldColor()), SLOT(dateFieldColor()),
        SLOT(timeFieldColor()),   SLOT(doubleFieldColor()),   SLOT(intFieldColor()),     SLOT(logicalFieldColor()),
        SLOT(memoFieldColor()),   SLOT(memo4FieldColor()),    SLOT(generalFieldColor())};
    for (int row = 0; row < ColorRows; ++row) {
        auto *label = new QFieldColorLabel(box);
        labels.append(label);
        setLabelText(row);
        // The slot with the same index as the label receives its signal, so slotNames must stay in
        // colorRow order.
        connect(label, SIGNAL(changeColor()), this, slotNames[row]);
        boxLayout->addWidget(label);
    }
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();
}

void QDbfFieldColorsTab::setLabelText(int row)
{
    // The caption brings its own closing tag, so a global holding ff0000 gives <font
    // color='#ff0000'>Character</font>.
    labels.at(row)->setText(QLatin1String("<font color='#") + *colorRow(row).global + QLatin1String("'>")
                            + tr(colorRow(row).caption));
}

void QDbfFieldColorsTab::changeColor(int row)
{
    // The global is changed in place through its pointer; the label is redrawn only when
    // chooseColor reports a choice.
    if (QuorlixWidgets::chooseColor(colorRow(row).global, this))
        setLabelText(row);
}

void QDbfFieldColorsTab::charFieldColor() { changeColor(0); }
void QDbfFieldColorsTab::currencyFieldColor() { changeColor(1); }
void QDbfFieldColorsTab::numericFieldColor() { changeColor(2); }
void QDbfFieldColorsTab::dateFieldColor() { changeColor(3); }
void QDbfFieldColorsTab::timeFieldColor() { changeColor(4); }
void QDbfFieldColorsTab::doubleFieldColor() { changeColor(5); }
void QDbfFieldColorsTab::intFieldColor() { changeColor(6); }
void QDbfFieldColorsTab::logicalFieldColor() { changeColor(7); }
void QDbfFieldColorsTab::memoFieldColor() { changeColor(8); }
void QDbfFieldColorsTab::memo4FieldColor() { changeColor(9); }
void QDbfFieldColorsTab::generalFieldColor() { changeColor(10); }

QDbfTabDialog::QDbfTabDialog(const QString &structureTable, QWidget *parent)
    : QDialog(parent)
{
    QSettings s = settings();
    resize(s.value(QStringLiteral("dbfdetalii/Size"), QSize(870, 480)).toSize());
    int current = s.value(QStringLiteral("dbfdetalii/currenttab"), 1).toInt();

    picture = new QSvgWidget(QStringLiteral(":images/config.svg"), this);
    picture->setFixedSize(128, 128);
    auto *left = new QVBoxLayout;
    left->addWidget(picture);
    left->addStretch();

    tabs = new QDbfTabWidget(this);
    // pages and pictures are filled in tab order, because the destructor and changePicture index
    // them by tab position.
    pages << new QDbfStructureTab(structureTable, tabs) << new QDbfFieldColorsTab(tabs);
    pictures << QStringLiteral("structure.svg") << QStringLiteral("colors.svg");
    tabs->addTab(pages.at(0), tr("DBF file structure"));
    tabs->addTab(pages.at(1), tr("Field type's colors"));

    auto *ok = new QPushButton(QIcon(QStringLiteral(":images/ok.svg")), tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":images/cancel.svg")), tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *right = new QVBoxLayout;
    right->addWidget(tabs);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);

    connect(tabs, &QTabWidget::currentChanged, this, &QDbfTabDialog::changePicture);
    setWindowTitle(tr("Configure DBF viewer"));
    // A stored tab that does not exist shows the colours.
    if (current < 0 || current >= tabs->count())
        current = 1;
    // After addTab the current tab is 0, and setCurrentIndex(0) emits no currentChanged; the
    // explicit call below still loads the picture.
    tabs->setCurrentIndex(current);
    changePicture(current);
}

QDbfTabDialog::~QDbfTabDialog()
{
    // The pages are children of tabs and still alive here, since Qt deletes children only after
    // this body. Both pages here inherit the empty saveTab.
    for (QDbfBaseTab *page : std::as_const(pages))
        page->saveTab();
    QSettings s = settings();
    s.setValue(QStringLiteral("dbfdetalii/currenttab"), tabs->currentIndex());
    s.setValue(QStringLiteral("dbfdetalii/Size"), size());
}

void QDbfTabDialog::changePicture(int i)
{
    // Out-of-range indices, such as the -1 sent when the tab widget has no tabs, are ignored.
    if (i < 0 || i >= pictures.size())
        return;
    currentPicture = QStringLiteral(":images/") + pictures.at(i);
    picture->load(currentPicture);
}
