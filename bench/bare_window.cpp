// The floor the program's start-up is measured against: a bare Qt window, frameless, centred on the
// screen, that paints one 562 x 374 picture and nothing else.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kWidth = 562;
constexpr int kHeight = 374;

class PictureWindow : public QWidget {
public:
    PictureWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint), picture_(kWidth, kHeight, QImage::Format_RGB32) {
        // Never black anywhere, so the first frame shows on any row the watcher reads.
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                line[x] = qRgb(64 + x % 192, 64 + y % 192, 160);
            }
        }
        setFixedSize(kWidth, kHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PictureWindow window;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    window.move((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
    window.show();
    return app.exec();
}
