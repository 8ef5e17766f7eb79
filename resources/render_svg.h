// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The program's one drawing, its SVG icon, rendered to a square image with
// transparency: every raster icon, on Linux and in the Windows icon file,
// is made this way, so they all look alike.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace horlo {

inline QImage RenderSquare(QSvgRenderer& drawing, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    painter.end();
    return image;
}

}  // namespace horlo
