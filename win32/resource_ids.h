// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Identifiers of the executable's resources, shared by horlo.rc and the code.

#define HORLO_ICON_RESOURCE 1
// The chime, of the custom type "WAVE", in US English.
#define HORLO_CHIME_RESOURCE 102
