#pragma once

#include <QtGlobal>

class QPainter;
class ScreenModel;

// Draws the whole editor canvas of the given size from the model.
void DrawUI(QPainter &g, ScreenModel &model, qint64 canvasWidth, qint64 canvasHeight);
