#include "frmexpr.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.exprtrainer.expr"));
    frmexpr window;
    window.show();
    // The starting state is set when the window first becomes active; ask for
    // that at once, also where no window manager hands out the focus.
    window.activateWindow();
    return app.exec();
}
