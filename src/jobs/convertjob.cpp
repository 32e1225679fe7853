/*
 * Converts question files to another format, either writing each input to its own file in an
 * output folder or joining all inputs into one output. runConvertJob checks the output first, then
 * feeds each input to one ConvertRun in order and calls writeJoined last. The run accumulates
 * joined questions, media and rules across read calls, and records findings, problems and skipped
 * outputs as notes in the order they happen. It keeps a reference to the request, so the request
 * must outlive it.
 */
#include "jobs/convertjob.h"

#include "jobs/questionfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace quorbel {

namespace {

// A file's identity, whether or not it exists yet, so that two names of one file meet.
QString identity(const QString &path)
{
    // For an existing file the canonical path resolves links and ".." so two spellings meet; a
    // file not yet written can only be compared by its absolute path.
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

class ConvertRun
{
public:
    explicit ConvertRun(const ConvertRequest &request) : m_request(request)
    {
        // Inputs are taken from the start, so a folder output never overwrites any input, even one
        // read later.
        for (const QString &input : request.inputs)
            m_taken << identity(input);
    }

    void read(const QString &input)
    {
        Expected<Conversion> conversion = readQuestionFile(input, m_request.from);
        if (!conversion) {
            problem(conversion.error().message);
            return;
        }
        // A findings note is added for every input read, even when it has no findings or no
        // questions.
        findings(input, conversion->findings);
        if (conversion->questions.isEmpty())
            return;
        if (m_request.toFolder)
            writeBeside(input, *conversion);
        else
            join(*conversion);
    }

    // Writes the questions joined from every input, when there were any.
    void writeJoined()
    {
        // When inputs disagreed, the joined output gets default rules, matching the warning added
        // in write.
        if (!m_request.toFolder && !m_joined.isEmpty())
            write(m_request.output, m_title, m_joined, m_rulesDiffer ? TestRules{} : m_rules, m_media);
    }

    ConvertOutcome take() { return std::move(m_outcome); }

private:
    // In a folder, two inputs of one name (quiz.gift, quiz.xml) meet in one output file, and
    // an input may be in that folder already: neither is replaced by another's questions.
    void writeBeside(const QString &input, const Conversion &conversion)
    {
        const QString name = QFileInfo(input).completeBaseName() + u'.' + formatExtension(m_request.to);
        const QString target = QDir(m_request.output).filePath(name);
        // E.g. "a/quiz.gift" and "b/quiz.xml" both aim at "quiz." plus the target extension in the
        // folder: the first is written, the second gets a WouldReplace note. Only a successful
        // write takes the target, so a failed one leaves the name free.
        if (m_taken.contains(identity(target))) {
            ConvertNote note;
            note.kind = ConvertNote::Kind::WouldReplace;
            note.file = target;
            note.input = input;
            m_outcome.notes.append(note);
            return;
        }
        if (write(target, conversion.title, conversion.questions, conversion.rules, conversion.media))
            m_taken << identity(target);
    }

    void join(const Conversion &conversion)
    {
        if (m_title.isEmpty())
            m_title = conversion.title;
        // Tests joined keep their time limit and draw only when they all have the same.
        if (m_joined.isEmpty())
            m_rules = conversion.rules;
        else if (conversion.rules != m_rules)
            m_rulesDiffer = true;
        // Two inputs may each have a "picture.png" of their own: the later one is renamed.
        QHash<QString, QString> renamed;
        for (const MediaFile &file : conversion.media) {
            QString name = file.name;
            // E.g. with "picture.png" already joined, a second one becomes
            // numberedMediaName("picture.png", 2), then 3, and so on until the name is free; the
            // map lets this input's questions follow the rename.
            for (int n = 2; findMedia(m_media, name); ++n)
                name = numberedMediaName(file.name, n);
            renamed.insert(file.name, name);
            m_media.append({name, file.bytes, file.path});
        }
        // Each question is copied and renumbered in joined order, so the third question joined is
        // numbered "3" whatever its input called it; a picture or sound not in the map keeps its
        // name.
        for (Question question : conversion.questions) {
            question.number = QString::number(m_joined.size() + 1);
            question.picture = renamed.value(question.picture, question.picture);
            question.sound = renamed.value(question.sound, question.sound);
            m_joined.append(question);
        }
    }

    bool write(const QString &path, const QString &title, const QVector<Question> &questions,
               const TestRules &rules, const QVector<MediaFile> &media)
    {
        // The request's options are copied, so each output gets its own rules and media without
        // changing the request.
        ExportOptions options = m_request.options;
        options.rules = rules;
        options.media = media;
        QVector<Finding> told;
        const Expected<void> written = writeToTarget(
            path, QStringLiteral("converted.") + formatExtension(m_request.to),
            [&](const QString &file) -> Expected<void> {
                Expected<QVector<Finding>> result =
                    writeQuestionFile(file, m_request.to, title, questions, options);
                if (!result)
                    return result.error();
                told = std::move(*result);
                return {};
            },
            m_request.standardOutput);
        // On failure only a problem note is added: the path is not listed as written and no
        // findings are told.
        if (!written) {
            problem(written.error().message);
            return false;
        }
        // Only the joined output gets this warning; in folder mode each output keeps its input's
        // rules unchanged.
        if (m_rulesDiffer && path == m_request.output && !m_request.toFolder)
            told.append({0, Severity::Warning,
                         QCoreApplication::translate("Formats",
                                                     "The tests joined have different time limits or draws: "
                                                     "the joined test has none.")});
        // A test or a vocabulary names its pictures and sounds as files beside it; a stream has no
        // folder for them, so what it names is not there.
        const auto withMedia =
            std::count_if(questions.begin(), questions.end(), [](const Question &q) { return hasMedia(q); });
        if ((m_request.to == Format::Quorbel || m_request.to == Format::Kvtml) && withMedia > 0 &&
            (isStandardOutput(path) || isStream(path)))
            told.append({0, Severity::Warning,
                         QCoreApplication::translate("Formats",
                                                     "The pictures and sounds of %1 question(s) are not "
                                                     "written: they lie in a folder beside a file, and the "
                                                     "output is no file.")
                             .arg(withMedia)});
        // Quorbel outputs also carry the test checker's findings, errors included, so a test too
        // small to be taken is still written and reported.
        if (m_request.to == Format::Quorbel)
            told += testFindings(title, questions, rules);
        findings(path, told);
        m_outcome.written << path;
        return true;
    }

    void findings(const QString &file, const QVector<Finding> &found)
    {
        ConvertNote note;
        note.file = file;
        note.findings = found;
        m_outcome.notes.append(note);
    }

    void problem(const QString &message)
    {
        ConvertNote note;
        note.kind = ConvertNote::Kind::Problem;
        note.message = message;
        m_outcome.notes.append(note);
    }

    const ConvertRequest &m_request;
    ConvertOutcome m_outcome;
    QStringList m_taken; // inputs, and outputs written
    QString m_title;
    QVector<Question> m_joined;
    QVector<MediaFile> m_media; // of the questions joined
    TestRules m_rules;
    bool m_rulesDiffer = false;
};

} // namespace

ConvertOutcome runConvertJob(const ConvertRequest &request, const JobProgress &progress)
{
    if (const Expected<void> target = checkTarget(request.output, request.toFolder); !target) {
        ConvertOutcome outcome;
        outcome.refused = target.error();
        return outcome;
    }
    ConvertRun conversion(request);
    const int total = int(request.inputs.size());
    // Progress reports i of total with the input about to be read, then total of total with no
    // name once the joined output is written.
    for (int i = 0; i < total; ++i) {
        tellProgress(progress, i, total, request.inputs.at(i));
        conversion.read(request.inputs.at(i));
    }
    conversion.writeJoined();
    tellProgress(progress, total, total, QString());
    return conversion.take();
}

} // namespace quorbel
