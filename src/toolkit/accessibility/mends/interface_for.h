#pragma once
// The part of a mend's factory that every mend has: its interface for an
// object whose class, as Qt asks for each from the most derived up, is the Qt
// control whose interface has the gap; none for any other.

#include <QAccessibleInterface>
#include <QString>

namespace tavrelo {

template <class Interface, class Control>
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className != QLatin1String(Control::staticMetaObject.className()))
        return nullptr;
    return new Interface(static_cast<Control*>(object));
}

}  // namespace tavrelo
