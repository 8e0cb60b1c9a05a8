#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace brelko {

// Whether every chunk of a PNG file lies whole within the file, up to its end chunk. The PNG decoder
// allocates what a chunk's header claims before it reads the chunk, so a header lying by a gigabyte
// would cost a gigabyte; such a file, or one cut short, is refused before the decoder sees it.
bool pngChunksFitFile(std::istream& in, std::uint64_t fileSize);

// The same for a file; a file that cannot be read is refused.
bool pngFileChunksFit(const std::string& path);

} // namespace brelko
