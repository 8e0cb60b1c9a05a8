#include "display/skin_loader.h"

#include "display/layout_bounds.h"
#include "display/picture_density.h"
#include "display/segments.h"
#include "display/zoom.h"
#include "platform/case_blind_path.h"
#include "platform/ini_file.h"
#include "platform/int_text.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace brelko {

namespace {

struct Offsets {
    int x = 0;
    int y = 0;
};

// Every file is looked up through the case-blind look-up, so a skin made where names ignore case loads.
bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(caseBlindPath(path), error);
}

// Only the exact lower-case "nil" marks "no file"; "NIL" is a file name like any other.
bool namesFile(const std::string& fileName) {
    return !fileName.empty() && fileName != "nil";
}

// A relative folder is taken against the current directory, not the executable's folder; when the
// current directory cannot be read, the folder is used as written.
std::string resolveFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error || !std::filesystem::path(folder).is_relative()) {
        return folder;
    }
    return current.string() + "/" + folder;
}

std::string readFolder(const IniFile& ini, std::string_view section, std::string_view key,
                       std::string_view fallback) {
    return resolveFolder(ini.readFolder(section, key, fallback));
}

std::string skinFolder(const IniFile& ini) {
    return readFolder(ini, "Common", "SkinDir", "Graphics/Skin/");
}

std::string backdropFolder(const IniFile& ini) {
    return readFolder(ini, "Fullscreen", "BackdropDir", "Graphics/Backdrops/");
}

std::string backdropFile(const IniFile& ini) {
    return ini.readString("Fullscreen", "BackdropFile", "nil");
}

std::string logoFile(const IniFile& ini) {
    return ini.readString("Fullscreen", "LogoFile", "nil");
}

// Image n of kSkinImageTable, 1-based.
std::string imageSection(int n) {
    return "Image" + std::to_string(n);
}

std::string imageFile(const IniFile& ini, int n) {
    return ini.readString(imageSection(n), "Filename", "");
}

std::string manualFolder(const IniFile& ini) {
    return readFolder(ini, "Manual", "ManualDir", "Graphics/Manual/");
}

// Page n, 1-based.
std::string manualPageFile(const std::string& folder, int n) {
    return folder + std::to_string(n) + ".bmp";
}

// A file that exists but cannot be decoded gets the placeholder, like a missing one.
PictureRef loadOrPlaceholder(PictureLoader& loader, const std::string& path, bool transparent, int density) {
    PictureRef picture = loadPictureAt(loader, path, transparent, density);
    return picture ? picture : loader.placeholder(transparent);
}

// How the pictures of one load are chosen, and whether any came at the density asked for.
struct PictureChoice {
    int density = 1;
    bool dense = false;

    PictureRef load(PictureLoader& loader, const std::string& path, bool transparent) {
        return load(loader, path, transparent, density);
    }
    PictureRef load(PictureLoader& loader, const std::string& path, bool transparent, int atDensity) {
        PictureRef picture = loadOrPlaceholder(loader, path, transparent, atDensity);
        dense = dense || picture->density() > 1;
        return picture;
    }
};

// The game area's offset the skin sets on an axis: a non-zero integer as it stands; none for 0, "Center"
// or any other text, which centre the game area.
std::optional<int> configuredOffset(const IniFile& ini, std::string_view key) {
    std::int32_t value = 0;
    if (tryParseIntText(ini.readString("Fullscreen", key, "Center"), value) && value != 0) {
        return value;
    }
    return std::nullopt;
}

int readOffset(const IniFile& ini, std::string_view key, int screen, int game) {
    return configuredOffset(ini, key).value_or(
        static_cast<int>((static_cast<std::int64_t>(screen) - game) / 2));
}

bool overlaps(const Rect& a, const Rect& b) {
    return std::int64_t{a.left} < std::int64_t{b.left} + b.width &&
           std::int64_t{b.left} < std::int64_t{a.left} + a.width &&
           std::int64_t{a.top} < std::int64_t{b.top} + b.height &&
           std::int64_t{b.top} < std::int64_t{a.top} + a.height;
}

