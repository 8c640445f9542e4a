#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class CanvasLayout;
class Platform;
class PreviewGeometry;
class ScreenModel;

// Everything the user does on the canvas, in model terms: the click dispatch,
// the toolbar commands, property editing, drag, resize and keys, the colour
// picker and screen sampling. Widget-free: the canvas translates its events
// into these handlers, and tests can call them with a scripted platform.
class Editor
{
  public:
    // The keys the canvas hands on, as the one-character texts of their codes.
    static constexpr char16_t KeyBackspace = 8;
    static constexpr char16_t KeyLeft = 28;
    static constexpr char16_t KeyRight = 29;
    static constexpr char16_t KeyUp = 30;
    static constexpr char16_t KeyDown = 31;
    static constexpr char16_t KeyDelete = 127;

    Editor(ScreenModel &model, Platform &platform);

    // The canvas size in pixels; clicks, the picker and the preview follow it.
    void SetCanvasSize(qint64 width, qint64 height);
    qint64 CanvasWidth() const { return m_canvasWidth; }
    qint64 CanvasHeight() const { return m_canvasHeight; }
    PreviewGeometry Geometry() const;

    // Gives the canvas the keyboard focus; set by the canvas.
    std::function<void()> FocusRequested;

    // Canvas events. The mouse-down is always handled; a key is handled when it
    // moved, resized or removed the selected element.
    bool Designer_MouseDown(qint64 x, qint64 y);
    void Designer_MouseDrag(qint64 x, qint64 y);
    void Designer_MouseUp(qint64 x, qint64 y);
    bool Designer_KeyDown(const QString &key);

    // Toolbar commands.
    void AddButton_Click(const QString &label, const QString &kind);
    void DuplicateButton_Click();
    void DeleteButton_Click();
    void CopyBasicButton_Click();
    void LoadButton_Click();
    void SaveButton_Click();
    void ScreenColorButton_Click();
    void AboutButton_Click();
    void OrientationButton_Click();
    void BackgroundBmpButton_Click();
    void SampleColorButton_Click();

    // The screen rows of the inspector and the element rows (0 to 18).
    void EditScreenColor();
    void EditScreenName();
    void EditStartNumber();
    void EditProperty(qint64 row);

    // Colour picker (target -1 screen, 15 text colour, 16 background) and sampling.
    void OpenColorPicker(qint64 target);
    void ApplyPickedColor(qint64 value);
    void SampleScreenAt(qint64 x, qint64 y);

  private:
    // The steps of the mouse-down, in the order they are tried.
    void SamplingClick(const CanvasLayout &layout, qint64 x, qint64 y);
    void PickerClick(const CanvasLayout &layout, qint64 x, qint64 y);
    bool ToolbarClick(const CanvasLayout &layout, qint64 x, qint64 y);
    bool ListClick(const CanvasLayout &layout, qint64 x, qint64 y);
    bool InspectorClick(const CanvasLayout &layout, qint64 x, qint64 y);
    void ElementClick(const CanvasLayout &layout, qint64 x, qint64 y);

    void RemoveSelectedElement();
    void EditBitmapCaption();

    ScreenModel &m_model;
    Platform &m_platform;
    qint64 m_canvasWidth = 1500;
    qint64 m_canvasHeight = 940;
};
