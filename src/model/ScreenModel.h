#pragma once

#include "model/DesignElement.h"

#include <QString>

#include <functional>
#include <vector>

class Platform;

// The whole state of the editor: the screen's elements and settings, the
// selection and the interaction state. Widget-free; the window owns one and
// repaints when asked to.
class ScreenModel
{
public:
    static constexpr qint64 MaxElements = 48;
    static constexpr qint64 ScreenColorTarget = -1;
    static constexpr qint64 RowTextColor = 15;
    static constexpr qint64 RowBackgroundColor = 16;

    static inline const QString DefaultTitle =
        QStringLiteral("Z4R Basic Screen Designer \u2014 Portrait / Landscape");

    // Hooks to the window: a (non-immediate) repaint, a new title, a new text
    // in the sampled-colour field.
    std::function<void()> RepaintRequested;
    std::function<void(const QString &)> TitleChanged;
    std::function<void(const QString &)> SampledColorFieldChanged;

    bool ColorPickerActive = false;
    qint64 ColorPickerTarget = ScreenColorTarget;
    QString ColorPickerValue = QStringLiteral("65535");
    bool Dragging = false;
    qint64 DragStartH = 0;
    qint64 DragStartMouseX = 0;
    qint64 DragStartMouseY = 0;
    qint64 DragStartW = 0;
    qint64 DragStartX = 0;
    qint64 DragStartY = 0;
    std::vector<DesignElement> Elements;
    bool LandscapeMode = false;
    bool Resizing = false;
    QString SampledColorValue;
    QString ScreenBmpLocalPath;
    QString ScreenBmpName;
    SharedPicture ScreenBmpPicture;
    QString ScreenBmpRuntimePath;
    QString ScreenColor = QStringLiteral("0");
    QString ScreenName = QStringLiteral("createScreen");
    bool ScreenSampleMode = false;
    qint64 Selected = -1;
    qint64 StartNumber = 0;
    QString StatusText;
    QString Title = DefaultTitle;

    void EnsureModel();
    void NormalizeSelection();
    DesignElement *ElementByIndex(qint64 index);
    const DesignElement *ElementByIndex(qint64 index) const;
    void RemoveElementByIndex(qint64 index);
    // The non-const form first brings the model into shape (EnsureModel), as
    // the editor's callers expect; the const form only tests.
    bool HasValidSelection();
    bool HasValidSelection() const;
    DesignElement *SelectedElement();
    const DesignElement *SelectedElement() const;
    bool HasKeyboard() const;
    qint64 Count() const { return static_cast<qint64>(Elements.size()); }

    QString OrientationName() const;
    qint64 ScreenPixelWidth() const { return LandscapeMode ? 480 : 320; }
    qint64 ScreenPixelHeight() const { return LandscapeMode ? 320 : 480; }

    qint64 NextNumber() const;
    QString NextElementName(const QString &kind) const;
    QString NameForElementNumber(qint64 n) const;

    // Creates, appends, selects and clamps a new element of the kind, or
    // refuses with a message; an "SDBmp" first asks for its bitmap.
    void AddElement(const QString &kind, Platform &platform);
    void EnsureInside(DesignElement &e) const;

    void UpdateStatus(const QString &text);
    void RequestRepaint() const;
    void SetTitle(const QString &title);
    void ShowSampledColor(const QString &text);
};

QString BasicBool(bool b);

// The window title that names the orientation and the screen size, set by the
// orientation command and by a project load.
QString OrientationTitle(bool landscape);

// Width × height a new element of the kind starts with ("SDBmp" takes its bitmap's size).
void DefaultElementSize(const QString &kind, qint64 &w, qint64 &h);
