#pragma once
// Opening a web address in the user's browser. The window calls it through a
// replaceable function so that tests can see the request without a browser.

#include <QUrl>

#include <functional>

namespace tavrelo {

using LinkOpener = std::function<void(const QUrl&)>;

// The desktop's default handler (on Windows, the shell's execute call); whether the browser could be started is not
// examined, a link that cannot be opened does nothing.
void openInBrowser(const QUrl& address);

}  // namespace tavrelo
