#pragma once

#include <QList>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

// One picture of the resource tree: painted in logical pixels into
// QRect(QPoint(), size); the painter is already scaled for the "@2x" copy.
struct Picture
{
    QString path;   // below images/
    QSize size;     // logical size, the size the interface shows it at
    bool hiRes;     // also write "<name>@2x.png", which style sheets pick up
    std::function<void(QPainter &)> paint;
};

// A Windows icon file holding one image per size, each painted at its own
// pixel size.
struct IconFile
{
    QString path;
    QList<int> sizes;
    std::function<void(QPainter &, int size)> paint;
};

// An animation written as a looping GIF: `frames` images, each painted by
// paint(painter, frame) into QRect(QPoint(), size), shown `delayMs` each.
// GIF keeps one level of transparency, so a pixel is either drawn or clear:
// paint opaque colours only, few enough for one 256-colour palette.
struct Animation
{
    QString path;
    QSize size;
    int frames;
    int delayMs;
    std::function<void(QPainter &, int frame)> paint;
};

QList<Picture> pictures();
QList<IconFile> iconFiles();
QList<Animation> animations();

// Title-bar colours of the five themes, for the preview sheet.
struct ThemeBackground
{
    QString name;
    QColor top;
    QColor bottom;
};
QList<ThemeBackground> themeBackgrounds();