// A centred game area moves away from a logo in a top or bottom corner that would cover it, as far as the
// screen leaves room, so that the logo keeps its size beside the game area: its new top.
int gameTopClearOf(const Rect& logo, int gameTop, int gameHeight, int screenHeight) {
    const std::int64_t lowest = std::max<std::int64_t>(0, std::int64_t{screenHeight} - gameHeight);
    if (logo.top == 0 && gameTop < logo.height) {
        return static_cast<int>(std::min<std::int64_t>(logo.height, lowest));
    }
    const std::int64_t logoTop = std::int64_t{screenHeight} - logo.height;
    if (logo.top == logoTop && std::int64_t{gameTop} + gameHeight > logoTop) {
        return static_cast<int>(std::clamp<std::int64_t>(logoTop - gameHeight, 0, lowest));
    }
    return gameTop;
}

// A logo in a corner that would cover the game area, made smaller with its shape kept, until it fits
// in its corner beside or above or below the game area, or left out when that leaves less than a quarter
// of it. A logo in no corner is left as it is.
Rect logoClearOf(const Rect& logo, const Rect& game, int screenWidth, int screenHeight) {
    const bool left = logo.left == 0;
    const bool top = logo.top == 0;
    const bool right = logo.left == screenWidth - logo.width;
    const bool bottom = logo.top == screenHeight - logo.height;
    if (logo.width <= 0 || logo.height <= 0 || !overlaps(logo, game) || !(left || right) ||
        !(top || bottom)) {
        return logo;
    }
    const std::int64_t besideWidth = left ? game.left : std::int64_t{screenWidth} - game.left - game.width;
    const std::int64_t besideHeight = top ? game.top : std::int64_t{screenHeight} - game.top - game.height;
    const auto share = [](std::int64_t room, int side) {
        return std::clamp(static_cast<double>(room) / side, 0.0, 1.0);
    };
    // Below a quarter of its size a logo no longer reads: then it is left out.
    const double fits = std::max(share(besideWidth, logo.width), share(besideHeight, logo.height));
    const double scale = fits < 0.25 ? 0 : fits;
    const int width = static_cast<int>(logo.width * scale);
    const int height = static_cast<int>(logo.height * scale);
    return {left ? 0 : screenWidth - width, top ? 0 : screenHeight - height, width, height};
}

