#include "window/main_calc.h"

#include "core/number_text.h"
#include "core/percentages.h"
#include "toolkit/accessibility/accessibility.h"
#include "toolkit/accessibility/mends/closed_list_sync.h"
#include "toolkit/accessibility/mends/current_tab_focus.h"
#include "toolkit/accessibility/result_change_notifier.h"
#include "toolkit/accessibility/typing_pause_announcer.h"
#include "toolkit/controls/control_text.h"
#include "toolkit/controls/dispatch.h"
#include "toolkit/controls/edge_style.h"
#include "toolkit/controls/font_pixel_heights.h"
#include "toolkit/controls/group_box_style.h"
#include "toolkit/controls/reporter.h"
#include "toolkit/platform/announcement.h"
#include "toolkit/platform/clipboard.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

TFormTavreloCalculator* FormTavreloCalculator = nullptr;

namespace {

using tavrelo::writeText;
using tavrelo::writeWindowCaption;

constexpr char versionText[] = "1.0 Build 05";
constexpr char buildDate[] = "30 May 2012";
// What a result label shows until there is a result.
const QString noResult = QStringLiteral("...");

// Blanks and control characters around a field: every code unit up to U+0020.
QString trimmedControlChars(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= 32)
        ++first;
    while (end > first && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(first, end - first);
}

QString commasToPoints(QString text) {
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

std::optional<double> parseField(const QLineEdit* field) {
    const QByteArray text = field->text().toUtf8();
    return tavrelo::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// A sender of another kind than its handler expects is a wiring fault; it is
// reported like any other failure instead of being dereferenced.
template <class Control>
Control* senderAs(QObject* sender) {
    if (auto* control = qobject_cast<Control*>(sender))
        return control;
    throw std::invalid_argument("Invalid class typecast");
}

}  // namespace

TFormTavreloCalculator::TFormTavreloCalculator(tavrelo::Reporter& reporter, tavrelo::LinkOpener openLink)
    : reporter_(&reporter), openLink_(std::move(openLink)) {
    // Before the controls exist: Qt keeps the first interface it makes for one.
    tavrelo::installAccessibleInterfaces();
    // Before the controls exist: changing the flags later makes Qt style every
    // control a second time.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The form gives the pages the window's font as well: they are built
    // before they join the window, and built in the desktop's font their
    // controls would load a font the window never shows.
    {
        tavrelo::FontPixelHeights heights;
        setupUi(this);
    }
    // The header's links are defined before the pages but are the last Tab
    // stops; the window would otherwise give its first focus to one of them.
    PAGES->setFocus();
    applyControlStyles();
    followForAssistiveTechnology();
    wireEvents();
    dispatch(&TFormTavreloCalculator::FormCreate, this);
}

void TFormTavreloCalculator::SetisRussian(bool value) {
    FisRussian = value;
}

void TFormTavreloCalculator::UpdateCalculator() {
    const std::string FFF = cbFormat->itemText(cbFormat->currentIndex()).toStdString();
    double sNum = 0;
    double sPer = 0;

    // Each write that changes a field recalculates at once, nested inside it.
    writeText(edPercent, trimmedControlChars(edPercent->text()));
    writeText(edNumber, trimmedControlChars(edNumber->text()));
    writeText(edPercent, commasToPoints(edPercent->text()));
    writeText(edNumber, commasToPoints(edNumber->text()));

    writeText(lbl_v1_result, noResult);
    writeText(lbl_d_minus, noResult);
    writeText(lbl_d_plus, noResult);

    if (edNumber->text().isEmpty() || edPercent->text().isEmpty())
        return;

    // A number that fails leaves the percent unparsed; either stays 0.
    bool bothParsed = false;
    if (const auto number = parseField(edNumber)) {
        sNum = *number;
        if (const auto percent = parseField(edPercent)) {
            sPer = *percent;
            bothParsed = true;
        }
    }
    if (!bothParsed)
        reporter_->showMessage(FisRussian ? QStringLiteral("Введите корретные значения")
                                          : QStringLiteral("Please input correct values"));

    const auto [sRes, sDM, sDP] = tavrelo::percentages(sNum, sPer);
    const auto F = [&FFF](double value) { return QString::fromStdString(tavrelo::format(FFF, value)); };

    writeText(lbl_d_minus, F(sDM));
    writeText(lbl_d_plus, F(sDP));
    writeText(lbl_v1_result, F(sRes));

    const QString number = F(sNum);
    const QString percent = F(sPer);
    if (FisRussian) {
        writeText(gb1_3, "Сколько будет " + percent + "% от числа " + number);
        writeText(gb_discount_minus, "Цена " + number + " минус скидка " + percent + "% равно");
        writeText(gb_disc_plus, "Цена " + number + " плюс надбавка " + percent + "% равно");
    } else {
        writeText(gb1_3, "What is " + percent + "% of " + number);
        writeText(gb_discount_minus, "Price " + number + " minus discout " + percent + "%");
        writeText(gb_disc_plus, "Price " + number + " plus discout " + percent + "%");
    }
}

void TFormTavreloCalculator::UpdateLanguage() {
    FisRussian = cbLanguage->isChecked();
    const auto text = [this](const char* english, const char* russian) {
        return QString::fromUtf8(FisRussian ? russian : english);
    };

    writeText(gbSource, text("Source values", "Исходные значения"));
    writeText(edNumber->EditLabel(), text("Number", "Число"));
    writeText(edPercent->EditLabel(), text("Percent %", "Процент %"));
    writeText(gb1_3, text("Result", "Результат"));
    writeText(gb_discount_minus, text("Price - discount", "Цена минус скидка"));
    writeText(gb_disc_plus, text("Price + discount", "Цена плюс надбавка"));
    writeText(lblFormat, text("Format:", "Формат:"));
    writeText(gbOptions, text("Options", "Настройки"));
    writeText(gb_internet, text("Join to us!", "Присоединяйтесь к нам в социальных сетях!"));
    writeWindowCaption(this, text("Tavrelo", "Таврело"));

    // The bare title goes to the header; the title bar gets the version after
    // it. Starting again from the bare title keeps the suffix from stacking.
    writeText(lblTitle, windowTitle());
    writeWindowCaption(this, windowTitle() + " " + versionText + " - " + buildDate);

    // Assistive technology hears what each result is; the caption is its number.
    lbl_v1_result->setAccessibleName(text("Percentage of the number", "Процент от числа"));
    lbl_d_minus->setAccessibleName(text("Number less the percentage", "Число минус процент"));
    lbl_d_plus->setAccessibleName(text("Number plus the percentage", "Число плюс процент"));
}

void TFormTavreloCalculator::FormCreate(QObject*) {
    PAGES->setCurrentIndex(0);
    // The core reads and writes "." whatever the locale; Qt's own number
    // conversions in this process follow the same rule.
    QLocale::setDefault(QLocale::c());
    UpdateLanguage();
}

// The window has a fixed size: there is nothing to lay out again.
void TFormTavreloCalculator::FormResize(QObject*) {}

void TFormTavreloCalculator::edNumberChange(QObject*) {
    UpdateCalculator();
}

void TFormTavreloCalculator::cbLanguageClick(QObject*) {
    UpdateLanguage();
    UpdateCalculator();
}

void TFormTavreloCalculator::lblAboutClick(QObject* Sender) {
    openLink_(QUrl(senderAs<tavrelo::LinkLabel>(Sender)->linkAddress()));
}

void TFormTavreloCalculator::lbl_v1_resultClick(QObject* Sender) {
    const QString result = senderAs<tavrelo::ClickableLabel>(Sender)->text();
    tavrelo::putOnClipboard(result, *this);
    // The answer to the key just pressed, said in place of whatever was being said.
    tavrelo::announce(Sender, (FisRussian ? QStringLiteral("Скопировано ") : QStringLiteral("Copied ")) + result,
                      tavrelo::Urgency::Assertive);
}

void TFormTavreloCalculator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dispatch(&TFormTavreloCalculator::FormResize, this);
}

void TFormTavreloCalculator::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The application's style changed (on Windows 10, dark mode puts Fusion
    // in place of the system's): the controls' own styles wrap the new one.
    if (event->type() == QEvent::StyleChange)
        applyControlStyles();
}

