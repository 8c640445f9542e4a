/*
 * Replaces the model's elements with a grid of 48 cells whose size is derived from the screen's
 * pixel dimensions in the chosen orientation. Kinds, colours, fonts and values follow fixed cycles
 * over the element index, and one shared picture is attached before element 6 is selected.
 */
#pragma once

#include "model/ScreenModel.h"

#include <QImage>
#include <QPainter>

#include <memory>

// A full screen for drawing tests, screenshots and benchmarks: 48 elements of
// every kind (one keyboard, as the editor allows), long captions, a grid of
// cells that fills the screen in either orientation.
inline void FillAllKindsScreen(ScreenModel &model, bool landscape)
{
    model.LandscapeMode = landscape;
    model.ScreenColor = QStringLiteral("2113"); // a dark blue-grey
    model.Elements.clear();
    const qint64 columns = landscape ? 6 : 4;
    const qint64 cellW = model.ScreenPixelWidth() / columns;
    // The row count is 48 / columns: 8 rows of 6 in landscape and 12 rows of 4 in portrait, with
    // integer division trimming any leftover pixels.
    const qint64 cellH = model.ScreenPixelHeight() / (48 / columns);

    auto picture = std::make_shared<QImage>(64, 32, QImage::Format_RGB32);
    {
        QPainter p(picture.get());
        p.fillRect(0, 0, 64, 32, QColor(0x3060C0));
        p.fillRect(0, 0, 32, 16, QColor(0xE0C040));
        p.fillRect(32, 16, 32, 16, QColor(0x40C060));
    }
    // Every element given the picture shares this one image rather than holding its own copy.
    const SharedPicture shared = picture;

    const char *const backgrounds[] = {"6339", "8484", "14823", "2145", "33808", "0"};
    bool keyboardAdded = false;
    for (qint64 i = 0; i < 48; ++i) {
        // The index cycles through the first 16 kinds, so each of them comes up three times.
        QString kind = QString::fromLatin1(ElementKinds[i % 16]);
        if (kind == QLatin1String("Keyboard") && keyboardAdded)
            kind = QStringLiteral("Label");
        // Once the first Keyboard is placed, later Keyboard cells become Labels.
        keyboardAdded = keyboardAdded || kind == QLatin1String("Keyboard");
        // A 2-pixel inset here, together with the width and height of cellW - 4 and cellH - 4,
        // leaves a 4-pixel gap between neighbouring cells.
        const qint64 x = (i % columns) * cellW + 2;
        const qint64 y = (i / columns) * cellH + 2;
        DesignElement e(kind, i + 1, x, y, cellW - 4, cellH - 4);
        e.Caption =
            QStringLiteral("%1 number %2 with a long caption that runs on past its box").arg(kind).arg(i + 1);
        if (kind == QLatin1String("ListBox"))
            e.Caption = QStringLiteral("First item|Second item|Third item|Fourth item|Fifth item");
        e.BackgroundColor = QString::fromLatin1(backgrounds[i % 6]);
        e.TextColor = QStringLiteral("65535");
        // The font number steps once per block of 16: i from 0 to 15 gets 1, 16 to 31 gets 2, and
        // 32 to 47 gets 3.
        e.Font = 1 + (i / 16) % 3;
        // The value is spread across 0 to 100; for example, i = 10 gives 170 % 101 = 69.
        e.Value = (i * 17) % 101;
        e.Checked = i % 2 == 0;
        e.IconNumber = i + 1;
        e.KeyboardTarget = 2;
        // Only an SDBmp in the first block of 16 gets the picture, so the later SDBmp cells are
        // left without one.
        if (kind == QLatin1String("SDBmp") && i < 16)
            e.BmpPicture = shared;
        model.Elements.push_back(e);
    }
    model.Selected = 5;
}
