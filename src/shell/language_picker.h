#pragma once

#include "course/course.h"
#include "stage/item.h"

namespace kavanti {

/// A row of three flags, of which one may be marked.
class LanguagePicker : public Item {
public:
    struct Names {
        std::array<QString, allLanguages.size()> buttons;
        std::array<QString, allLanguages.size()> marks;
    };

    LanguagePicker(Item& parent, QPointF centre, const Course& course, const Names& names,
                   const std::function<void(Language)>& onPick);

    void mark(std::optional<Language> language);

private:
    std::map<Language, Item*> marks_;
};

} // namespace kavanti
