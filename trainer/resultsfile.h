// The results file that the pupil's name and every mark go to: where it is,
// the bytes of a line, and appending a line whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

// c:\expression.txt on Windows; where there are no drive letters, drive C:
// stands for the home directory: expression.txt in $HOME, or, where HOME is
// unset or empty, in the account's home from the password database. An account
// with no home at all writes to the temporary directory (QDir::tempPath()),
// never to the root directory by accident.
QString DefaultResultsPath();

// The bytes of one results line: the text in the 8-bit code page (windows-1251
// where the system has none of its own; "?" for what it cannot hold), CR LF.
QByteArray EncodeResultLine(const QString &text);

// Appends one line to the file, creating the file when it is missing. The line
// goes in one write, which keeps lines whole when two trainers append at once;
// a short write (disk full, file-size limit) is continued, and when the rest
// fails too, our fragment is cut back off (CutBackFragment), so the line is in
// the file whole or not at all. That fragment is all the program ever removes.
// Off Windows the file is locked (flock) from the write through the cut-back,
// so another trainer appends only before or after. On failure returns false
// and sets `reason` to the system's explanation.
bool AppendLineToFile(const QString &path, const QString &text, QString *reason);

#ifndef Q_OS_WIN
// Truncates the open file back to `begin` if it still ends at `end`, where the
// fragment that we wrote from `begin` ended; returns whether it did. Whatever
// was appended after our fragment keeps the file as it is.
bool CutBackFragment(int fd, qint64 begin, qint64 end);
#endif

// Where files have a size limit (ulimit -f), a write past it would end the
// program with SIGXFSZ, and the pupil's work with it; ignored, the write fails
// with EFBIG instead, which AppendLineToFile reports. Called once at start.
void KeepRunningPastFileSizeLimit();
