#pragma once

#include "model/DesignElement.h"

#include <QtGlobal>

class QPainter;

// Draws one element to scale with its device pixel (0, 0) at (originX, originY):
// the body of its kind, then its outline and, when selected, the resize handle
// and its number. A scale of 0 or less means canvasScale. Sets no clip and
// saves nothing: the colour and font it leaves stay in force for what follows.
void DrawElement(QPainter &g, const DesignElement &e, bool selected, qint64 originX, qint64 originY,
                 double scale, double canvasScale);
