#include "engine/base/Runtime.h"

#include "engine/base/Guard.h"

namespace vx {

namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime() {
    if (current)
        throw Error("only one Runtime can exist at a time");
    current = this;
}

Runtime::~Runtime() {
    collectGarbage();
    while (!order.empty()) {
        remove(order.back());
        collectGarbage();
    }
    current = nullptr;
}

void* Runtime::lookUp(std::type_index type) {
    if (!current)
        return nullptr;
    const auto found = current->objects.find(type);
    return found == current->objects.end() ? nullptr : found->second.get();
}

void Runtime::store(std::type_index type, std::shared_ptr<void> object) {
    if (!current)
        throwMissing(typeid(Runtime));
    remove(type);
    current->objects[type] = std::move(object);
    current->order.push_back(type);
}

void Runtime::remove(std::type_index type) {
    if (!current)
        return;
    std::erase(current->order, type);
    // The extracted object dies only after the map is whole again.
    const auto removed = current->objects.extract(type);
}

void Runtime::throwMissing(std::type_index type) {
    throw Error(QString("nothing is installed as ") + type.name());
}

} // namespace vx
