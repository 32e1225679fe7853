// The zip around the items of a QTI content package.
#include "formats/packages.h"
#include "formats/zipbytes.h"

#include "base/atomicfile.h"
#include "formats/formatsupport.h"
#include "formats/readers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace quorbel {

namespace {

// Wraps a reason into the one refusal the package reader returns, naming the file: each early
// return of readQtiPackage passes through here, so the user sees the path with a why clause that
// completes the sentence.
Error packageError(const QString &path, const QString &why)
{
    return makeError(
        Error::Code::Failed,
        QCoreApplication::translate("Formats", "\u201C%1\u201D cannot be read as a content package: %2")
            .arg(path, why));
}

// A name inside a package that stays inside it: relative, without "..", without a drive.
bool isSafeEntryName(const QString &name)
{
    // Any colon refuses the name, so a drive such as "C:" is refused and so is a plain "a:b.xml";
    // an empty name is refused too, which entryName relies on to give an empty result for an empty
    // href.
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(u':'))
        return false;
    // Backslashes count as separators for this check only, so "a\..\b" is caught; "." and empty
    // parts pass, and "a//./b" is taken.
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    return !parts.contains(QStringLiteral(".."));
}

} // namespace

// The zip reads through a buffer over the object's own copy of the bytes. An oversized input is
// refused before any open is tried, and refusal() stays empty only when the zip opened.
ZipBytes::ZipBytes(const QByteArray &bytes) : m_bytes(bytes), m_buffer(&m_bytes), m_zip(&m_buffer)
{
    if (bytes.size() > kMaxImportBytes)
        m_refusal =
            QCoreApplication::translate("Formats", "it is larger than %1 MB, far beyond any question bank.")
                .arg(kMaxImportBytes / (1024 * 1024));
    else if (!m_zip.open(QuaZip::mdUnzip))
        m_refusal = QCoreApplication::translate("Formats", "it is no zip file.");
}

// Reads the zip's current entry, which the caller must first choose with setCurrentFile, in 64 KiB
// reads. The budget is shared by every entry of one package, so it caps the total unpacked size
// rather than each entry's.
Expected<QByteArray> readZipEntry(QuaZip &zip, qint64 &budget)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "an entry cannot be opened (%1).")
                             .arg(file.errorString()));
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0)
            return makeError(Error::Code::Failed,
                             QCoreApplication::translate("Formats", "an entry is damaged."));
        if (got == 0)
            break;
        // Charged before appending, so the result never grows past the budget: with 100 KiB left,
        // a 150 KiB entry reads 64 KiB (36 KiB left), then 64 more (-28 KiB), and is refused
        // before those bytes are kept.
        budget -= got;
        if (budget < 0)
            return makeError(Error::Code::TooLarge,
                             QCoreApplication::translate(
                                 "Formats",
                                 "its contents expand past %1 MB, far beyond any question bank (a zip "
                                 "bomb?), and are not read.")
                                 .arg(kMaxPackageBytes / (1024 * 1024)));
        bytes.append(buffer, got);
    }
    // The zip's error state is checked once more after the last read, so an error recorded while
    // reading that no read() returned as negative still fails the entry.
    if (file.getZipError() != 0)
        return makeError(Error::Code::Failed, QCoreApplication::translate("Formats", "an entry is damaged."));
    return bytes;
}

