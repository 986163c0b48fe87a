// The pure rules of the answer check: blank stripping, matching against the
// accepted answers, and the score a solve earns.
#pragma once

#include "answers.h"

#include <QString>

namespace checktexts {
inline const QString solved = QStringLiteral("Задание выполнено верно. Молодец.");
inline const QString failed = QStringLiteral("вы допустили ошибку");
inline const QString showAnswer = QStringLiteral("Просмотрите правильный ответ");
inline const QString markUnchanged = QStringLiteral("Ваша отметка, к сожалению, не изменилась");
} // namespace checktexts

// Removes every blank (U+0020) and nothing else: tabs and no-break spaces stay.
QString StripBlanks(const QString &typed);

// True when the stripped answer is not empty and equals one of alternatives
// 1 to 10 of the row; empty alternatives never match.
bool MatchesAccepted(const QString &stripped, const AnswerRow &row);

// The score after a solve that came after `failedChecks` failed checks:
// (score + 1) − failedChecks/15 in double precision, rounded once to float.
// Forming it in float drifts: five solves at the fourth check would give
// 3.9999998 instead of 4, and the mark bands compare the stored value exactly.
float ScoreAfterSolve(float score, qint16 failedChecks);
