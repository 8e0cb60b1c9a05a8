#pragma once

#include <QImage>
#include <QString>

namespace brelko::skin {

// Writes a picture with fixed settings and no metadata, so the same picture always gives the same
// bytes. The format follows the extension: png, bmp or jpg. Creates missing folders.
bool writeImage(const QString& path, const QImage& image);

// Writes bytes to a file, creating missing folders.
bool writeBytes(const QString& path, const QByteArray& bytes);

} // namespace brelko::skin
