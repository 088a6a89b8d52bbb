#pragma once

#include "engine/base/Lifetime.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class DisplayObjectContainer;
class ModalForm;

/// The alerts and questions of one table. They go when the table closes, so that none acts on the screen's next table.
class TableDialogs {
public:
    /// A dialog on the table travels with it when the player switches tables.
    enum class Place { OnTable, TopLayer };

    /// The texts are keys of the language.
    struct Question {
        QString text;
        std::function<void()> onOk;
        QString okText{};
        Place place = Place::OnTable;
    };

    explicit TableDialogs(DisplayObjectContainer& screen) : screen(screen) {}

    void alert(const QString& textKey);
    void ask(Question question);
    void dismissAll();

private:
    void remember(const std::shared_ptr<ModalForm>& dialog);

    DisplayObjectContainer& screen;
    std::vector<std::weak_ptr<ModalForm>> dialogs;
    Lifetime answers;
};

} // namespace vx
