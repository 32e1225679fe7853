#include "toolkit/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace quorbel {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Pictures", text);
}

// SVG is XML: an entity may expand a billion times, and an href may reach any file or
// address. A question's drawing needs neither, so an SVG holding one is refused unread.
QString svgRefusal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.readAll();
    if (bytes.contains("<!ENTITY") || bytes.contains("<!DOCTYPE"))
        return tr("The drawing declares entities, which a question's picture never needs.");
    static const QRegularExpression outside(QStringLiteral(R"((?:href|src)\s*=\s*["'](?!#|data:)[^"']*["'])"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (outside.match(QString::fromUtf8(bytes)).hasMatch())
        return tr("The drawing refers to a file or an address outside itself.");
    return {};
}

} // namespace

Picture readPicture(const QString &path, const QSize &fitInto)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format().toLower();
    if (format.isEmpty()) {
        if (!QFileInfo::exists(path))
            return {{}, tr("The picture file is missing.")};
        return {{}, tr("The file is not a picture this program can show.")};
    }
    if (format == "svg" || format == "svgz") {
        const QString refusal = svgRefusal(path);
        if (!refusal.isEmpty())
            return {{}, refusal};
    }
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxPictureSide || size.height() > maxPictureSide ||
                           qint64(size.width()) * size.height() > maxPicturePixels))
        return {{},
                tr("The picture is %1 × %2 pixels, more than a question's picture may be.")
                    .arg(size.width())
                    .arg(size.height())};
    if (fitInto.isValid() && size.isValid() &&
        (size.width() > fitInto.width() || size.height() > fitInto.height()))
        reader.setScaledSize(size.scaled(fitInto, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, tr("The picture cannot be read: %1").arg(reader.errorString())};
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
    // The cost is in KiB, so that a large cache still fits QCache's int.
    const qint64 cost = qMax<qint64>(1, read.image.sizeInBytes() / 1024);
    m_kept.insert(key, new Picture(read), int(qMin<qint64>(cost, INT_MAX)));
    return read;
}

void PictureCache::clear()
{
    m_kept.clear();
}

} // namespace quorbel
