// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef HOSTCHECK_H
#define HOSTCHECK_H

#include <QStringList>

class QIODevice;
class QTextStream;

// styledesk --check FILE...: the checker's findings in the form compilers
// use, "FILE:LINE:COL: error: MESSAGE", one line each. Needs no display.
class HostCheck
{
public:
    enum Status { Clean = 0, Errors = 1, Unreadable = 2 };

    // "-" is standard input (@p in). Returns the exit status: 2 if a file
    // could not be read, else 1 if any file has an error, else 0.
    static int run(const QStringList& files, QIODevice* in, QTextStream* out, QTextStream* err);
};

#endif // HOSTCHECK_H