Offsets layOutFullscreen(const IniFile& ini, int gameWidth, int gameHeight, Face& face,
                         const WindowFrame& window, PictureLoader& loader, PictureChoice& pictures,
                         SkinLayout& layout) {
    const std::string backdropDir = backdropFolder(ini);
    const std::string backdrop = backdropFile(ini);
    if (namesFile(backdrop) && fileExists(backdropDir + backdrop)) {
        const bool transparent = face.image(ImageId::im_backdrop).transparent;
        const bool stretch = (ini.readInteger("Fullscreen", "BackdropStretch", 0) & 0xFF) != 0;
        // Stretched over the screen, the backdrop needs only as many of its pixels as the screen has.
        const double ratio = window.pixelRatio();
        const int density =
            stretch ? stretchedDensity(loader, backdropDir + backdrop, window.screenWidth() * ratio,
                                       window.screenHeight() * ratio, pictures.density)
                    : pictures.density;
        face.clearPicture(ImageId::im_backdrop);
        face.setPicture(ImageId::im_backdrop,
                        pictures.load(loader, backdropDir + backdrop, transparent, density));
        face.setStretch(ImageId::im_backdrop, stretch);
        face.setVisible(ImageId::im_backdrop, true);
    }

    const auto background = static_cast<std::uint32_t>(ini.readInteger("Fullscreen", "BgColor", 0));
    layout.background = background;
    layout.transparentColor = background;
    layout.transparent = false;

    // At a size other than 100 % the layout is made for the screen as it is seen in skin pixels.
    const double factor = layout.zoomFactor;
    const int screenWidth = faceSideFor(window.screenWidth(), factor, gameWidth);
    const int screenHeight = faceSideFor(window.screenHeight(), factor, gameHeight);
    Offsets offsets{readOffset(ini, "GameOffsetX", screenWidth, gameWidth),
                    readOffset(ini, "GameOffsetY", screenHeight, gameHeight)};
    layout.width = screenWidth;
    layout.height = screenHeight;

    const std::string logoName = logoFile(ini);
    if (namesFile(logoName) && fileExists(backdropDir + logoName)) {
        const ImageId logo = ImageId::im_backdrop_logo;
        face.clearPicture(logo);
        face.setPicture(logo, pictures.load(loader, backdropDir + logoName, face.image(logo).transparent));
        face.setAutoSize(logo, true);
        face.setVisible(logo, true);
        Rect rect = face.image(logo).rect;
        const int right = screenWidth - rect.width;
        const int bottom = screenHeight - rect.height;
        switch (ini.readInteger("Fullscreen", "LogoPosition", 1)) {
        case 0:
            rect.left = 0;
            rect.top = 0;
            break;
        case 1:
            rect.left = right;
            rect.top = 0;
            break;
        case 2:
            rect.left = 0;
            rect.top = bottom;
            break;
        case 3:
            rect.left = right;
            rect.top = bottom;
            break;
        default:
            break;
        }
        // Scaled up, a logo keeps its size beside the game area where a centred game area can make room,
        // and is made smaller only where it would still cover it; a logo left out moves nothing.
        Rect clear = rect;
        if (factor != 1) {
            Rect game{offsets.x, offsets.y, gameWidth, gameHeight};
            if (!configuredOffset(ini, "GameOffsetY")) {
                game.top = gameTopClearOf(rect, offsets.y, gameHeight, screenHeight);
            }
            clear = logoClearOf(rect, game, screenWidth, screenHeight);
            if (clear.width > 0 && clear.height > 0) {
                offsets.y = game.top;
            }
        }
        face.setStretch(logo, clear != rect);
        face.setRect(logo, clear);
    }
    return offsets;
}

// Windowed: every pixel of the transparent colour is see-through and click-through.
Offsets layOutWindowed(const IniFile& ini, Face& face, SkinLayout& layout) {
    const auto transparent =
        static_cast<std::uint32_t>(ini.readInteger("VideoMode", "TranspColor", 0x00ff00ff));
    layout.background = transparent;
    layout.transparentColor = transparent;
    layout.transparent = true;
    face.setVisible(ImageId::im_backdrop, false);
    face.setVisible(ImageId::im_backdrop_logo, false);
    return {};
}

// Gives every image whose section names a file its picture, the placeholder where the file is missing or
// damaged; false when not one of them decodes: such a skin would show a window see-through from edge to
// edge, so it is reported as the missing Config.ini is, before anything is laid out. An image lets its old
// picture go before the new one is decoded, so a reload (a full-screen switch) never holds two pictures of
// one image in the pictures' budget.
bool loadSkinPictures(const IniFile& ini, const std::string& skinDir, Face& face, PictureLoader& loader,
                      PictureChoice& pictures) {
    bool any = false;
    for (int n = 1; n <= static_cast<int>(kSkinImageTable.size()); ++n) {
        const ImageId id = kSkinImageTable[n - 1];
        const std::string fileName = imageFile(ini, n);
        if (namesFile(fileName)) {
            face.clearPicture(id);
            const bool transparent = face.image(id).transparent;
            PictureRef picture = loadPictureAt(loader, skinDir + fileName, transparent, pictures.density);
            any = any || picture != nullptr;
            pictures.dense = pictures.dense || (picture && picture->density() > 1);
            face.setPicture(id, picture ? std::move(picture) : loader.placeholder(transparent));
        }
    }
    return any;
}

