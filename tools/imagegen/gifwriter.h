#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// A looping animated GIF of `frames` (all of one size), each shown
// `delayMs`. A pixel at least half opaque is drawn in its own colour, any
// other is clear; the frames may hold at most 255 colours together. Returns
// an empty array and sets `error` when they hold more or giflib fails.
QByteArray gifData(const QList<QImage> &frames, int delayMs, QString *error);
