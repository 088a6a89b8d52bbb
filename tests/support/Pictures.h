#pragma once

#include <QBuffer>
#include <QImage>

namespace vx {

/// The file of a plain picture, as a server would send it.
inline QByteArray pictureFile(QSize size, const char* format, const QColor& color = Qt::darkGreen) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

} // namespace vx