namespace {

// What a manifest lists: its QTI 2.1 items in its order, and its tests, which tell the
// items' categories.
struct Listed
{
    QStringList items;
    QStringList tests;
};

// The QTI 2.1 items and tests the manifest lists; refused when it lists only QTI 1.2.
Expected<Listed> manifestItems(const QByteArray &manifest)
{
    // Every resource element at any depth is looked at, in document order, so items keep the
    // manifest's order; each href is kept as written and resolved later by the caller.
    Listed listed;
    QStringList &items = listed.items;
    bool olderQti = false;
    QXmlStreamReader xml(manifest);
    XmlGuard guard(xml);
    while (guard.next()) {
        if (!xml.isStartElement() || xml.name() != QLatin1String("resource"))
            continue;
        const QString type = xml.attributes().value(QLatin1StringView("type")).toString();
        // Remembered across resources: a single QTI 1.x resource is enough to explain an empty
        // item list below.
        olderQti = olderQti || type.startsWith(QLatin1String("imsqti_xmlv1p")) ||
                   type.startsWith(QLatin1String("imsqti_item_xmlv1p"));
        const QString href = xml.attributes().value(QLatin1StringView("href")).toString();
        // A test is kept for its categories and is not an item, so the item check below skips it.
        if (type.startsWith(QLatin1String("imsqti_test_xmlv2p")))
            listed.tests << href;
        if (!type.startsWith(QLatin1String("imsqti_item_xmlv2p")))
            continue;
        items << href;
    }
    // The guard's own error, when it has one, is reported in place of the stream's.
    if (!guard.error().isEmpty() || xml.hasError())
        return makeError(Error::Code::Failed,
                         QStringLiteral("imsmanifest.xml: %1")
                             .arg(guard.error().isEmpty() ? xml.errorString() : guard.error()));
    // A package mixing 1.x and 2.x items is read for its 2.x items; one listing neither gives an
    // empty list, not an error.
    if (items.isEmpty() && olderQti)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats",
                                                     "its items are in QTI 1.2, which Quorbel does not "
                                                     "read: it reads QTI 2.1."));
    return listed;
}

// The name of an entry the manifest or a test names, relative to the folder it is named
// from; empty when the name leads outside the package.
QString entryName(const QString &folder, const QString &href)
{
    // A name from the top must be safe as written, so cleanPath cannot lift it upward; from a
    // folder, it is joined first and checked only after cleaning.
    const bool atTop = folder.isEmpty() || folder == QLatin1String(".");
    if (atTop && !isSafeEntryName(href))
        return QString();
    // From a folder, ".." may lead back up to another folder of the package, no further.
    const QString name = QDir::cleanPath(atTop ? href : folder + u'/' + QString(href).replace(u'\\', u'/'));
    // From "items", "../media/a.png" cleans to "media/a.png" and is kept; "../../a.png" cleans to
    // "../a.png" and gives an empty name.
    return isSafeEntryName(name) ? name : QString();
}

// Each item's category, by the sections of the package's tests that refer to it; an item
// that two sections refer to stands in the first. Items a test refers to that the
// manifest leaves out are read too, after the others.
QHash<QString, QString> readCategories(QuaZip &zip, qint64 &budget, const QStringList &tests,
                                       QStringList &items, QVector<Finding> &findings)
{
    // A missing or unreadable test costs only a warning. Tests share the package's budget, and
    // setCurrentFile here moves the zip's current entry, so readQtiPackage chooses each item again
    // before reading it.
    QHash<QString, QString> categories;
    for (const QString &test : tests) {
        const QString name = entryName(QString(), test);
        // The manifest names tests, so they resolve from the package's top.
        if (name.isEmpty() || !zip.setCurrentFile(name)) {
            findings.append({0, Severity::Warning,
                             QCoreApplication::translate(
                                 "Formats", "The test %1, listed in the manifest, is missing from the "
                                            "package; the categories it may hold are not read.")
                                 .arg(test)});
            continue;
        }
        const Expected<QByteArray> entry = readZipEntry(zip, budget);
        const Expected<QVector<QtiTestRef>> refs =
            entry ? readQtiTest(*entry, name) : Expected<QVector<QtiTestRef>>(entry.error());
        if (!refs) {
            findings.append(
                {0, Severity::Warning,
                 //: %1 is why the test cannot be read, one or more whole sentences.
                 QCoreApplication::translate("Formats", "%1 The categories of its items are not read.")
                     .arg(refs.error().message)});
            continue;
        }
        for (const QtiTestRef &ref : *refs) {
            // An item's href is relative to the folder of the test that names it.
            const QString item = entryName(QFileInfo(name).path(), ref.href);
            // setCurrentFile serves only as the existence check; the item itself is read later by
            // readQtiPackage.
            if (item.isEmpty() || !zip.setCurrentFile(item)) {
                findings.append({0, Severity::Warning,
                                 QCoreApplication::translate(
                                     "Formats", "The test %1 refers to the item %2, which is missing from "
                                                "the package.")
                                     .arg(name, ref.href)});
                continue;
            }
            // insert would replace an earlier category, so the check keeps the first section's.
            if (!categories.contains(item))
                categories.insert(item, ref.category);
            // Adding stops at one past kMaxPackageItems, which is enough for the caller's count
            // check to refuse the package while the list stays bounded.
            if (!items.contains(item) && items.size() < kMaxPackageItems + 1)
                items << item;
        }
    }
    return categories;
}

