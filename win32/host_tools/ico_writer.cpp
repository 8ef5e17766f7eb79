// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Writes the Windows icon file of the program from its SVG drawing: one
// image for each size given, in that order (cmake/icon_sizes.cmake), each
// with 256 colours and a transparency mask, as Windows' icon format (ICONDIR, then a BITMAPINFOHEADER, palette,
// colour pixels and mask per image) lays them out. Qt draws and quantises;
// the bytes are written here.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "resources/render_svg.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Pixels at least half covered are shown; the mask hides the others.
bool Shown(QRgb pixel) { return qAlpha(pixel) >= 128; }

// The image as an icon entry: its header, 256-colour palette, colour
// pixels and mask, rows bottom-up and each padded to four bytes.
Bytes IconImage(const QImage& argb)
{
    const int size = argb.width();
    QImage opaque(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            opaque.setPixel(x, y, Shown(pixel) ? qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) : qRgb(0, 0, 0));
        }
    const QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QList<QRgb> palette = indexed.colorTable();

    const int colourRow = (size + 3) / 4 * 4;
    const int maskRow = (size + 31) / 32 * 4;
    Bytes out;
    Put(out, 40, 4);            // header size
    Put(out, static_cast<std::uint32_t>(size), 4);
    Put(out, static_cast<std::uint32_t>(2 * size), 4);  // colour and mask stacked
    Put(out, 1, 2);             // planes
    Put(out, 8, 2);             // bits per pixel
    Put(out, 0, 4);             // no compression
    Put(out, static_cast<std::uint32_t>((colourRow + maskRow) * size), 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, 256, 4);           // colours used
    Put(out, 0, 4);
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
        out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
        out.push_back(static_cast<std::uint8_t>(qRed(colour)));
        out.push_back(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        const uchar* row = indexed.constScanLine(y);
        out.insert(out.end(), row, row + size);
        out.resize(out.size() + static_cast<std::size_t>(colourRow - size), 0);
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(maskRow), 0);
        for (int x = 0; x < size; ++x)
            if (!Shown(argb.pixel(x, y)))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.ico SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid())
        return 1;
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0 || size > 256)
            return 2;
        sizes.push_back(size);
    }
    std::vector<Bytes> images;
    for (int size : sizes)
        images.push_back(IconImage(horlo::RenderSquare(drawing, size).convertToFormat(QImage::Format_ARGB32)));

    Bytes out;
    Put(out, 0, 2);  // reserved
    Put(out, 1, 2);  // an icon, not a cursor
    Put(out, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // 256 is written as 0.
        out.push_back(static_cast<std::uint8_t>(sizes[i] % 256));
        out.push_back(static_cast<std::uint8_t>(sizes[i] % 256));
        out.push_back(0);  // 256 colours are written as 0
        out.push_back(0);
        Put(out, 1, 2);    // planes
        Put(out, 8, 2);    // bits per pixel
        Put(out, static_cast<std::uint32_t>(images[i].size()), 4);
        Put(out, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images)
        out.insert(out.end(), image.begin(), image.end());

    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    return file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size()))
                   == static_cast<qint64>(out.size())
               ? 0
               : 1;
}
