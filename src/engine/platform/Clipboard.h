#pragma once

#include <QString>

namespace vx {

/// Where the client puts a text for the player to paste elsewhere.
class Clipboard {
public:
    static Clipboard& Obj();
    virtual ~Clipboard() = default;

    virtual void setText(const QString& text) = 0;
};

class SystemClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
};

} // namespace vx
