// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// styledesk: edit a Qt style sheet file with the StyleDesk style editor.
#include "DataRoot.h"
#include "HostCheck.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "HostTranslations.h"
#include "StyleFile.h"

#include <CStyleDesk.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

// Runs the program either as a plain command that prints and exits (help, version, type list,
// check) or as an editing session with a dialog. The plain commands finish before any QApplication
// exists. A session resolves its paths and reads the text first, then picks the platform, creates
// the application, installs the translators, enters the data root and opens the dialog. Paths must
// come before the data root, as that changes the working directory. Usage errors exit with 2,
// failures in preparing a session with 1.
static QtMessageHandler defaultHandler = nullptr;

// the offscreen platform reports every window feature it lacks
static void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Still null for a message that arrives between the installing of this handler and the
    // assignment of its result.
    if (defaultHandler)
        defaultHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

static bool haveDisplay()
{
    // A variable that is set but empty counts as absent. A platform chosen by the user counts as a
    // display, so main() does not replace it.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int main(int argc, char* argv[])
{
    QTextStream out(stdout);
    QTextStream err(stderr);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 streams are UTF-8 already
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
#endif
    const auto fail = [&err](const QString& message, int code) {
        err << "styledesk: " << message << '\n';
        return code;
    };

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    HostOptions options;
    QString error;
    if (!options.parse(arguments, &error))
        return fail(error, 2);
    if (options.action == HostOptions::ShowHelp) {
        out << HostOptions::usage();
        return 0;
    }
    if (options.action == HostOptions::ShowVersion) {
        out << HostOptions::versionText();
        return 0;
    }
    if (options.action == HostOptions::ListTypes) {
        out << HostOptions::typeList();
        return 0;
    }
    if (options.action == HostOptions::Check) {
        // no application object: the check needs no display and opens no window
        QFile in;
        in.open(stdin, QIODevice::ReadOnly);
        return HostCheck::run(options.checkFiles, &in, &out, &err);
    }

    // paths on the command line are relative to where the user started us
    const QString file = options.file.isEmpty() ? QString() : QDir::current().absoluteFilePath(options.file);
    // An empty name has to stay empty: absoluteFilePath() would turn it into the current
    // directory, and a screenshot would seem to be wanted.
    const QString shot = options.screenshot.isEmpty() ? QString() : QDir::current().absoluteFilePath(options.screenshot);

    QString style;
    if (!file.isEmpty() && !StyleFile::read(file, &style, &error))
        return fail(error, 1);

    if (!haveDisplay()) {
        if (shot.isEmpty())
            return fail(QStringLiteral("no display available (use --screenshot PNG to render offscreen)"), 1);
        // Has to be set before the QApplication is constructed, which is when the platform plugin
        // is chosen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        defaultHandler = qInstallMessageHandler(quietOffscreen);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("styledesk"));

    // applicationDirPath() needs the application object, and the dialog must be built after the
    // translators are in place to get its texts from them.
    const QString shipped = DataRoot::shippedDir();
    HostTranslations::install(&app, QLocale(), shipped.isEmpty() ? QString() : shipped + QStringLiteral("/translations"));

    // Declared before the session, hence destroyed after it: the dialog can still write through
    // the relative data path while it closes.
    DataRoot data;
    if (!data.enter(options.dataRoot, &error))
        return fail(error, 1);

    const int type = options.type >= 0 ? options.type : HostOptions::guessType(style);
    HostSession session(file, &out, &err);
    session.open(type, style);

    if (!shot.isEmpty()) {
        if (!session.screenshot(shot, &error))
            return fail(error, 1);
        out << "styledesk: screenshot written to " << shot << '\n';
        return 0;
    }

    QObject::connect(session.dialog(), &QDialog::finished, &app, &QCoreApplication::quit);
    session.dialog()->show();
    app.exec();
    // Only the latest save counts: a failed one followed by a successful one exits with 0.
    return session.unsaved() ? 1 : 0;
}
