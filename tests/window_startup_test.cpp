// The window as a fresh program shows it: this test program runs nothing else,
// so whatever Qt has loaded by the end was loaded for the window.

#include "window_fixture.h"

#include <QFile>
#include <QStringList>

namespace {

// The files mapped into this process from a folder of that name.
QStringList filesMappedFrom(const QString& folder) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0)
            continue;
        const QString file = QString::fromLocal8Bit(line.mid(path));
        if (file.contains(folder) && !files.contains(file))
            files << file;
    }
    return files;
}

}  // namespace

// Reading a picture without naming its format makes Qt load every image
// plugin installed, and ask each one, before it tries its own PNG reader:
// a twentieth of the program's start-up, for one picture Qt itself ships.
TEST(WindowStartUp, PaintsBothPagesWithoutLoadingAnImagePlugin) {
    RecordingReporter reporter;
    TFormTavreloCalculator window(reporter, [](const QUrl&) {});
    window.show();
    window.grab();
    window.PAGES->setCurrentIndex(1 - window.PAGES->currentIndex());
    window.grab();
    EXPECT_EQ(filesMappedFrom(QStringLiteral("/imageformats/")), QStringList());
}
