// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The core's small folding table against Unicode's own data, as Qt carries
// it: every character that Unicode's case or width mappings take to one
// ASCII character is folded to it, and every other character is kept.

#include <QChar>
#include <QString>
#include <QTest>

#include <string>

#include "countdown/ascii_folding.h"

namespace {

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
char32_t LowerAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// The ASCII character Unicode maps c to, or 0: a case mapping or case
// folding onto one ASCII letter (İ's lower case is i with a dot above, the
// dot dropped as the folding drops it), or a full-width or no-break
// compatibility form of one ASCII character.
char32_t UnicodesAscii(char32_t c)
{
    const QString alone = QString::fromUcs4(&c, 1);
    for (QString mapped : {alone.toCaseFolded(), alone.toLower(), alone.toUpper()}) {
        if (mapped.size() == 2 && mapped[1] == QChar(0x0307) && (mapped[0] == u'i' || mapped[0] == u'I'))
            mapped.chop(1);
        if (mapped.size() == 1 && IsAsciiLetter(mapped[0].unicode()))
            return mapped[0].unicode();
    }
    const QChar::Decomposition tag = QChar::decompositionTag(c);
    if (tag == QChar::Wide || tag == QChar::NoBreak) {
        const QString decomposed = QChar::decomposition(c);
        if (decomposed.size() == 1 && decomposed[0].unicode() < 0x80)
            return decomposed[0].unicode();
    }
    return 0;
}

}  // namespace

class AsciiFoldingUnicodeTest : public QObject {
    Q_OBJECT
private slots:
    void agreesWithUnicodeForEveryCharacter()
    {
        int folded = 0;
        for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
            const std::string ours = horlo::FoldedToAscii(utf8.toStdString());
            const char32_t expected = UnicodesAscii(c);
            const QString what = QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
            if (expected == 0) {
                QVERIFY2(ours == utf8.toStdString(), qPrintable(what + QStringLiteral(" was folded")));
                continue;
            }
            QVERIFY2(ours.size() == 1, qPrintable(what + QStringLiteral(" was not folded")));
            const auto oursChar = static_cast<char32_t>(static_cast<unsigned char>(ours[0]));
            QVERIFY2(IsAsciiLetter(expected) ? LowerAscii(oursChar) == LowerAscii(expected) : oursChar == expected,
                     qPrintable(what + QStringLiteral(" folded to ") + QString::fromStdString(ours)));
            ++folded;
        }
        // The full-width forms, four spaces and the four letters.
        QCOMPARE(folded, 94 + 4 + 4);
    }
};

QTEST_APPLESS_MAIN(AsciiFoldingUnicodeTest)
#include "ascii_folding_unicode_test.moc"
