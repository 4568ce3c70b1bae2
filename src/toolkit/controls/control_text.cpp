#include "toolkit/controls/control_text.h"

#include "toolkit/controls/caption_label.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>

namespace tavrelo {

namespace {

// A control may take its group box's caption as its description (a result
// does); assistive technology that keeps descriptions must hear of the change.
void describedControlsChanged(QGroupBox* box) {
    if (!QAccessible::isActive())
        return;
    for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QAccessibleInterface* described = QAccessible::queryAccessibleInterface(control);
        if (described && described->text(QAccessible::Description) == box->title()) {
            QAccessibleEvent event(control, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

}  // namespace

void writeText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

void writeText(CaptionLabel* label, const QString& caption) {
    label->setCaption(caption);
}

void writeText(QGroupBox* box, const QString& caption) {
    if (box->title() == caption)
        return;
    box->setTitle(caption);
    describedControlsChanged(box);
}

void writeWindowCaption(QWidget* window, const QString& caption) {
    if (window->windowTitle() != caption)
        window->setWindowTitle(caption);
}

}  // namespace tavrelo
