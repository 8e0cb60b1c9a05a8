#pragma once

#include <QObject>
#include <QUrl>
#include <vector>

namespace brelko::test {

// Receives what QDesktopServices would hand to the desktop, once registered as a scheme's handler.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;

public slots:
    void record(const QUrl& url) { urls.push_back(url); }
};

} // namespace brelko::test
