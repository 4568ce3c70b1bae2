#include "toolkit/platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tavrelo {

void putOnClipboard(const QString& text, QWidget&) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace tavrelo
