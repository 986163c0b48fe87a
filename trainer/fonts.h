// The fonts the window was drawn with, or their twins where they are missing.
#pragma once

#include <QString>

// `family` when the system has it; otherwise the first installed font with
// its metrics (Liberation Serif for Times New Roman, Liberation Sans for
// Arial) or, for Impact, a narrow sans with digits. Asking Qt for a missing
// family directly would make it search the system for a fallback at every
// new style, which slows the start, and Debian maps a missing Impact to a
// symbol font that draws no digits.
QString InstalledFamily(const QString &family);