void TFormTavreloCalculator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Inside a host window (Wayland) the host's layout places the form, and
    // the compositor places the host.
    if (!shownBefore_ && isWindow()) {
        shownBefore_ = true;
        centreOnPrimaryScreen();
    }
}

// What a screen reader is told beyond what Qt tells of the controls, made
// once, whether or not one listens: each lives as long as what it follows.
void TFormTavreloCalculator::followForAssistiveTechnology() {
    new tavrelo::ClosedListSync(cbFormat);
    new tavrelo::CurrentTabFocus(PAGES->tabBar());
    for (tavrelo::ResultLabel* result : {lbl_v1_result, lbl_d_minus, lbl_d_plus})
        new tavrelo::ResultChangeNotifier(result);
    new tavrelo::TypingPauseAnnouncer({lbl_v1_result, lbl_d_minus, lbl_d_plus}, noResult, this);
}

void TFormTavreloCalculator::wireEvents() {
    wire(edNumber, &QLineEdit::textChanged, &TFormTavreloCalculator::edNumberChange);
    wire(edPercent, &QLineEdit::textChanged, &TFormTavreloCalculator::edNumberChange);
    // A new item chosen by the user, by mouse, keys or wheel, is first a click
    // and then a change of the list, and each recalculates. Choosing the item
    // already chosen changes no index and so raises neither.
    wire(cbFormat, &QComboBox::currentIndexChanged, &TFormTavreloCalculator::edNumberChange);  // click
    wire(cbFormat, &QComboBox::currentIndexChanged, &TFormTavreloCalculator::edNumberChange);  // change
    // clicked comes from the user only, with the box already in its new state.
    wire(cbLanguage, &QCheckBox::clicked, &TFormTavreloCalculator::cbLanguageClick);
    for (auto* link : {lblAbout, lblHomepage, Label2, Label3, Label4, Label5})
        wire(link, &tavrelo::ClickableLabel::clicked, &TFormTavreloCalculator::lblAboutClick);
    for (auto* result : {lbl_v1_result, lbl_d_minus, lbl_d_plus})
        wire(result, &tavrelo::ClickableLabel::clicked, &TFormTavreloCalculator::lbl_v1_resultClick);
}

