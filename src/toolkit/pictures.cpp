#include "toolkit/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace quorbel {

namespace {

// No drawing a question needs comes near this; a larger file is not even opened.
constexpr qint64 maxDrawingBytes = 4 * 1024 * 1024;

// Whether the file's first bytes are those of an XML document (in any encoding), whatever
// its name says: such a file is checked as a drawing before any image reader parses it.
bool looksLikeXml(const QByteArray &start)
{
    QByteArray head = start.left(512);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.mid(3);
    head = head.trimmed();
    return head.startsWith('<') || head.startsWith("\xFE\xFF") || head.startsWith("\xFF\xFE") ||
           head.startsWith(QByteArrayView("\0<", 2));
}

// SVG is XML: an entity may expand a billion times, and an href or a url() may reach any
// file or address. A question's drawing needs neither, so an SVG holding one is refused
// unread. The checks look at the bytes as written, so anything but plain UTF-8 (where
// "<!ENTITY" could hide between zero bytes) and any compressed drawing is refused too.
QString svgRefusal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() > maxDrawingBytes)
        return QCoreApplication::translate("Pictures",
                                           "The drawing is larger than a question's picture may be.");
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\x1F\x8B"))
        return QCoreApplication::translate(
            "Pictures", "The drawing is compressed; only a plain drawing can be checked and shown.");
    if (bytes.contains('\0') || bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE"))
        return QCoreApplication::translate(
            "Pictures",
            "The drawing is not written in UTF-8, the only encoding that can be checked and shown.");
    if (bytes.contains("<!ENTITY") || bytes.contains("<!DOCTYPE"))
        return QCoreApplication::translate(
            "Pictures", "The drawing declares entities, which a question's picture never needs.");
    static const QRegularExpression outside(
        QStringLiteral(R"((?:href|src)\s*=\s*["'](?!#|data:)[^"']*["']|url\(\s*["']?(?!#|data:)|@import)"),
        QRegularExpression::CaseInsensitiveOption);
    if (outside.match(QString::fromUtf8(bytes)).hasMatch())
        return QCoreApplication::translate("Pictures",
                                           "The drawing refers to a file or an address outside itself.");
    return {};
}

bool tooLarge(const QSize &size)
{
    return size.width() > maxPictureSide || size.height() > maxPictureSide ||
           qint64(size.width()) * size.height() > maxPicturePixels;
}

// The decoders' own limit on one picture's memory, as a last guard for a format that does
// not tell its size before decoding: the largest picture allowed, at four bytes a pixel,
// with room for the decoder's copy. Lowered only, never raised above what is set already.
void limitDecoding()
{
    static const bool limited = [] {
        constexpr int limitMiB = int(maxPicturePixels * 4 / (1024 * 1024)) + 32;
        const int current = QImageReader::allocationLimit();
        if (current == 0 || current > limitMiB)
            QImageReader::setAllocationLimit(limitMiB);
        return true;
    }();
    Q_UNUSED(limited);
}

} // namespace

Picture readPicture(const QString &path, const QSize &fitInto)
{
    limitDecoding();
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return {{}, QCoreApplication::translate("Pictures", "The picture file is missing.")};
        return {{},
                QCoreApplication::translate("Pictures", "The picture cannot be read: %1")
                    .arg(probe.errorString())};
    }
    const QByteArray start = probe.read(4096);
    probe.close();
    if (start.startsWith("\x1F\x8B") || looksLikeXml(start)) {
        const QString refusal = svgRefusal(path);
        if (!refusal.isEmpty())
            return {{}, refusal};
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (reader.format().isEmpty())
        return {{},
                QCoreApplication::translate("Pictures", "The file is not a picture this program can show.")};
    const QSize size = reader.size();
    if (size.isValid() && tooLarge(size))
        return {{},
                QCoreApplication::translate(
                    "Pictures", "The picture is %1 × %2 pixels, more than a question's picture may be.")
                    .arg(size.width())
                    .arg(size.height())};
    if (fitInto.isValid() && size.isValid() &&
        (size.width() > fitInto.width() || size.height() > fitInto.height()))
        reader.setScaledSize(size.scaled(fitInto, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {{},
                QCoreApplication::translate("Pictures", "The picture cannot be read: %1")
                    .arg(reader.errorString())};
    if (tooLarge(image.size()))
        return {{},
                QCoreApplication::translate(
                    "Pictures", "The picture is %1 × %2 pixels, more than a question's picture may be.")
                    .arg(image.width())
                    .arg(image.height())};
    if (fitInto.isValid() && (image.width() > fitInto.width() || image.height() > fitInto.height()))
        image = image.scaled(fitInto, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {image, {}};
}

PictureCache::PictureCache(qint64 maxBytes) : m_kept(int(qMin<qint64>(maxBytes / 1024, INT_MAX))) {}

Picture PictureCache::picture(const QString &path, const QSize &fitInto)
{
    const QString key = path + QLatin1Char('\n') + QString::number(fitInto.width()) + QLatin1Char('x') +
                        QString::number(fitInto.height());
    if (const Picture *kept = m_kept.object(key))
        return *kept;
    Picture read = readPicture(path, fitInto);
    // A refusal is not kept: the file may be mended, or come, before the question is shown again.
    if (read.isNull())
        return read;
    // The cost is in KiB, so that a large cache still fits QCache's int. A picture larger
    // than the whole cache is not kept: QCache refuses it and frees the copy.
    const qint64 cost = qMax<qint64>(1, read.image.sizeInBytes() / 1024);
    m_kept.insert(key, new Picture(read), int(qMin<qint64>(cost, INT_MAX)));
    return read;
}

qint64 PictureCache::keptBytes() const
{
    return qint64(m_kept.totalCost()) * 1024;
}

qint64 PictureCache::maxBytes() const
{
    return qint64(m_kept.maxCost()) * 1024;
}

void PictureCache::clear()
{
    m_kept.clear();
}

} // namespace quorbel
