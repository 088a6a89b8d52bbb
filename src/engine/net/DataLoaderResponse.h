#pragma once

#include "engine/base/Json.h"
#include "engine/net/XmlElement.h"

#include <QImage>

namespace vx {

/// The answer to a load: an error, or the one kind of data that was asked for. The other kinds stay empty.
struct DataLoaderResponse {
    QString fullRequestUrl;
    /// Empty on success. It never holds a secret, so it can be logged or shown.
    QString error;
    /// The error without the loader's own note: what is wrong with the file or the reply.
    QString cause;

    QString text;
    Json json;
    XmlElement xml;
    /// For a binary load and for a movie.
    QByteArray bytes;
    QImage image;

    bool failed() const { return !error.isEmpty(); }

    /// What one of the operator's endpoints wrapped as the JSON text `data`; absent when that cannot be read.
    Json content() const { return Json::parse(json["data"].text().toUtf8()).value_or(Json()); }
};

} // namespace vx
