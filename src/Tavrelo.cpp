// Tavrelo: a calculator for percentages, discounts and mark-ups.

#include "main_calc.h"
#include "toolkit/message_box_reporter.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The .ico holds every size the title bar and the taskbar ask for.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavrelo.ico")));
    tavrelo::MessageBoxReporter reporter;
    TFormTavreloCalculator window(reporter);
    FormTavreloCalculator = &window;
    window.show();
    return application.exec();
}
