#pragma once
// One window per test, its messages and link requests recorded instead of shown.

#include "toolkit/controls/reporter.h"
#include "window/main_calc.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QRgb>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <ostream>
#include <vector>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class RecordingReporter : public tavrelo::Reporter {
public:
    void showMessage(const QString& text) override { messages.push_back(text); }
    void showError(const QString& text) override { errors.push_back(text); }

    std::vector<QString> messages;
    std::vector<QString> errors;
};

class WindowTest : public ::testing::Test {
protected:
    // The user's way in: text typed or pasted into a field replaces it at once.
    void enter(const QString& number, const QString& percent) {
        window.edPercent->setText(percent);
        window.edNumber->setText(number);
    }
    void showAndActivate();
    // The three result labels: percentage, less, plus.
    QStringList results() const {
        return {window.lbl_v1_result->text(), window.lbl_d_minus->text(), window.lbl_d_plus->text()};
    }

    RecordingReporter reporter;
    std::vector<QUrl> opened;
    TFormTavreloCalculator window{reporter, [this](const QUrl& address) { opened.push_back(address); }};
};

// How many times the clipboard changed while `change` ran. The desktop tells
// of each change when its notice arrives, at once on X11, through the event
// loop on Windows: notices of earlier changes are let in first, and those of
// `change` waited for.
int clipboardChangesBy(const std::function<void()>& change);

// The face that Qt draws the font in. Where two foundries make a family of
// one name (Nimbus Sans), Qt names the foundry after the family: it is left out.
QString faceOf(const QFont& font);

// How far apart two pixels are: the largest difference of a colour channel.
int largestChannelDifference(QRgb a, QRgb b);

// The press, release, double-click, release that a desktop delivers for one
// double-click of the left button.
void doubleClick(QWidget* widget);
