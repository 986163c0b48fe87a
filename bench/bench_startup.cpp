// Start-up of the trainer's window against a bare window with one line edit:
// from the start of main() to the end of the window's first paint, and the
// peak memory of the process. One measurement a run; startup.sh runs both
// kinds many times and compares them.
//   bench_startup expr | bare
#include "frmexpr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/resource.h>

namespace {

// Quits once the first paint of the watched widget has gone through.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
    bool seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    const bool trainer = argc > 1 && std::strcmp(argv[1], "expr") == 0;

    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (trainer) {
        window = std::make_unique<frmexpr>();
    } else {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLineEdit);
    }
    FirstPaint firstPaint;
    window->centralWidget()->installEventFilter(&firstPaint);
    window->show();
    window->activateWindow();
    app.exec();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s %.3f ms %ld KiB\n", trainer ? "expr" : "bare", clock.nsecsElapsed() / 1e6,
                usage.ru_maxrss);
    return firstPaint.seen ? 0 : 1;
}
