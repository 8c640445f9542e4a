#pragma once

// Small picture files made inside a test: BMPs of the depths the device
// shows, and pictures of other formats that carry a .bmp name.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

namespace PictureFiles {

inline void Le16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

inline void Le32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// The 14-byte file header and the 40-byte information header of an
// uncompressed (or bit-field) bottom-up BMP.
inline QByteArray BmpHeaders(int w, int h, int bits, quint32 compression, quint32 extra, quint32 imageBytes)
{
    QByteArray out("BM");
    const quint32 offset = 14 + 40 + extra;
    Le32(out, offset + imageBytes);
    Le32(out, 0);
    Le32(out, offset);
    Le32(out, 40);
    Le32(out, quint32(w));
    Le32(out, quint32(h));
    Le16(out, 1);
    Le16(out, quint32(bits));
    Le32(out, compression);
    Le32(out, imageBytes);
    Le32(out, 2835);
    Le32(out, 2835);
    Le32(out, 0);
    Le32(out, 0);
    return out;
}

inline qint64 RowBytes(int w, int bits)
{
    return (qint64(w) * bits + 31) / 32 * 4;
}

// A 16-bit BMP filled with one RGB565 value: 5-6-5 bit fields, or the plain
// 5-5-5 layout when fields is false.
inline QByteArray Bmp16(int w, int h, quint16 rgb565, bool fields)
{
    const qint64 row = RowBytes(w, 16);
    QByteArray out = BmpHeaders(w, h, 16, fields ? 3 : 0, fields ? 12 : 0, quint32(row * h));
    quint16 pixel = rgb565;
    if (fields) {
        Le32(out, 0xF800);
        Le32(out, 0x07E0);
        Le32(out, 0x001F);
    } else {
        pixel = quint16(((rgb565 >> 11) & 0x1F) << 10 | ((rgb565 >> 6) & 0x1F) << 5 | (rgb565 & 0x1F));
    }
    QByteArray line;
    for (int x = 0; x < w; ++x)
        Le16(line, pixel);
    line.append(QByteArray(row - line.size(), '\0'));
    for (int y = 0; y < h; ++y)
        out += line;
    return out;
}

inline QByteArray Encoded(int w, int h, const char *format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 10));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 24-bit BMP as Qt writes one.
inline QByteArray Bmp24(int w, int h)
{
    return Encoded(w, h, "BMP");
}

// A complete 1 x 1 GIF, written by hand: Qt may be built without a GIF writer.
inline QByteArray Gif1x1()
{
    return QByteArray::fromHex(
        "474946383961010001008000000000FFFFFF21F90401000000002C00000000010001000002024401003B");
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A 24-bit BMP of w x h black pixels, written a row at a time so that a
// large one never sits in memory.
inline bool WriteBlackBmp(const QString &path, int w, int h)
{
    const qint64 row = RowBytes(w, 24);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray headers = BmpHeaders(w, h, 24, 0, 0, quint32(row * h));
    const QByteArray line(row, '\0');
    if (file.write(headers) != headers.size())
        return false;
    for (int y = 0; y < h; ++y) {
        if (file.write(line) != line.size())
            return false;
    }
    return true;
}

} // namespace PictureFiles
