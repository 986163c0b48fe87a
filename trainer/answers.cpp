/*
 * Holds the accepted answers as a constant list and copies them into a table that the caller owns.
 * Each entry carries its own task number, and that number, not the entry's place in the list,
 * picks the row. The order of the texts within an entry does matter, as the first one becomes the
 * model answer.
 */
#include "answers.h"

#include <initializer_list>

namespace {

struct TaskAnswers
{
    // Must be 1 to taskCount: it indexes the table directly, and row 0 is to stay empty.
    int task;
    // At most 10 texts, which fill alternatives 1 to 10; task 19 has the most, 8.
    std::initializer_list<const char *> texts; // the model answer first
};

// Written without blanks, as the blank-stripped answer is compared with them.
const TaskAnswers acceptedAnswers[] = {
    {1, {"x<=0", "not(x>0)"}},
    {2, {"xmod5=0"}},
    {3, {"xmod2<>0", "xmod2=1", "not(xmod2=0)"}},
    {4, {"(x>0)and(y>0)", "(y>0)and(x>0)"}},
    {5, {"(x<0)or(y<0)", "(y<0)or(x<0)"}},
    {6, {"x*y>0", "(x>0)and(y>0)or(x<0)and(y<0)", "(x<0)and(y<0)or(x>0)and(y>0)"}},
    {7, {"(xmod2=0)and(ymod2=0)", "(ymod2=0)and(xmod2=0)"}},
    {8, {"(xmod2=1)or(ymod2=1)", "(xmod2<>0)or(ymod2<>0)"}},
    {9,
     {"(xmod2=0)and(ymod2=1)or(xmod2=1)and(ymod2=0)", "(xmod2=1)and(ymod2=0)or(xmod2=0)and(ymod2=1)",
      "(xmod2=0)and(ymod2<>0)or(xmod2<>0)and(ymod2=0)", "(xmod2<>0)and(ymod2=0)or(xmod2=0)and(ymod2<>0)"}},
    {10, {"(xmod3=0)and(ymod5=0)", "(ymod5=0)and(xmod3=0)"}},
    {11, {"(xmod3=1)and(ymod2=0)", "(ymod2=0)and(xmod3=1)"}},
    {12, {"(xmod5=1)or(xmod5=2)", "(xmod5=2)or(xmod5=1)"}},
    {13, {"(xmod2=0)and(xmod3<>0)", "(xmod3<>0)and(xmod2=0)"}},
    {14, {"(a+b)/2=c", "c=(a+b)/2"}},
    {15, {"(x>5)and(x<25)"}},
    {16, {"(x<2)or(x>5)", "not((x>=2)and(x<=5))"}},
    {17, {"(x<y)and(y<z)"}},
    {18, {"(x>y)and(x>z)"}},
    {19,
     {"pi*r*r>a*a", "pi*sqr(r)>a*a", "a*a<pi*r*r", "a*a<pi*sqr(r)", "pi*r*r>sqr(a)", "pi*sqr(r)>sqr(a)",
      "sqr(a)<pi*r*r", "sqr(a)<pi*sqr(r)"}},
    {20, {"a=0"}},
    {21, {"b*b-4*a*c>=0", "sqr(b)-4*a*c>=0"}},
    {22, {"(nmod10)mod3=0", "nmod10mod3=0"}},
    {23, {"nmod10=ndiv10", "ndiv10=nmod10"}},
    {24, {"(nmod10+ndiv10)mod3=0", "(ndiv10+nmod10)mod3=0"}},
    {25, {"(nmod10+ndiv10)>=10", "(ndiv10+nmod10)>=10", "(nmod10+ndiv10)>9"}},
    {26, {"(x>0)and(y>0)", "(y>0)and(x>0)"}},
    {27, {"a=-b", "-a=b", "b=-a", "-b=a", "a+b=0", "b+a=0"}},
    {28,
     {"(m=ndiv10)or(m=nmod10)", "(m=nmod10)or(m=ndiv10)", "(ndiv10=m)or(nmod10=m)",
      "(nmod10=m)or(ndiv10=m)"}},
    {29, {"(nmod2=0)and(n>9)and(n<100)", "(nmod2=0)and(n>=10)and(n<100)", "(nmod2=0)and(n>=10)and(n<=99)"}},
    {30, {"(a=b)and(a=c)", "(a=b)and(b=c)"}},
    {31, {"(a<>b)and(a<>c)and(b<>c)", "(a<>b)and(b<>c)and(a<>c)", "(b<>c)and(a<>c)and(a<>b)"}},
    {32, {"(a=b)or(a=c)or(b=c)", "(a=b)or(b=c)or(a=c)"}},
    {33, {"(a<90)and(b<90)and(c<90)"}},
    {34, {"(a>90)or(b>90)or(c>90)"}},
    {35, {"(a>90)or(b>90)or(a+b<90)"}},
    {36, {"(a<90)and(b<90)and(a+b>90)"}},
};

} // namespace

void FillAnswers(AnswerTable &answers)
{
    for (const TaskAnswers &entry : acceptedAnswers) {
        // Alternative 0 is skipped here just as MatchesAccepted skips it. Task 3 has three texts,
        // so it fills 1 to 3 and leaves 4 to 10 as they were.
        int alternative = 1;
        // The texts are plain ASCII, which Latin-1 holds unchanged; Cyrillic letters in them would
        // not survive this conversion.
        for (const char *text : entry.texts)
            answers[entry.task][alternative++] = QString::fromLatin1(text);
    }
}
