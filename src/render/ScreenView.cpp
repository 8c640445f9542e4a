/*
 * Draws the editor's to-scale device screen and renders the device screen 1:1 into an image.
 * ComputeScreenViewLayout turns the model and PreviewGeometry into rectangles, the screen colour
 * and grid positions. DrawScreenView paints that layout and then each element through DrawElement,
 * inside a saved and clipped painter state. RenderHardwareScreen paints the same screen colour,
 * bitmap and elements onto a QImage at origin 0, 0, with no selection marks.
 */
#include "render/ScreenView.h"

#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "render/ElementPreview.h"
#include "render/Painting.h"
#include "render/Rgb565.h"

#include <QPainter>

// Every coordinate here comes from the preview geometry, bounded by the canvas
// size, so it fits the painter's int coordinates as it is.

namespace {

void DrawBackgroundBitmap(QPainter &g, const ScreenModel &model, const QRect &target, qint64 w, qint64 h)
{
    // The source rectangle is the screen's device-pixel size, so only that top-left part of the
    // bitmap is stretched over the target. An absent or null picture draws nothing.
    if (model.ScreenBmpPicture && !model.ScreenBmpPicture->isNull())
        g.drawImage(target, *model.ScreenBmpPicture, QRect(0, 0, int(w), int(h)));
}

} // namespace

ScreenViewLayout ComputeScreenViewLayout(const ScreenModel &model, const PreviewGeometry &geometry)
{
    ScreenViewLayout layout;
    layout.view = geometry.ScreenView();
    layout.preview = geometry.ScreenPreview();
    layout.screenColor = ColorFromRGB565Text(model.ScreenColor);
    layout.screenWidth = geometry.ScreenPixelWidth();
    layout.screenHeight = geometry.ScreenPixelHeight();
    // The <= keeps the end line. A width of 320 gives 33 lines at 0, 10, ..., 320; with a width of
    // 325, the last line is at 320, short of the edge.
    for (qint64 gx = 0; gx <= layout.screenWidth; gx += 10)
        layout.gridX.push_back(geometry.MapX(gx));
    for (qint64 gy = 0; gy <= layout.screenHeight; gy += 10)
        layout.gridY.push_back(geometry.MapY(gy));
    return layout;
}

void DrawScreenView(QPainter &g, const ScreenModel &model, const PreviewGeometry &geometry)
{
    const ScreenViewLayout layout = ComputeScreenViewLayout(model, geometry);
    // Antialiasing is off for the whole view so frames and grid lines land on whole pixels. The
    // caller's setting is read here and put back after restore.
    const bool antialiased = g.testRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::Antialiasing, false);

    SetDrawingColor(g, QColor::fromRgb(ScreenViewColors::ViewFill));
    g.fillRect(ToQRect(layout.view), g.brush());
    SetDrawingColor(g, QColor::fromRgb(ScreenViewColors::ViewFrame));
    StrokeCanvasRect(g, layout.view);

    // What the elements set (colour, clip, fonts) must not reach the chrome drawn next.
    g.save();
    // IntersectClip keeps any clip the caller already set and narrows it to the view.
    g.setClipRect(ToQRect(layout.view), Qt::IntersectClip);

    const CanvasRect &p = layout.preview;
    SetDrawingColor(g, layout.screenColor);
    g.fillRect(ToQRect(p), g.brush());
    DrawBackgroundBitmap(g, model, ToQRect(p), layout.screenWidth, layout.screenHeight);

    SetDrawingColor(g, QColor::fromRgb(ScreenViewColors::Grid));
    for (const qint64 x : layout.gridX)
        g.drawLine(QPoint(int(x), int(p.y)), QPoint(int(x), int(p.y + p.h)));
    for (const qint64 y : layout.gridY)
        g.drawLine(QPoint(int(p.x), int(y)), QPoint(int(p.x + p.w), int(y)));

    SetDrawingColor(g, QColor::fromRgb(ScreenViewColors::PreviewFrame));
    StrokeCanvasRect(g, p);

    // The first element finds the chrome's text settings; each later one the
    // font the elements before it left.
    const double s = geometry.CanvasScale();
    for (qint64 i = 0; i < model.Count(); ++i)
        DrawElement(g, model.Elements[size_t(i)], i == model.Selected, p.x, p.y, -1, s);

    g.restore();
    g.setRenderHint(QPainter::Antialiasing, antialiased);
}

QImage RenderHardwareScreen(const ScreenModel &model)
{
    const qint64 w = model.ScreenPixelWidth();
    const qint64 h = model.ScreenPixelHeight();
    // The QPainter must be ended before the image is returned, so that all painting has reached
    // it.
    QImage image(int(w), int(h), QImage::Format_RGB32);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing, false);
    SetDrawingColor(g, ColorFromRGB565Text(model.ScreenColor));
    g.fillRect(QRect(0, 0, int(w), int(h)), g.brush());
    DrawBackgroundBitmap(g, model, QRect(0, 0, int(w), int(h)), w, h);
    for (const DesignElement &e : model.Elements)
        DrawElement(g, e, false, 0, 0, 1.0, 1.0);
    g.end();
    return image;
}
