// A stock Qt window with the boxes the program draws its own way: a titled
// group box round a line edit, as any Qt Widgets program shows them, in the
// style and palette Qt gives it. It writes down the contrast that Qt reports
// the desktop asks for, at start and at every change ("contrast: high"), so
// that a test can hold what Qt was told beside what it shows. Qt reports the
// contrast from 6.10 on.

#include <QAccessibilityHints>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyleHints>
#include <QVBoxLayout>

#include <cstdio>

namespace {

void writeDown(Qt::ContrastPreference contrast) {
    std::printf("contrast: %s\n", contrast == Qt::ContrastPreference::HighContrast ? "high" : "no preference");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QAccessibilityHints* hints = QGuiApplication::styleHints()->accessibility();
    writeDown(hints->contrastPreference());
    QObject::connect(hints, &QAccessibilityHints::contrastPreferenceChanged, writeDown);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Stock Qt boxes"));
    auto* box = new QGroupBox(QStringLiteral("Source values"), &window);
    auto* field = new QLineEdit(box);
    (new QVBoxLayout(box))->addWidget(field);
    (new QVBoxLayout(&window))->addWidget(box);
    window.setFixedSize(320, 120);
    window.show();
    return application.exec();
}
