#include "toolkit/platform/new_name.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace tavrelo {

namespace {

// Qt 6.4's AT-SPI bridge tells that a name changed with the object in place
// of the new name, which Orca cannot speak. So the event is sent here, as
// the bridge sends its own: on the bridge's connection and under its path
// for the object, so that the screen reader ties it to the object it knows.
// Both are the bridge's own, unpublished: this file serves only the Qt
// versions that need it, and CMake picks it for them alone.
const QLatin1String bridgeConnection("a11y");
const QLatin1String objectPathPrefix("/org/a11y/atspi/accessible/");

QDBusArgument objectReference(const QDBusConnection& bus, const QString& path) {
    QDBusArgument reference;
    reference.beginStructure();
    reference << bus.baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return reference;
}

}  // namespace

void tellNewName(QObject* object) {
    if (!QAccessible::isActive())
        return;
    QDBusConnection bus(bridgeConnection);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!bus.isConnected() || accessible == nullptr)
        return;
    const QString path = objectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-name") << 0 << 0
          << QVariant::fromValue(QDBusVariant(accessible->text(QAccessible::Name)))
          << QVariant::fromValue(objectReference(bus, objectPathPrefix + QLatin1String("root")));
    bus.send(event);
}

}  // namespace tavrelo
