/*
 * Every caption change restarts one shared timer, and its timeout compares each label's text with
 * the text last heard and joins the names of those that differ into one announcement.
 */
#include "toolkit/accessibility/typing_pause_announcer.h"

#include "toolkit/controls/result_label.h"
#include "toolkit/platform/announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>

namespace tavrelo {

TypingPauseAnnouncer::TypingPauseAnnouncer(const std::vector<ResultLabel*>& labels, const QString& placeholder,
                                         QObject* parent)
    : QObject(parent), placeholder_(placeholder) {
    if (!canAnnounce())
        return;
    pause_.setSingleShot(true);
    pause_.setInterval(typingPause);
    connect(&pause_, &QTimer::timeout, this, &TypingPauseAnnouncer::announce);
    for (ResultLabel* label : labels) {
        results_.push_back({label, label->text()});
        // Starting a running timer restarts it: changes at 0 and 400 ms give one timeout, at 1150
        // ms.
        connect(label, &CaptionLabel::captionChanged, &pause_, qOverload<>(&QTimer::start));
    }
}

void TypingPauseAnnouncer::announce() {
    // The box holds the user's attention, and a screen reader reads it; the
    // results are told once it has gone.
    if (QApplication::activeModalWidget() != nullptr) {
        // The single-shot timer has stopped by now, so without this restart the waiting changes
        // would stay untold until another caption changed.
        pause_.start();
        return;
    }
    QStringList changed;
    for (Result& result : results_) {
        const QString caption = result.label->text();
        if (caption == result.heard)
            continue;
        // Stored for the placeholder too, so 30, placeholder, 30 with a pause at each tells 30
        // again.
        result.heard = caption;
        if (caption != placeholder_)
            changed << QAccessible::queryAccessibleInterface(result.label)->text(QAccessible::Name);
    }
    if (!changed.isEmpty())
        tavrelo::announce(results_.front().label, changed.join(QStringLiteral(", ")), Urgency::Polite);
}

}  // namespace tavrelo
