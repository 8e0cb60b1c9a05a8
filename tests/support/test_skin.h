#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brelko::test {

// Where an image of the skin lies on the face, as its section's Left, Top, Width and Height say.
struct ImageRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// A small skin a test makes for itself: its Config.ini, built section by section in the order the
// sections are first named, and its pictures, each of one colour with an optional inner rectangle of
// another, written into a folder together.
class TestSkin {
public:
    // A skin whose game is width by height and whose pictures lie in its Skin folder.
    TestSkin(std::int64_t width, std::int64_t height);

    // A key of a section; a key given twice keeps both lines, the reader takes the first.
    TestSkin& set(const std::string& section, const std::string& key, const std::string& value);
    // Image n's section: its rectangle and, unless empty, the file it shows from the Skin folder.
    TestSkin& image(int n, ImageRect rect, const std::string& file = {});
    // A picture file at a path inside the folder (Skin/body.png), in the format its name's extension says.
    TestSkin& picture(const QString& path, QSize size, QColor fill, QRect inner = {},
                      QColor innerColour = {});

    // The text of Config.ini.
    std::string config() const;
    // Writes Config.ini, the Skin folder and the pictures into folder; fails the test when a file cannot
    // be written.
    void writeTo(const QString& folder) const;

private:
    struct Picture {
        QString path;
        QSize size;
        QColor fill;
        QRect inner;
        QColor innerColour;
    };

    std::vector<std::pair<std::string, std::vector<std::string>>> sections_;
    std::vector<Picture> pictures_;
};

} // namespace brelko::test
