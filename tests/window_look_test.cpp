// The window looks the same on every Qt: both pages, grabbed in the default
// palette, match the pictures of their face in docs/look/FACE/VERSION/ (taken
// on the oldest Qt that has the face's version: 6.4 for most) pixel for pixel
// outside the texts but for a few lone pixels, and
// inside the texts as closely as font rendering allows: text placement is
// rounded a little differently between releases, but where a text stands and
// how dark it is stay. (The lone pixels: Qt 6.11's Fusion softens each corner
// of the page frame it draws by one pixel.) ctest runs it in each face of the
// table in tests/CMakeLists.txt. TAVRELO_LOOK_DIR names a folder to save this
// build's grabs in, in FACE/VERSION/ folders as docs/look has them, to look
// at or to make new pictures from.

#include "text_spots.h"
#include "window_fixture.h"

#include <QDir>
#include <QImage>
#include <QRawFont>
#include <QtEndian>
#include <QStyle>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// How two grabs of one size differ: outside the texts, how many pixels
// differ by more than a rounding step and the largest difference of a
// channel; inside, the mean difference of a pixel.
struct Difference {
    int pixelsOutsideTexts = 0;
    int largestOutsideTexts = 0;
    double meanInsideTexts = 0;
};

Difference difference(const QImage& grab, const QImage& picture, const std::vector<TextSpot>& texts) {
    QImage inText(grab.size(), QImage::Format_Mono);
    inText.fill(0);
    for (const TextSpot& text : texts) {
        // The text's whole line, its underline and antialiased edges with it.
        const QRect around = text.line.adjusted(-2, -2, 2, 2).intersected(grab.rect());
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                inText.setPixel(x, y, 1);
    }
    Difference found;
    long long textSum = 0, textPixels = 0;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x) {
            const int channel = largestChannelDifference(grab.pixel(x, y), picture.pixel(x, y));
            if (inText.pixelIndex(x, y)) {
                textSum += channel;
                ++textPixels;
            } else if (channel > 2) {
                ++found.pixelsOutsideTexts;
                found.largestOutsideTexts = std::max(found.largestOutsideTexts, channel);
            }
        }
    found.meanInsideTexts = textPixels ? double(textSum) / double(textPixels) : 0;
    return found;
}

// Where the pictures of the window's face are: a folder per face and per
// version of it, as its font file gives the version. Another version of a
// face is another face to look at: its letters are as wide as they are
// drawn, and labels and tabs are sized to them (Debian 13 has Inter 4.0, 12
// had 3.19).
QString picturesOf(const QFont& font) {
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    const double revision = head.size() >= 8 ? qFromBigEndian<qint32>(head.constData() + 4) / 65536.0 : 0;
    return QStringLiteral("%1/%2").arg(faceOf(font).remove(QLatin1Char(' '))).arg(revision, 0, 'f', 3);
}

class WindowLookTest : public WindowTest {};

TEST_F(WindowLookTest, BothPagesMatchTheirPictures) {
    if (window.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the pictures show Fusion; this desktop's style is " << window.style()->name().toStdString();
    const QDir pictures(QStringLiteral(TAVRELO_LOOK_PICTURES "/") + picturesOf(window.font()));
    const QString lookDir = qEnvironmentVariable("TAVRELO_LOOK_DIR");
    const QDir saved(lookDir + QLatin1Char('/') + picturesOf(window.font()));
    if (!lookDir.isEmpty())
        saved.mkpath(QStringLiteral("."));
    showAndActivate();
    enter("200", "15");
    for (QWidget* page : {window.TabSheet1, window.TabSheet2}) {
        window.PAGES->setCurrentWidget(page);
        const QString name = page->objectName() + ".png";
        const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!lookDir.isEmpty())
            grab.save(saved.filePath(name));
        const QImage picture(pictures.filePath(name));
        ASSERT_FALSE(picture.isNull()) << "no picture " << pictures.filePath(name).toStdString();
        ASSERT_EQ(grab.size(), picture.size()) << name.toStdString();

        const Difference found = difference(grab, picture.convertToFormat(QImage::Format_RGB32), visibleTextSpots(&window));
        EXPECT_LE(found.pixelsOutsideTexts, 8) << name.toStdString() << ": frames, bands and edges";
        EXPECT_LE(found.largestOutsideTexts, 32) << name.toStdString() << ": frames, bands and edges";
        EXPECT_LE(found.meanInsideTexts, 8.0) << name.toStdString() << ": texts";
    }
}

}  // namespace
