#pragma once

#include <QImage>

class PreviewGeometry;
class QPainter;
class ScreenModel;

// The to-scale device screen inside the editor: view background, screen
// colour, background bitmap, grid, frames and every element with the selection marks.
void DrawScreenView(QPainter &g, const ScreenModel &model, const PreviewGeometry &geometry);

// The device screen at 1:1 in Format_RGB32, for colour sampling.
QImage RenderHardwareScreen(const ScreenModel &model);
