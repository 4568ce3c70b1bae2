#pragma once
// The process's resident set size in kilobytes (VmRSS of /proc/self/status),
// after handing freed heap memory back to the system where the C library can;
// -1 where the system does not report it.

namespace soak {

long residentKilobytes();

}  // namespace soak
