/*
 * Draws one element in two stages: ComputeElementShapes builds its drawing steps for the painter's
 * visible area, and PaintShapes replays them on the painter.
 */
#include "render/ElementPreview.h"

#include "render/ElementShapes.h"
#include "render/ShapePainter.h"

void DrawElement(QPainter &g, const DesignElement &e, bool selected, qint64 originX, qint64 originY,
                 double scale, double canvasScale)
{
    const VisibleArea visible = PainterVisibleArea(g);
    const ElementShapes shapes =
        ComputeElementShapes(e, selected, originX, originY, scale, canvasScale, visible);
    PaintShapes(g, shapes.steps, visible);
}
