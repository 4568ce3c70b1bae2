#include "toolkit/application_icon.h"

#include <QPixmap>

namespace tavrelo {

QIcon applicationIcon() {
    QIcon icon;
    for (const char* size : {"16", "32", "48", "64"})
        icon.addPixmap(QPixmap(QStringLiteral(":/icons/tavrelo-%1.png").arg(QLatin1String(size))));
    return icon;
}

}  // namespace tavrelo
