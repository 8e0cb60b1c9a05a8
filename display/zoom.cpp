#include "display/zoom.h"

#include "display/layout_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brelko {

namespace {

constexpr std::array<int, 4> kPercents{100, 150, 200, 300};

bool isPercent(std::int32_t value) {
    return std::find(kPercents.begin(), kPercents.end(), value) != kPercents.end();
}

} // namespace

int zoomFromStored(std::int32_t stored, bool fullscreen) {
    if (isPercent(stored) || (fullscreen && stored == kZoomFit)) {
        return stored;
    }
    return fullscreen ? kZoomFit : 100;
}

std::vector<int> zoomChoices(bool fullscreen, double fitFactor, ZoomExtent shown, ZoomExtent room) {
    // The handheld's own size is always there: the layout of a skin larger than the screen.
    std::vector<int> choices{kPercents.front()};
    for (const int percent : kPercents) {
        // The side a size gives, as the window rounds it: a hair over a whole pixel counts as that pixel.
        const auto fits = [percent](int side, int roomSide) {
            return std::ceil(static_cast<double>(side) * percent / 100 - 1e-6) <= roomSide;
        };
        if (percent != kPercents.front() && fits(shown.width, room.width) &&
            fits(shown.height, room.height)) {
            choices.push_back(percent);
        }
    }
    if (fullscreen) {
        const auto after = std::find_if(choices.begin(), choices.end(),
                                        [fitFactor](int percent) { return percent / 100.0 > fitFactor; });
        choices.insert(after, kZoomFit);
    }
    return choices;
}

int fittedZoom(std::int32_t stored, bool fullscreen, const std::vector<int>& choices) {
    const int zoom = zoomFromStored(stored, fullscreen);
    if (choices.empty() || std::find(choices.begin(), choices.end(), zoom) != choices.end()) {
        return zoom;
    }
    return choices.back();
}

int steppedZoom(int current, int step, const std::vector<int>& choices) {
    const auto at = std::find(choices.begin(), choices.end(), current);
    if (at == choices.end()) {
        return current;
    }
    const auto next = at - choices.begin() + step;
    return next < 0 || next >= static_cast<long>(choices.size()) ? current : choices[next];
}

double zoomFactor(int zoom, double fitFactor) {
    return zoom == kZoomFit ? fitFactor : zoom / 100.0;
}

double fitFactor(int screenWidth, int screenHeight, int gameWidth, int gameHeight) {
    if (gameWidth <= 0 || gameHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) {
        return 1;
    }
    return std::min(0.9 * screenWidth / gameWidth, 0.8 * screenHeight / gameHeight);
}

double sharpFactor(double factor, double pixelRatio) {
    if (pixelRatio <= 0) {
        return factor;
    }
    // A hair below a whole number counts as it, so 3 stays 3 however the product rounds.
    const double whole = std::max(1.0, std::floor(factor * pixelRatio + 1e-6));
    return whole / pixelRatio;
}

int faceSideFor(int screenSide, double factor, int gameSide) {
    if (factor == 1) {
        return screenSide;
    }
    // A hair below the next whole number counts as that number, so a factor that divides the screen
    // exactly gives exactly the quotient.
    const double covering = std::ceil(screenSide / factor - 1e-6);
    int side = boundedClientSide(static_cast<std::int32_t>(std::min<double>(covering, kMaxClientSide)));
    if ((side - gameSide) % 2 != 0) {
        side = side < kMaxClientSide ? side + 1 : side - 1;
    }
    return side;
}

} // namespace brelko
