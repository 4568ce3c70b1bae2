#include "toolkit/controls/font_pixel_heights.h"

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QWidget>

namespace tavrelo {

namespace {
constexpr char heightProperty[] = "fontPixelHeight";
}

FontPixelHeights::FontPixelHeights() {
    QCoreApplication::instance()->installEventFilter(this);
}

FontPixelHeights::~FontPixelHeights() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FontPixelHeights::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::DynamicPropertyChange || !watched->isWidgetType() ||
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() != heightProperty)
        return false;
    auto* control = static_cast<QWidget*>(watched);
    QFont font = control->font();
    font.setPixelSize(control->property(heightProperty).toInt());
    control->setFont(font);
    return false;
}

}  // namespace tavrelo
