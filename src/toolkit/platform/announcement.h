#pragma once
// Messages that a screen reader speaks though no object changed: what a key
// did ("Copied 230"), or what changed away from the focus. They came with Qt
// 6.8; with an older Qt there are none, and the program tells what it can
// through its objects alone. CMake picks the implementation for the Qt it
// builds with.

#include <QString>

#include <optional>

class QAccessibleEvent;
class QObject;

namespace tavrelo {

enum class Urgency {
    Polite,     // after whatever the screen reader is saying
    Assertive,  // in place of it
};

struct Announcement {
    QString message;
    Urgency urgency;
};

// Whether this Qt can announce at all.
bool canAnnounce();

// Has assistive technology announce the message on behalf of source, the
// object it is about. Does nothing where Qt cannot announce.
void announce(QObject* source, const QString& message, Urgency urgency);

// What the event announces, if it is an announcement: for tests that listen
// to what the program tells assistive technology.
std::optional<Announcement> announcementIn(const QAccessibleEvent& event);

}  // namespace tavrelo
