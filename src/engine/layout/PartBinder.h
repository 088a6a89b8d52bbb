#pragma once

#include "engine/base/Guard.h"
#include "engine/display/DisplayObject.h"
#include "engine/layout/UISettings.h"

#include <array>
#include <map>

namespace vx {

/// A view's hold on one of its skin parts. Using a part that was never bound throws.
template <typename T>
class Part : public std::shared_ptr<T> {
public:
    Part() = default;
    Part(std::shared_ptr<T> view) : std::shared_ptr<T>(std::move(view)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!this->get())
            throw Error("a skin part was used that is not bound");
        return this->get();
    }
};

/// Builds the skin parts that a view declares, each from the child of the view's layout that bears its name.
class PartBinder {
public:
    explicit PartBinder(UISettings settings) : settings(std::move(settings)) {}

    /// Builds a `T` from the child's settings and any further arguments. Throws when the layout lacks the child.
    template <typename T, typename... Args>
    void bind(const QString& name, Part<T>& part, Args&&... args) {
        part = show<T>(name, std::forward<Args>(args)...);
    }

    /// Binds numbered parts: "seat1", "seat2" and so on.
    template <typename T, std::size_t N>
    void bindEach(const QString& prefix, std::array<Part<T>, N>& parts, int firstNumber = 1) {
        for (Part<T>& part : parts)
            bind(prefix + QString::number(firstNumber++), part);
    }

    /// Builds a part that the view only shows and has no field for.
    template <typename T, typename... Args>
    std::shared_ptr<T> show(const QString& name, Args&&... args) {
        const LayoutPtr node = childNamed(name);
        auto part = make<T>(UISettings(node, settings.textureSource), std::forward<Args>(args)...);
        parts[settings.layout->getChildIndex(node)] = part;
        names.append(name);
        return part;
    }

private:
    friend class UIHolder;

    LayoutPtr childNamed(const QString& name) const {
        LayoutPtr node = settings.layout->getChildByName(name);
        if (!node)
            throw Error("[" + settings.layout->name() + "] layoutChild " + name + " is null");
        return node;
    }

    UISettings settings;
    std::map<int, std::shared_ptr<DisplayObject>> parts; ///< By the index of their nodes.
    QStringList names;
};

} // namespace vx
