#include "toolkit/controls/control_text.h"

#include "toolkit/controls/caption_label.h"

#include <QGroupBox>
#include <QLineEdit>

namespace tavrelo {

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
}

void writeWindowCaption(QWidget* window, const QString& caption) {
    if (window->windowTitle() != caption)
        window->setWindowTitle(caption);
}

}  // namespace tavrelo
