#pragma once

#include "papertest/papertest.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace quorbel {

// Picks a test and prints it for paper, as a PDF or on a printer: how many versions, the seed they are
// drawn from (a new one at first, shown so that the same papers can be printed again)
// and the paper size.
class PrintTestWindow : public QWidget
{
    Q_OBJECT

public:
    PrintTestWindow(QString testsFolder, std::function<quint64()> seed, QWidget *parent = nullptr);

    // Prints the test at testPath to outPath as the window is set; shows what came of it.
    bool printTest(const QString &testPath, const QString &outPath);
    // Prints the test at testPath on the printer the teacher picks, the window's paper
    // first offered; false when it failed or the teacher cancelled (the report says
    // nothing then).
    bool printToPrinter(const QString &testPath);
    QString statusText() const;
    void setVersions(int versions);
    void setSeed(quint64 seed);
    quint64 seed() const;
    void setPaperSize(PaperSize size);
    // The file pickers; tests stand in for the dialogs.
    std::function<QString()> pickTest;
    std::function<QString(const QString &suggested)> pickTarget;
    // The print dialog: sets printer up and says whether to print.
    std::function<bool(QPrinter &printer)> pickPrinter;

private:
    void drawSeed();
    void setTest(const QString &testPath);

    QString m_testsFolder;
    std::function<quint64()> m_seed;
    QString m_testPath;
    QLabel *m_testLabel = nullptr;
    QSpinBox *m_versions = nullptr;
    QSpinBox *m_seedBox = nullptr;
    QComboBox *m_paperSizes = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_print = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace quorbel
