#include "toolkit/platform/announcement.h"

#include <QAccessible>

namespace tavrelo {

bool canAnnounce() {
    return true;
}

// Made whether or not a screen reader listens: an announcement is rare (a
// copy, a pause in typing), and Qt passes it on only to one that does.
void announce(QObject* source, const QString& message, Urgency urgency) {
    QAccessibleAnnouncementEvent event(source, message);
    event.setPoliteness(urgency == Urgency::Assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                                      : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

std::optional<Announcement> announcementIn(const QAccessibleEvent& event) {
    if (event.type() != QAccessible::Announcement)
        return std::nullopt;
    const auto& announcement = static_cast<const QAccessibleAnnouncementEvent&>(event);
    return Announcement{announcement.message(),
                        announcement.politeness() == QAccessible::AnnouncementPoliteness::Assertive
                            ? Urgency::Assertive
                            : Urgency::Polite};
}

}  // namespace tavrelo