// The sizes at which the game area fits the room (in a window the screen's available area, in full
// screen the whole screen), of them the stored one or the largest, and the factor it is shown at: the
// largest whole one within it for sharp pixels.
void chooseZoom(const WindowFrame& window, bool fullscreen, int gameWidth, int gameHeight,
                SkinLayout& layout) {
    const double fit = fitFactor(window.screenWidth(), window.screenHeight(), gameWidth, gameHeight);
    const ZoomExtent room = fullscreen ? ZoomExtent{window.screenWidth(), window.screenHeight()}
                                       : ZoomExtent{window.availableWidth(), window.availableHeight()};
    layout.zoomChoices = zoomChoices(fullscreen, fit, {gameWidth, gameHeight}, room);
    layout.zoom = fittedZoom(window.zoom(), fullscreen, layout.zoomChoices);
    layout.zoomFactor = zoomFactor(layout.zoom, fit);
    layout.fitFactor = fit;
    layout.sharp = window.sharpPixels();
    if (layout.sharp) {
        layout.zoomFactor = sharpFactor(layout.zoomFactor, window.pixelRatio());
    }
}

// The number glyph whose picture each digit position shows a copy of, if any. A load gives the glyphs new
// pictures (of another density, perhaps); the positions then show the same digits from them, neither
// the old pictures nor nothing.
std::array<std::optional<ImageId>, 4> digitsShown(const Face& face, const SegmentTables& tables) {
    std::array<std::optional<ImageId>, 4> shown;
    for (int position = 1; position <= 4; ++position) {
        const PictureRef& picture = face.image(tables.digitSlot(position)).picture;
        for (const ImageId glyph : tables.numberGlyphs) {
            if (picture && face.image(glyph).picture == picture) {
                shown[static_cast<std::size_t>(position - 1)] = glyph;
            }
        }
    }
    return shown;
}

void showDigits(Face& face, const SegmentTables& tables, const std::array<std::optional<ImageId>, 4>& shown) {
    for (int position = 1; position <= 4; ++position) {
        if (const std::optional<ImageId> glyph = shown[static_cast<std::size_t>(position - 1)]) {
            face.copyPicture(tables.digitSlot(position), *glyph);
        }
    }
}

void placeSkinImages(const IniFile& ini, const Offsets& offsets, Face& face) {
    for (int n = 1; n <= static_cast<int>(kSkinImageTable.size()); ++n) {
        const ImageId id = kSkinImageTable[n - 1];
        const std::string section = imageSection(n);
        face.setRect(id, boundedRect(std::int64_t{ini.readInteger(section, "Left", 0)} + offsets.x,
                                     std::int64_t{ini.readInteger(section, "Top", 0)} + offsets.y,
                                     ini.readInteger(section, "Width", 0),
                                     ini.readInteger(section, "Height", 0)));
    }
}

// The closed in-window game menu, shown only in full screen.
void placeGameMenu(bool fullscreenActive, Face& face) {
    face.setVisible(ImageId::btn_game_menu_top, fullscreenActive);
    face.setVisible(ImageId::btn_game_menu_background, fullscreenActive);
    closeGameMenu(face);
}

} // namespace

namespace {

// The whole configuration, read once; nothing when it is missing, not a regular file or too large to be one.
std::optional<IniFile> readConfiguration(const std::string& path) {
    RegularFile file(caseBlindPath(path));
    if (!file.isOpen() || file.size() > IniFile::kMaxFileBytes) {
        return std::nullopt;
    }
    const std::optional<std::string> text = file.readFirst(IniFile::kMaxFileBytes);
    return text ? std::optional<IniFile>(IniFile::parse(*text)) : std::nullopt;
}

} // namespace

