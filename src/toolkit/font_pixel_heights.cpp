#include "toolkit/font_pixel_heights.h"

#include <QWidget>

namespace tavrelo {

namespace {

void applyOwnHeight(QWidget* control) {
    const QVariant height = control->property("fontPixelHeight");
    if (!height.isValid())
        return;
    QFont font = control->font();
    font.setPixelSize(height.toInt());
    control->setFont(font);
}

}  // namespace

void applyFontPixelHeights(QWidget* form) {
    applyOwnHeight(form);
    for (QWidget* control : form->findChildren<QWidget*>())
        applyOwnHeight(control);
}

}  // namespace tavrelo
