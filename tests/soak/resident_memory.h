#pragma once
// The process's resident set size in kilobytes (VmRSS of /proc/self/status),
// or -1 where the system does not report it.

namespace soak {

long residentKilobytes();

}  // namespace soak
