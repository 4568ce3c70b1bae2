#include "toolkit/accessibility/result_announcer.h"

#include "toolkit/controls/result_label.h"
#include "toolkit/platform/assistive_bridge.h"

#include <QAccessible>

namespace tavrelo {

ResultAnnouncer::ResultAnnouncer(ResultLabel* label) : QObject(label), label_(label) {
    connect(label, &CaptionLabel::captionChanged, this, &ResultAnnouncer::announceLater);
}

void ResultAnnouncer::announceLater(const QString& previous) {
    if (!QAccessible::isActive() || pending_)
        return;
    announced_ = previous;
    pending_ = true;
    QMetaObject::invokeMethod(this, &ResultAnnouncer::announce, Qt::QueuedConnection);
}

void ResultAnnouncer::announce() {
    pending_ = false;
    if (label_->text() == announced_)
        return;
    QAccessibleTextUpdateEvent changed(label_, 0, announced_, label_->text());
    QAccessible::updateAccessibility(&changed);
    tellNewName(label_);
}

}  // namespace tavrelo
