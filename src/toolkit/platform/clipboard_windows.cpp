#include "toolkit/platform/clipboard.h"

#include <QWidget>

#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

// Qt's clipboard goes through OLE, which retries an occupied clipboard, adds
// formats of its own and only warns when it fails. A copied result must be
// the one Unicode text, tried once, and a refusal must be seen: so the
// clipboard is written here with the plain Win32 calls.

namespace tavrelo {
namespace {

std::string systemErrorText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString text = QString::fromWCharArray(buffer, static_cast<qsizetype>(length)).trimmed();
    LocalFree(buffer);
    return text.toStdString();
}

// The text with its terminating zero, in memory the clipboard takes over.
HGLOBAL unicodeTextBlock(const QString& text) {
    const std::size_t bytes = (static_cast<std::size_t>(text.size()) + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (block == nullptr)
        return nullptr;
    auto* target = static_cast<wchar_t*>(GlobalLock(block));
    text.toWCharArray(target);
    target[text.size()] = L'\0';
    GlobalUnlock(block);
    return block;
}

class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) {
        if (!OpenClipboard(owner))
            throw std::runtime_error("Cannot open clipboard: " + systemErrorText(GetLastError()));
    }
    ~OpenClipboardScope() { CloseClipboard(); }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

}  // namespace

void putOnClipboard(const QString& text, QWidget& owner) {
    const OpenClipboardScope clipboard(reinterpret_cast<HWND>(owner.window()->winId()));
    EmptyClipboard();
    HGLOBAL block = unicodeTextBlock(text);
    if (block == nullptr || SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
        if (block != nullptr)
            GlobalFree(block);
        throw std::runtime_error("Out of system resources");
    }
}

}  // namespace tavrelo
