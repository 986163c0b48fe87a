#include "frmexpr.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.exprtrainer.expr"));
    frmexpr window;
    window.show();
    return app.exec();
}
