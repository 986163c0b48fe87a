/*
 * Moves the pupil through the tasks and marks the checks. Activate has to come first, since
 * NextTask takes its limit from pageCount and CheckAnswer reads the filled table. CheckAnswer
 * judges against the row NextTask selected, and failedChecks carries the penalty from check to
 * check.
 */
#include "work.h"

#include "answercheck.h"
#include "diagnoses.h"
#include "tasks.h"

void Work::Activate()
{
    done = true;
    pageCount = taskCount + 1;
    FillAnswers(answers);
}

// Leaves tasksOver and the stored answers alone; NextTask resets them when task 1 opens.
void Work::Start(bool named)
{
    failedChecks = 0;
    task = 0;
    if (named)
        score = 0;
}

bool Work::NextTask()
{
    done = false;
    // Without this, repeating the last task's answer would count as unchanged; an empty first
    // check still does.
    curAnswer.clear();
    prevAnswer.clear();
    failedChecks = 0;
    // With 37 pages, task 35 moves on to 36, and at 36 the tasks are over.
    if (task < pageCount - 1) {
        task = qint16(task + 1);
        tasksOver = false;
        return true;
    }
    tasksOver = true;
    return false;
}

CheckResult Work::CheckAnswer(const QString &typed)
{
    CheckResult result;
    done = false;
    prevAnswer = curAnswer;
    curAnswer = typed;

    if (curAnswer != prevAnswer) {
        curAnswer = StripBlanks(curAnswer);
        const AnswerRow &row = answers[task];
        const QString &model = row[1];
        if (MatchesAccepted(curAnswer, row)) {
            result.verdict = CheckResult::Verdict::Solved;
            result.lines << checktexts::solved;
            // Must precede the reset: after three failures a solve adds 1 − 3/15 = 0.8.
            score = ScoreAfterSolve(score, failedChecks);
            failedChecks = 0;
            done = true;
        } else if (failedChecks == 4) {
            result.verdict = CheckResult::Verdict::ModelShown;
            result.modelAnswer = model;
            failedChecks = 0;
            done = true;
            result.lines << checktexts::showAnswer << checktexts::markUnchanged;
        } else {
            result.verdict = CheckResult::Verdict::Failed;
            result.lines << checktexts::failed;
            failedChecks = qint16(failedChecks + 1);
            result.lines << DiagnoseBrackets(curAnswer, model) << DiagnoseFunctions(curAnswer)
                         << DiagnoseAdjacentOperators(curAnswer) << DiagnoseOperatorOrder(curAnswer, model);
        }
    }

    result.newsOnCheckOff = !curAnswer.isEmpty() && done;
    return result;
}
