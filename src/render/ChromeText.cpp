/*
 * Measures chrome texts with Qt font metrics on a fixed-resolution picture and memoises three
 * results, widths, fitted sizes and elided strings, in separate bounded hash caches keyed by text,
 * size, weight and room. FittedTextSettings and ElidedValueText measure through ChromeTextWidth,
 * so their misses fill the width cache as well. ClearChromeTextCache empties all three caches.
 */
#include "render/ChromeText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace {

// The cache key; points compare as exact floats, so 12.0 and 12.25 are separate entries.
struct TextKey
{
    QString text;
    float points;
    bool bold;
    qint64 width; // 0 where the room plays no part
    friend bool operator==(const TextKey &, const TextKey &) = default;
};

// Hashes the same four fields that operator== compares, so equal keys always land in the same
// bucket.
size_t qHash(const TextKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.points, key.bold, key.width);
}

// Keeps a cache from growing without end while the user types ever new values.
constexpr qsizetype MaxCachedTexts = 4096;

// A full cache is not trimmed but emptied: the 4,097th distinct key clears all 4,096 entries and
// is stored alone.
template <typename Value> class TextCache
{
  public:
    // compute runs only on a miss; its result is stored before it is returned.
    template <typename Compute> Value Get(const TextKey &key, Compute compute)
    {
        const auto found = m_values.constFind(key);
        if (found != m_values.cend())
            return found.value();
        if (m_values.size() >= MaxCachedTexts)
            m_values.clear();
        const Value value = compute();
        m_values.insert(key, value);
        return value;
    }
    void Clear() { m_values.clear(); }

  private:
    QHash<TextKey, Value> m_values;
};

// Each cache is created on first use and shared by every caller for the rest of the run.
TextCache<qreal> &WidthCache()
{
    static TextCache<qreal> cache;
    return cache;
}

TextCache<TextSettings> &FitCache()
{
    static TextCache<TextSettings> cache;
    return cache;
}

TextCache<QString> &ElideCache()
{
    static TextCache<QString> cache;
    return cache;
}

// Measures on a 96 dpi picture, where a point is 4/3 of a pixel, as on the canvas.
const QImage &MeasuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

// The point size is scaled by 96 over the device's logical dpi, and a dpi of 0 or less counts as
// 96, so a device reporting 96 keeps 12 pt at 12.
QFontMetricsF Metrics(const TextSettings &settings)
{
    QFont font(ChromeFontFamily());
    const int dpi = MeasuringDevice().logicalDpiY();
    font.setPointSizeF(double(settings.points) * 96.0 / double(dpi > 0 ? dpi : 96));
    font.setBold(settings.bold);
    return QFontMetricsF(font, &MeasuringDevice());
}

} // namespace

QString ChromeFontFamily()
{
    return QStringLiteral("Arial");
}

qreal ChromeTextWidth(const QString &text, const TextSettings &settings)
{
    // The room is keyed as 0, so one text in one setting is measured once whatever its cell.
    return WidthCache().Get({text, settings.points, settings.bold, 0},
                            [&] { return Metrics(settings).horizontalAdvance(text); });
}

TextSettings FittedTextSettings(const QString &text, const TextSettings &settings, qint64 width)
{
    return FitCache().Get({text, settings.points, settings.bold, width}, [&] {
        // Example: 12 pt tries 12, 11.75, 11.5 and so on down to 8 exactly, since quarter steps
        // are exact in float; a request under 8 pt skips the loop.
        for (float points = settings.points; points >= MinimumFittedPoints; points -= FittedPointsStep) {
            const TextSettings candidate{points, settings.bold};
            if (ChromeTextWidth(text, candidate) <= qreal(width))
                return candidate;
        }
        return TextSettings{std::min(settings.points, MinimumFittedPoints), settings.bold};
    });
}

QString ElidedValueText(const QString &text, const TextSettings &settings, qint64 width)
{
    return ElideCache().Get({text, settings.points, settings.bold, width}, [&] {
        // A text that fits is returned unchanged; a negative room is treated as 0 by the elision.
        if (ChromeTextWidth(text, settings) <= qreal(width))
            return text;
        return Metrics(settings).elidedText(text, Qt::ElideRight, qreal(std::max<qint64>(width, 0)));
    });
}

void ClearChromeTextCache()
{
    WidthCache().Clear();
    FitCache().Clear();
    ElideCache().Clear();
}
