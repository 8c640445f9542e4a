#pragma once

#include "render/ElementShapes.h"

class QPainter;

// Draws shape steps with antialiasing as the painter has it (the preview keeps
// it off). Pixel coverage, for whole-number coordinates:
// - FillRect (x, y, w, h) covers columns x .. x + w - 1 and rows y .. y + h - 1;
// - StrokeRect (x, y, w, h) covers the border pixels of that same area, so an
//   outline drawn over a fill frames exactly the filled pixels, and an element
//   flush with the screen's right or bottom edge keeps its outline inside the
//   1:1 render;
// - FillOval and FillRoundedRect cover the pixels whose centres lie inside the
//   shape; StrokeOval follows the border pixels of its box like StrokeRect;
// - a Line covers both end pixels.
// Nothing is handed to the painter far outside `visible`: fills are cut to it,
// lines clipped, and ovals or rounded rectangles far larger than the canvas are
// filled row by row over the visible rows only, so any 64-bit size draws in
// time bounded by the canvas.
void PaintShapes(QPainter &g, const std::vector<ShapeStep> &steps, const VisibleArea &visible);
