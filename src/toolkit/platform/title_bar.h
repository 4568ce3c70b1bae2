#pragma once
// The title bar that a window draws itself where the compositor leaves the
// frame to the application (Wayland): the window's icon and title, and only
// the buttons the window allows. A fixed-size window has no maximise button.
// Pressing the bar and dragging moves the window; a double-click does nothing.
// Every colour comes from the palette, so a dark theme gives a dark bar; an
// inactive window's title is dimmed, and still reads at 5:1, also in a window
// that the compositor dims under a dialog.

#include <QAbstractButton>
#include <QWidget>

namespace tavrelo {

class TitleBarButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Glyph { Minimize, Close };
    TitleBarButton(Glyph glyph, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
};

class TitleBar : public QWidget {
    Q_OBJECT

public:
    enum class Buttons { Close, MinimizeAndClose };
    // A child of window, following its title, icon and activation.
    TitleBar(QWidget& window, Buttons buttons);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor titleColour() const;
    int iconSize() const;
    QRect titleRect() const;

    QWidget& window_;
    TitleBarButton* minimizeButton_ = nullptr;
    TitleBarButton* closeButton_;
};

}  // namespace tavrelo
