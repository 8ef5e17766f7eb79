// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Waits, with events processed, until an expression holds, then checks it
// as QVERIFY or QCOMPARE do: Qt's QTRY_* in use. Qt 6.8's own QTRY_* narrow
// a 64-bit count of milliseconds to int inside their expansion, which the
// project's -Werror=conversion rejects at every use; these wait through
// QTest::qWaitFor, a function, so nothing of Qt's is expanded in the test
// while the expression itself is, under every warning the project asks for.

#include <QTest>

// Five seconds, as Qt's own QTRY_VERIFY and QTRY_COMPARE allow.
inline constexpr int kTryTimeoutMs = 5000;

#define TRY_VERIFY_WITH_TIMEOUT(expr, timeoutMs)                                                  \
    do {                                                                                          \
        static_cast<void>(QTest::qWaitFor([&] { return static_cast<bool>(expr); }, timeoutMs)); \
        QVERIFY(expr);                                                                            \
    } while (false)

#define TRY_VERIFY(expr) TRY_VERIFY_WITH_TIMEOUT(expr, kTryTimeoutMs)

#define TRY_COMPARE_WITH_TIMEOUT(expr, expected, timeoutMs)                                    \
    do {                                                                                       \
        static_cast<void>(QTest::qWaitFor([&] { return (expr) == (expected); }, timeoutMs)); \
        QCOMPARE(expr, expected);                                                              \
    } while (false)

#define TRY_COMPARE(expr, expected) TRY_COMPARE_WITH_TIMEOUT(expr, expected, kTryTimeoutMs)
