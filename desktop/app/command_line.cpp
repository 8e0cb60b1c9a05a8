#include "desktop/app/command_line.h"

#include "platform/program_identity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>

namespace brelko {

namespace {

// The options QGuiApplication and QApplication take for themselves, with whether each takes a value.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},
};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The bytes given for an option, the last time it is given, as a folder's name is bytes that need not be
// text in any encoding: "--name VALUE", "-name VALUE", "--name=VALUE" or "-name=VALUE".
std::string rawValue(int argc, char** argv, const std::string& name) {
    std::string value;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--") {
            break;
        }
        for (const std::string& dashes : {std::string("--"), std::string("-")}) {
            if (argument == dashes + name && i + 1 < argc) {
                value = argv[++i];
                break;
            }
            if (argument.starts_with(dashes + name + "=")) {
                value = argument.substr(dashes.size() + name.size() + 1);
                break;
            }
        }
    }
    return value;
}

} // namespace

CommandLine readCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb), so every single-dash option is read as a word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Brelko, a pocket LCD handheld game with a built-in clock.\n"
                       "Qt's own options, such as -platform and -display, work "
                       "as for every Qt program."));
    // Not Qt's own help option, which would add a --help-all that shows nothing more here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays these options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption skin(QStringLiteral("skin"),
                                  QStringLiteral("Use <dir> as the data folder: Config.ini, its pictures, "
                                                 "sounds and texts."),
                                  QStringLiteral("dir"));
    parser.addOption(skin);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    }
    const bool answers = !error.isEmpty() || parser.isSet(help) || parser.isSet(version);
    if (!answers) {
        return {false, 0, parser.isSet(skin) ? std::optional(rawValue(argc, argv, "skin")) : std::nullopt};
    }
    // The usage names the program as it was started, which the parser reads from an application object.
    int count = argc;
    const QCoreApplication application(count, argv);
    if (!error.isEmpty()) {
        print(stderr, QStringLiteral("brelko: %1\n").arg(error) + parser.helpText());
        return {true, 2, {}};
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
    } else {
        print(stdout, QStringLiteral("brelko %1\n").arg(QLatin1String(kVersion)));
    }
    return {true, 0, {}};
}

} // namespace brelko
