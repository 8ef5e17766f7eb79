// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Renders the SVG icon to a PNG of the given square size, so the raster
// icons always follow the one source drawing.
#include <QCoreApplication>
#include <QSvgRenderer>
#include <cstdio>

#include "resources/render_svg.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (!renderer.isValid() || size <= 0)
        return 1;
    return horlo::RenderSquare(renderer, size).save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
