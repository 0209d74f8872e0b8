// A chooser dialog that shows one SVG picture for the row chosen in its list.
// The owner creates the picture widget, places it and sets pictureWidget.
#pragma once

#include <QDialog>
#include <QStringList>

class QSvgWidget;

class QDialogWithPicture : public QDialog
{
    Q_OBJECT
public:
    explicit QDialogWithPicture(QWidget *parent = nullptr);

    QSvgWidget *pictureWidget = nullptr;
    QStringList pictureFiles;

public Q_SLOTS:
    // Shows picture i; an index without a picture keeps the one shown.
    void changePicture(int i);
    void addPicture(const QString &file);
};
