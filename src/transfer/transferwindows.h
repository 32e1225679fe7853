#pragma once

#include "formats/formats.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorbel {

struct ImportedFile;

// Picks files of any format Quorbel reads, writes each as a test into the new-test
// folder, and shows what was kept and what was lost.
class ImportTestsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ImportTestsWindow(QString newTestFolder, QWidget *parent = nullptr);

    // Imports the files and shows the report; returns the tests written.
    QStringList importFiles(const QStringList &paths);
    QString reportText() const;
    // Where the file picker starts, and the picker itself (tests stand in for the dialog).
    std::function<QStringList()> pickFiles;

private:
    // What the report says of one file.
    QStringList importLines(const ImportedFile &file) const;

    QString m_folder;
    QPlainTextEdit *m_report = nullptr;
};

// Picks a test and a format and writes the test in that format.
class ExportTestWindow : public QWidget
{
    Q_OBJECT

public:
    ExportTestWindow(QString testsFolder, std::function<quint64()> seed, QWidget *parent = nullptr);

    // Writes the test at testPath to outPath in the format chosen; shows what was changed.
    bool exportTest(const QString &testPath, const QString &outPath);
    QString reportText() const;
    void setFormat(Format format);
    void setMatching(bool matching);
    std::function<QString()> pickTest;
    std::function<QString(const QString &suggested)> pickTarget;

private:
    Format chosenFormat() const;

    QString m_testsFolder;
    std::function<quint64()> m_seed;
    QString m_testPath;
    QLabel *m_testLabel = nullptr;
    QComboBox *m_formats = nullptr;
    QCheckBox *m_matching = nullptr;
    QPushButton *m_export = nullptr;
    QPlainTextEdit *m_report = nullptr;
};

} // namespace quorbel
