#include "toolkit/platform/application_title.h"

#include <QFileInfo>

namespace tavrelo {

QString applicationTitle(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName();
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    return stem.left(1) + stem.mid(1).toLower();
}

}  // namespace tavrelo
