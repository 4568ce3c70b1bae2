#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QMouseEvent>
#include <QTest>

namespace {

// Every window test runs inside one application object.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { application_ = new QApplication(argc_, argv_); }
    void TearDown() override { delete application_; }

private:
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

int clipboardChangesBy(const std::function<void()>& change) {
    constexpr int noticeMilliseconds = 100;
    QTest::qWait(noticeMilliseconds);
    QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    change();
    QTest::qWait(noticeMilliseconds);
    return static_cast<int>(changes.count());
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
