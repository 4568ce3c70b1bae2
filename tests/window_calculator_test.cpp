// The recalculation as the user drives it: text entered into the real edits,
// patterns chosen in the real list, results and sentences read off the window.

#include "window_fixture.h"

#include <QTest>

#include <clocale>
#include <cstdlib>

namespace {

const QString pleaseInput = QStringLiteral("Please input correct values");

TEST(WindowCalculator, EdgeCases) {
    const struct {
        const char *number, *percent;
        const char *res, *less, *plus, *sentence;  // the sentence of gb1_3
        const char *numberAfter, *percentAfter;    // the fields once normalised
        std::size_t messages, errors;
    } rows[] = {
        {"200", "15", "30", "170", "230", "What is 15% of 200", "200", "15", 0, 0},
        {"200", "0", "", "200", "200", "What is % of 200", "200", "0", 0, 0},
        {"200", "-10", "-20", "220", "180", "What is -10% of 200", "200", "-10", 0, 0},
        {"100", "12,5", "12.5", "87.5", "112.5", "What is 12.5% of 100", "100", "12.5", 0, 0},
        {" \t100\n ", "10", "10", "90", "110", "What is 10% of 100", "100", "10", 0, 0},
        {"100", "", "...", "...", "...", "Result", "100", "", 0, 0},
        {"   ", "10", "...", "...", "...", "Result", "", "10", 0, 0},
        {"abc", "10", "", "", "", "What is % of ", "abc", "10", 1, 0},
        {"80", "abc", "", "80", "80", "What is % of 80", "80", "abc", 1, 0},
        {"1 234", "10", "", "", "", "What is % of ", "1 234", "10", 1, 0},
        {"1", "33.33333", ".33", ".67", "1.33", "What is 33.33% of 1", "1", "33.33333", 0, 0},
        {"1e400", "10", "", "", "", "What is % of ", "1e400", "10", 1, 0},
        {"1e300", "1e300", "...", "...", "...", "Result", "1e300", "1e300", 0, 1},
        // A field that needed normalising recalculates once per nested level,
        // and every level reports what it finds.
        {" abc ", "10", "", "", "", "What is % of ", "abc", "10", 2, 0},
        {" 1e300 ", "1e300", "...", "...", "...", "Result", "1e300", "1e300", 0, 2},
        {" 1,5 ", "x", "", "1.5", "1.5", "What is % of 1.5", "1.5", "x", 3, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "number '" << row.number << "' percent '" << row.percent << "'");
        RecordingReporter reporter;
        TFormTavreloCalculator window(reporter);
        window.edPercent->setText(QString::fromUtf8(row.percent));
        window.edNumber->setText(QString::fromUtf8(row.number));

        EXPECT_EQ(window.lbl_v1_result->text(), QString::fromUtf8(row.res));
        EXPECT_EQ(window.lbl_d_minus->text(), QString::fromUtf8(row.less));
        EXPECT_EQ(window.lbl_d_plus->text(), QString::fromUtf8(row.plus));
        EXPECT_EQ(window.gb1_3->title(), QString::fromUtf8(row.sentence));
        EXPECT_EQ(window.edNumber->text(), QString::fromUtf8(row.numberAfter));
        EXPECT_EQ(window.edPercent->text(), QString::fromUtf8(row.percentAfter));
        EXPECT_EQ(reporter.messages, std::vector<QString>(row.messages, pleaseInput));
        EXPECT_EQ(reporter.errors, std::vector<QString>(row.errors, QStringLiteral("Floating point overflow.")));
    }
}

using WindowCalculatorTest = WindowTest;

TEST_F(WindowCalculatorTest, SentencesInBothLanguages) {
    enter("200", "15");
    EXPECT_EQ(window.gb1_3->title(), "What is 15% of 200");
    EXPECT_EQ(window.gb_discount_minus->title(), "Price 200 minus discout 15%");
    EXPECT_EQ(window.gb_disc_plus->title(), "Price 200 plus discout 15%");

    QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
    EXPECT_EQ(window.gb1_3->title(), "Сколько будет 15% от числа 200");
    EXPECT_EQ(window.gb_discount_minus->title(), "Цена 200 минус скидка 15% равно");
    EXPECT_EQ(window.gb_disc_plus->title(), "Цена 200 плюс надбавка 15% равно");
}

TEST_F(WindowCalculatorTest, MessageSpeaksTheLanguageOfTheWindow) {
    QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
    enter("abc", "10");
    EXPECT_EQ(reporter.messages, std::vector<QString>{"Введите корретные значения"});
}

TEST_F(WindowCalculatorTest, EmptyFieldKeepsTheLastSentence) {
    enter("200", "15");
    window.edPercent->clear();
    EXPECT_EQ(results(), QStringList({"...", "...", "..."}));
    EXPECT_EQ(window.gb1_3->title(), "What is 15% of 200");
}

TEST_F(WindowCalculatorTest, ChosenPatternRoundsEveryResult) {
    enter("1", "33.33333");
    window.cbFormat->setCurrentIndex(3);
    EXPECT_EQ(results(), QStringList({".3333", ".6667", "1.3333"}));
    EXPECT_EQ(window.gb1_3->title(), "What is 33.3333% of 1");
}

// A new item recalculates twice (a click, then a change), so an invalid input
// shows its message twice; the item already chosen recalculates not at all.
TEST_F(WindowCalculatorTest, ChoosingAnItemRecalculatesTwice) {
    enter("abc", "10");
    reporter.messages.clear();

    window.cbFormat->setCurrentIndex(4);
    EXPECT_EQ(reporter.messages.size(), 2u);
    window.cbFormat->setCurrentIndex(4);
    EXPECT_EQ(reporter.messages.size(), 2u);

    window.cbFormat->setFocus();
    QTest::keyClick(window.cbFormat, Qt::Key_Down);
    EXPECT_EQ(window.cbFormat->currentIndex(), 5);
    EXPECT_EQ(reporter.messages.size(), 4u);
    QTest::keyClick(window.cbFormat, Qt::Key_Down);  // already the last item
    EXPECT_EQ(reporter.messages.size(), 4u);
}

TEST_F(WindowCalculatorTest, OverflowLeavesEverythingAsItWas) {
    enter("200", "1e300");
    const QString sentence = window.gb1_3->title();
    window.edNumber->setText("1e300");
    EXPECT_EQ(reporter.errors, std::vector<QString>{"Floating point overflow."});
    EXPECT_EQ(results(), QStringList({"...", "...", "..."}));
    EXPECT_EQ(window.gb1_3->title(), sentence);

    // The program goes on after the report.
    enter("200", "15");
    EXPECT_EQ(window.lbl_v1_result->text(), "30");
}

// The user's regional settings play no part: under a decimal comma the window
// still turns commas into points and shows points.
TEST(WindowLocale, DecimalCommaChangesNothing) {
#ifdef TAVRELO_TEST_LOCALE_DIR
    setenv("LOCPATH", TAVRELO_TEST_LOCALE_DIR, 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
#else
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale here";
#endif
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordingReporter reporter;
    TFormTavreloCalculator window(reporter);
    window.edPercent->setText("12,5");
    window.edNumber->setText("1234,5");
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(QLocale().decimalPoint(), ".");
    EXPECT_EQ(window.edNumber->text(), "1234.5");
    EXPECT_EQ(window.lbl_v1_result->text(), "154.31");
    EXPECT_EQ(window.lbl_d_minus->text(), "1080.19");
    EXPECT_EQ(window.lbl_d_plus->text(), "1388.81");
    EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
