#pragma once

#include "model/PreviewGeometry.h"

#include <QColor>
#include <QImage>

#include <vector>

class QPainter;
class ScreenModel;

// The fixed colours of the screen view.
namespace ScreenViewColors {
inline constexpr QRgb ViewFill = 0x111419;
inline constexpr QRgb ViewFrame = 0x555D69;
inline constexpr QRgb Grid = 0x202832;
inline constexpr QRgb PreviewFrame = 0x617080;
} // namespace ScreenViewColors

// Everything the screen view draws around the elements, as data.
struct ScreenViewLayout
{
    CanvasRect view;    // filled, framed, and the clip of everything inside it
    CanvasRect preview; // the device screen to scale, filled in the screen colour
    QColor screenColor;
    qint64 screenWidth = 0; // device pixels, the background bitmap's source size
    qint64 screenHeight = 0;
    // Canvas x of every vertical grid line (from preview top to preview bottom)
    // and canvas y of every horizontal one, one every 10 device pixels, both
    // end lines included, each rounded from its own device coordinate.
    std::vector<qint64> gridX;
    std::vector<qint64> gridY;
};

ScreenViewLayout ComputeScreenViewLayout(const ScreenModel &model, const PreviewGeometry &geometry);

// The to-scale device screen inside the editor: view background, screen
// colour, background bitmap, grid, frames and every element with the selection marks.
void DrawScreenView(QPainter &g, const ScreenModel &model, const PreviewGeometry &geometry);

// The device screen at 1:1 in Format_RGB32, for colour sampling.
QImage RenderHardwareScreen(const ScreenModel &model);
