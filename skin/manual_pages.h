#pragma once

#include <QImage>
#include <vector>

namespace brelko::skin {

inline constexpr int kManualWidth = 415;
inline constexpr int kManualHeight = 270;

// The eight pages of the printed manual, kManualWidth x kManualHeight at a density. The picture of the
// switched-on device at that density illustrates the first page.
std::vector<QImage> manualPages(const QImage& device, int density);

} // namespace brelko::skin
