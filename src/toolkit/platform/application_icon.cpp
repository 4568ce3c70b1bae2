#include "toolkit/platform/application_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace tavrelo {

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        const QResource pixels(QStringLiteral(":/icons/tavrelo-%1.rgba").arg(size));
        const QImage image(pixels.data(), size, size, QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace tavrelo
