#include "toolkit/controls/readable_colour.h"

#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace tavrelo {

namespace {

double linearChannel(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// The text colour moved towards black or white until it contrasts enough,
// both as seen (a colour as it shows, the colour itself unless dimmed); none
// when it already does.
template <typename Seen>
std::optional<QColor> movedUntilContrasting(const QColor& text, const QColor& background, double ratio, Seen seen) {
    const QColor shownBackground = seen(background);
    if (contrastRatio(seen(text), shownBackground) >= ratio)
        return std::nullopt;
    // Against any background black or white reaches at least 4.58:1 (their
    // two ratios multiply to 21), and 5:1 against all but mid greys, which
    // then get the better of the two. Halve the way there.
    const QColor extreme = contrastRatio(Qt::black, background) > contrastRatio(Qt::white, background)
                               ? QColor(Qt::black)
                               : QColor(Qt::white);
    double fails = 0;
    double passes = 1;
    for (int step = 0; step < 12; ++step) {
        const double middle = (fails + passes) / 2;
        if (contrastRatio(seen(mixed(text, extreme, middle)), shownBackground) >= ratio)
            passes = middle;
        else
            fails = middle;
    }
    return mixed(text, extreme, passes);
}

QColor asItIs(const QColor& colour) {
    return colour;
}

}  // namespace

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor edgeOn(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    return contrastingOn(window.darker(140), window, kEdgeContrast + 0.5);
}

QColor dimmedUnderDialog(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    const auto channel = [](int value) { return static_cast<int>(std::lround(value * 88.0 / 127.0)); };
    return QColor(channel(rgb.red()), channel(rgb.green()), channel(rgb.blue()));
}

QColor windowEdgeOn(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor edge = edgeOn(palette);
    const QColor onDimmed = contrastingOn(edge, dimmedUnderDialog(window), kEdgeContrast + 0.5);
    return contrastRatio(onDimmed, window) >= kEdgeContrast + 0.5 ? onDimmed : edge;
}

QColor readableEvenDimmedOn(const QColor& text, const QColor& background) {
    const QColor readable = readableOn(text, background);
    return movedUntilContrasting(readable, background, kChosenContrast, dimmedUnderDialog).value_or(readable);
}

QColor readableOn(const QColor& text, const QColor& background) {
    return contrastingOn(text, background, kChosenContrast);
}

QColor contrastingOn(const QColor& text, const QColor& background, double ratio) {
    // A window asks for the same few pairs at every repaint (each field's
    // edge, each caption on its surface), and each answer costs dozens of
    // powers: the last few answers are kept.
    struct Answer {
        QRgb text;
        QRgb background;
        double ratio;
        std::optional<QColor> moved;  // none: the text colour contrasts enough as it is
    };
    thread_local std::array<std::optional<Answer>, 8> answers;
    thread_local std::size_t oldest = 0;
    const QRgb textRgb = text.rgba(), backgroundRgb = background.rgba();
    for (const auto& answer : answers)
        if (answer && answer->text == textRgb && answer->background == backgroundRgb && answer->ratio == ratio)
            return answer->moved.value_or(text);
    const std::optional<QColor> moved = movedUntilContrasting(text, background, ratio, asItIs);
    answers[oldest] = Answer{textRgb, backgroundRgb, ratio, moved};
    oldest = (oldest + 1) % answers.size();
    return moved.value_or(text);
}

}  // namespace tavrelo
