#include "diagnoses.h"

#include <array>

namespace {

const QString operatorSigns = QStringLiteral("+-*/");

const std::array<QString, 8> functionNames = {
    QStringLiteral("abs"), QStringLiteral("arctan"), QStringLiteral("sin"), QStringLiteral("cos"),
    QStringLiteral("exp"), QStringLiteral("ln"),     QStringLiteral("sqr"), QStringLiteral("sqrt"),
};

// The character at a 1-based position; past the end it is the empty text,
// which is no bracket and no sign.
QChar At(const QString &text, qsizetype position)
{
    return position >= 1 && position <= text.size() ? text[position - 1] : QChar();
}

bool IsSign(QChar c)
{
    return !c.isNull() && operatorSigns.contains(c);
}

int CountBrackets(const QString &text)
{
    return int(text.count(u'(') + text.count(u')'));
}

} // namespace

QString ReduceNesting(QString working)
{
    bool repeat = true;
    while (repeat) {
        repeat = false;
        qsizetype i = 0;
        qsizetype lastOpening = 0;
        // The position one past the end is looked at too; it holds nothing.
        while (i <= working.size()) {
            ++i;
            const QChar c = At(working, i);
            if (c == u'(') {
                lastOpening = i;
            } else if (c == u')' && lastOpening > 0) {
                // Positions lastOpening..i go; the scan goes on at i + 1, so
                // whatever moved into the removed span is not looked at again.
                working.remove(lastOpening - 1, i - lastOpening + 1);
                repeat = true;
                lastOpening = 0;
            }
        }
    }
    return working;
}

QStringList DiagnoseBrackets(const QString &answer, const QString &model)
{
    using namespace diagnosistexts;
    QStringList lines;

    const int opening = int(answer.count(u'('));
    const int closing = int(answer.count(u')'));
    if (opening < closing)
        lines << fewerOpening;
    if (opening > closing)
        lines << moreOpening;

    const QString reduced = ReduceNesting(u'-' + answer + u'-');
    const int modelTotal = CountBrackets(model);
    const int answerTotal = opening + closing;

    const bool matched = !reduced.contains(u'(') && !reduced.contains(u')');
    if (matched || opening != closing) {
        if (answerTotal % 2 == 0) {
            if (modelTotal > answerTotal)
                lines << missingBrackets;
            if (modelTotal < answerTotal)
                lines << extraBrackets;
        }
    } else {
        lines << misplacedBrackets;
    }
    return lines;
}

QStringList DiagnoseFunctions(const QString &answer)
{
    const QString padding = QStringLiteral("------");
    const QString working = padding + answer + padding;
    QStringList lines;
    for (const QString &name : functionNames) {
        const qsizetype length = name.size();
        // The working text shrinks from the front as occurrences are dealt
        // with; `dropped` counts the characters gone, so nothing is copied.
        qsizetype dropped = 0;
        const auto at = [&](qsizetype position) { return At(working, dropped + position); };
        // Position of the first occurrence in what is left, 0 when there is none.
        const auto first = [&]() -> qsizetype {
            const qsizetype index = working.indexOf(name, dropped);
            return index < 0 ? 0 : index - dropped + 1;
        };
        // The first occurrence followed by "(" is the first occurrence itself
        // exactly when that one is followed by "(", since none comes earlier.
        const auto isCall = [&](qsizetype p) { return p >= 1 && at(p + length) == u'('; };

        for (qsizetype p = first(); p >= 1; p = first()) {
            if (!isCall(p) || at(p + length + 1) == u')') {
                lines << diagnosistexts::wrongFunction + name;
                dropped += p + 1; // up to the occurrence's second letter
            }
            p = first();
            if (isCall(p) && at(p + length + 1) != u')')
                dropped += p + 1;
        }
    }
    return lines;
}

QStringList DiagnoseAdjacentOperators(const QString &answer)
{
    QStringList lines;
    for (qsizetype i = 1; i < answer.size(); ++i) {
        if (IsSign(At(answer, i)) && IsSign(At(answer, i + 1)))
            lines << diagnosistexts::adjacentSigns;
    }
    return lines;
}

QStringList DiagnoseOperatorOrder(const QString &answer, const QString &model)
{
    QString modelSigns;
    QString answerSigns;
    for (qsizetype i = 1; i <= model.size(); ++i) {
        if (IsSign(At(model, i)))
            modelSigns += At(model, i);
        if (IsSign(At(answer, i)))
            answerSigns += At(answer, i);
    }
    if (modelSigns != answerSigns)
        return {diagnosistexts::signOrder};
    return {};
}
