#include "toolkit/controls/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace tavrelo {

namespace {

double linearChannel(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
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

QColor readableOn(const QColor& text, const QColor& background) {
    return contrastingOn(text, background, kChosenContrast);
}

QColor contrastingOn(const QColor& text, const QColor& background, double ratio) {
    if (contrastRatio(text, background) >= ratio)
        return text;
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
        if (contrastRatio(mixed(text, extreme, middle), background) >= ratio)
            passes = middle;
        else
            fails = middle;
    }
    return mixed(text, extreme, passes);
}

}  // namespace tavrelo
