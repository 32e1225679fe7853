#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <quazip/quazip.h>

// Kept apart from packages.h, which the jobs include without the zip library's headers.
namespace quorbel {

// A zip read from bytes in memory. It is refused whole when the bytes are larger than any
// question bank or are no zip; refusal() then says which, for the reader's own message.
class ZipBytes
{
public:
    explicit ZipBytes(const QByteArray &bytes);
    ZipBytes(const ZipBytes &) = delete;
    ZipBytes &operator=(const ZipBytes &) = delete;

    // Empty when the zip is open; otherwise why not, to follow "cannot be read: ".
    const QString &refusal() const { return m_refusal; }
    QuaZip &zip() { return m_zip; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QuaZip m_zip;
    QString m_refusal;
};

} // namespace quorbel
