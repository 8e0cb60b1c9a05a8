#include "tests/support/url_recorder.h"

#include <QDesktopServices>
#include <QDir>

namespace brelko::test {

UrlRecorder::UrlRecorder(std::initializer_list<const char*> schemes) {
    for (const char* scheme : schemes) {
        schemes_.push_back(QString::fromLatin1(scheme));
        QDesktopServices::setUrlHandler(schemes_.back(), this, "record");
    }
}

UrlRecorder::~UrlRecorder() {
    for (const QString& scheme : schemes_) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

std::vector<std::string> UrlRecorder::texts() const {
    std::vector<std::string> texts;
    for (const QUrl& url : urls) {
        texts.push_back(url.toString().toStdString());
    }
    return texts;
}

QStringList UrlRecorder::localFiles() const {
    QStringList names;
    for (const QUrl& url : urls) {
        names << QDir::current().relativeFilePath(url.toLocalFile());
    }
    return names;
}

void UrlRecorder::record(const QUrl& url) {
    urls.push_back(url);
}

} // namespace brelko::test
