// The 12-point mark and the results file that every mark and name goes to.
#pragma once

#include <QByteArray>
#include <QString>

// The two-character mark text (" 1" … " 9", "10", "11", "12") of the band the
// score falls in. Bands are compared against exact float bounds: 4 − 2⁻²² is
// still " 1", 4 is " 2".
QString MarkText(float score);

// c:\expression.txt on Windows; where there are no drive letters, drive C:
// stands for the home directory: ~/expression.txt.
QString DefaultResultsPath();

// The bytes of one results line: the text in the 8-bit code page (windows-1251
// where the system has none of its own; "?" for what it cannot hold), CR LF.
QByteArray EncodeResultLine(const QString &text);

// Appends one line to the file with a single write, creating the file when it
// is missing and never truncating it. On failure returns false and sets
// `reason` to the system's explanation.
bool AppendLineToFile(const QString &path, const QString &text, QString *reason);
