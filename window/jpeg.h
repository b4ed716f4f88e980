#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <variant>

// Decodes a JPEG with libjpeg. A picture libjpeg rejects, or one it can only read with
// warnings about damaged data, gives libjpeg's message instead of an image.
std::variant<QImage, QString> DecodeJpeg(QByteArrayView data);
