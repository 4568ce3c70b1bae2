/*
 * Folds a burst of caption changes into one queued notice. The first change stores the old caption
 * and sets pending_, further ones are ignored until notify() runs from the event loop, and
 * notify() compares that old caption with the one shown by then.
 */
#include "toolkit/accessibility/result_change_notifier.h"

#include "toolkit/controls/result_label.h"
#include "toolkit/platform/new_name.h"

#include <QAccessible>

namespace tavrelo {

ResultChangeNotifier::ResultChangeNotifier(ResultLabel* label) : QObject(label), label_(label) {
    connect(label, &CaptionLabel::captionChanged, this, &ResultChangeNotifier::notifyLater);
}

void ResultChangeNotifier::notifyLater(const QString& previous) {
    if (!QAccessible::isActive() || pending_)
        return;
    notified_ = previous;
    pending_ = true;
    QMetaObject::invokeMethod(this, &ResultChangeNotifier::notify, Qt::QueuedConnection);
}

void ResultChangeNotifier::notify() {
    pending_ = false;
    if (label_->text() == notified_)
        return;
    QAccessibleTextUpdateEvent changed(label_, 0, notified_, label_->text());
    QAccessible::updateAccessibility(&changed);
    tellNewName(label_);
}

}  // namespace tavrelo
