#include "frmexpr.h"
#include "resultsfile.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    KeepRunningPastFileSizeLimit();
    // On X11 the application name is the class of the window's WM_CLASS, which the
    // desktop entry's StartupWMClass names; set it so that it does not follow the name
    // the program was started by. The caption stays the window's own title.
    QCoreApplication::setApplicationName(QStringLiteral("expr-trainer"));
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.exprtrainer.expr"));
    frmexpr window;
    window.show();
    // The starting state is set when the window first becomes active; ask for
    // that at once, also where no window manager hands out the focus.
    window.activateWindow();
    return app.exec();
}
