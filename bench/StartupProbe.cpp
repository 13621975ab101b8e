// The program's own start-up, ended as soon as its window has been painted once.
#include "ApplicationTitle.h"
#include "FirstPaint.h"
#include "Fonts.h"
#include "Pictures.h"
#include "UntMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationDisplayName(qm::ApplicationTitle());
    QApplication::setWindowIcon(qm::BuiltIn::ApplicationIcon());
    qm::InstallFontSubstitutions();
    TfrmMain window(qm::ProcessGlobal(), qm::Environment::System());
    FirstPaint probe;
    window.imgBackground->installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
