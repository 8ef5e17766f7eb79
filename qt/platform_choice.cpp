// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace horlo {

void PreferX11WhereAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Qt falls back to the next platform in the list when X cannot be
    // reached after all, so the program still runs, without the effects.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void SendImagesOverTheConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace horlo
