#include "tests/support/test_skin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace brelko::test {

TestSkin::TestSkin(std::int64_t width, std::int64_t height) {
    set("Common", "SkinDir", "Skin\\");
    set("Common", "GameWidth", std::to_string(width));
    set("Common", "GameHeight", std::to_string(height));
}

TestSkin& TestSkin::set(const std::string& section, const std::string& key, const std::string& value) {
    auto named = std::find_if(sections_.begin(), sections_.end(),
                              [&section](const auto& entry) { return entry.first == section; });
    if (named == sections_.end()) {
        named = sections_.insert(sections_.end(), {section, {}});
    }
    named->second.push_back(key + "=" + value);
    return *this;
}

TestSkin& TestSkin::image(int n, ImageRect rect, const std::string& file) {
    const std::string section = "Image" + std::to_string(n);
    if (!file.empty()) {
        set(section, "Filename", file);
    }
    set(section, "Left", std::to_string(rect.left));
    set(section, "Top", std::to_string(rect.top));
    set(section, "Width", std::to_string(rect.width));
    return set(section, "Height", std::to_string(rect.height));
}

TestSkin& TestSkin::picture(const QString& path, QSize size, QColor fill, QRect inner, QColor innerColour) {
    pictures_.push_back({path, size, fill, inner, innerColour});
    return *this;
}

std::string TestSkin::config() const {
    std::string text;
    for (const auto& [section, lines] : sections_) {
        text += "[" + section + "]\n";
        for (const std::string& line : lines) {
            text += line + "\n";
        }
    }
    return text;
}

void TestSkin::writeTo(const QString& folder) const {
    const QDir dir(folder);
    ASSERT_TRUE(dir.mkpath("Skin"));
    QFile file(dir.filePath("Config.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string text = config();
    ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())), static_cast<qint64>(text.size()));
    file.close();
    for (const Picture& picture : pictures_) {
        QImage image(picture.size, QImage::Format_ARGB32);
        image.fill(picture.fill);
        for (int y = picture.inner.top(); y <= picture.inner.bottom(); ++y) {
            for (int x = picture.inner.left(); x <= picture.inner.right(); ++x) {
                image.setPixelColor(x, y, picture.innerColour);
            }
        }
        const QString path = dir.filePath(picture.path);
        ASSERT_TRUE(dir.mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(image.save(path)) << path.toStdString();
    }
}

} // namespace brelko::test
