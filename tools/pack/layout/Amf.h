#pragma once

#include "support/Bytes.h"

#include <variant>

namespace vx::pack {

/// A value that can be written as AMF 3. Objects keep their members in the order of setting.
class Amf {
public:
    struct Member;
    using Array = std::vector<Amf>;
    using Object = std::vector<Member>;
    using Content = std::variant<Object, Array, std::string, double, bool>;

    /// An empty object.
    Amf();
    Amf(Array items);
    Amf(std::string text);
    Amf(const char* text);
    Amf(double number);
    Amf(bool flag);

    /// Adds or replaces a member of an object.
    Amf& set(std::string_view key, Amf value);
    const Content& content() const { return content_; }
    Bytes encode() const;

private:
    Content content_;
};

struct Amf::Member {
    std::string key;
    Amf value;
};

} // namespace vx::pack
