/*
 * Loads a task's embedded text and parses it into paragraphs, moving the markup out of the text
 * into positions.
 */
#include "statements.h"

#include "tasks.h"

#include <QFile>

namespace {

const QChar paragraphEnd = u'¶';
const QChar raiseNext = u'^';

} // namespace

QList<Paragraph> ParseStatement(const QString &stored)
{
    QList<Paragraph> paragraphs;
    QStringList lines = stored.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the newline after the last paragraph
    for (QString line : lines) {
        // The carriage return goes first, or the end mark before it would not be found.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.endsWith(paragraphEnd))
            line.chop(1);
        Paragraph paragraph;
        for (qsizetype i = 0; i < line.size(); ++i) {
            // "x^2" becomes "x2" with position 1 raised; a "^" that ends the line stays as text.
            if (line[i] == raiseNext && i + 1 < line.size()) {
                paragraph.superscripts.append(paragraph.text.size());
                ++i;
            }
            paragraph.text.append(line[i]);
        }
        paragraphs.append(paragraph);
    }
    return paragraphs;
}

QList<Paragraph> Statement(int task)
{
    if (task < 1 || task > taskCount)
        return {};
    // Two digits with a leading zero: task 7 reads 07.txt.
    QFile file(QStringLiteral(":/statements/%1.txt").arg(task, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseStatement(QString::fromUtf8(file.readAll()));
}
