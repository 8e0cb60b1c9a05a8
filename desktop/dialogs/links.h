#pragma once

namespace brelko {

// Where the side windows send the user: the team's page, its mail address and its donation page. The
// web link opens a page of the site, not the address shown.
inline constexpr const char* kWebsiteText = "www.example.org/brelko";
inline constexpr const char* kWebsiteAddress = "https://www.example.org/brelko/index.html";
inline constexpr const char* kEmailText = "team@example.org";
inline constexpr const char* kEmailAddress = "mailto:team@example.org";
inline constexpr const char* kDonationAddress = "https://donate.example.net/brelko";

} // namespace brelko
