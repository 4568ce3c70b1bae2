// What the window announces to assistive technology beyond its objects'
// names and texts: a copy, and new results once the user stops typing.
// Qt 6.8 brought announcements; with an older Qt the window makes none, and
// these tests check that too.

#include "toolkit/accessibility/typing_pause_announcer.h"
#include "toolkit/platform/announcement.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QTest>

#include <functional>
#include <ostream>
#include <vector>

namespace tavrelo {

// Found by argument-dependent lookup, as GoogleTest compares and prints them.
bool operator==(const Announcement& a, const Announcement& b) {
    return a.message == b.message && a.urgency == b.urgency;
}

void PrintTo(const Announcement& announcement, std::ostream* out) {
    *out << (announcement.urgency == Urgency::Assertive ? "assertive " : "polite ") << '"'
         << announcement.message.toStdString() << '"';
}

}  // namespace tavrelo

namespace {

using tavrelo::Announcement;
using tavrelo::Urgency;

constexpr int pause = static_cast<int>(tavrelo::TypingPauseAnnouncer::typingPause.count());
// Well inside a pause, and well past one.
constexpr int keyGap = pause / 5;
constexpr int afterPause = pause + 250;

std::vector<Announcement> heard;

void hear(QAccessibleEvent* event) {
    if (const auto announcement = tavrelo::announcementIn(*event))
        heard.push_back(*announcement);
}

// Listens to everything the window tells assistive technology, as a screen
// reader on the desktop's bridge would.
class WindowAnnouncementTest : public WindowTest {
protected:
    void SetUp() override {
        previous_ = QAccessible::installUpdateHandler(hear);
        heard.clear();
        showAndActivate();
    }
    void TearDown() override { QAccessible::installUpdateHandler(previous_); }

    // What a screen reader hears where announcements exist; nothing elsewhere.
    static std::vector<Announcement> whereAnnounced(std::vector<Announcement> announcements) {
        return tavrelo::canAnnounce() ? announcements : std::vector<Announcement>{};
    }
    static Announcement polite(const char* message) { return {QString::fromUtf8(message), Urgency::Polite}; }

    // Keys typed at the end of the field, as quickly as a slow typist types.
    void typeInto(QWidget* field, const char* keys) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QString::fromLatin1(keys), Qt::NoModifier, keyGap);
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(WindowAnnouncementTest, CopyingAResultSaysWhatWasCopiedInTheWindowsLanguage) {
    enter("200", "15");
    const struct {
        bool russian;
        const char* said;
    } rows[] = {{false, "Copied 230"}, {true, "Скопировано 230"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.said);
        if (window.isRussian() != row.russian)
            QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
        QTest::qWait(afterPause);  // whatever the switch announces is past
        for (const auto& copy : {std::function<void()>([this] { QTest::mouseClick(window.lbl_d_plus, Qt::LeftButton); }),
                                 std::function<void()>([this] {
                                     window.lbl_d_plus->setFocus(Qt::TabFocusReason);
                                     QTest::keyClick(window.lbl_d_plus, Qt::Key_Return);
                                 })}) {
            heard.clear();
            EXPECT_EQ(clipboardChangesBy(copy), 1);
            EXPECT_EQ(heard, whereAnnounced({{QString::fromUtf8(row.said), Urgency::Assertive}}));
        }
    }
}

TEST_F(WindowAnnouncementTest, NewResultsAreToldOnceTheTypingPauses) {
    window.edNumber->setText("200");
    typeInto(window.edPercent, "15");
    EXPECT_TRUE(heard.empty()) << "announced while the user was still typing";
    QTest::qWait(afterPause);
    EXPECT_EQ(heard, whereAnnounced({polite(
                         "Percentage of the number: 30, Number less the percentage: 170, Number plus the percentage: 230")}));

    // A pause with nothing new says nothing.
    heard.clear();
    QTest::qWait(afterPause);
    EXPECT_TRUE(heard.empty());
}

// What the user last heard is what counts: results that come back to it, or
// stay as they were, are not said again.
TEST_F(WindowAnnouncementTest, OnlyResultsThatChangedSinceTheLastPauseAreTold) {
    enter("200", "0");  // the percentage is 0, shown as nothing
    QTest::qWait(afterPause);
    heard.clear();

    typeInto(window.edNumber, "\b\b\b300");
    QTest::qWait(afterPause);
    EXPECT_EQ(heard, whereAnnounced({polite("Number less the percentage: 300, Number plus the percentage: 300")}));

    heard.clear();
    typeInto(window.edNumber, "0\b");  // 3000, then back to 300
    QTest::mouseClick(window.cbLanguage, Qt::LeftButton);  // names change, values do not
    QTest::qWait(afterPause);
    EXPECT_TRUE(heard.empty());
}

// What stands for no result is no result to tell; the focused result is
// told with the others.
TEST_F(WindowAnnouncementTest, ThePlaceholderIsNotToldTheFocusedResultIs) {
    enter("200", "15");
    QTest::qWait(afterPause);
    heard.clear();

    window.edPercent->clear();  // no percent: "..." stands for each result
    QTest::qWait(afterPause);
    EXPECT_TRUE(heard.empty());

    window.lbl_v1_result->setFocus(Qt::TabFocusReason);
    window.edPercent->setText("20");  // as dictation writes it, the focus staying
    QTest::qWait(afterPause);
    EXPECT_EQ(heard, whereAnnounced({polite("Percentage of the number: 40, Number less the percentage: 160, "
                                            "Number plus the percentage: 240")}));
}

}  // namespace
