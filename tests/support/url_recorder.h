#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <initializer_list>
#include <string>
#include <vector>

namespace brelko::test {

// While it lives, receives every address of the given schemes that QDesktopServices would hand to the
// desktop's programs.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    explicit UrlRecorder(std::initializer_list<const char*> schemes);
    ~UrlRecorder() override;

    std::vector<QUrl> urls;

    // The addresses as text, in the order they came.
    std::vector<std::string> texts() const;
    // The local files, relative to the current folder.
    QStringList localFiles() const;

public slots:
    void record(const QUrl& url);

private:
    std::vector<QString> schemes_;
};

} // namespace brelko::test
