#pragma once
// Mends of the gaps in Qt's own accessibility. Each answers, in place of Qt's
// own interface, for the one kind of control whose interface has the gap and
// leaves every other object to Qt. CMake builds each only for the Qt versions
// that have its gap, and installMends() installs those it built; the first
// lines of each mend's file say which versions have the gap and how it shows.
// docs/accessibility-mends.md lists them with the tests of stock Qt that fail
// once a Qt has no gap left to mend.
//
// Qt's own interfaces for these controls are private classes, so where a
// mend cannot build on QAccessibleWidget, Qt's own for a plain widget, it
// gives again what Qt's gives and a screen reader uses here.

class QAccessibleInterface;
class QObject;
class QString;

namespace tavrelo {

// Installs the mends built for this Qt (in a source that CMake writes).
void installMends();

// The mends' interface factories, for QAccessible::installFactory.
QAccessibleInterface* mendCheckBoxClick(const QString& className, QObject* object);
QAccessibleInterface* mendDropDownValue(const QString& className, QObject* object);
QAccessibleInterface* mendLineEditTextEnds(const QString& className, QObject* object);
QAccessibleInterface* mendMessageBoxModal(const QString& className, QObject* object);
QAccessibleInterface* mendTabPagePane(const QString& className, QObject* object);
QAccessibleInterface* mendTabStack(const QString& className, QObject* object);
QAccessibleInterface* mendTabStripFocus(const QString& className, QObject* object);
QAccessibleInterface* mendTabWidgetFocus(const QString& className, QObject* object);
QAccessibleInterface* mendWindowFrame(const QString& className, QObject* object);

}  // namespace tavrelo