// A picture or sound an item names (relative to the item), read from the package into the
// builder; the name the question calls it by, or nothing with a warning when the package
// does not hold it.
QString packageMedia(QuaZip &zip, qint64 &budget, const QString &item, const QString &source,
                     ConversionBuilder &builder)
{
    // An item with no picture or sound gives an empty name and no warning.
    if (source.isEmpty())
        return QString();
    const QString folder = QFileInfo(item).path();
    QString name = entryName(folder, source);
    if (name.isEmpty() || !zip.setCurrentFile(name)) {
        // Authoring tools write "flag%20of%20France.png" as often as the name itself.
        name = entryName(folder, QUrl::fromPercentEncoding(source.toUtf8()));
        // The decoded name is tried only when the name as written fails. A decoded name that
        // resolves but is absent is cleared, so every failing path ends in the warning below.
        if (!name.isEmpty() && !zip.setCurrentFile(name))
            name.clear();
    }
    if (name.isEmpty()) {
        builder.warn(0, QCoreApplication::translate(
                            "Formats", "%1: \u201C%2\u201D is missing from the package and is not kept.")
                            .arg(item, source));
        return QString();
    }
    const Expected<QByteArray> bytes = readZipEntry(zip, budget);
    if (!bytes) {
        builder.warn(0,
                     QCoreApplication::translate("Formats", "%1: \u201C%2\u201D cannot be read (%3) and is "
                                                            "not kept.")
                         .arg(item, source, bytes.error().message));
        return QString();
    }
    // The resolved entry name is passed, not the href as written, so one file reached from items
    // in different folders arrives under one name.
    return builder.addMedia(0, name, *bytes);
}

} // namespace

