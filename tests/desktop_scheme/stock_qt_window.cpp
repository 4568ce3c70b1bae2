// A stock Qt window, as any Qt Widgets program shows one: a label in a
// window, in whatever palette Qt gives it. It writes down the colour scheme
// that Qt reports, at start and at every change ("colour scheme: dark"), so
// that a test can hold what Qt was told beside what it shows.

#include <QApplication>
#include <QLabel>
#include <QStyleHints>

#include <cstdio>

namespace {

const char* nameOf(Qt::ColorScheme scheme) {
    switch (scheme) {
    case Qt::ColorScheme::Dark:
        return "dark";
    case Qt::ColorScheme::Light:
        return "light";
    default:
        return "unknown";
    }
}

void writeDown(Qt::ColorScheme scheme) {
    std::printf("colour scheme: %s\n", nameOf(scheme));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    writeDown(QGuiApplication::styleHints()->colorScheme());
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, writeDown);
    QLabel window(QStringLiteral("Stock Qt window"));
    window.setWindowTitle(QStringLiteral("Stock Qt window"));
    window.setAlignment(Qt::AlignCenter);
    window.setFixedSize(320, 120);
    window.show();
    return application.exec();
}
