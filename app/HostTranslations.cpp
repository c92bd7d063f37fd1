// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "HostTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString HostTranslations::qtTranslationsDir()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

QList<QTranslator*> HostTranslations::install(QCoreApplication* app, const QLocale& locale,
                                              const QString& libraryDir, const QString& qtDir)
{
    QList<QTranslator*> installed;
    const auto load = [&](const QLocale& which, const QString& name, const QString& dir) {
        auto* translator = new QTranslator(app);
        if (dir.isEmpty() || !translator->load(which, name, QStringLiteral("_"), dir)) {
            delete translator;
            return false;
        }
        app->installTranslator(translator);
        installed << translator;
        return true;
    };

    // Qt's own first: a translator installed later is asked first, so the
    // library's texts win where both have one
    load(locale, QStringLiteral("qtbase"), qtDir.isEmpty() ? qtTranslationsDir() : qtDir);

    // the sources mix Chinese and English; a locale without a translation of
    // its own gets the English one rather than that mix
    if (!load(locale, QStringLiteral("styledesk"), libraryDir))
        load(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("styledesk"), libraryDir);
    return installed;
}
