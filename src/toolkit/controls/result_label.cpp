#include "toolkit/controls/result_label.h"

#include <QAccessible>
#include <QKeyEvent>

namespace tavrelo {

ResultLabel::ResultLabel(QWidget* parent) : ClickableLabel(parent) {
    connect(this, &CaptionLabel::captionChanged, this, &ResultLabel::announceLater);
}

bool ResultLabel::isClickKey(const QKeyEvent& key) const {
    return key.matches(QKeySequence::Copy) || ClickableLabel::isClickKey(key);
}

void ResultLabel::announceLater(const QString& previous) {
    if (!QAccessible::isActive() || announcementPending_)
        return;
    announced_ = previous;
    announcementPending_ = true;
    QMetaObject::invokeMethod(this, &ResultLabel::announce, Qt::QueuedConnection);
}

void ResultLabel::announce() {
    announcementPending_ = false;
    if (text() == announced_)
        return;
    QAccessibleTextUpdateEvent event(this, 0, announced_, text());
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavrelo
