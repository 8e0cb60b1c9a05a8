#pragma once

#include <QIconEngine>
#include <QMap>
#include <QString>
#include <utility>

namespace brelko {

// An icon drawn from one PNG file per size, read whenever a pixmap is asked for and not kept: the window
// system keeps its own copy of a window's icon, so the program holds none of the pictures in between.
class IconFileEngine : public QIconEngine {
public:
    // The file of each square size.
    explicit IconFileEngine(QMap<int, QString> files) : files_(std::move(files)) {}

    // The file of the smallest size at least as large as asked for (else of the largest), made smaller
    // to fit where it is larger.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new IconFileEngine(files_); }
    bool isNull() override { return files_.isEmpty(); }

private:
    QMap<int, QString> files_;
};

} // namespace brelko
