// Keystroke to screen: the time from a key pressed in the calculator's number
// field until its three results and sentences show the new figures and the
// window has been painted, against the same key in a plain QLineEdit with no
// handler, at the same place and in the same font, in a window of the same size.
//
// One keystroke, timed the same way for both windows:
//   1. a key press and its release sent to the focused edit (sendEvent, so the
//      handler runs inside the press, as it does for a real key);
//   2. QCoreApplication::processEvents(): whatever the keystroke posted is
//      handled before the clock stops, the toolkit's own update request among
//      it, which repaints every control whose text changed (and only those)
//      and flushes the window, as a real keystroke does.
// The clock stops only once the edit, and in the calculator the result and
// sentence controls, have received their paint event for this key.
// The typing alternates a digit with Backspace, so every key changes the
// number and the texts stay short. The two windows take turns in blocks, so
// that whatever else runs on the machine falls on both alike.

#include "toolkit/controls/reporter.h"
#include "window/main_calc.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kKeystrokes = 10000;
constexpr int kWarmUp = 500;
constexpr int kBlock = 500;
constexpr double kGoal = 2.5;  // Tavrelo's median stays within this many bare medians

// The inputs below are all valid; any message means the keys went astray.
class CountingReporter : public tavrelo::Reporter {
public:
    void showMessage(const QString&) override { ++reports; }
    void showError(const QString&) override { ++reports; }
    int reports = 0;
};

struct Key {
    Qt::Key code;
    QString text;
};

// Digit, Backspace, next digit, Backspace, ...: the field goes from its
// starting text to one digit longer and back.
class Typist {
public:
    explicit Typist(QString start) : typed_(std::move(start)), base_(typed_) {}

    Key next() {
        if (typed_ == base_) {
            const QChar digit(u'0' + digit_);
            digit_ = (digit_ + 1) % 10;
            typed_ = base_ + digit;
            return {static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()), QString(digit)};
        }
        typed_ = base_;
        return {Qt::Key_Backspace, QString()};
    }
    // What the field should read after the last key.
    const QString& typed() const { return typed_; }

private:
    QString typed_;
    const QString base_;
    int digit_ = 1;
};

// Counts the paint events of the controls a keystroke must repaint.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(std::initializer_list<QWidget*> watched) : watched_(watched) {
        for (QWidget* widget : watched_) widget->installEventFilter(this);
    }
    // True when every watched control was painted since the last call.
    bool allPaintedSinceLastCheck() {
        const bool all = painted_.size() == watched_.size();
        painted_.clear();
        return all;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_.insert(watched);
        return false;
    }

private:
    std::vector<QWidget*> watched_;
    std::set<QObject*> painted_;
};

struct Subject {
    const char* name;
    QWidget* window;
    QLineEdit* edit;
    // True when the window shows what the typed text should give.
    std::function<bool(const QString& typed)> shows;
    Typist typist;
    PaintCounter* paints;
    std::vector<double> micros;        // the whole keystroke
    std::vector<double> handlerMicros;  // of which the key until the texts are set
};

