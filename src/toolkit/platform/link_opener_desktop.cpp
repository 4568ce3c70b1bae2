#include "toolkit/platform/link_opener.h"

#include <QDesktopServices>

namespace tavrelo {

void openInBrowser(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

}  // namespace tavrelo
