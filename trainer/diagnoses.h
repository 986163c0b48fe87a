// The diagnoses of a failed check. Each looks at the blank-stripped answer
// (and, where it says so, the task's model answer) and returns the lines it
// adds to the comment list, in order; none has any other effect.
//
// Their rules are kept literally, with what follows from them: the function
// search is a plain substring search ("cost" is a wrongly written "cos",
// "sqrt" always contains a wrong "sqr"), and the operator comparison reads the
// answer only as far as the model answer reaches.
#pragma once

#include <QString>
#include <QStringList>

namespace diagnosistexts {
inline const QString fewerOpening = QStringLiteral("открывающихся скобок меньше,чем закрывающихся");
inline const QString moreOpening = QStringLiteral("открывающихся скобок больше,чем закрывающихся");
inline const QString missingBrackets = QStringLiteral("вы пропустили скобки");
inline const QString extraBrackets = QStringLiteral("вы написали лишние скобки");
inline const QString misplacedBrackets = QStringLiteral("скобки расставлены неверно");
inline const QString wrongFunction = QStringLiteral("ошибочно записана функция ");
inline const QString adjacentSigns = QStringLiteral("Два знака не должны стоять рядом");
inline const QString signOrder = QStringLiteral("неверно расставлены знаки");
} // namespace diagnosistexts

// Bracket counts, nesting and the comparison with the model's bracket total.
QStringList DiagnoseBrackets(const QString &answer, const QString &model);

// A function name not directly followed by "(", or followed by "()".
QStringList DiagnoseFunctions(const QString &answer);

// One line for each pair of neighbouring signs among + - * /.
QStringList DiagnoseAdjacentOperators(const QString &answer);

// One line when the answer's signs, read as far as the model answer is long,
// differ from the model's.
QStringList DiagnoseOperatorOrder(const QString &answer, const QString &model);

// The nesting reduction of DiagnoseBrackets on its working text
// ("-" + answer + "-"): passes that each remove every "(" ... ")" pair with no
// bracket inside that they meet, until a pass removes nothing. A pass does not
// look again at what a removal moved under its scan position; that costs only
// further passes, as the text left at the end is the same either way.
QString ReduceNesting(QString working);
