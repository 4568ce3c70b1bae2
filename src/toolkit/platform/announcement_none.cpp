#include "toolkit/platform/announcement.h"

namespace tavrelo {

bool canAnnounce() {
    return false;
}

void announce(QObject*, const QString&, Urgency) {}

std::optional<Announcement> announcementIn(const QAccessibleEvent&) {
    return std::nullopt;
}

}  // namespace tavrelo
