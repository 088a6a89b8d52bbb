#pragma once

#include "engine/display/Image.h"
#include "engine/layout/UIHolder.h"

#include <QHash>

namespace vx {

/// A picture from the network, shown at the size of its box in the layout. It keeps every picture that it has shown.
class CachedPicture : public UIHolder {
public:
    using UIHolder::UIHolder;

    /// Shows a spinner until the picture has come, and nothing if it cannot be had. An earlier load no longer counts.
    void load(const QString& address);

private:
    void built() override;
    void show(const TexturePtr& texture);

    std::shared_ptr<Image> picture;
    QHash<QString, TexturePtr> cache;
    Lifetime loading;
};

} // namespace vx
