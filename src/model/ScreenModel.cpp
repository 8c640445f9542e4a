/*
 * Keeps the editor's state consistent: selection bounds, element lookup, numbering and naming,
 * adding elements and clamping them to the device screen, and the hooks that ask the window to
 * repaint, retitle or show a sampled colour. EnsureModel restores a default screen name and
 * normalizes the selection; AddElement and the non-const HasValidSelection call it first.
 * AddElement checks the keyboard and element-count limits, gets a file and runtime path through
 * the platform for SDBmp, then sizes, numbers, names, clamps, appends and selects the new element
 * before requesting a repaint. Each hook is called only when set.
 */
#include "model/ScreenModel.h"

#include "app/Platform.h"
#include "codegen/ScriptNames.h"
#include "editor/BitmapSelection.h"
#include "model/SharedRules.h"

#include <algorithm>
#include <utility>

namespace {

struct DefaultSize
{
    const char *kind;
    qint64 w;
    qint64 h;
};

// Kinds absent here, such as Button and SDBmp, fall back to 100 × 32; AddElement gives SDBmp its
// bitmap's size instead.
constexpr DefaultSize kDefaultSizes[] = {
    {"Label", 120, 28},          {"TextBox", 150, 34},       {"PasswordTextBox", 150, 34},
    {"CheckBox", 130, 32},       {"Slider", 180, 40},        {"Icon", 96, 80},
    {"Keyboard", 300, 160},      {"ListBox", 160, 100},      {"AnalogMeter", 140, 130},
    {"VerticalBarMeter", 70, 180}, {"Lamp", 120, 40},        {"Switch", 140, 42},
    {"ToggleSwitch", 140, 42},   {"RoundedButton", 140, 44},
};

} // namespace

