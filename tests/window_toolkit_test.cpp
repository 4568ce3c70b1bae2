// The toolkit layer under the window: the application title, the error report
// text, the dispatch point, the label that measures its caption, the write
// that raises a change exactly once and the edit whose undo history has a bound.

#include "toolkit/accessibility/mnemonic_text.h"
#include "toolkit/controls/bounded_undo_edit.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/control_text.h"
#include "toolkit/controls/desktop_contrast.h"
#include "toolkit/controls/dispatch.h"
#include "toolkit/controls/edge_style.h"
#include "toolkit/controls/group_box_style.h"
#include "toolkit/controls/readable_colour.h"
#include "toolkit/platform/application_icon.h"
#include "toolkit/platform/application_title.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <cstdlib>
#include <memory>

#include <stdexcept>
#include <utility>

namespace {

TEST(ApplicationTitle, FileNameCutAtTheFirstDotWithTheRestInLowerCase) {
    const struct {
        const char *path, *title;
    } rows[] = {
        {"/usr/bin/Tavrelo", "Tavrelo"},
        {"Tavrelo", "Tavrelo"},
        {"C:/Program Files/Tavrelo/TAVRELO.EXE", "Tavrelo"},
        {"/opt/tavrelo.bin.old", "tavrelo"},
        {"/home/u/.hidden", ""},
        {"/opt/ТАВРЕЛО", "Таврело"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(tavrelo::applicationTitle(QString::fromUtf8(row.path)), QString::fromUtf8(row.title)) << row.path;
}

TEST(ApplicationIcon, OneSharpPictureForEverySizeADesktopAsks) {
    const QIcon icon = tavrelo::applicationIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : icon.availableSizes())
        EXPECT_EQ(icon.pixmap(size).toImage().pixelColor(size.width() / 2, size.height() / 2).alpha(), 255)
            << size.width() << " px: the picture, not an empty square";
}

// The window's icon is the installed one: its raw pixels are those of the PNG
// of the same size, so a picture rendered again cannot leave one of them behind.
TEST(ApplicationIcon, RawPixelsAreThoseOfTheInstalledPngs) {
    for (const int size : {16, 32, 48, 64}) {
        const QString name = QStringLiteral("tavrelo-%1").arg(size);
        const QImage png = QImage(QStringLiteral(TAVRELO_ICONS_DIR "/") + name + ".png")
                               .convertToFormat(QImage::Format_RGBA8888);
        ASSERT_EQ(png.size(), QSize(size, size)) << name.toStdString();
        const QResource raw(":/icons/" + name + ".rgba");
        ASSERT_EQ(raw.size(), png.sizeInBytes()) << name.toStdString();
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(raw.data()), raw.size()),
                  QByteArray(reinterpret_cast<const char*>(png.constBits()), png.sizeInBytes()))
            << name.toStdString();
    }
}

