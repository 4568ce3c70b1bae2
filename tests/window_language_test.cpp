// The language switch as the user toggles it: the check box clicked with the
// mouse, captions and title read off the window.

#include "window_fixture.h"

#include <QTest>

namespace {

using WindowLanguageTest = WindowTest;

const QString suffix = QStringLiteral(" 1.0 Build 05 - 30 May 2012");

void toggleLanguage(TFormTavreloCalculator& window) {
    QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
}

TEST_F(WindowLanguageTest, CaptionsFollowTheCheckBox) {
    const struct {
        QString (*caption)(const TFormTavreloCalculator&);
        const char *english, *russian;
    } rows[] = {
        {[](const TFormTavreloCalculator& w) { return w.gbSource->title(); }, "Source values", "Исходные значения"},
        {[](const TFormTavreloCalculator& w) { return w.edNumber->EditLabel()->text(); }, "Number", "Число"},
        {[](const TFormTavreloCalculator& w) { return w.edPercent->EditLabel()->text(); }, "Percent %", "Процент %"},
        {[](const TFormTavreloCalculator& w) { return w.gb1_3->title(); }, "Result", "Результат"},
        {[](const TFormTavreloCalculator& w) { return w.gb_discount_minus->title(); }, "Price - discount",
         "Цена минус скидка"},
        {[](const TFormTavreloCalculator& w) { return w.gb_disc_plus->title(); }, "Price + discount",
         "Цена плюс надбавка"},
        {[](const TFormTavreloCalculator& w) { return w.lblFormat->text(); }, "Format:", "Формат:"},
        {[](const TFormTavreloCalculator& w) { return w.gbOptions->title(); }, "Options", "Настройки"},
        {[](const TFormTavreloCalculator& w) { return w.gb_internet->title(); }, "Join to us!",
         "Присоединяйтесь к нам в социальных сетях!"},
        {[](const TFormTavreloCalculator& w) { return w.lblTitle->text(); }, "Tavrelo", "Таврело"},
        {[](const TFormTavreloCalculator& w) { return w.windowTitle(); }, "Tavrelo 1.0 Build 05 - 30 May 2012",
         "Таврело 1.0 Build 05 - 30 May 2012"},
        {[](const TFormTavreloCalculator& w) { return w.edNumber->accessibleName(); }, "Number", "Число"},
        {[](const TFormTavreloCalculator& w) { return w.lbl_d_minus->accessibleName(); },
         "Number less the percentage", "Число минус процент"},
    };
    for (const bool russian : {false, true, false}) {
        if (window.cbLanguage->isChecked() != russian)
            toggleLanguage(window);
        EXPECT_EQ(window.isRussian(), russian);
        for (const auto& row : rows)
            EXPECT_EQ(row.caption(window), QString::fromUtf8(russian ? row.russian : row.english));
    }
}

TEST_F(WindowLanguageTest, ManyTogglesLeaveOneSuffix) {
    for (int i = 0; i < 7; ++i)
        toggleLanguage(window);
    EXPECT_EQ(window.windowTitle(), "Таврело" + suffix);
    toggleLanguage(window);
    EXPECT_EQ(window.windowTitle(), "Tavrelo" + suffix);
}

TEST_F(WindowLanguageTest, SentencesChangeLanguageResultsStay) {
    enter("200", "15");
    toggleLanguage(window);
    EXPECT_EQ(window.gb1_3->title(), "Сколько будет 15% от числа 200");
    EXPECT_EQ(results(), QStringList({"30", "170", "230"}));
    toggleLanguage(window);
    EXPECT_EQ(window.gb_disc_plus->title(), "Price 200 plus discout 15%");
    EXPECT_EQ(results(), QStringList({"30", "170", "230"}));
}

TEST_F(WindowLanguageTest, EmptyFieldShowsTheDefaultCaptionsOfTheNewLanguage) {
    enter("200", "15");
    window.edNumber->clear();
    toggleLanguage(window);
    EXPECT_EQ(window.gb1_3->title(), "Результат");
    EXPECT_EQ(window.gb_discount_minus->title(), "Цена минус скидка");
    EXPECT_EQ(window.gb_disc_plus->title(), "Цена плюс надбавка");
    EXPECT_EQ(results(), QStringList({"...", "...", "..."}));
    EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
