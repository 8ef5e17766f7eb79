// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "resources/embedded.h"

#include <QResource>

namespace horlo::embedded {

const char* const kChime = ":/chime.wav";
const char* const kIcons = ":/icons";
const char* const kIcon64 = ":/icons/horlo-64.png";

}  // namespace horlo::embedded

namespace horlo {

QByteArray EmbeddedChime()
{
    // The resource is stored uncompressed, so nothing is copied.
    const QResource chime(QString::fromUtf8(embedded::kChime));
    return QByteArray::fromRawData(reinterpret_cast<const char*>(chime.data()), chime.size());
}

}  // namespace horlo
