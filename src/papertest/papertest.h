#pragma once

#include "testfile/testfile.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace quorbel {

// A paper test may come in as many versions as there are letters to name them.
inline constexpr int kMaxPaperVersions = 26;

// One question as a version prints it: its texts and its choices, lettered A, B, … in
// this order; only the choices offered are there.
struct PaperQuestion
{
    QString stationary;
    QString fluid;
    QStringList choices;
    int answer = 0; // the index in choices of the question's own answer
    // The question's picture as the test names it (empty when it has none), the file it
    // was found as in the test's folder (empty when refused or not looked for) and its
    // description, which stands in for a picture that cannot be printed.
    QString picture;
    QString pictureFile;
    QString pictureDescription;
};

// One version of a paper test: its questions in the order it prints them, numbered
// from 1.
struct PaperVersion
{
    QString label; // "Version A", "Version B", … in the interface's language
    QVector<PaperQuestion> questions;
};

// The versions of a test for printing, each drawn as an attempt at the test is drawn:
// the test's draw rule picks its questions, then their order and their choices are
// drawn. One random source seeded with seed draws the versions one after another, so
// the first version of a seed is what an attempt with that seed shows, and asking for
// more versions leaves the first ones as they were. count is taken between 1 and
// kMaxPaperVersions. The questions' pictures are looked for in testFolder, when given.
QVector<PaperVersion> paperVersions(const TestFile &test, quint64 seed, int count,
                                    const QString &testFolder = QString());

// "A" for 0, "B" for 1, …: the letter of a choice or of a version.
QString paperLetter(int index);
// "Version A" for 0, in the interface's language.
QString versionLabel(int index);

// The paper sizes a paper test prints on.
enum class PaperSize { A4, Letter };

// Letter where the locale's territory prints on it (the United States and Canada), A4
// everywhere else.
PaperSize defaultPaperSize(const QLocale &locale);
// "A4" or "Letter", as the command line and the window name them.
QString paperSizeName(PaperSize size);
// The size named (without regard to case), or nothing.
std::optional<PaperSize> paperSizeFromName(const QString &name);

} // namespace quorbel
