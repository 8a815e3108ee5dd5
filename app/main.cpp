#include <QApplication>

#include "App.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane BlackJack"));
    kelvane::App app(QCoreApplication::applicationDirPath().toStdString());
    app.Start();
    return QApplication::exec();
}
