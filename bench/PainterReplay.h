// Draws a recorded sequence of the kit's drawing calls straight onto a
// QPainter, as hand-written painter code would: the pen and brush change only
// with the colour, the font only with SetFont. It is the floor the kit's own
// drawing is measured against; it does not clip and does not move a pen.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/DrawingRecord.h"
#include "platform/Font.h"

// Antialiased, translated by half a pixel, one-pixel pen with square caps:
// the kit's pixel model.
void BeginLikeTheKit(QPainter& painter, QImage& image);

// Replays calls with font as the font in force at their start.
void ReplayOnPainter(QPainter& painter, const BDrawingRecord& calls, const BFont& font);

QFont ToPainterFont(const BFont& font);
