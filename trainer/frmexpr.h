// The trainer's only window: its controls, and the handlers that lead the
// pupil from the name through the tasks.
//
// The road of one answer: F3 in `answer` (or a click on `Check`) runs
// CheckAnswer, which hands the typed text to the work; the work strips the
// blanks, compares the answer with the task's row of `answers` and says what
// it found, and the window writes the verdict and the diagnoses into
// `comment`. A solve or the fifth failure closes the task (`done`), and F2 or
// `news` opens the next one through NextTask. F4 or `balls` turns the score
// into a mark (ShowMark).
//
// The results file gets the pupil's name once, as a line of its own, when the
// work starts, and each mark as a line of its own. A name whose line could not
// be written is written before the next mark, and no mark goes in without it.
#pragma once

#include "resultsfile.h"
#include "tasks.h"
#include "work.h"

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

    // Sets the starting state. Bound to the window's first activation; safe to
    // run again, which keeps the focus and the buttons as they are.
    void Activate();

    // The pupil's work as it stands, and the window's own two flags, to read.
    const Work &State() const { return work; }
    bool Activated() const { return activated; }
    bool NameTyped() const { return nameTyped; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BuildControls();

    // The handlers of the controls' events.
    void answer_KeyDown(int key);
    void Txt_Name_KeyDown(int key);
    void Txt_Name_Click();

    // The four procedures of the pupil's work: each lets the work decide,
    // then shows the outcome in the controls.
    void StartWork();
    void NextTask();
    void CheckAnswer();
    void ShowMark();

    // Adds one line to the results file and returns true; if that fails the
    // pupil is told, the work goes on without the line, and it returns false.
    bool AppendResultLine(const QString &text);
    // Writes the owed name's line, if there is one; returns true when no name
    // is owed any more.
    bool WriteOwedName();

    // A modal box with the title, the text and an OK button.
    void ShowMessage(const QString &title, const QString &text);

    Work work;
    bool activated = false;
    bool nameTyped = false; // something was typed into Txt_Name; never cleared
    QString resultsPath;
    // The pupil's name while its line is not in the results file yet; empty
    // when nothing is owed (an empty name writes no line). The next mark
    // writes it first (WriteOwedName).
    QString owedName;

    // The controls, under their names: `balls` is the mark button, `cells` the
    // menu item of the goals, `auther` that of the author, and the title `а` is
    // the Cyrillic letter U+0430, which looks like a Latin a.
    QLabel *а = nullptr;
    std::array<TaskPage *, taskCount + 1> OLE1{}; // page 0 is the empty title page
    QLineEdit *mark = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *news = nullptr;
    QLineEdit *answer = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Check = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Lbl_Name = nullptr;
    QPushButton *balls = nullptr;
    QListWidget *comment = nullptr;
    QLineEdit *Txt_Name = nullptr;
    QMenu *program = nullptr;
    QAction *auther = nullptr;
    QAction *cells = nullptr;
    QAction *instruction = nullptr;
};
