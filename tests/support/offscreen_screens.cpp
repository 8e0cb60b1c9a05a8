#include "tests/support/offscreen_screens.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace brelko::test {

bool useOffscreenScreens(const std::vector<OffscreenScreen>& screens) {
    static QTemporaryDir folder;
    QJsonArray list;
    char name = 'A';
    for (const OffscreenScreen& screen : screens) {
        list.append(QJsonObject{{"name", QString(QChar(name++))},
                                {"x", screen.geometry.x()},
                                {"y", screen.geometry.y()},
                                {"width", screen.geometry.width()},
                                {"height", screen.geometry.height()},
                                {"logicalDpi", 96},
                                {"logicalBaseDpi", 96},
                                {"dpr", screen.ratio}});
    }
    const QString path = folder.path() + QStringLiteral("/screens.json");
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson()) < 0 || !file.flush()) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
    return true;
}

} // namespace brelko::test
