#include "toolkit/platform/link_opener.h"

#include <QUrl>

#include <windows.h>

#include <shellapi.h>

namespace tavrelo {

// The shell's own call, as a Windows program opens a web page: no owner
// window, the "OPEN" verb, no parameters, no working directory, shown normally.
// Its result is not examined.
void openInBrowser(const QUrl& address) {
    const QString text = address.toString(QUrl::FullyEncoded);
    ShellExecuteW(nullptr, L"OPEN", reinterpret_cast<const wchar_t*>(text.utf16()), L"", L"", SW_SHOWNORMAL);
}

}  // namespace tavrelo
