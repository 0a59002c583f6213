#pragma once
// The window platform layer: twips, the program's controls, its windows and
// the seams through which the windows meet the user.
#include "ui/platform/controls.h"  // IWYU pragma: export
#include "ui/platform/dialogs.h"   // IWYU pragma: export
#include "ui/platform/forms.h"     // IWYU pragma: export
#include "ui/platform/twips.h"     // IWYU pragma: export
