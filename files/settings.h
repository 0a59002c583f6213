#pragma once
// The settings file: the drawing file's path between runs.
#include <QString>

// The first line of the settings file.
QString ini_Header();

// Reads fil_Ini and sets fil_Dxf; one plain message per line that is
// neither empty nor the header.
void red_Ini();

// Replaces fil_Ini with the header and fil_Dxf. On failure the old file
// stays as it was and the user is told; returns whether it was written.
bool wrt_Ini();
