// The 12-point mark that the score earns.
#pragma once

#include <QString>

// The two-character mark text (" 1" … " 9", "10", "11", "12") of the band the
// score falls in. Bands are compared against exact float bounds: 4 − 2⁻²² is
// still " 1", 4 is " 2".
QString MarkText(float score);