void loadGameSkin(const SkinPaths& paths, bool fullscreenActive, Face& face, WindowFrame& window,
                  PictureLoader& loader, Desktop& desktop) {
    const std::optional<IniFile> configuration = readConfiguration(paths.configPath);
    SkinLayout layout;
    PictureChoice pictures;
    if (configuration) {
        layout.height = boundedClientSide(configuration->readInteger("Common", "GameHeight", 374));
        layout.width = boundedClientSide(configuration->readInteger("Common", "GameWidth", 562));
        chooseZoom(window, fullscreenActive, layout.width, layout.height, layout);
        // A window is shown no larger than its bounds in device pixels allow, whatever the zoom.
        const double shown = fullscreenActive ? layout.zoomFactor
                                              : boundedZoom(layout.zoomFactor, layout.width, layout.height,
                                                            window.pixelRatio());
        pictures.density = pictureDensity(shown * window.pixelRatio());
    }
    SegmentTables tables;
    tables.build();
    const std::array<std::optional<ImageId>, 4> digits = digitsShown(face, tables);
    if (configuration) {
        // The old copies go with the glyphs' old pictures, so the budget never holds both.
        for (int position = 1; position <= 4; ++position) {
            if (digits[static_cast<std::size_t>(position - 1)]) {
                face.clearPicture(tables.digitSlot(position));
            }
        }
    }
    if (!configuration ||
        !loadSkinPictures(*configuration, skinFolder(*configuration), face, loader, pictures)) {
        desktop.showError(kConfigMissingMessage);
        desktop.requestTermination();
    } else {
        const IniFile& ini = *configuration;
        showDigits(face, tables, digits);
        const int gameHeight = layout.height;
        const int gameWidth = layout.width;
        const Offsets offsets = fullscreenActive ? layOutFullscreen(ini, gameWidth, gameHeight, face, window,
                                                                    loader, pictures, layout)
                                                 : layOutWindowed(ini, face, layout);
        layout.density = pictures.dense ? pictures.density : 1;
        // The backdrop is anchored to all four edges: it covers the whole client area.
        face.setRect(ImageId::im_backdrop, {0, 0, layout.width, layout.height});
        placeSkinImages(ini, offsets, face);
        window.applyLayout(layout);
    }
    placeGameMenu(fullscreenActive, face);
}

void closeGameMenu(Face& face) {
    const Rect frame = face.image(ImageId::btn_game_menu_background).rect;
    face.setRect(ImageId::btn_game_menu_background,
                 {frame.left, frame.top, kClosedGameMenu.width, kClosedGameMenu.height});
}

void loadManualPages(const SkinPaths& paths, ManualFrame& manual, PictureLoader& loader) {
    const IniFile ini = IniFile::load(caseBlindPath(paths.configPath));
    const std::string manualDir = manualFolder(ini);
    const int density = std::clamp(manual.pageDensity(), 1, kMaxPictureDensity);
    manual.setClientHeight(boundedClientSide(ini.readInteger("Manual", "ManualHeight", 270)));
    manual.setClientWidth(boundedClientSide(ini.readInteger("Manual", "ManualWidth", 415)));
    const int width = manual.clientWidth();
    const int height = manual.clientHeight();
    manual.placePageDisplay(0, 0, width, height);
    for (int n = 1; n <= 8; ++n) {
        manual.setPage(n, loadOrPlaceholder(loader, manualPageFile(manualDir, n), false, density), width,
                       height);
    }
}

SkinPictureFiles skinPictureFiles(const SkinPaths& paths) {
    const IniFile ini = IniFile::load(caseBlindPath(paths.configPath));
    SkinPictureFiles files;
    const std::string skinDir = skinFolder(ini);
    for (int n = 1; n <= static_cast<int>(kSkinImageTable.size()); ++n) {
        const std::string fileName = imageFile(ini, n);
        if (namesFile(fileName)) {
            files.images.push_back(skinDir + fileName);
        }
    }
    const std::string backdropDir = backdropFolder(ini);
    for (const std::string& name : {backdropFile(ini), logoFile(ini)}) {
        if (namesFile(name)) {
            files.fullScreen.push_back(backdropDir + name);
        }
    }
    const std::string manualDir = manualFolder(ini);
    for (int n = 1; n <= 8; ++n) {
        files.manual.push_back(manualPageFile(manualDir, n));
    }
    return files;
}

} // namespace brelko