TEST(ErrorReport, FullStopAfterACharacterBeyondThePoint) {
    const struct {
        const char *message, *shown;
    } rows[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"", ""},
        {"Done.", "Done."},
        {"Error!", "Error!"},  // "!" comes before "."
        {"50%", "50%"},
        {"a-", "a-"},
        {"code 9", "code 9."},
        {"a/", "a/."},
        {"Ошибка", "Ошибка."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(tavrelo::errorReportText(QString::fromUtf8(row.message)), QString::fromUtf8(row.shown));
}

TEST(MnemonicText, ReadWithoutTheMarkAndWithDoubledAmpersandsAsOne) {
    const struct {
        const char *caption, *read;
    } rows[] = {
        {"&Options", "Options"}, {"Tom && Jerry", "Tom & Jerry"}, {"Save &As", "Save As"},
        {"Rock&&&Roll", "Rock&Roll"}, {"Trailing&", "Trailing&"}, {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(tavrelo::withoutMnemonic(QString::fromUtf8(row.caption)), QString::fromUtf8(row.read)) << row.caption;
}

TEST(Dispatch, ReportsWhateverEscapesAHandler) {
    RecordingReporter reporter;
    tavrelo::dispatchEvent(reporter, [] { throw std::runtime_error("Cannot open clipboard"); });
    tavrelo::dispatchEvent(reporter, [] { throw 42; });
    tavrelo::dispatchEvent(reporter, [] {});
    EXPECT_EQ(reporter.errors, (std::vector<QString>{"Cannot open clipboard.", "Unknown failure."}));
    EXPECT_TRUE(reporter.messages.empty());
}

// The group boxes' style lays out and draws Fusion's look only for what it
// knows: a titled box without a check box, under Fusion. Any other box, or
// any other style, is laid out and drawn by the base style, pixel for pixel.
TEST(GroupBoxStyle, LeavesWhatItDoesNotKnowToTheBaseStyle) {
    const struct {
        const char* style;
        const char* title;
        bool checkable;
        Qt::Alignment alignment;
        bool laidOut;
    } rows[] = {
        {"Fusion", "Result", false, Qt::AlignLeft, true},
        {"Fusion", "Result", true, Qt::AlignLeft, false},
        {"Fusion", "Result", false, Qt::AlignHCenter, true},
        {"Fusion", "", false, Qt::AlignLeft, false},
        {"Windows", "Result", false, Qt::AlignLeft, false},
    };
    const QString desktops = QApplication::style()->name();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.style) + " \"" + row.title + "\"");
        QApplication::setStyle(row.style);
        ASSERT_EQ(QApplication::style()->name().toLower(), QString::fromLatin1(row.style).toLower());
        tavrelo::GroupBoxStyle boxes;
        QWidget window;
        QGroupBox plain(&window);
        QGroupBox styled(&window);
        styled.setStyle(&boxes);
        for (QGroupBox* box : {&plain, &styled}) {
            box->resize(515, 58);
            box->setTitle(QString::fromUtf8(row.title));
            box->setCheckable(row.checkable);
            box->setAlignment(row.alignment);
        }
        QStyleOptionGroupBox option;
        option.initFrom(&styled);
        option.text = styled.title();
        option.textAlignment = styled.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (styled.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        EXPECT_EQ(boxes.laysOut(option), row.laidOut);
        if (!row.laidOut) {
            EXPECT_EQ(styled.contentsRect(), plain.contentsRect());
            EXPECT_EQ(styled.grab().toImage(), plain.grab().toImage());
        }
    }
    QApplication::setStyle(desktops);
}

// The edge style outlines the boxes under Fusion and Qt's styles for Windows
// 10 and 11 (on Windows); every other style that Qt has here (its classic
// Windows style, and Breeze where KDE's style for Qt 6 is installed) draws
// them as it does without it, pixel for pixel, where it has the room it asks
// for (the window's own fields, with less, are window_scale_test.cpp's).
TEST(EdgeStyle, OutlinesUnderFusionAndTheStylesOfWindows10And11Alone) {
    const QString desktops = QApplication::style()->name();
    const struct {
        const char* name;
        bool outlinedByUs;
    } styles[] = {{"Fusion", true}, {"Windows", false}, {"Breeze", false}, {"windowsvista", true}, {"windows11", true}};
    for (const auto& [name, outlinedByUs] : styles) {
        if (!QStyleFactory::keys().contains(QString::fromLatin1(name), Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(name);
        QApplication::setStyle(name);
        tavrelo::EdgeStyle edges;
        EXPECT_EQ(edges.outlines(), outlinedByUs && !tavrelo::desktopAsksForHighContrast());

        QWidget window;
        QLineEdit plain(&window), outlined(&window);
        QComboBox plainList(&window), outlinedList(&window);
        outlined.setStyle(&edges);
        outlinedList.setStyle(&edges);
        for (QWidget* control : std::initializer_list<QWidget*>{&plain, &outlined, &plainList, &outlinedList})
            control->resize(145, control->sizeHint().height());
        for (const auto& [stock, styled] : {std::pair<QWidget*, QWidget*>{&plain, &outlined},
                                            std::pair<QWidget*, QWidget*>{&plainList, &outlinedList}}) {
            const QImage stockLook = stock->grab().toImage(), styledLook = styled->grab().toImage();
            if (!edges.outlines()) {
                EXPECT_EQ(styledLook, stockLook) << styled->metaObject()->className();
                continue;
            }
            const QColor surface = styled->palette().color(QPalette::Window);
            const QColor corner = styledLook.pixelColor(styledLook.width() / 2, 0);
            EXPECT_GE(tavrelo::contrastRatio(corner, surface), tavrelo::kEdgeContrast)
                << styled->metaObject()->className() << " " << corner.name().toStdString();
        }
    }
    QApplication::setStyle(desktops);
}

// A check box whose palette has a base of its own (Qt's Windows theme gives
// check boxes the accent colour in dark mode) is filled under Fusion with the
// base of what it stands on: filled with the accent, an unchecked box looked
// checked.
TEST(EdgeStyle, CheckBoxUnderFusionIsFilledWithItsParentsBase) {
    const QString desktops = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Fusion"));
    {
        tavrelo::EdgeStyle edges;
        QWidget window;
        QCheckBox box(QStringLiteral("Russian Language"), &window);
        QPalette accent = box.palette();
        accent.setColor(QPalette::Base, QColor(0, 120, 215));
        box.setPalette(accent);
        box.setStyle(&edges);
        box.resize(box.sizeHint());
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect indicator = edges.subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        const QImage look = box.grab().toImage();
        EXPECT_EQ(look.pixelColor(indicator.center()), window.palette().color(QPalette::Base));
    }
    QApplication::setStyle(desktops);
}

// A label keeps the size it measured last; each change that moves the
// caption's size must still reach it, as a label made afresh would show.
TEST(CaptionLabel, MeasuresAgainWhateverChangesItsSize) {
    const auto bold = [] {
        QFont font = QGuiApplication::font();
        font.setBold(true);
        font.setPointSize(font.pointSize() * 2);
        return font;
    }();
    const struct {
        const char* change;
        QString caption;
        QFont font;
        QMargins margins;
    } rows[] = {
        {"caption", "Percentage of the number: 230", QGuiApplication::font(), {}},
        {"font", "30", bold, {}},
        {"margins", "30", QGuiApplication::font(), {3, 1, 7, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        // Labels that size themselves keep their margins for their glyphs.
        QWidget window;
        tavrelo::CaptionLabel label(&window);
        label.setAutoSize(false);
        label.setCaption("30");
        const QSize first = label.sizeHint();
        label.setCaption(row.caption);
        label.setFont(row.font);
        label.setContentsMargins(row.margins);

        QWidget freshWindow;
        tavrelo::CaptionLabel fresh(&freshWindow);
        fresh.setAutoSize(false);
        fresh.setFont(row.font);
        fresh.setContentsMargins(row.margins);
        fresh.setCaption(row.caption);
        EXPECT_NE(label.sizeHint(), first);
        EXPECT_EQ(label.sizeHint(), fresh.sizeHint());
        EXPECT_EQ(label.minimumSizeHint(), fresh.sizeHint());
    }
}

TEST(ControlText, EditRaisesOneChangeInsideADifferentWriteOnly) {
    QLineEdit edit;
    QString seenInside;
    QObject::connect(&edit, &QLineEdit::textChanged, [&](const QString& text) { seenInside = text; });
    QSignalSpy changes(&edit, &QLineEdit::textChanged);

    tavrelo::writeText(&edit, "12.5");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(seenInside, "12.5");
    tavrelo::writeText(&edit, "12.5");
    EXPECT_EQ(changes.count(), 1);
}

// Found by the soak: QLineEdit's undo history grew by one record per
// character typed, so resident memory grew all day long.
TEST(BoundedUndoEdit, StartsItsHistoryAfreshPastTheLimitKeepingTextAndCursor) {
    QWidget window;
    tavrelo::BoundedUndoEdit edit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));  // input method queries come to an active edit
    edit.setFocus();

    QTest::keyClicks(&edit, "12");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "") << "ordinary typing stays undoable";

    // A paste as long as the limit crosses it.
    QTest::keyClicks(&edit, "12");
    QTest::keyClick(&edit, Qt::Key_Left);
    const QString filler(tavrelo::BoundedUndoEdit::kUndoRecordLimit, u'a');
    QGuiApplication::clipboard()->setText(filler);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    const QString pasted = "1" + filler + "2";
    EXPECT_FALSE(edit.isUndoAvailable());
    EXPECT_TRUE(edit.text() == pasted);
    EXPECT_EQ(edit.cursorPosition(), 1 + filler.size());

    QTest::keyClick(&edit, Qt::Key_Y);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(edit.text() == pasted) << "undo works again after the fresh start";
}

// A single edit of more characters than the bound would leave the history's
// room that large for good: it is made as a write, with the same outcome.
TEST(BoundedUndoEdit, MakesEditsBeyondTheBoundAsOneWrite) {
    QWidget window;
    tavrelo::BoundedUndoEdit edit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit.setFocus();
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    const QString longText(3 * tavrelo::BoundedUndoEdit::kUndoRecordLimit, u'7');

    QTest::keyClicks(&edit, "12");
    QTest::keyClick(&edit, Qt::Key_Left);
    QGuiApplication::clipboard()->setText(longText);
    changes.clear();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(edit.text() == "1" + longText + "2");
    EXPECT_EQ(edit.cursorPosition(), 1 + longText.size());
    EXPECT_EQ(changes.count(), 1);

    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "");
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == "1" + longText + "2") << "a cut still copies";

    edit.setText(longText);
    edit.setSelection(1, static_cast<int>(longText.size()) - 2);
    changes.clear();
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), "757");
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_EQ(changes.count(), 1);

    QGuiApplication::clipboard()->setText(longText);
    edit.setMaxLength(10);
    edit.setText("123");
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "1777777723") << "the paste fills the room left, as the edit's own does";
}

}  // namespace
