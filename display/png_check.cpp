#include "display/png_check.h"

#include "platform/regular_file.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace brelko {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
// A chunk's length, type and check sum around its data.
constexpr std::uint64_t kChunkFrame = 12;

} // namespace

bool pngChunksFitFile(std::istream& in, std::uint64_t fileSize) {
    std::array<char, 8> bytes{};
    in.seekg(0);
    if (!in.read(bytes.data(), bytes.size()) || std::string_view(bytes.data(), bytes.size()) != kSignature) {
        return false;
    }
    for (std::uint64_t at = kSignature.size(); at + kChunkFrame <= fileSize;) {
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(bytes.data(), bytes.size())) {
            return false;
        }
        std::uint64_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            length = (length << 8) | static_cast<unsigned char>(bytes[i]);
        }
        if (length > fileSize - at - kChunkFrame) {
            return false;
        }
        if (std::string_view(bytes.data() + 4, 4) == "IEND") {
            return true;
        }
        at += kChunkFrame + length;
    }
    return false;
}

bool pngFileChunksFit(const std::string& path) {
    if (!isRegularFile(path)) {
        return false;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    return !error && in && pngChunksFitFile(in, size);
}

} // namespace brelko
