/*
 * Strips a typed answer, compares it exactly, case included, with a row's accepted texts, and
 * works out the score after a solve.
 */
#include "answercheck.h"

QString StripBlanks(const QString &typed)
{
    QString stripped;
    stripped.reserve(typed.size());
    for (QChar c : typed) {
        if (c != u' ')
            stripped.append(c);
    }
    return stripped;
}

bool MatchesAccepted(const QString &stripped, const AnswerRow &row)
{
    if (stripped.isEmpty())
        return false;
    for (int alternative = 1; alternative < answerAlternatives; ++alternative) {
        if (!row[alternative].isEmpty() && row[alternative] == stripped)
            return true;
    }
    return false;
}

float ScoreAfterSolve(float score, qint16 failedChecks)
{
    const double sum = static_cast<double>(score) + 1.0;
    // From score 2 with 3 failed checks: 3 - 0.2, returned as the float nearest 2.8.
    const double penalty = static_cast<double>(failedChecks) / 15.0;
    return static_cast<float>(sum - penalty);
}
