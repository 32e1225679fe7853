#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>

namespace quorbel {

// A picture read for showing, or why it was not.
struct Picture
{
    QImage image;
    // Empty when image holds the picture; else, for the user, why it is not shown.
    QString refusal;

    bool isNull() const { return image.isNull(); }
};

// The largest picture shown, in pixels each way and in all: enough for any photograph a
// question needs, and far below what would exhaust the machine's memory when decoded.
inline constexpr int maxPictureSide = 12000;
inline constexpr qint64 maxPicturePixels = 25'000'000;

// Reads the picture file at path for a question, scaled down (never up, never distorted)
// to fit into fitInto when that is given. Refuses, with a reason and without decoding the
// pixels, a file whose header claims more than the limits above (a decompression bomb
// claims a vast size in a tiny file), a format that is not a picture, and an SVG that
// names anything outside itself or declares entities. Never blocks on anything but the
// file's own bytes.
Picture readPicture(const QString &path, const QSize &fitInto = {});

// Pictures read for showing, kept for a while: paging back and forth through a test reads
// each picture once, while memory stays bounded by the cache's cost in bytes.
class PictureCache
{
public:
    explicit PictureCache(qint64 maxBytes = 96LL * 1024 * 1024);

    // The picture at path fitted into fitInto, read when it is not kept.
    Picture picture(const QString &path, const QSize &fitInto = {});
    // The memory the kept pictures take, which never exceeds maxBytes(); each is counted
    // in whole KiB.
    qint64 keptBytes() const;
    qint64 maxBytes() const;
    void clear();

private:
    QCache<QString, Picture> m_kept;
};

} // namespace quorbel
