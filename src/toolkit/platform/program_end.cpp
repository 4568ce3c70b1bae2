#include "toolkit/platform/program_end.h"

#include "toolkit/platform/display_server.h"

#include <cstdio>
#include <cstdlib>

namespace tavrelo {

int endProgram(int status) {
    if (!showsOnWayland())
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace tavrelo
