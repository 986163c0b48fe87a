// The trainer's only window: its controls, the state of the pupil's work, and
// the handlers that lead the pupil from the name through the 36 tasks.
//
// The road of one answer: F3 in `answer` (or a click on `Check`) runs
// CheckAnswer, which strips the blanks, compares the answer with the task's
// row of `answers`, and writes the verdict and the diagnoses into `comment`.
// A solve or the fifth failure closes the task (`done`), and F2 or `news`
// opens the next one through NextTask. F4 or `balls` turns the score into a
// mark (ShowMark), which goes to the results file with the pupil's name.
#pragma once

#include "answers.h"
#include "mark.h"

#include <QMainWindow>
#include <QString>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class TaskPage;

class frmexpr : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmexpr(const QString &resultsFile = DefaultResultsPath(), QWidget *parent = nullptr);

    // The four procedures of the pupil's work.
    void StartWork();
    void NextTask();
    void CheckAnswer();
    void ShowMark();

    // Adds one line to the results file; if that fails the pupil is told and
    // the work goes on without the line.
    void AppendResultLine(const QString &text);

    // Sets the starting state. Bound to the window's first activation; safe to
    // run again, which keeps the focus and the buttons as they are.
    void Activate();

    // The state of the work, zero or empty until the first activation.
    qint16 task = 0;          // 0 before the first task and after StartWork, then 1 to 36
    qint16 failedChecks = 0;  // failed checks of the current task, 0 to 4
    float score = 0;          // each solve adds 1 − failedChecks/15
    bool done = false;        // no task is open for checking, so F2 may open the next
    qint16 pageCount = 0;     // 37 from the first activation on
    bool activated = false;
    bool nameTyped = false;   // something was typed into Txt_Name; never cleared
    bool tasksOver = false;   // task 36 is behind us: F3 checks nothing
    QString prevAnswer;
    QString curAnswer;
    AnswerTable answers;

    // The controls, named as the school's teachers know them.
    QLabel *а;                       // the title
    std::array<TaskPage *, 37> OLE1; // page 0 is the empty title page
    QLineEdit *mark;
    QLabel *Picture1;
    QLabel *Label1;
    QPushButton *news;
    QLineEdit *answer;
    QLabel *Label3;
    QPushButton *Check;
    QLabel *Label2;
    QLabel *Lbl_Name;
    QPushButton *balls;
    QListWidget *comment;
    QLineEdit *Txt_Name;
    QMenu *program;
    QAction *auther;
    QAction *cells;
    QAction *instruction;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BuildControls();
    void answer_KeyDown(int keyCode);
    void Txt_Name_KeyDown(int keyCode);
    void Txt_Name_Click();
    // A modal box with the title, the text and an OK button.
    void ShowMessage(const QString &title, const QString &text);

    QString resultsPath;
};
