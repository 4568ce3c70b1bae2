#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontInfo>
#include <QSignalSpy>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Every window test runs inside one application object.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        application_ = new QApplication(argc_, argv_);
        expectTheFaceUnderTest();
    }
    void TearDown() override { delete application_; }

private:
    // The face that ctest chose for this run (tests/CMakeLists.txt) is the one
    // the window's Tahoma stands for; without it installed, every test would
    // measure another face.
    static void expectTheFaceUnderTest() {
        const QString face = qEnvironmentVariable("TAVRELO_TEST_FACE");
        if (!face.isEmpty()) {
            ASSERT_EQ(faceOf(QFont(QStringLiteral("Tahoma"))), face)
                << "the face under test is not installed: scripts/setup-debian.sh fonts installs it";
        }
    }

    int argc_ = 1;
    char name_[13] = "window_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* application_ = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

void WindowTest::showAndActivate() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Where the clipboard's notices come late (wine), an earlier change's may
// still be on its way: the count starts once the clipboard has been quiet
// for a notice's time, and ends a notice's time after the first one.
int clipboardChangesBy(const std::function<void()>& change) {
    constexpr int noticeMilliseconds = 100;
    constexpr int lateNoticeMilliseconds = 2000;
    QSignalSpy earlier(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    for (int wait = 0; wait < lateNoticeMilliseconds / noticeMilliseconds; ++wait) {
        earlier.clear();
        QTest::qWait(noticeMilliseconds);
        if (earlier.isEmpty())
            break;
    }
    QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    change();
    if (!QTest::qWaitFor([&] { return !changes.isEmpty(); }, lateNoticeMilliseconds))
        return 0;
    QTest::qWait(noticeMilliseconds);
    return static_cast<int>(changes.count());
}

QString faceOf(const QFont& font) {
    const QString family = QFontInfo(font).family();
    return family.left(family.indexOf(QLatin1String(" ["))).trimmed();
}

int largestChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

void doubleClick(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
    QMouseEvent second(QEvent::MouseButtonDblClick, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
}
