// The stock name fields (stores, groups, articles, partners, persons) and the
// barcode fields. A field holds a name, never an id; verify() looks the name
// up, doSearch() picks it from the nomenclature or barcode editor that the
// stock module registers (QuorlixWidgetHooks::setNomenclaturePicker).
#pragma once

#include "qquorlixlineedit.h"

#include <QVariant>

namespace QuorlixStockLookup {

// Runs the registered picker of `kind` on the field's text; when accepted,
// reads the name of the picked id with `nameSql` (the id bound) into the
// field. Without a registered picker the on-screen keyboard opens.
void pick(QQuorlixLineEdit *field, int kind, const QString &title, const QString &nameSql);

} // namespace QuorlixStockLookup

class QMagaziiLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QMagaziiLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

class QNoVerifyMagaziaLineEdit : public QMagaziiLineEdit
{
    Q_OBJECT
public:
    QNoVerifyMagaziaLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

class QGrupeLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QGrupeLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

class QNoVerifyGrupaLineEdit : public QGrupeLineEdit
{
    Q_OBJECT
public:
    QNoVerifyGrupaLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

class QArticoleLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QArticoleLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

class QNoVerifyArticolLineEdit : public QArticoleLineEdit
{
    Q_OBJECT
public:
    QNoVerifyArticolLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

// Any article name (also a new one), but not an empty one.
class QNoVerifyNoEmptyArticolLineEdit : public QArticoleLineEdit
{
    Q_OBJECT
public:
    QNoVerifyNoEmptyArticolLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
};

class QParteneriLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QParteneriLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

class QNoVerifyPartenerLineEdit : public QParteneriLineEdit
{
    Q_OBJECT
public:
    QNoVerifyPartenerLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

class QPersoaneLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QPersoaneLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

// A 13-character barcode of gest_codbara; a shorter one is completed with
// leading zeros and refused silently, so the user confirms the completed code.
class QCodBaraLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QCodBaraLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

// The barcode of a count line of the store "Magazin" (key 2): also refused when
// another count line of that store already holds it.
class QInventoryCodBaraLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QInventoryCodBaraLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
    // The count line being edited (id_inventory): its own row does not count.
    void setEditedLine(const QVariant &idInventory) { m_editedLine = idInventory; }

private:
    QVariant m_editedLine;
};

// The article of a retail issue line: every refusal reads "no stock".
class QIesiriArticoleLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QIesiriArticoleLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};