template <class Sender, class Signal>
void TFormTavreloCalculator::wire(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, [this, sender, handler] { dispatch(handler, sender); });
}

void TFormTavreloCalculator::dispatch(Handler handler, QObject* sender) {
    tavrelo::dispatchEvent(*reporter_, [this, handler, sender] { (this->*handler)(sender); });
}

// The boxes the user types into, checks and chooses from stand out from the
// window in any palette; the group boxes' titles and frames are placed by
// the glyphs of the window's face. Each style wraps the application's; the
// styles they replace go once no control uses them.
void TFormTavreloCalculator::applyControlStyles() {
    auto* edges = new tavrelo::EdgeStyle;
    edges->setParent(this);
    for (QWidget* control : std::initializer_list<QWidget*>{edNumber, edPercent, cbLanguage, cbFormat})
        control->setStyle(edges);
    auto* boxes = new tavrelo::GroupBoxStyle;
    boxes->setParent(this);
    for (QGroupBox* box : findChildren<QGroupBox*>())
        box->setStyle(boxes);
    delete std::exchange(edges_, edges);
    delete std::exchange(boxes_, boxes);
}

void TFormTavreloCalculator::centreOnPrimaryScreen() {
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(workArea.x() + (workArea.width() - outer.width()) / 2,
         workArea.y() + (workArea.height() - outer.height()) / 2);
}
