/*
 * Keeps a list of SVG file paths and loads the one at a chosen row into the picture widget its
 * owner set.
 */
#include "qdialogwithpicture.h"

#include <QSvgWidget>

QDialogWithPicture::QDialogWithPicture(QWidget *parent)
    : QDialog(parent)
{
}

void QDialogWithPicture::changePicture(int i)
{
    // With no widget set, or an index such as -1 or one past the list, the picture already shown
    // stays.
    if (pictureWidget && i >= 0 && i < pictureFiles.size())
        pictureWidget->load(pictureFiles.at(i));
}

void QDialogWithPicture::addPicture(const QString &file)
{
    pictureFiles.append(file);
}
