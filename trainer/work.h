// The pupil's work apart from the window: the state that the marks depend on
// and the rules that change it at the start, at the next task and at a
// check. The window holds one, asks it what happened, and shows that; only
// these rules write the state. Each field says below what it holds.
#pragma once

#include "answers.h"

#include <QString>
#include <QStringList>

// What one check found, and what the window is to do about it.
struct CheckResult
{
    enum class Verdict {
        Unchanged,  // the typed text equals the last stripped answer: nothing counted
        Solved,     // the score grew and the task is closed
        Failed,     // counted; the lines hold the verdict and the diagnoses
        ModelShown, // the fifth failure: the model answer goes into the answer box
    };

    Verdict verdict = Verdict::Unchanged;
    QStringList lines;   // for the comment list, in order
    QString modelAnswer; // with ModelShown: the text for the answer box
    // The check's closing switch: the task is closed (`done`) and the stripped
    // answer is not empty, so `news` goes on and `Check` off.
    bool newsOnCheckOff = false;
};

class Work
{
public:
    // On every activation: `done` set, the pages counted, the answers filled.
    void Activate();

    // The start of the work: no failed checks, back to the title page
    // (`task` 0); a named pupil also starts from a score of 0.
    void Start(bool named);

    // Opens the next task and returns true; after the last task returns false
    // instead: the tasks are over, `task` stays at the last one, and no check
    // runs until a task opens again.
    bool NextTask();

    // Checks the answer as typed against the current task.
    CheckResult CheckAnswer(const QString &typed);

    qint16 Task() const { return task; }
    qint16 FailedChecks() const { return failedChecks; }
    float Score() const { return score; }
    bool Done() const { return done; }
    bool TasksOver() const { return tasksOver; }
    qint16 PageCount() const { return pageCount; }
    const QString &PrevAnswer() const { return prevAnswer; }
    const QString &CurAnswer() const { return curAnswer; }
    const AnswerTable &Answers() const { return answers; }

private:
    qint16 task = 0;         // 0 before the first task and after Start, then 1 to taskCount
    qint16 failedChecks = 0; // failed checks of the current task, 0 to 4
    float score = 0;         // each solve adds 1 − failedChecks/15
    bool done = false;       // no task is open for checking, so the next may open
    bool tasksOver = false;  // the last task is behind us: no check runs
    qint16 pageCount = 0;    // taskCount + 1 from the first activation on
    QString prevAnswer;      // during a check: the stripped answer of the one before
    QString curAnswer;       // the stripped answer of the last check
    AnswerTable answers;
};
