#pragma once
// Tells assistive technology that the current tab has the focus whenever the
// tab strip gets it. Qt tells of the strip alone, but the strip's focus
// belongs to its current tab (see TabStrip), and a screen reader passes over
// a focus event from an object that does not report the focus. Qt tells of
// the strip after it has delivered the focus, so the tab is told once the
// event loop runs again. It lives as long as the strip.

#include <QObject>

class QTabBar;

namespace tavrelo {

class CurrentTabFocus : public QObject {
    Q_OBJECT

public:
    explicit CurrentTabFocus(QTabBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell();

    QTabBar* bar_;
};

}  // namespace tavrelo
