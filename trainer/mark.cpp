#include "mark.h"

#include <array>

namespace {

// Lower bounds of the marks " 2" to "12": 3n − 2 for mark n. All are exact floats.
constexpr std::array<float, 11> bandFloors = {4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34};

} // namespace

QString MarkText(float score)
{
    int mark = 1;
    for (float floor : bandFloors) {
        if (score >= floor)
            ++mark;
    }
    return QStringLiteral("%1").arg(mark, 2);
}