QString BasicBool(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

QString OrientationTitle(bool landscape)
{
    return landscape ? QStringLiteral("Z4R Basic Screen Designer \u2014 Landscape 480 \u00D7 320")
                     : QStringLiteral("Z4R Basic Screen Designer \u2014 Portrait 320 \u00D7 480");
}

void DefaultElementSize(const QString &kind, qint64 &w, qint64 &h)
{
    w = 100;
    h = 32;
    for (const DefaultSize &row : kDefaultSizes) {
        if (SameText(kind, QLatin1String(row.kind))) {
            w = row.w;
            h = row.h;
            return;
        }
    }
}

void ScreenModel::EnsureModel()
{
    // A name made only of white space counts as empty.
    if (TrimText(ScreenName).isEmpty())
        ScreenName = QStringLiteral("createScreen");
    NormalizeSelection();
}

void ScreenModel::NormalizeSelection()
{
    // Clamps an out-of-range selection: with 5 elements, Selected 9 becomes 4 and -3 becomes -1.
    if (Elements.empty())
        Selected = -1;
    else if (Selected >= Count())
        Selected = Count() - 1;
    else if (Selected < -1)
        Selected = -1;
}

DesignElement *ScreenModel::ElementByIndex(qint64 index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    return &Elements[static_cast<size_t>(index)];
}

const DesignElement *ScreenModel::ElementByIndex(qint64 index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return &Elements[static_cast<size_t>(index)];
}

void ScreenModel::RemoveElementByIndex(qint64 index)
{
    if (index < 0 || index >= Count())
        return;
    Elements.erase(Elements.begin() + index);
    NormalizeSelection();
}

bool ScreenModel::HasValidSelection()
{
    EnsureModel();
    // std::as_const selects the const overload; calling HasValidSelection() on *this directly
    // would recurse into this one.
    return std::as_const(*this).HasValidSelection();
}

bool ScreenModel::HasValidSelection() const
{
    return Selected >= 0 && Selected < Count();
}

DesignElement *ScreenModel::SelectedElement()
{
    return HasValidSelection() ? ElementByIndex(Selected) : nullptr;
}

const DesignElement *ScreenModel::SelectedElement() const
{
    return HasValidSelection() ? ElementByIndex(Selected) : nullptr;
}

bool ScreenModel::HasKeyboard() const
{
    return std::any_of(Elements.begin(), Elements.end(),
                       [](const DesignElement &e) { return IsKind(e, "Keyboard"); });
}

QString ScreenModel::OrientationName() const
{
    return LandscapeMode ? QStringLiteral("Landscape") : QStringLiteral("Portrait");
}

qint64 ScreenModel::NextNumber() const
{
    // Returns the smallest number from 1 to 48 that no element holds: with 1, 2 and 4 taken it
    // returns 3. Count() + 1 is reached only when all 48 are taken.
    for (qint64 n = 1; n <= MaxElements; ++n) {
        const bool taken = std::any_of(Elements.begin(), Elements.end(),
                                       [n](const DesignElement &e) { return e.Number == n; });
        if (!taken)
            return n;
    }
    return Count() + 1;
}

QString ScreenModel::NextElementName(const QString &kind) const
{
    const QString base = UpperText(kind);
    std::vector<QString> taken;
    taken.reserve(Elements.size());
    // Existing names are upper-cased, so "label1" already blocks the candidate "LABEL1".
    for (const DesignElement &e : Elements)
        taken.push_back(UpperText(e.Name));
    for (qint64 i = 1; i <= 9999; ++i) {
        const QString candidate = base + DecimalText(i);
        if (std::find(taken.begin(), taken.end(), candidate) == taken.end())
            return candidate;
    }
    return base + DecimalText(Count() + 1);
}

QString ScreenModel::NameForElementNumber(qint64 n) const
{
    for (const DesignElement &e : Elements) {
        if (e.Number == n)
            return GeneratedName(e);
    }
    return DecimalText(n);
}

void ScreenModel::AddElement(const QString &kind, Platform &platform)
{
    EnsureModel();
    const bool isKeyboard = SameText(kind, QStringLiteral("Keyboard"));
    // The keyboard rule is checked before the element limit, so a second keyboard gets its own
    // message even on a full screen.
    if (isKeyboard && HasKeyboard()) {
        platform.ShowMessage(QStringLiteral("Only one keyboard can be added to a screen."));
        return;
    }
    if (Count() >= MaxElements) {
        platform.ShowMessage(
            QStringLiteral("The z4r_display component supports a maximum of 48 elements."));
        return;
    }

    const bool isBitmap = SameText(kind, QStringLiteral("SDBmp"));
    BmpFile file;
    SharedPicture picture;
    // When SelectSDBmp returns false the add ends with nothing changed; a true result must leave
    // picture set, as it is dereferenced below.
    if (isBitmap && !SelectSDBmp(platform, file, picture))
        return;

    qint64 w = 0;
    qint64 h = 0;
    if (isBitmap) {
        w = picture->width();
        h = picture->height();
    } else {
        DefaultElementSize(kind, w, h);
    }

    const qint64 number = NextNumber();
    // New elements are staggered 6 pixels apart in a cycle of 8: with 0 elements at (20, 20), with
    // 7 at (62, 62), with 8 back at (20, 20).
    const qint64 pos = 20 + (Count() % 8) * 6;
    DesignElement e(kind, number, pos, pos, w, h);

    if (isBitmap) {
        const QString path = ChooseBmpRuntimePath(platform, file.name);
        // An empty runtime path abandons the add; nothing has been stored in the model yet.
        if (path.isEmpty())
            return;
        e.Caption = file.name;
        e.BmpLocalPath = file.nativePath;
        e.BmpRuntimePath = path;
        e.BmpPicture = picture;
    }

    // Replaces the constructor's kind-plus-number name with the first free kind-plus-counter name.
    e.Name = NextElementName(kind);
    // A new element's background takes the current screen colour.
    e.BackgroundColor = ScreenColor;
    EnsureInside(e);
    Elements.push_back(std::move(e));
    Selected = Count() - 1;
    RequestRepaint();
}

void ScreenModel::EnsureInside(DesignElement &e) const
{
    // Icons are always forced back to 96 × 80.
    if (IsKind(e, "Icon")) {
        e.W = 96;
        e.H = 80;
    }
    const qint64 sw = ScreenPixelWidth();
    const qint64 sh = ScreenPixelHeight();
    // Size is clamped first to 1 .. screen size, then position to 0 .. screen minus size, so the
    // element fits. In portrait, W 500 at X 40 becomes W 320 at X 0.
    e.W = std::max<qint64>(1, std::min(sw, e.W));
    e.H = std::max<qint64>(1, std::min(sh, e.H));
    e.X = std::max<qint64>(0, std::min(sw - e.W, e.X));
    e.Y = std::max<qint64>(0, std::min(sh - e.H, e.Y));
}

void ScreenModel::UpdateStatus(const QString &text)
{
    StatusText = text;
    RequestRepaint();
}

void ScreenModel::RequestRepaint() const
{
    // With no hook set, a repaint request does nothing.
    if (RepaintRequested)
        RepaintRequested();
}

void ScreenModel::SetTitle(const QString &title)
{
    Title = title;
    if (TitleChanged)
        TitleChanged(title);
}

void ScreenModel::ShowSampledColor(const QString &text)
{
    if (SampledColorFieldChanged)
        SampledColorFieldChanged(text);
}
