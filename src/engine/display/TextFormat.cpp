/*
 * Maps alignment names to enum values by exact, case-sensitive comparison, so "Right" gives Left
 * and "Top" gives Center.
 */
#include "engine/display/TextFormat.h"

namespace vx {

HAlign hAlignFromName(const QString& name) {
    if (name == u"center")
        return HAlign::Center;
    return name == u"right" ? HAlign::Right : HAlign::Left;
}

VAlign vAlignFromName(const QString& name) {
    if (name == u"top")
        return VAlign::Top;
    return name == u"bottom" ? VAlign::Bottom : VAlign::Center;
}

} // namespace vx
