// Holds a file open as another program might, until its standard input ends,
// so that the installer test can meet a file that Windows will not let it
// replace or remove:
//   hold_file exclusive FILE     shares nothing: not even opened for writing
//   hold_file undeletable FILE   lets others read and write it, not delete it
// Prints "holding" once the file is open; exits 1 if it cannot open it.

#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 3) {
        std::fputs("usage: hold_file exclusive|undeletable FILE\n", stderr);
        return 2;
    }
    const DWORD sharing = std::wcscmp(argv[1], L"exclusive") == 0 ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
    const HANDLE file = CreateFileW(argv[2], GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    std::puts("holding");
    std::fflush(stdout);
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    }
    CloseHandle(file);
    return 0;
}
