#pragma once

#include "kit/card.h"
#include "stage/label.h"

namespace kavanti {

/// Part of a text, by its first character and its length.
struct Mark {
    int from = 0;
    int length = 0;
};

/// A Yoruba text that picks out some of its letters in gold.
class MarkedLabel : public Label {
public:
    MarkedLabel(Item& parent, const QRectF& box, const TextStyle& style);

    void show(const QString& text, Mark mark);
};

/// The Yoruba of a lesson page, as large as it fits, with its meaning in the UI language under it.
/// It is hidden while it has nothing to show.
class Caption : public Item {
public:
    Caption(Item& parent, const QRectF& box);

    void show(const QString& yoruba, const QString& meaning = {}, Mark mark = {});
    void clear();

    QString yoruba() const { return yoruba_.text(); }
    QString meaning() const { return meaning_.text(); }

private:
    Card& card_;
    MarkedLabel& yoruba_;
    Label& meaning_;
};

/// Where `letter` first stands in `word`, tone marks aside: "e" is found in "èso" but not in "ẹ̀pà".
Mark markOf(const QString& letter, const QString& word);

} // namespace kavanti
