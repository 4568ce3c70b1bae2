#include "toolkit/platform/portal_colour_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStyleHints>

namespace tavrelo {

namespace {

// The portal's Settings interface, as the XDG desktop portal documents it.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colourSchemeKey = QStringLiteral("color-scheme");

// 1 prefers dark, 2 prefers light, 0 tells no preference: a program's
// default, which is light.
Qt::ColorScheme schemeOf(const QDBusVariant& value) {
    return value.variant().toUInt() == 1 ? Qt::ColorScheme::Dark : Qt::ColorScheme::Light;
}

// Queued, so that Qt's own readers of the same message have taken it in
// first, whatever order the bus hands it out in.
void tellQt(Qt::ColorScheme scheme) {
    QMetaObject::invokeMethod(
        qGuiApp, [scheme] { QGuiApplication::styleHints()->setColorScheme(scheme); }, Qt::QueuedConnection);
}

class PortalColourScheme : public QObject {
    Q_OBJECT

public:
    explicit PortalColourScheme(QObject* parent) : QObject(parent) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                    SLOT(settingChanged(QString, QString, QDBusVariant)));
        QDBusMessage read =
            QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("ReadOne"));
        read << appearanceNamespace << colourSchemeKey;
        // Asked without waiting: where the portal is still starting, the
        // window is not held up for it.
        auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<QDBusVariant> reply = *call;
            if (!reply.isError())
                tellQt(schemeOf(reply.value()));
            call->deleteLater();
        });
    }

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
        if (group == appearanceNamespace && key == colourSchemeKey)
            tellQt(schemeOf(value));
    }
};

}  // namespace

void keepColourSchemeToPortal() {
    new PortalColourScheme(qGuiApp);
}

}  // namespace tavrelo

#include "portal_colour_scheme_dbus.moc"
