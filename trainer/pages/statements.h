// The statements of the tasks, compiled into the program from statements/NN.txt.
//
// Each file holds one paragraph a line, and a line ends in "¶" so that a trailing
// blank stays visible and no editor drops it. A "^" raises the character after it
// (the square in "aх²" of tasks 20 and 21). Many variables are written with the
// Cyrillic look-alikes х, у, а, с of the Latin letters that the pupil types; the
// files keep them exactly, and the tests check each one.
#pragma once

#include <QList>
#include <QString>

struct Paragraph
{
    QString text;                  // as shown, blanks included, without the markup
    QList<qsizetype> superscripts; // positions in `text` of the raised characters
};

// The paragraphs of task `task` (1 to taskCount), the last one possibly empty;
// nothing for any other number, the empty title page among them.
QList<Paragraph> Statement(int task);

// The statement's file format, apart from where the file comes from.
QList<Paragraph> ParseStatement(const QString &stored);
