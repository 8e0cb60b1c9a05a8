#pragma once

#include <string>

namespace brelko {

// The name under which a file named `path` exists on a disk whose names keep their case, for files named
// on a desktop where case does not count. The path as written when it exists; otherwise each name along
// the path, folder by folder, is taken as written when that entry exists, else as the entry of the same
// folder whose name matches without regard to ASCII case (the first in byte order when several do).
// When some name has no match, the path as written, so the caller's handling of a missing file applies.
// A relative path stays relative to the current directory.
std::string caseBlindPath(const std::string& path);

} // namespace brelko
