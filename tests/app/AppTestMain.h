#pragma once

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

#include <cstdlib>

#include "App.h"

// A test main for the window tests: Qt wants a private runtime folder, so it
// is made (mode 0700) before the application starts. The program speaks
// English, with its translators installed as at start.
#define KELVANE_APP_TEST_MAIN(TestClass)                                                                            \
    int main(int argc, char* argv[])                                                                               \
    {                                                                                                              \
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {                                                \
            ::mkdir(runtime, 0700);                                                                                \
            ::chmod(runtime, 0700);                                                                                \
        }                                                                                                          \
        /* Settings such as the window's place go to a test folder, never the user's. */                          \
        QStandardPaths::setTestModeEnabled(true);                                                                  \
        QApplication application(argc, argv);                                                                      \
        kelvane::InstallTranslators(QLocale(QLocale::English, QLocale::UnitedStates));                             \
        TestClass test;                                                                                            \
        return QTest::qExec(&test, argc, argv);                                                                    \
    }