void press(QLineEdit* edit, const Key& key) {
    QKeyEvent down(QEvent::KeyPress, key.code, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(edit, &down);
    QKeyEvent up(QEvent::KeyRelease, key.code, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(edit, &up);
}

[[noreturn]] void fail(const char* subject, const char* what, const QString& typed) {
    std::fprintf(stderr, "%s: %s after typing \"%s\"\n", subject, what, qPrintable(typed));
    std::exit(1);
}

// On a real display server activation arrives some time after the request.
void focus(Subject& subject) {
    subject.window->activateWindow();
    subject.edit->setFocus();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (QApplication::focusWidget() != subject.edit && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (QApplication::focusWidget() != subject.edit) fail(subject.name, "the edit has no focus", subject.typist.typed());
}

// Types count keys; the time of each is kept unless warmingUp.
void type(Subject& subject, int count, bool warmingUp) {
    focus(subject);
    for (int i = 0; i < count; ++i) {
        const Key key = subject.typist.next();
        const auto start = std::chrono::steady_clock::now();
        press(subject.edit, key);
        const auto handled = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        const auto stop = std::chrono::steady_clock::now();

        const QString& typed = subject.typist.typed();
        if (subject.edit->text() != typed) fail(subject.name, "the edit does not hold the typed text", typed);
        if (!subject.shows(typed)) fail(subject.name, "the window does not show the new figures", typed);
        if (!subject.paints->allPaintedSinceLastCheck()) fail(subject.name, "a changed control was not repainted", typed);
        if (!warmingUp) {
            subject.micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
            subject.handlerMicros.push_back(std::chrono::duration<double, std::micro>(handled - start).count());
        }
    }
}

// The value below which the fraction q of the sorted times lie (nearest rank).
double percentile(const std::vector<double>& sorted, double q) {
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(sorted.size()) + 0.5);
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

struct Figures {
    double median;
    double p99;
    double handlerMedian;
};

Figures figures(const Subject& subject) {
    std::vector<double> micros = subject.micros;
    std::vector<double> handlerMicros = subject.handlerMicros;
    std::sort(micros.begin(), micros.end());
    std::sort(handlerMicros.begin(), handlerMicros.end());
    return {percentile(micros, 0.5), percentile(micros, 0.99), percentile(handlerMicros, 0.5)};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    CountingReporter reporter;
    TFormTavreloCalculator calculator(reporter, [](const QUrl&) {});
    calculator.edPercent->setText(QStringLiteral("15"));
    calculator.edNumber->setText(QStringLiteral("20"));
    calculator.show();

    QWidget bareWindow;
    bareWindow.setFixedSize(calculator.size());
    QLineEdit bareEdit(&bareWindow);
    bareEdit.setGeometry(QRect(calculator.edNumber->mapTo(&calculator, QPoint(0, 0)), calculator.edNumber->size()));
    bareEdit.setFont(calculator.edNumber->font());
    bareEdit.setText(QStringLiteral("20"));
    bareWindow.show();

    PaintCounter calculatorPaints{calculator.edNumber, calculator.gb1_3, calculator.lbl_v1_result,
                                  calculator.lbl_d_minus, calculator.lbl_d_plus};
    PaintCounter barePaints{&bareEdit};
    const QString percentSentence = QStringLiteral("What is 15% of ");
    Subject tavrelo{"Tavrelo", &calculator, calculator.edNumber,
                    [&](const QString& typed) {
                        return calculator.gb1_3->title() == percentSentence + typed &&
                               calculator.gb_discount_minus->title().startsWith("Price " + typed + " ") &&
                               calculator.gb_disc_plus->title().startsWith("Price " + typed + " ") &&
                               calculator.lbl_v1_result->text() != QLatin1String("...") &&
                               calculator.lbl_d_minus->text() != QLatin1String("...") &&
                               calculator.lbl_d_plus->text() != QLatin1String("...");
                    },
                    Typist(QStringLiteral("20")), &calculatorPaints, {}, {}};
    Subject bare{"bare QLineEdit", &bareWindow, &bareEdit, [](const QString&) { return true; },
                 Typist(QStringLiteral("20")), &barePaints, {}, {}};

    type(tavrelo, kWarmUp, true);
    type(bare, kWarmUp, true);
    for (int done = 0; done < kKeystrokes; done += kBlock) {
        type(tavrelo, kBlock, false);
        type(bare, kBlock, false);
    }
    if (reporter.reports != 0) fail(tavrelo.name, "the window reported a message or an error", tavrelo.typist.typed());

    const Figures ours = figures(tavrelo);
    const Figures floor = figures(bare);
    const double ratio = ours.median / floor.median;
    std::printf("\nKeystroke to repainted window (the toolkit's own update after each key), %d keystrokes each, "
                "platform %s, window %dx%d:\n\n",
                kKeystrokes, qPrintable(QGuiApplication::platformName()), calculator.width(), calculator.height());
    std::printf("| Window | Median (µs) | p99 (µs) | Key and handler alone, median (µs) |\n|---|---:|---:|---:|\n");
    for (const auto& [name, figure] : {std::pair{tavrelo.name, ours}, std::pair{bare.name, floor}})
        std::printf("| %s | %.1f | %.1f | %.1f |\n", name, figure.median, figure.p99, figure.handlerMedian);
    std::printf("\n| Ratio | Measured | Target | Met |\n|---|---:|---:|:---:|\n");
    std::printf("| Tavrelo / bare, median | %.2f | ≤ %.2f | %s |\n", ratio, kGoal, ratio <= kGoal ? "yes" : "**no**");
    std::printf("| Tavrelo / bare, p99 | %.2f | | |\n\n", ours.p99 / floor.p99);
    return 0;
}
