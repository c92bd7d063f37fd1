// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef HOSTOPTIONS_H
#define HOSTOPTIONS_H

#include <QString>
#include <QStringList>

// The command line of the styledesk host program.
class HostOptions
{
public:
    enum Action { Edit, ShowHelp, ShowVersion, ListTypes, Check };

    // Parses the arguments after the program name. On a usage error returns
    // false and sets a one-line message.
    bool parse(const QStringList& arguments, QString* error);

    static QString usage();
    static QString versionText();
    static QString typeList();

    // The host's object-type codes and the Qt classes they stand for.
    static bool isKnownType(int code);
    static int typeForClass(const QString& className); // -1 if none
    static QString classForType(int code);             // empty if none
    // The code of the class named by the first selector of a style text,
    // or the custom-object code when it names none.
    static int guessType(const QString& style);

    static constexpr int CustomObjectType = 85;

    Action action = Edit;
    int type = -1; // -1: guess from the text
    QString file;
    QStringList checkFiles; // --check: the files to check, "-" for standard input
    QString dataRoot;
    QString screenshot;
};

#endif // HOSTOPTIONS_H
