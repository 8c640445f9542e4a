#include "render/ScreenView.h"

#include "model/PreviewGeometry.h"
#include "model/ScreenModel.h"
#include "render/Rgb565.h"

#include <QPainter>

void DrawScreenView(QPainter &g, const ScreenModel &model, const PreviewGeometry &geometry)
{
    const CanvasRect preview = geometry.ScreenPreview();
    g.fillRect(QRect(int(preview.x), int(preview.y), int(preview.w), int(preview.h)),
               ColorFromRGB565Text(model.ScreenColor));
}

QImage RenderHardwareScreen(const ScreenModel &model)
{
    QImage image(int(model.ScreenPixelWidth()), int(model.ScreenPixelHeight()), QImage::Format_RGB32);
    image.fill(ColorFromRGB565Text(model.ScreenColor));
    return image;
}
