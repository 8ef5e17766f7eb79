# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The sizes the program's icon is rasterised at, each an image of its own so
# that nothing shows it stretched: 32 and 16 first, the window's and the
# task bar's at 96 dots per inch; each of those grown to 120, 144, 168 and
# 192 dots per inch (the image box's 40 to 64, the title bar's 20 to 32);
# 128 and 256 for file managers' and Explorer's large views.
set(HORLO_ICON_SIZES 32 16 20 24 28 40 48 56 64 128 256)