// Checks run from cheapest to dearest: raw size and zip open, entry count, every entry name, the
// manifest, then the items. One budget of kMaxPackageBytes covers the manifest, the tests, the
// items and the media together.
Expected<Conversion> readQtiPackage(const QByteArray &bytes, const QString &path)
{
    ZipBytes opened(bytes);
    if (!opened.refusal().isEmpty())
        return packageError(path, opened.refusal());
    QuaZip &zip = opened.zip();
    const QStringList names = zip.getFileNameList();
    // Counted from the zip's directory alone, before any entry is unpacked.
    if (names.size() > kMaxPackageItems * 4)
        return packageError(
            path, QCoreApplication::translate("Formats", "it holds %1 files, far beyond any question bank.")
                      .arg(names.size()));
    // A single unsafe name refuses the whole package, even one that nothing refers to.
    for (const QString &name : names)
        if (!isSafeEntryName(name))
            return packageError(path, QCoreApplication::translate(
                                          "Formats", "its entry \u201C%1\u201D points outside the package.")
                                          .arg(name));
    // The manifest must lie at the top under exactly this name.
    if (!zip.setCurrentFile(QStringLiteral("imsmanifest.xml")))
        return packageError(path, QCoreApplication::translate("Formats", "it has no imsmanifest.xml."));
    qint64 budget = kMaxPackageBytes;
    Expected<QByteArray> manifest = readZipEntry(zip, budget);
    if (!manifest)
        return packageError(path, manifest.error().message);

    const Expected<Listed> listed = manifestItems(*manifest);
    if (!listed)
        return packageError(path, listed.error().message);
    Conversion all;
    QStringList items;
    // A manifest href that leads outside refuses the package, while a listed item that is merely
    // absent only warns below.
    for (const QString &item : listed->items) {
        const QString name = entryName(QString(), item);
        if (name.isEmpty())
            return packageError(
                path, QCoreApplication::translate("Formats",
                                                  "the manifest names \u201C%1\u201D, outside the package.")
                          .arg(item));
        items << name;
    }
    // Read before the item count is checked, because tests may add items the manifest leaves out.
    const QHash<QString, QString> categories =
        readCategories(zip, budget, listed->tests, items, all.findings);
    if (items.size() > kMaxPackageItems)
        return packageError(path, QCoreApplication::translate(
                                      "Formats", "its manifest lists %1 items, far beyond any question bank.")
                                      .arg(items.size()));
    ConversionBuilder builder(path);
    // "bank.v2.zip" gives the title "bank.v2": completeBaseName drops only the last suffix.
    builder.setTitle(QFileInfo(path).completeBaseName());
    for (const QString &name : std::as_const(items)) {
        // This also selects the entry that readZipEntry reads; an absent item only warns.
        if (!zip.setCurrentFile(name)) {
            all.findings.append({0, Severity::Warning,
                                 QCoreApplication::translate(
                                     "Formats", "%1, listed in the manifest, is missing from the package.")
                                     .arg(name)});
            continue;
        }
        Expected<QByteArray> entry = readZipEntry(zip, budget);
        // A read failure, such as an exhausted budget, refuses the whole package, while an item
        // that reads but does not parse is only skipped below.
        if (!entry)
            return packageError(path, entry.error().message);
        Expected<QtiItem> one = readQtiPackageItem(*entry, name);
        if (!one) {
            all.findings.append(
                {0, Severity::Warning,
                 //: %1 is why the item cannot be read, one or more whole sentences.
                 QCoreApplication::translate("Formats", "%1 The item is skipped.").arg(one.error().message)});
            continue;
        }
        // QHash::value gives an empty category for an item no test refers to.
        builder.setCategory(categories.value(name));
        ReadMedia media;
        media.picture = packageMedia(zip, budget, name, one->picture, builder);
        media.description = one->pictureDescription;
        media.sound = packageMedia(zip, budget, name, one->sound, builder);
        builder.setMedia(media);
        for (const Question &q : std::as_const(one->conversion.questions))
            builder.add(0, q.stationary, q.fluid, q.answer, q.wrongChoices);
        // Lines inside an item mean nothing beside the package; the messages name the item.
        for (Finding f : std::as_const(one->conversion.findings))
            if (f.severity != Severity::Error) {
                // Errors from the item are left out; its warnings and notes are kept.
                f.line = 0;
                all.findings.append(f);
            }
    }
    Conversion result = builder.finish();
    // Package findings, such as missing tests and items, come before the builder's own.
    result.findings = all.findings + result.findings;
    return result;
}

// Builds the whole zip in memory. writeQtiFiles supplies the named files and findings, each file
// is stored in order, and a failed open, a short write or a close error returns an error instead
// of partial bytes.
Expected<Written> writeQtiPackage(const QString &title, const QVector<Question> &questions,
                                  const ExportOptions &options)
{
    Expected<QtiFiles> files = writeQtiFiles(title, questions, options);
    if (!files)
        return files.error();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        // Sizes in each local header and no data descriptor after the data: a streaming
        // reader (a QTI converter's) finds the next entry only by the sizes before it.
        zip.setDataDescriptorWritingEnabled(false);
        if (!zip.open(QuaZip::mdCreate))
            return makeError(Error::Code::CannotWrite,
                             QCoreApplication::translate("Formats", "the zip cannot be made"));
        // Each entry is opened, written whole and closed before the next one is opened.
        for (const auto &[name, content] : std::as_const(files->files)) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) ||
                file.write(content) != content.size())
                return makeError(Error::Code::CannotWrite, file.errorString());
            file.close();
        }
        // Closing writes the zip's central directory, so the archive's error state is checked only
        // after it.
        zip.close();
        if (zip.getZipError() != 0)
            return makeError(Error::Code::CannotWrite,
                             QCoreApplication::translate("Formats", "the zip cannot be made"));
    }
    return Written{bytes, files->findings};
}

} // namespace quorbel
