#include "platform/case_blind_path.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace brelko {

namespace fs = std::filesystem;

namespace {

char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return foldCase(x) == foldCase(y); });
}

// A folder along the path must be a folder; the last name may be any entry.
bool fits(const fs::path& entry, bool mustBeFolder) {
    std::error_code error;
    return mustBeFolder ? fs::is_directory(entry, error) : fs::exists(entry, error);
}

// The entry of `folder` named `name`: as written when it exists, else its first case-blind match.
std::optional<fs::path> matchIn(const fs::path& folder, const fs::path& name, bool mustBeFolder) {
    const fs::path exact = folder / name;
    if (fits(exact, mustBeFolder)) {
        return exact;
    }
    const std::string wanted = name.string();
    std::optional<std::string> best;
    std::error_code error;
    const fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) {
        return std::nullopt;
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string candidate = entry.path().filename().string();
        if (sameIgnoringCase(candidate, wanted) && (!best || candidate < *best) &&
            fits(folder / candidate, mustBeFolder)) {
            best = candidate;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return folder / *best;
}

} // namespace

std::string caseBlindPath(const std::string& path) {
    std::error_code error;
    if (path.empty() || fs::exists(path, error)) {
        return path;
    }
    const fs::path written(path);
    fs::path found = written.root_path();
    const fs::path names = written.relative_path();
    for (auto name = names.begin(); name != names.end(); ++name) {
        const bool last = std::next(name) == names.end();
        if (name->empty() || *name == "." || *name == "..") {
            found /= *name;
            continue;
        }
        const std::optional<fs::path> match = matchIn(found, *name, !last);
        if (!match) {
            return path;
        }
        found = *match;
    }
    return found.string();
}

} // namespace brelko
