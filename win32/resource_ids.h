#pragma once
// Identifiers of the executable's resources, shared by horlo.rc and the code.

#define HORLO_ICON_RESOURCE 1
