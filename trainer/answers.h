// The accepted answers of the tasks and the table the work keeps them in.
#pragma once

#include "tasks.h"

#include <QString>
#include <array>

// answers[task][alternative]: task 0 to taskCount, alternative 0 to 10. Row 0 and
// alternative 0 stay empty; alternative 1 is the model answer; an empty text
// marks an absent alternative.
constexpr int answerTasks = taskCount + 1;
constexpr int answerAlternatives = 11;
using AnswerRow = std::array<QString, answerAlternatives>;
using AnswerTable = std::array<AnswerRow, answerTasks>;

// Stores the 82 fixed accepted answers into their elements, replacing what
// they held; every other element is left alone.
void FillAnswers(AnswerTable &answers);
